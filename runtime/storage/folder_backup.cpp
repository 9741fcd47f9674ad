// Safety copy of a data folder's files, with a marker that makes an
// interrupted run restorable.
#include "runtime/storage/folder_backup.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

#include "runtime/core/work_file.h"
#include "runtime/storage/data_file_copy.h"

namespace rt {

namespace fs = std::filesystem;

namespace {

// The marker lies inside the backup sub-folder, so removing that sub-folder also removes it;
// folderBackupPending looks only for this file.
constexpr const char* kMarker = "backup.marker";

std::string lower(std::string s) {
  for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The extension is lowered first, so "A.TPS" and "b.Tps" both count as data files; a name without
// an extension never matches.
bool isDataFile(const fs::path& p) { return lower(p.extension().string()) == ".tps"; }

fs::path backupFolder(const std::string& folder) { return fs::path(folder) / kFolderBackupName; }

// Syncs the folder's own entries so that renames and removals inside it reach the disk; a folder
// that cannot be opened is passed over without a report.
void syncFolder(const fs::path& p) {
  int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Takes only regular files lying directly in the folder, never those in sub-folders such as the
// backup itself; a listing error ends the loop with the names found so far. The sort fixes the
// order the marker lists them in.
std::vector<std::string> dataFiles(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec) && isDataFile(it->path())) names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A missing or unreadable marker gives an empty list; blank lines are skipped.
std::vector<std::string> markerList(const std::string& folder) {
  std::vector<std::string> names;
  std::ifstream in(backupFolder(folder) / kMarker);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) names.push_back(line);
  return names;
}

// Copies `from` over `to` through a work file, synced before the rename.
StorageStatus replaceFile(const fs::path& from, const fs::path& to) {
  WorkFile work(to.string(), 0600);
  if (work.copyFrom(from.string()) && work.commit()) return {};
  return systemFailure(work.error());
}

}  // namespace

bool folderBackupPending(const std::string& folder) {
  std::error_code ec;
  return fs::exists(backupFolder(folder) / kMarker, ec);
}

StorageStatus backupDataFolder(const std::string& folder) {
  fs::path into = backupFolder(folder);
  std::error_code ec;
  // Copies left by an earlier run go first, so stale files cannot mix into this backup; only a
  // failure to make the sub-folder stops the backup here.
  fs::remove_all(into, ec);
  fs::create_directories(into, ec);
  if (ec) return systemFailure(ec.value());
  // On any later failure the whole sub-folder goes, marker included, so a half-made backup is
  // never taken as pending.
  auto failed = [&](StorageStatus s) {
    fs::remove_all(into, ec);
    return s;
  };
  std::vector<std::string> names = dataFiles(folder);
  std::string list;
  for (const auto& name : names) {
    // Each copy is synced before it takes its name.
    StorageStatus s = copyDataFile((fs::path(folder) / name).string(), (into / name).string());
    if (!s) return failed(s);
    list += name + '\n';
  }
  // Written only after every copy succeeded, one name per line: its presence is what makes the
  // backup count as whole.
  WorkFile marker((into / kMarker).string(), 0600);
  if (!marker.write(list) || !marker.commit()) return failed(systemFailure(marker.error()));
  syncFolder(into);
  return {};
}

StorageStatus restoreFolderBackup(const std::string& folder, std::vector<std::string>* restored) {
  if (!folderBackupPending(folder)) return {};
  fs::path from = backupFolder(folder);
  std::vector<std::string> names = markerList(folder);
  std::set<std::string> kept;
  for (const auto& name : names) {
    // A journal left by a killed writer belongs to the bytes being replaced.
    std::error_code ec;
    fs::remove(fs::path(folder) / (name + "-journal"), ec);
    // Stops at the first file that fails with the marker still in place, so a later call runs the
    // whole restore again.
    if (StorageStatus s = replaceFile(from / name, fs::path(folder) / name); !s) return s;
    kept.insert(name);
    if (restored) restored->push_back(name);
  }
  // A data file the marker does not list was added by the work; it is removed with its journal.
  for (const auto& name : dataFiles(folder)) {
    if (kept.count(name)) continue;
    std::error_code ec;
    fs::remove(fs::path(folder) / (name + "-journal"), ec);
    fs::remove(fs::path(folder) / name, ec);
    // ec holds the outcome of the data file's own removal, so only that can stop the restore; a
    // journal may well be absent.
    if (ec) return systemFailure(ec.value());
  }
  // Synced before the backup is cleared, so the restored and deleted names are on disk while the
  // marker still exists.
  syncFolder(folder);
  clearFolderBackup(folder);
  return {};
}

void clearFolderBackup(const std::string& folder) {
  fs::path into = backupFolder(folder);
  std::error_code ec;
  // The marker goes and is synced before the copies: an interruption in between leaves copies
  // without a marker, which folderBackupPending does not report, never a marker whose copies are
  // partly gone.
  fs::remove(into / kMarker, ec);
  syncFolder(into);
  fs::remove_all(into, ec);
}

}  // namespace rt
