// The declaration of the Export Wizard: one page in three steps.
#include "exchange/export_wizard_controls.h"

#include "runtime/ui/keys.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

using namespace rt::ui;

// Declares every control of the wizard at fixed rectangles. The check boxes and the folder field
// are bound with use() to members of v, so the window reads and writes v directly, and
// handleExportEvent finds ticks and folder changes there.
void declareExportWizard(Window& w, ExportWizardValues& v, ListRows& companies) {
  w.at({0, 0, 340, 300}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Check, EW_EXPORT_MEM, "Export pdf copies of  Mem. && Arts. and Cert.Incorp. (if available)",
        {8, 6, 320, 10})
      .use(v.memArts);
  w.add(Kind::Prompt, EW_STEP1, "Step 1", {8, 22, 40, 10});
  w.add(Kind::Prompt, EW_STEP1_TEXT, "Highlight Company to Export", {50, 22, 200, 10});
  w.add(Kind::Prompt, EW_LOCATOR_PROMPT, "Type the first letter of company name:", {50, 32, 200, 10});
  // Column 1 shows only the icon. Columns 2 and 3 are the ones loadList retitles with sort marks
  // and sortBy reacts to, so their order here must match those column numbers.
  auto& list = w.add(Kind::List, EW_LIST, "", {8, 44, 324, 120})
                   .column({.heading = "", .width = 13, .iconOnly = true})
                   .column({.heading = "Name", .width = 221, .resizable = true})
                   .column({.heading = "Registration No.", .width = 80})
                   .icons({"~F_secure.ico"})
                   .pageLoaded()
                   .rows(companies);
  // Every character key and backspace is reported as an alert key on EW_LIST, which listEvent
  // passes to the pager's locator.
  for (int key : characterKeys()) list.alertKey(key);
  list.alertKey(KEY_BACKSPACE);
  w.add(Kind::Prompt, EW_STEP2, "Step 2", {8, 170, 40, 10});
  w.add(Kind::Prompt, EW_STEP2_TEXT, "Select folder to which to export data", {50, 170, 200, 10});
  w.add(Kind::Button, EW_SELECT_FOLDER, "Select Folder", {8, 184, 60, 14});
  w.add(Kind::String, EW_FOLDER, "", {72, 186, 260, 10}).use(v.folder);
  w.add(Kind::Prompt, EW_STEP3, "Step 3", {8, 206, 40, 10});
  w.add(Kind::Prompt, EW_STEP3_TEXT, "Export Data", {50, 206, 200, 10});
  w.add(Kind::Check, EW_EXPORT_SCANS, "Export Scanned Documents", {8, 220, 160, 10})
      .tip("Tick box to export scanned documents")
      .use(v.scans);
  w.add(Kind::Prompt, EW_EFILING_NOTE,
        "N.B. eFiling Log is not exported as eFiling can only be operated from the originating database.",
        {8, 232, 324, 10});
  w.add(Kind::Check, EW_EXPORT_PDFS, "Export PDF Reports", {8, 246, 160, 10}).use(v.pdfs);
  w.add(Kind::Button, EW_EXPORT, "Export Data", {8, 270, 70, 16}).tip("Click to export highlighted company");
  // Close ends the wizard because handleExportEvent posts a close event for it.
  w.add(Kind::Button, EW_CLOSE, "Close", {272, 270, 60, 16}).flags(CF_CANCEL);
}

}  // namespace tq::exchange
