/*
 * Lays out the backup progress window. Close and View Backup Folder sit below a one-tab sheet that
 * holds the source, the destination with its lookup, a progress bar, the current file, a percent
 * line and Start. String and Entry controls bind ZipProgressValues fields, so changing those
 * fields changes what is shown.
 */
#include "backup/zip_progress_controls.h"

#include "runtime/ui/window.h"

namespace tq::backup {

using namespace rt::ui;

void declareZipProgressWindow(Window& w, ZipProgressValues& v) {
  w.at({0, 0, 300, 150}).flags(WF_MODAL | WF_CENTRED | WF_SYSTEM_MENU);
  w.add(Kind::Button, ZP_EXIT, "Close", {244, 130, 50, 14});
  w.add(Kind::Sheet, ZP_SHEET, "", {4, 4, 292, 122});
  w.add(Kind::Tab, ZP_TAB, "Tab 1", {}).parent(ZP_SHEET);
  w.add(Kind::Prompt, ZP_FILESPEC_PROMPT, "Backup Source:", {10, 22, 90, 10}).parent(ZP_TAB);
  w.add(Kind::String, ZP_FILESPEC, "", {102, 22, 188, 10}).parent(ZP_TAB).use(v.fileSpec);
  w.add(Kind::Prompt, ZP_DESTINATION_PROMPT, "Backup Destination Folder:", {10, 38, 90, 10}).parent(ZP_TAB);
  w.add(Kind::Entry, ZP_DESTINATION, "", {102, 36, 170, 12}).parent(ZP_TAB).use(v.destination);
  w.add(Kind::Button, ZP_LOOKUP, "...", {274, 36, 16, 12}).parent(ZP_TAB).tip("Select Folder");
  // The bar runs from 0 to 100.
  w.add(Kind::Progress, ZP_PROGRESS, "", {10, 60, 280, 10}).parent(ZP_TAB).range(0, 100);
  w.add(Kind::String, ZP_FILENAME, "", {10, 76, 280, 10}).parent(ZP_TAB).use(v.fileName);
  w.add(Kind::String, ZP_PERCENT, "", {10, 90, 280, 10}).parent(ZP_TAB).use(v.percent);
  w.add(Kind::Button, ZP_START, "Start", {10, 106, 50, 14}).parent(ZP_TAB);
  w.add(Kind::Button, ZP_VIEWFOLDER, "View Backup Folder", {4, 130, 80, 14});
}

}  // namespace tq::backup
