/*
 * Runs the backup main window. BackupDataFiles opens the company table, settles the folders and
 * values into a BackupState, declares and opens the window, then passes each event to handle. The
 * loop stops when the state is marked ended or accept yields no event. Handlers change fields of
 * the state that the controls are tied to and call display to show them. After the loop any
 * remaining events are drained, and ChainBack ends the program.
 */
#include "backup/backup_window.h"

#include <filesystem>

#include "backup/backup_rules.h"
#include "backup/backup_state.h"
#include "backup/chain_back.h"
#include "backup/dont_show_again_window.h"
#include "backup/restore_window.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq::backup {

namespace fs = std::filesystem;

namespace {

const char* const kDocumentFiles =
    "This backup function only backs up the data files.\r\n\r\nIt does NOT include reports and other documents "
    "(PDFs etc.) in the \\Reports folder or any other folder.  These files/folders must be backed up by alternative "
    "means.";

// Only the first CONTACTS record is read. A failed open or an empty table gives a blank name,
// which starts the zip name with a blank and lets listedZip take every zip.
std::string productName() {
  if (CONTACTS.open(rt::AccessMode::ReadOnlyShared) != 0) return {};
  CONTACTS.set();
  std::string name = CONTACTS.next() == 0 ? CON.PRODUCTNAME.clip() : "";
  CONTACTS.close();
  return name;
}

// The folders and values settled when the window opens; false when there is
// no temporary folder (the user has been told and the program ends).
bool settle(BackupState& s) {
  std::error_code ec;
  // addSlash lets "Documents" be appended directly to form the sub-folder path.
  s.v.dataPath = rt::addSlash(rt::currentFolder());
  s.programFolder = rt::programFolder();
  fs::create_directory(s.v.dataPath + "Documents", ec);
  const rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  if (temp.folder.empty()) {
    rt::message("No temporary folder was specified, and the Windows environment variables TEMP and TMP do not seem "
                "to exist,|so the program tried to create a temporary folder at c:\\temp\\tslntmp, but failed.",
                "Error creating temporary folder", rt::Icon::Hand);
    return false;
  }
  s.tempFolder = temp.folder;
  fs::create_directory(s.tempFolder + "Reports", ec);
  s.productName = productName();
  // The creation error is ignored, so when a parent folder is missing the destination simply stays
  // absent.
  s.v.destination = rt::getIni(kCopySection, "Folder", defaultBackupFolder(), kBackupIni);
  fs::create_directory(s.v.destination, ec);
  s.password = rt::commandValue("Password");
  readLastBackup(s);
  return true;
}

void showClock(rt::ui::Window& w) {
  const int32_t d = rt::today();
  // The % 7 keeps any non-negative weekdayOf result inside the seven-entry table.
  static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  w.setStatus(2, std::string(days[rt::weekdayOf(d) % 7]) + ", " + rt::format(d, "@d4"));
  w.setStatus(3, rt::format(rt::clockNow(), "@t1"));
}

void chooseDestination(rt::ui::Window& w, BackupState& s) {
  rt::ui::FileRequest r;
  r.mode = rt::ui::FileRequest::Folder;
  r.title = "Choose a File";
  r.folder = s.v.destination;
  r.filter = "All Files|*.*";
  if (auto chosen = rt::ui::chooseFile(r)) {
    s.v.destination = *chosen;
    w.display();
  }
}

// Closing the window without a backup made in this run: the user is reminded.
void closing(const BackupState& s) {
  if (!s.made)
    rt::message("Warning!|You have NOT performed a backup.", "No Backup Performed", rt::Icon::Information,
                rt::BUTTON_OK);
}

void handle(rt::ui::Window& w, BackupState& s, const rt::Event& e) {
  if (e.code == rt::EVENT_TIMER) return showClock(w);
  if (e.code == rt::EVENT_CLOSEWINDOW) return closing(s);
  if (e.code != rt::EVENT_ACCEPTED) return;
  switch (e.control) {
    case BK_START:
      // The first press runs the backup; once one is made, the same button opens that zip through
      // the name kept in s.zipName. A false result from CreateBackup means the user declined, and
      // the program ends.
      if (!s.made) {
        DontShowAgainMessage(kDocumentFiles, "Document Files", rt::Icon::Information);
        if (!CreateBackup(w, s)) s.ended = true;
      } else {
        rt::shell::execute(rt::addSlash(s.v.destination) + s.zipName);
      }
      break;
    case BK_VIEWFOLDER: rt::shell::execute(s.v.destination); break;
    case BK_LOOKUP: chooseDestination(w, s); break;
    case BK_RESTORE:
      RestoreDataFiles(s.v.dataPath, s.productName, s.password);
      // When the restore window chained back, the main window ends as well.
      if (chainedBack()) s.ended = true;
      w.display();
      break;
    case BK_EXIT:
      // Exit warns and sets ended here; a close event only warns, and the loop then goes on until
      // accept yields no event.
      closing(s);
      s.ended = true;
      break;
  }
}

}  // namespace

void BackupDataFiles() {
  BackupState s;
  rt::openTable(COMPANY, true);
  // When settling fails, the function returns before any window is made and without ChainBack.
  if (!settle(s)) return;
  rt::ui::Window w("Backup", "BackupDataFiles");
  declareBackupWindow(w, s.v);
  w.timer(100);
  w.open();
  w.setTitle("Backup/Restore Data Files");
  showClock(w);
  while (!s.ended) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handle(w, s, e);
  }
  // Only a window still open is closed; its events are drained until none remain before ChainBack
  // closes the tables.
  if (w.isOpen()) {
    w.close();
    while (w.accept().code != rt::EVENT_NONE) {
    }
  }
  ChainBack();
}

}  // namespace tq::backup
