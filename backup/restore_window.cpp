/*
 * Runs the restore window. It lists the product's zips from the stored backup folder and the
 * subfolders of the data folder's backups folder, newest first. On a Restore button it asks first,
 * closes the company and contact tables, checks that the data is free and then restores the chosen
 * zip or folder. listed() builds the rows through a filter for each list, and chosen() reads the
 * name back from a row's third cell. Any restore attempt, or data found locked, sets ended, which
 * leads to ChainBack after the loop.
 */
#include "backup/restore_window.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>

#include "backup/backup_files.h"
#include "backup/backup_rules.h"
#include "backup/chain_back.h"
#include "backup/restore_controls.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"
#include "runtime/zip/include_patterns.h"

namespace tq::backup {

namespace fs = std::filesystem;

namespace {

const char* const kOverwrite =
    "Restoring this backup WILL OVERWRITE ALL|YOUR EXISTING DATA.||You should only do this if you have taken a "
    "FULL|BACKUP of your current data.||Are you sure you wish to restore now?";

struct Entry {
  fs::file_time_type when;
  std::string name;
};

rt::ui::Row rowOf(const Entry& e) {
  // The file time is moved onto the system clock by its distance from the file clock's now: a file
  // written 2 hours before that now becomes 2 hours before the system now, and is then shown as
  // local date and time.
  const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      e.when - fs::file_time_type::clock::now() + std::chrono::system_clock::now());
  const std::time_t t = std::chrono::system_clock::to_time_t(sys);
  std::tm tm{};
  localtime_r(&t, &tm);
  // 16 bytes hold the 10-character date or the 8-character time plus its terminator.
  char date[16], time[16];
  std::strftime(date, sizeof date, "%d/%m/%Y", &tm);
  std::strftime(time, sizeof time, "%H:%M:%S", &tm);
  rt::ui::Row row;
  row.cells = {{date}, {time}, {e.name}};
  return row;
}

// The entries of `folder` that `take` accepts, newest first.
std::vector<rt::ui::Row> listed(const std::string& folder, const std::function<bool(const fs::directory_entry&)>& take) {
  std::vector<Entry> entries;
  std::error_code ec;
  // An error opening or stepping through the folder ends the listing quietly, so a missing folder
  // gives no rows.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (take(*it)) entries.push_back({it->last_write_time(ec), it->path().filename().string()});
  // Newest first; the sort is stable, so entries with equal times keep the directory order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.when > b.when; });
  std::vector<rt::ui::Row> rows;
  for (auto& e : entries) rows.push_back(rowOf(e));
  return rows;
}

void fillZips(RestoreValues& v, const std::string& productName) {
  v.zips.replace(listed(v.backupFolder, [&](const fs::directory_entry& e) {
    std::error_code ec;
    const std::string name = e.path().filename().string();
    // Keeps only regular files named *.zip that listedZip accepts for this product.
    return e.is_regular_file(ec) && rt::zip::matchesPattern(name, "*.zip") && listedZip(name, productName);
  }));
}

void fillFolders(RestoreValues& v) {
  v.folders.replace(listed(v.installFolder, [](const fs::directory_entry& e) {
    std::error_code ec;
    // Keeps only real folders; a link to a folder is left out.
    return e.is_directory(ec) && !e.is_symlink(ec);
  }));
}

void chooseFolder(rt::ui::Window& w, RestoreValues& v, const std::string& productName) {
  rt::ui::FileRequest r;
  r.mode = rt::ui::FileRequest::Folder;
  r.title = "Select Folder";
  r.folder = v.backupFolder;
  r.filter = "Folders|*.*";
  // A cancelled choice keeps the old folder, and the list is refilled and redrawn either way.
  if (auto chosen = rt::ui::chooseFile(r)) v.backupFolder = *chosen;
  fillZips(v, productName);
  w.display();
}

// The name in the highlighted row of a list; blank when none.
std::string chosen(rt::ui::Window& w, int list, const rt::ui::ListRows& rows) {
  const int row = w.selectedRow(list);
  // Rows are numbered from 1, so no selection, or a row past the end such as row 3 of 2 rows,
  // gives a blank name.
  if (row < 1 || size_t(row) > rows.size()) return {};
  return rows[size_t(row) - 1].cells[2].text;
}

// Asks, then makes sure no one holds the data; false when the restore is not to go on.
bool mayRestore(bool& ended) {
  if (rt::message(kOverwrite, "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) !=
      rt::BUTTON_YES)
    return false;
  // The tables are closed only after the user agrees, and the check below runs with them closed.
  for (rt::Table* t : {static_cast<rt::Table*>(&COMPANY), static_cast<rt::Table*>(&CONTACTS)}) {
    t->USED = 0;
    t->close();
  }
  if (dataFilesFree()) return true;
  rt::message("The data could not be restored because the|Company file appears to be open or locked.||This program "
              "will now close.",
              "Restore Failed", rt::Icon::Exclamation);
  // The caller's loop then stops and ChainBack runs, even though nothing was restored.
  ended = true;
  return false;
}

void tellOutcome(const RestoreOutcome& r, const std::string& done) {
  if (r.ok)
    rt::message(done + "|The data files it replaced are kept in " + r.keptFolder + ".|Press OK to continue",
                "Data Restored", rt::Icon::Information);
  else
    rt::message("The data could not be restored.|" + r.problem + "||Your data files have not been changed.",
                "Restore Failed", rt::Icon::Exclamation);
}

void restoreZip(RestoreValues& v, const std::string& name, std::string password) {
  const std::string zip = rt::addSlash(rt::clip(v.backupFolder)) + name;
  RestoreOutcome r = restoreFromZip(zip, v.dataPath, password);
  // Asks again while the backup still wants a password; Cancel keeps the last outcome, which is
  // then reported.
  while (r.needsPassword) {
    auto typed = askBackupPassword(name);
    if (!typed) break;
    password = *typed;
    r = restoreFromZip(zip, v.dataPath, password);
  }
  tellOutcome(r, "The data has been restored.");
  // The folder becomes the new default only after a successful restore.
  if (r.ok) rt::putIni(kCopySection, "Folder", rt::clip(v.backupFolder), kBackupIni);
}

void restoreFolder(RestoreValues& v, const std::string& name) {
  RestoreOutcome r = restoreFromFolder(rt::addSlash(v.installFolder) + name, v.dataPath);
  tellOutcome(r, std::to_string(r.restored.size()) + " data files have been restored.");
}

}  // namespace

std::optional<std::string> askBackupPassword(const std::string& zipName) {
  std::string password;
  bool ok = false;
  rt::ui::Window w("Password for " + zipName, "askBackupPassword");
  declarePasswordWindow(w, password);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && (e.control == PW_OK || e.control == PW_CANCEL)) {
      // Only OK sets ok; Cancel or closing the window returns nothing.
      ok = e.control == PW_OK;
      w.close();
    }
  }
  if (!ok) return std::nullopt;
  return password;
}

void RestoreDataFiles(const std::string& dataPath, const std::string& productName, const std::string& password) {
  RestoreValues v;
  v.dataPath = dataPath;
  v.backupFolder = rt::getIni(kCopySection, "Folder", defaultBackupFolder(), kBackupIni);
  v.installFolder = rt::addSlash(dataPath) + "backups";
  fillZips(v, productName);
  fillFolders(v);
  rt::ui::Window w("Restore Data Files", "RestoreDataFiles");
  declareRestoreWindow(w, v);
  w.open();
  // The newest entry of each list starts highlighted.
  if (!v.zips.empty()) w.selectRow(RS_LIST, 1);
  if (!v.folders.empty()) w.selectRow(RS_LIST2, 1);
  bool ended = false;
  while (!ended) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == RS_CLOSE) break;
    // After a lookup the control is neither Restore button, so the check below sends the loop
    // round again.
    if (e.control == RS_LOOKUP) chooseFolder(w, v, productName);
    const bool zip = e.control == RS_RESTORE, folder = e.control == RS_RESTORE2;
    if (!zip && !folder) continue;
    const std::string name = zip ? chosen(w, RS_LIST, v.zips) : chosen(w, RS_LIST2, v.folders);
    if (name.empty()) {
      rt::message("Select a backup to restore.", "Restore Data Files", rt::Icon::Information);
      continue;
    }
    if (!mayRestore(ended)) continue;
    if (zip) restoreZip(v, name, password);
    else restoreFolder(v, name);
    // Every restore attempt ends the window, whether it worked or not.
    ended = true;
  }
  if (ended) ChainBack();
  // After Close or a restore the window can still be open, so it is closed and its events drained
  // until EVENT_NONE.
  if (w.isOpen()) {
    w.close();
    while (w.accept().code != rt::EVENT_NONE) {
    }
  }
}

}  // namespace tq::backup
