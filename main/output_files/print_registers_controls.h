#pragma once
// The "Print Registers etc." window's control ids and its declaration.
#include <cstdint>

#include "runtime/ui/window.h"

namespace tq::output_files {

enum PrintRegistersControls : int {
  PR_OPTIONS_GROUP = 1, PR_PREFIXES, PR_PAGENUMBERS, PR_COVER, PR_CONTENTS, PR_DIVIDERS, PR_OPTIONS_ALL,
  PR_OPTIONS_NONE,
  PR_DATES_GROUP, PR_ALL_DIRECTORS, PR_FROM_PROMPT, PR_FROM, PR_FROM_CAL, PR_TO_PROMPT, PR_TO, PR_TO_CAL,
  PR_ALL_MEMBERS, PR_ALL_DATES,
  PR_REPORTS_GROUP, PR_CRITERIA_HEADING, PR_RESIDENTIAL, PR_OMIT_NOTES, PR_OMIT_OTHERDIRS, PR_SECTIONS_ALL,
  PR_SECTIONS_NONE, PR_KIND_MESSAGE, PR_PRODUCE, PR_CLOSE,
  PR_SECTION_1 = 100,   // PR_SECTION_1 + n - 1: the check box of section n
  PR_CRITERIA_1 = 120,  // PR_CRITERIA_1 + n - 1: its criteria text
};

// Declares the window; `residential` is the window's own "Include
// Residential Address".
void declarePrintRegisters(rt::ui::Window& w, uint8_t& residential);

}  // namespace tq::output_files
