// The backup run of the main window: the files-in-use question, the copies,
// the zip and what the window shows afterwards.
#include <filesystem>

#include "backup/backup_files.h"
#include "backup/backup_rules.h"
#include "backup/backup_state.h"
#include "backup/zip_progress_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/work_folder.h"
#include "runtime/ui/window.h"

namespace tq::backup {

namespace {

// False when the data is in use elsewhere and the user chose not to go on.
bool CheckFilesInUse() {
  if (dataFilesFree()) return true;
  return rt::message("The data files are in use by another workstation.|You can backup these files, however, it is "
                     "safer |to perform a backup when no-one else is using|the software.||Do you wish to perform a "
                     "backup now?",
                     "Files in use", rt::Icon::Information, rt::BUTTON_YES | rt::BUTTON_NO,
                     rt::BUTTON_YES) == rt::BUTTON_YES;
}

void succeeded(rt::ui::Window& w, BackupState& s) {
  s.v.progressText = "Backup Successfully Completed";
  s.made = true;
  w.unhide(BK_TICK);
  w.enable(BK_START);
  w.setText(BK_START, "View Backup Set");
  w.enable(BK_VIEWFOLDER);
}

void failed(rt::ui::Window& w, BackupState& s, const std::string& detail) {
  s.v.progressText = "There was a problem creating the backup file.";
  w.unhide(BK_CROSS);
  w.display();
  rt::message("There was a problem creating the backup file.|" + detail, "Backup Error", rt::Icon::Exclamation);
}

}  // namespace

void readLastBackup(BackupState& s) {
  s.v.lastBackup = lastBackupLine(rt::getIni(kCopySection, "Date", "", kBackupIni),
                                  rt::getIni(kCopySection, "Time", "", kBackupIni));
}

bool CreateBackup(rt::ui::Window& w, BackupState& s) {
  if (!CheckFilesInUse()) return false;
  rt::ui::WaitCursor wait(&w);
  for (int id : {BK_VIEWFOLDER, BK_EXIT, BK_START}) w.disable(id);
  s.v.progressText = "Creating backup...";
  w.display();
  // The copies of the data files live in a private folder that goes with
  // this run, whatever its outcome.
  removeLeftoverCopies(s.tempFolder);
  rt::WorkFolder work(s.tempFolder, kCopiesLead);
  const std::string problem = work.ok() ? copyDataFiles(s.v.dataPath, work.path(), s.programFolder)
                                        : "No folder for the copies of the data files could be made in " +
                                              s.tempFolder + ".";
  w.enable(BK_EXIT);
  if (!problem.empty()) {
    failed(w, s, problem);
    return true;
  }
  removeLeftoverParts(s.v.destination);
  WritingInto writing(s.v.destination);
  s.zipName = zipName(s.productName, rt::today(), rt::clockNow());
  const uint8_t made = MakeBackupZip("\"" + rt::addSlash(work.path()) + "*.*\"", s.zipName, s.v.destination,
                                     "Backup Data Files", s.password);
  if (made == 1) succeeded(w, s);
  else failed(w, s, "Error Code:" + std::to_string(lastZipResult()) + " " + lastZipProblem());
  readLastBackup(s);
  w.display();
  return true;
}

}  // namespace tq::backup
