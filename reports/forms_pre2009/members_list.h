#pragma once
// The schedule of past and present shareholders to the annual return:
// PRINT_363 the full list, PRINT_363_CHANGES the members with changes. Mode
// "1" (the annual return): the part file "363a_ppmembers.pdf" in the
// temporary folder, none when the list is empty. Empty mode: the period is
// asked first (DATERANGE) and the PDF goes to the print options. A company
// (COID) that cannot be read shows the storage error and ends the run with
// no list, and in mode "1" no part file either.
#include <functional>
#include <string_view>

#include "reports/forms2009/form_run.h"

namespace tq {

forms2009::FormOutcome PRINT_363(std::string_view mode = {});
forms2009::FormOutcome PRINT_363_CHANGES(std::string_view mode = {});

namespace forms_pre2009 {
// The period prompt of the stand-alone list (DATERANGE; tests replace it).
std::function<void()>& periodPrompt();
}  // namespace forms_pre2009

}  // namespace tq
