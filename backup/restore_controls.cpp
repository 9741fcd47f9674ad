/*
 * Lays out the restore window and the password prompt through calls on rt::ui::Window. The restore
 * window holds one sheet with two tabs, day-to-day zips and update folders. Each tab has the data
 * folder, a source folder, a three-column list and its own Restore button, and Close sits below
 * the sheet for both. Controls bind to RestoreValues fields through use() and rows(), so the
 * caller changes what is shown by filling those fields.
 */
#include "backup/restore_controls.h"

#include "runtime/ui/window.h"

namespace tq::backup {

using namespace rt::ui;

namespace {

void declareDayToDay(Window& w, RestoreValues& v) {
  w.add(Kind::Tab, RS_TAB1, "Day to day backups", {}).parent(RS_SHEET);
  w.add(Kind::Prompt, RS_DATAPATH_PROMPT, "Data Folder:", {10, 22, 100, 10}).parent(RS_TAB1);
  // Both tabs bind v.dataPath, so they always show the same data folder.
  w.add(Kind::String, RS_DATAPATH, "", {124, 22, 210, 10}).parent(RS_TAB1).use(v.dataPath);
  w.add(Kind::Prompt, RS_FOLDER_PROMPT, "Select folder containing backups:", {10, 38, 112, 10}).parent(RS_TAB1);
  w.add(Kind::Entry, RS_FOLDER, "", {124, 36, 188, 12}).parent(RS_TAB1).use(v.backupFolder);
  w.add(Kind::Button, RS_RESTORE, "Restore Data", {280, 174, 60, 14}).parent(RS_TAB1).tip("Restore data to the data folder");
  w.add(Kind::Button, RS_LOOKUP, "...", {314, 36, 16, 12}).parent(RS_TAB1).tip("Select Folder");
  w.add(Kind::Prompt, RS_LIST_PROMPT, "Select backup to restore:", {10, 54, 100, 10}).parent(RS_TAB1);
  // The third column is the file name, and restore_window reads a chosen backup back from that
  // cell, so the column order must match the rows put in v.zips.
  w.add(Kind::List, RS_LIST, "", {10, 66, 330, 104})
      .parent(RS_TAB1)
      .column({"Date", 50})
      .column({"Time", 40})
      .column(Column{.heading = "File Name", .width = 200, .resizable = true})
      .rows(v.zips);
}

void declareProgramUpdates(Window& w, RestoreValues& v) {
  w.add(Kind::Tab, RS_TAB2, "Backups created during program updates", {}).parent(RS_SHEET);
  w.add(Kind::Prompt, RS_DATAPATH2_PROMPT, "Data Folder:", {10, 22, 100, 10}).parent(RS_TAB2);
  w.add(Kind::String, RS_DATAPATH2, "", {124, 22, 210, 10}).parent(RS_TAB2).use(v.dataPath);
  w.add(Kind::Prompt, RS_INSTFOLDER_PROMPT, "Folder containing backups created during program updates:",
        {10, 36, 112, 18}).parent(RS_TAB2);
  // This tab has no lookup button, so its folder is whatever RestoreValues holds.
  w.add(Kind::String, RS_INSTFOLDER, "", {124, 38, 210, 10}).parent(RS_TAB2).use(v.installFolder);
  w.add(Kind::Button, RS_RESTORE2, "Restore Data", {280, 174, 60, 14}).parent(RS_TAB2).tip("Restore data to the data folder");
  w.add(Kind::Prompt, RS_LIST2_PROMPT, "Select backup to restore:", {10, 54, 100, 10}).parent(RS_TAB2);
  w.add(Kind::List, RS_LIST2, "", {10, 66, 330, 104})
      .parent(RS_TAB2)
      .column({"Date", 50})
      .column({"Time", 40})
      .column(Column{.heading = "Folder Name", .width = 200, .resizable = true})
      .rows(v.folders);
}

}  // namespace

void declareRestoreWindow(Window& w, RestoreValues& v) {
  w.at({0, 0, 356, 214}).flags(WF_MODAL | WF_CENTRED | WF_SYSTEM_MENU);
  w.add(Kind::Sheet, RS_SHEET, "", {4, 4, 348, 190});
  declareDayToDay(w, v);
  declareProgramUpdates(w, v);
  w.add(Kind::Button, RS_CLOSE, "Close", {298, 196, 50, 14}).flags(CF_CANCEL);
}

void declarePasswordWindow(Window& w, std::string& password) {
  w.at({0, 0, 220, 50}).flags(WF_MODAL | WF_CENTRED | WF_SYSTEM_MENU);
  w.add(Kind::Prompt, PW_PROMPT, "Password:", {8, 10, 40, 10});
  // The typed text goes into the caller's string through use().
  w.add(Kind::Entry, PW_ENTRY, "", {50, 8, 162, 12}).flags(CF_PASSWORD).use(password);
  w.add(Kind::Button, PW_OK, "OK", {106, 30, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, PW_CANCEL, "Cancel", {162, 30, 50, 14}).flags(CF_CANCEL);
}

}  // namespace tq::backup
