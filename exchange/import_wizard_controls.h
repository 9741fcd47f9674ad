#pragma once
// The Import Wizard's three windows: their controls and declarations.
#include <string>

#include "exchange/import_run.h"

namespace rt::ui {
class Window;
}

namespace tq::exchange {

enum ImportWizardControl {
  IW_SHEET = 1,
  IW_TAB,
  IW_HEADING,
  IW_PANEL,
  IW_REFRESH,
  IW_SELECT_FOLDER,
  IW_DRIVE,
  IW_FOLDER_PROMPT,
  IW_FOLDER,
  IW_NEXT,
  IW_CANCEL,
  IW_COMPANY,
  IW_COMPANY_MESSAGE,
  IW_PREVIOUS,
  IW_DESCRIPTION,
  IW_SELECT_HEADING,
  IW_IMPORT,
  IW_CLOSE,
  IW_INCLUDE_ALL,
  IW_INCLUDE_NONE,
  IW_PROGRESS,
  IW_FIRST_SWITCH,  // the eighteen check boxes follow in the order of Include
};

struct ImportWizardValues {
  std::string folder;            // step 1
  std::string company, message;  // step 2
  std::string description;       // step 3
  std::string progress;
  int switches[18] = {};
};

void declareImportStep1(rt::ui::Window& w, ImportWizardValues& v);
void declareImportStep2(rt::ui::Window& w, ImportWizardValues& v);
void declareImportSelect(rt::ui::Window& w, ImportWizardValues& v);

// The check boxes' texts, in the order of Include.
extern const char* const kIncludeTexts[18];

}  // namespace tq::exchange
