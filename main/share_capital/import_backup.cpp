/*
 * Builds the "Backup Data Files" archive. copyBackupFiles copies the matching files of the data
 * folder, plus the program folder's upg.tps, into a work folder, and stops at the first failure.
 * backupDataFiles names the archive, makes the work folder, shows any failure and otherwise passes
 * the folder's contents to MAKEZIP.
 */
#include "main/share_capital/import_backup.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "functions/zip/MAKEZIP.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/work_folder.h"
#include "runtime/storage/data_file_copy.h"
#include "runtime/zip/include_patterns.h"

namespace tq::share_capital {

namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupTitle = "Backup Data Files";

// ".tps" files go through copyDataFile; the other files the backup takes are copied byte for byte.
bool isDataFile(std::string_view name) { return rt::zip::matchesPattern(name, "*.tps"); }

std::string copyFailure(const std::string& name, const std::string& why) {
  return "The file " + name + " could not be copied for the backup (" + why + ").";
}

}  // namespace

bool backupTakes(std::string_view fileName) {
  for (const char* pattern : {"*.tps", "ch*.txt", "ver*.ini", "data*.ini"})
    if (rt::zip::matchesPattern(fileName, pattern)) return true;
  return false;
}

std::string copyBackupFiles(const std::string& dataFolder, const std::string& programFolder,
                            const std::string& workFolder) {
  std::error_code ec;
  fs::directory_iterator it(dataFolder, ec), end;
  if (ec) return "The data folder " + dataFolder + " cannot be read (" + ec.message() + ").";
  int copied = 0;
  for (; it != end; it.increment(ec)) {
    std::error_code kind;
    const std::string name = it->path().filename().string();
    // An entry whose kind cannot be read counts as not a regular file and is skipped.
    if (!it->is_regular_file(kind) || !backupTakes(name)) continue;
    const std::string to = (fs::path(workFolder) / name).string();
    if (isDataFile(name)) {
      rt::StorageStatus s = rt::copyDataFile(it->path().string(), to);
      if (!s) return copyFailure(name, s.text);
    } else {
      std::error_code copy;
      // copy_options::none fails when the target already exists, and that failure is returned like
      // any other.
      fs::copy_file(it->path(), to, fs::copy_options::none, copy);
      if (copy) return copyFailure(name, copy.message());
    }
    ++copied;
  }
  if (ec) return "The data folder " + dataFolder + " cannot be read (" + ec.message() + ").";
  // A data folder with no matching file is treated as a failure, so an empty archive is never
  // made.
  if (copied == 0) return "The data folder " + dataFolder + " holds no data files.";
  // upg.tps is found without regard to letter case and stored as "upg_backup.tps".
  if (const auto upg = rt::findFileNoCase(programFolder, "upg.tps")) {
    const std::string from = (fs::path(programFolder) / fs::path(*upg).filename()).string();
    rt::StorageStatus s = rt::copyDataFile(from, (fs::path(workFolder) / "upg_backup.tps").string());
    if (!s) return copyFailure(from, s.text);
  }
  return {};
}

bool backupDataFiles() {
  // For example, the archive name is the product name, "Backup_Data_Files_", the date formatted
  // through "@d12", "_", the time formatted through "@t05", and ".zip".
  const std::string name = GLO::PRODUCTNAME.clip() + " Backup_Data_Files_" +
                           rt::format(int64_t(rt::today()), "@d12") + "_" +
                           rt::format(int64_t(rt::clockNow()), "@t05") + ".zip";
  rt::WorkFolder work(GLO::TEMPFOLDER.clip(), "tq-backup-");
  const std::string failure = work.ok()
                                  ? copyBackupFiles(GLO::DATAPATH.clip(), GLO::PROGPATH.clip(), work.path())
                                  : std::string("No private folder for the copies could be made in the temporary "
                                                "folder.");
  // A failure message gets "No backup has been made." added after a blank line, and MAKEZIP is
  // never reached.
  if (!failure.empty()) {
    rt::message(failure + "||No backup has been made.", kBackupTitle, rt::Icon::Exclamation);
    return false;
  }
  // MAKEZIP tells the user itself when the archive cannot be written.
  return MAKEZIP("\"" + rt::joinPath(work.path(), "*.*") + "\"", name, {}, 0, kBackupTitle) == 1;
}

}  // namespace tq::share_capital
