/*
 * Does the file work behind backup and restore. A backup empties a work folder and copies the data
 * files into it. WritingInto and removeLeftoverParts take a flock on the destination folder, so
 * leftover part files are swept only when no backup holds it. Both restores stage the files in a
 * new owner-only folder inside the data folder. finish then makes a dated kept folder, and swapIn
 * renames each staged file into place after moving the current file aside, undoing every rename
 * when one fails. The staging folder is removed whatever the outcome.
 */
#include "backup/backup_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "backup/backup_rules.h"
#include "dictionary/tables/company.h"
#include "functions/paths/DELETEFILES.h"
#include "runtime/core/date.h"
#include "runtime/core/guid.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/work_folder.h"
#include "runtime/storage/data_file_copy.h"
#include "runtime/zip/zip_reader.h"

namespace tq::backup {

namespace fs = std::filesystem;

namespace {

// Names only, not paths; links and sub-folders are skipped. An unreadable folder, or an error
// partway through, ends the list early instead of failing, so a missing folder gives an empty
// list.
std::vector<std::string> plainFilesOf(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && !it->is_symlink(ec)) names.push_back(it->path().filename().string());
  return names;
}

// A new folder of this run inside `parent`; blank when none could be made.
std::string newFolderIn(const std::string& parent, const std::string& lead) {
  // Each try builds a fresh name from the lead plus only the hex digits of a new GUID.
  // create_directory returns false when the name already exists, so a clash just tries again. The
  // owner-only permissions replace whatever the process default gave.
  for (int tries = 0; tries < 5; ++tries) {
    std::string name = lead;
    for (char c : rt::createGuid())
      if (std::isxdigit(static_cast<unsigned char>(c))) name += c;
    std::error_code ec;
    const std::string path = (fs::path(parent) / name).string();
    if (fs::create_directory(path, ec)) {
      fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, ec);
      return path;
    }
  }
  return {};
}

// Moves the staged files into the data folder, keeping the files they
// replace in `kept`; undoes every rename when one fails.
bool swapIn(const std::string& staged, const std::vector<std::string>& names, const std::string& dataFolder,
            const std::string& kept, std::string& problem) {
  struct Step {
    std::string from, to;
  };
  std::vector<Step> done;
  // Renames are reversed newest first, so a file moved aside comes back only after the staged file
  // that took its name has left. Errors during the undo are ignored.
  auto undo = [&] {
    std::error_code ec;
    for (auto it = done.rbegin(); it != done.rend(); ++it) fs::rename(it->to, it->from, ec);
  };
  for (auto& name : names) {
    std::error_code ec;
    // The current file is matched ignoring letter case, so "COMPANY.TPS" is moved aside before
    // "company.tps" lands; otherwise both spellings could sit side by side on a case-sensitive
    // file system.
    if (auto found = rt::findFileNoCase(dataFolder, name)) {
      const std::string current = (fs::path(dataFolder) / fs::path(*found).filename()).string();
      const std::string aside = (fs::path(kept) / fs::path(*found).filename()).string();
      fs::rename(current, aside, ec);
      if (ec) {
        problem = "The data file " + fs::path(*found).filename().string() + " could not be moved aside: " + ec.message();
        undo();
        return false;
      }
      done.push_back({current, aside});
    }
    const std::string target = (fs::path(dataFolder) / name).string();
    fs::rename((fs::path(staged) / name).string(), target, ec);
    if (ec) {
      problem = "The data file " + name + " could not be put in place: " + ec.message();
      undo();
      return false;
    }
    // Recorded so that undo moves the restored file back into the staging folder.
    done.push_back({(fs::path(staged) / name).string(), target});
  }
  return true;
}

// Swaps the staged files in and tidies up; the outcome of the restore.
RestoreOutcome finish(const std::string& staged, const std::vector<std::string>& names,
                      const std::string& dataFolder) {
  RestoreOutcome out;
  std::error_code ec;
  // The kept folder is named from the clock. If a folder of that name already exists, for example
  // after two restores in the same second, create_directory fails and nothing is swapped.
  const std::string kept = (fs::path(dataFolder) / keptFolderName()).string();
  if (!fs::create_directory(kept, ec)) {
    out.problem = "The folder " + kept + " for the current data files could not be made.";
  } else if (swapIn(staged, names, dataFolder, kept, out.problem)) {
    out.ok = true;
    out.keptFolder = kept;
    out.restored = names;
  }
  // On failure undo has already returned every staged file here, so removing the staging folder
  // also discards them.
  fs::remove_all(staged, ec);
  if (!out.ok) fs::remove(kept, ec);  // empty again after the undo
  return out;
}

bool holdsCompanyFile(const std::vector<std::string>& names, const std::string& folder) {
  for (auto& n : names) {
    std::error_code ec;
    // A zero-length company file does not count. ec is checked after the call because file_size
    // returns an error value with ec set.
    if (rt::equalNoCase(n, "company.tps") && fs::file_size(fs::path(folder) / n, ec) > 0 && !ec) return true;
  }
  return false;
}

}  // namespace

std::string keptFolderName() {
  const int32_t d = rt::today(), t = rt::clockNow();
  // With a blank product, zipName gives " Backup_yyyymmdd_hhmmss.zip". substr(8) drops " Backup_",
  // and the line below cuts ".zip", leaving "replaced_yyyymmdd_hhmmss".
  std::string name = "replaced_" + zipName("", d, t).substr(8);  // "yyyymmdd_hhmmss.zip"
  return name.substr(0, name.size() - 4);
}

std::string copyDataFiles(const std::string& dataFolder, const std::string& workFolder,
                          const std::string& programFolder) {
  std::error_code ec;
  fs::create_directories(workFolder, ec);
  // The folder is emptied first, so files left from an earlier run cannot enter the zip, which
  // takes every file in this folder.
  DELETEFILES(workFolder);
  // Files are copied in backedUpFiles order. The first failure returns its message and leaves the
  // files already copied in the work folder.
  for (auto& name : backedUpFiles(plainFilesOf(dataFolder))) {
    rt::StorageStatus s = rt::copyDataFile((fs::path(dataFolder) / name).string(), (fs::path(workFolder) / name).string());
    if (!s) return "The data file " + name + " could not be copied: " + s.text;
  }
  // The program folder's upg.tps is found ignoring letter case and stored as "upg_progpath.tps", a
  // name isRestorableName accepts on restore.
  if (const auto upg = rt::findFileNoCase(programFolder, "upg.tps")) {
    const std::string from = (fs::path(programFolder) / fs::path(*upg).filename()).string();
    rt::StorageStatus s = rt::copyDataFile(from, (fs::path(workFolder) / "upg_progpath.tps").string());
    if (!s) return "The file " + from + " could not be copied: " + s.text;
  }
  return {};
}

void removeLeftoverCopies(const std::string& tempFolder) {
  rt::WorkFolder::removeStale(tempFolder, kCopiesLead);
  std::error_code ec;
  const fs::path old = fs::path(tempFolder) / "backupfiles";
  // symlink_status does not follow a link named "backupfiles", so only a real folder is removed.
  if (fs::is_directory(fs::symlink_status(old, ec))) fs::remove_all(old, ec);
}

WritingInto::WritingInto(const std::string& folder) {
  // The folder is opened only to hold a shared flock for the object's lifetime; closing the
  // descriptor in the destructor releases it. A failed open holds nothing.
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ >= 0) ::flock(fd_, LOCK_SH);
}

WritingInto::~WritingInto() {
  if (fd_ >= 0) ::close(fd_);
}

int removeLeftoverParts(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return 0;
  int removed = 0;
  // Held alone: no backup is writing its zip here now.
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path p = it->path();
      if (isZipPartName(p.filename().string()) && it->is_regular_file(ec) && !it->is_symlink(ec) && fs::remove(p, ec))
        ++removed;
    }
  }
  ::close(fd);
  return removed;
}

bool dataFilesFree() {
  // Closing first keeps this process's own handle from blocking the exclusive open. Any nonzero
  // result counts as in use.
  COMPANY.close();
  const bool free = COMPANY.open(rt::AccessMode::ReadWriteExclusive) == 0;
  COMPANY.close();
  return free;
}

RestoreOutcome restoreFromZip(const std::string& zipPath, const std::string& dataFolder, const std::string& password) {
  RestoreOutcome out;
  const auto members = rt::zip::zipMembers(zipPath);
  // An unreadable or empty archive is refused before anything is written.
  if (!members || members->empty()) {
    out.problem = "The backup file " + zipPath + " could not be read.";
    return out;
  }
  std::vector<std::string> names;
  bool encrypted = false;
  for (auto& m : *members) {
    // All members are checked before extraction, and one link or unexpected name refuses the whole
    // archive.
    if (m.link || !isRestorableName(m.name)) {
      out.problem = "The backup file holds \"" + m.name + "\", which is not a data file that a backup writes.";
      return out;
    }
    encrypted = encrypted || m.encrypted;
    names.push_back(m.name);
  }
  // With no password given, an encrypted archive is refused before staging, so the caller can ask
  // for one and call again.
  if (encrypted && password.empty()) {
    out.needsPassword = true;
    out.problem = "The backup file is protected by a password.";
    return out;
  }
  const std::string staged = newFolderIn(dataFolder, "restoring_");
  if (staged.empty()) {
    out.problem = "No folder for the restore could be made in " + dataFolder + ".";
    return out;
  }
  rt::zip::ExtractResult x = rt::zip::extractZip(zipPath, staged, password);
  std::error_code ec;
  // The size check catches an extraction that skipped members, and the company check runs on the
  // staged copies. Matching "assword" catches both capitalisations of the word in the extractor's
  // error text.
  if (!x.ok || x.extracted.size() != names.size() || !holdsCompanyFile(names, staged)) {
    fs::remove_all(staged, ec);
    if (!x.ok && encrypted && x.error.find("assword") != std::string::npos) out.needsPassword = true;
    out.problem = !x.ok ? "The backup file could not be extracted: " + x.error
                        : "The backup file holds no company file (company.tps).";
    return out;
  }
  return finish(staged, names, dataFolder);
}

RestoreOutcome restoreFromFolder(const std::string& sourceFolder, const std::string& dataFolder) {
  RestoreOutcome out;
  // These names get no pattern check and no company file is required, unlike the zip path.
  std::vector<std::string> names = plainFilesOf(sourceFolder);
  if (names.empty()) {
    out.problem = "The folder " + sourceFolder + " holds no data files.";
    return out;
  }
  const std::string staged = newFolderIn(dataFolder, "restoring_");
  if (staged.empty()) {
    out.problem = "No folder for the restore could be made in " + dataFolder + ".";
    return out;
  }
  for (auto& name : names) {
    rt::StorageStatus s = rt::copyDataFile((fs::path(sourceFolder) / name).string(), (fs::path(staged) / name).string());
    if (!s) {
      std::error_code ec;
      fs::remove_all(staged, ec);
      out.problem = "The file " + name + " could not be copied: " + s.text;
      return out;
    }
  }
  return finish(staged, names, dataFolder);
}

}  // namespace tq::backup
