/*
 * Gives the progress window's controls consecutive identifiers from 1, two event codes that the
 * run's thread posts to the window, and the four texts that its string controls show.
 */
#pragma once
// The window "Importing CSVs..." that shows the import run's progress.
#include <string>

#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace imp {

enum ImportProgressControl {
  IP_COMPANY_GROUP = 1,
  IP_COMPANY_NAME,
  IP_COMPANY_BAR,
  IP_COMPANY_COUNT,
  IP_PERSON_GROUP,
  IP_PERSON_NAME,
  IP_PERSON_BAR,
  IP_PERSON_COUNT,
  IP_ESCAPE_PROMPT,
  IP_START,
  IP_CLOSE,
};

inline constexpr int EVENT_IMPORT_PROGRESS = rt::EVENT_USER + 61;
inline constexpr int EVENT_IMPORT_DONE = rt::EVENT_USER + 62;

struct ImportProgressValues {
  std::string companyName, companyCount, personName, personCount;
};

void declareImportProgressWindow(rt::ui::Window& w, ImportProgressValues& v);

}  // namespace imp
