#pragma once
// The Export Wizard's controls and its declaration.
#include <string>

#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::exchange {

enum ExportWizardControl {
  EW_EXPORT_MEM = 1,
  EW_STEP1,
  EW_STEP1_TEXT,
  EW_LOCATOR_PROMPT,
  EW_LIST,
  EW_STEP2,
  EW_STEP2_TEXT,
  EW_SELECT_FOLDER,
  EW_FOLDER,
  EW_STEP3,
  EW_STEP3_TEXT,
  EW_EXPORT_SCANS,
  EW_EFILING_NOTE,
  EW_EXPORT_PDFS,
  EW_EXPORT,
  EW_CLOSE,
};

struct ExportWizardValues {
  std::string folder;
  int memArts = 0, scans = 0, pdfs = 0;
};

// `companies`: the rows of the page of the company list.
void declareExportWizard(rt::ui::Window& w, ExportWizardValues& v, rt::ui::ListRows& companies);

}  // namespace tq::exchange
