/*
 * Declares the controls of the backup main window on a Window and ties the string and entry
 * controls to fields of a BackupValues, which must outlive the window. declareBackupWindow sets
 * the frame and adds the close button and a sheet with one tab. The two helpers then add the
 * folder and progress controls as children of that tab, and the bottom row of buttons comes last.
 */
#include "backup/backup_controls.h"

#include "runtime/ui/window.h"

namespace tq::backup {

using namespace rt::ui;

namespace {

// Every control here is parented to BK_TAB, so this must run after the tab has been added.
void declareFolders(Window& w, BackupValues& v) {
  w.add(Kind::Prompt, BK_DATAPATH_PROMPT, "Data Folder:", {10, 22, 90, 10}).parent(BK_TAB);
  w.add(Kind::String, BK_DATAPATH, "", {102, 22, 200, 10}).parent(BK_TAB).use(v.dataPath);
  w.add(Kind::Prompt, BK_DESTINATION_PROMPT, "Backup Destination Folder:", {10, 38, 90, 10}).parent(BK_TAB);
  w.add(Kind::Entry, BK_DESTINATION, "", {102, 36, 182, 12}).parent(BK_TAB).use(v.destination);
  w.add(Kind::Button, BK_LOOKUP, "...", {286, 36, 16, 12}).parent(BK_TAB).tip("Select backup destination folder");
}

void declareProgress(Window& w, BackupValues& v) {
  w.add(Kind::Group, BK_PROGRESS_GROUP, "Progress", {10, 56, 292, 36}).parent(BK_TAB);
  // The tick and cross start hidden; the backup run unhides one of them by its id once the outcome
  // is known.
  w.add(Kind::Image, BK_TICK, "F_accept_grn.ico", {16, 66, 16, 16}).parent(BK_TAB).flags(CF_HIDDEN);
  w.add(Kind::String, BK_PROGRESSTEXT, "", {36, 70, 236, 10}).parent(BK_TAB).use(v.progressText);
  w.add(Kind::Image, BK_CROSS, "F_reject.ico", {280, 66, 16, 16}).parent(BK_TAB).flags(CF_HIDDEN);
  w.add(Kind::String, BK_LASTBACKUP, "", {10, 98, 200, 10}).parent(BK_TAB).use(v.lastBackup);
}

}  // namespace

void declareBackupWindow(Window& w, BackupValues& v) {
  w.at({0, 0, 316, 150}).flags(WF_CENTRED | WF_SYSTEM_MENU).icon("~exchange.ico").statusZones({-1, 120, 40});
  w.add(Kind::Button, BK_EXIT, "Close", {258, 124, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Sheet, BK_SHEET, "", {4, 4, 308, 116});
  w.add(Kind::Tab, BK_TAB, "Tab 1", {}).parent(BK_SHEET);
  declareFolders(w, v);
  declareProgress(w, v);
  w.add(Kind::Button, BK_RESTORE, "Restore", {4, 124, 50, 14}).tip("Restore data files from previous backups");
  w.add(Kind::Button, BK_START, "Start Backup", {116, 124, 60, 14});
  w.add(Kind::Button, BK_VIEWFOLDER, "View Backup Folder", {180, 124, 74, 14});
}

}  // namespace tq::backup
