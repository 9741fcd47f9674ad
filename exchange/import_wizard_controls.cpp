// The declarations of the Import Wizard's windows.
#include "exchange/import_wizard_controls.h"

#include "runtime/ui/window.h"

namespace tq::exchange {

using namespace rt::ui;

// The eighteen check-box captions, indexed like the Include enum: entry i labels check box
// IW_FIRST_SWITCH + i and is bound to ImportWizardValues::switches[i], so reordering it without
// the enum mislabels the boxes.
const char* const kIncludeTexts[18] = {
    "Members",         "Share Types",        "Share Movements",
    "Dividends",       "Directors",          "Directors' Interests in Shares",
    "Other Directorships", "Minutes",        "Location of Registers",
    "Mortgages",       "Debentures",         "Events Log",
    "PDF Reports",     "Certificate Log",    "eFiling Log",
    "Filing Action Reminders", "Scanned Documents", "Include documents in \\DOCS folder (if applicable)",
};

namespace {

// Gives every step the same 300 by 200 centred window, with one sheet holding one tab, a heading
// and a 2-high panel under it; each step parents its own controls to IW_TAB.
void frame(Window& w, const char* heading) {
  w.at({0, 0, 300, 200}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Sheet, IW_SHEET, "", {4, 4, 292, 168});
  w.add(Kind::Tab, IW_TAB, "Import Wizard", {}).parent(IW_SHEET);
  w.add(Kind::Prompt, IW_HEADING, heading, {12, 22, 200, 12}).parent(IW_TAB);
  w.add(Kind::Panel, IW_PANEL, "", {12, 36, 276, 2}).parent(IW_TAB);
}

}  // namespace

void declareImportStep1(Window& w, ImportWizardValues& v) {
  // Step 1's Next and Cancel are not parented to the tab. At y 178 they sit below the sheet, which
  // ends at y 172.
  frame(w, "Step 1 of 3");
  w.add(Kind::Button, IW_REFRESH, "", {12, 48, 16, 14})
      .icons({"~refresh.ico"})
      .tip("Refresh list of drives available")
      .parent(IW_TAB);
  w.add(Kind::Button, IW_SELECT_FOLDER, "Select Folder", {32, 48, 60, 14}).parent(IW_TAB);
  w.add(Kind::DropList, IW_DRIVE, "", {96, 48, 30, 14})
      .tip("Click on down-arrow to select one of the available drive letters")
      .parent(IW_TAB);
  w.add(Kind::Prompt, IW_FOLDER_PROMPT, "Folder:", {12, 70, 30, 10}).parent(IW_TAB);
  // The entry is bound to v.folder, so code that changes values.folder must redisplay IW_FOLDER
  // for the window to show it.
  w.add(Kind::Entry, IW_FOLDER, "", {44, 70, 244, 10}).use(v.folder).parent(IW_TAB);
  w.add(Kind::Button, IW_NEXT, "Next >>", {170, 178, 60, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, IW_CANCEL, "Cancel", {236, 178, 60, 16}).flags(CF_CANCEL);
}

void declareImportStep2(Window& w, ImportWizardValues& v) {
  w.add(Kind::Button, IW_NEXT, "Next >>", {170, 178, 60, 16}).flags(CF_DEFAULT);
  w.add(Kind::Button, IW_CANCEL, "Cancel", {236, 178, 60, 16}).flags(CF_CANCEL);
  frame(w, "Step 2 of 3");
  // Both lines are bound to values that step 1's Next fills from folderCompany before this window
  // is declared.
  w.add(Kind::String, IW_COMPANY, "", {12, 50, 276, 10}).use(v.company).parent(IW_TAB);
  w.add(Kind::String, IW_COMPANY_MESSAGE, "", {12, 64, 276, 10}).use(v.message).parent(IW_TAB);
  // Previous sits left of Next (x 104 against 170), on the same row below the sheet.
  w.add(Kind::Button, IW_PREVIOUS, "<< Previous", {104, 178, 60, 16});
}

void declareImportSelect(Window& w, ImportWizardValues& v) {
  frame(w, "Step 3 of 3");
  // This must come after frame, which sets the height to 200; the last step needs 290 to fit the
  // Import and Close row at y 268.
  w.at({0, 0, 300, 290});
  w.add(Kind::Prompt, IW_SELECT_HEADING, "Select Data to Import", {12, 40, 200, 10}).parent(IW_TAB);
  w.add(Kind::Text, IW_DESCRIPTION, "", {12, 52, 276, 30}).flags(CF_READONLY).use(v.description).parent(IW_TAB);
  for (int i = 0; i < 18; ++i) {
    // The boxes run two to a row, left then right. For example, i = 5 gives column 1 and row 2, so
    // x = 152 and y = 112. The ninth row (i = 16, 17) ends at y 184, above the Include buttons at
    // y 200.
    int column = i % 2, row = i / 2;
    w.add(Kind::Check, IW_FIRST_SWITCH + i, kIncludeTexts[i], {12 + 140 * column, 88 + 12 * row, 136, 10})
        .use(v.switches[i])
        .parent(IW_TAB);
  }
  w.add(Kind::Button, IW_INCLUDE_ALL, "Include All", {12, 200, 60, 14}).parent(IW_TAB);
  w.add(Kind::Button, IW_INCLUDE_NONE, "Include None", {76, 200, 60, 14}).parent(IW_TAB);
  w.add(Kind::String, IW_PROGRESS, "", {12, 222, 276, 10}).use(v.progress).parent(IW_TAB);
  // Import has no CF_DEFAULT flag, unlike the earlier steps' Next; only Close carries a flag,
  // CF_CANCEL.
  w.add(Kind::Button, IW_IMPORT, "Import Data", {170, 268, 60, 16}).tip("Click to import data");
  w.add(Kind::Button, IW_CLOSE, "Close", {236, 268, 60, 16}).flags(CF_CANCEL);
}

}  // namespace tq::exchange
