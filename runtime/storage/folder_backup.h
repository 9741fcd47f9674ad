#pragma once
// A safety copy of the data files of a data folder around work that rewrites
// many of them (the data conversion). Every data file lying directly in the
// folder is copied into a backup sub-folder, and only when every copy is whole
// is a marker written that lists them. While the marker exists the folder is
// not trusted: restoreFolderBackup() puts every listed file back as it was,
// deletes data files that the work added, and removes the backup. When the
// work has ended well, clearFolderBackup() removes the marker first and then
// the copies.
#include <string>
#include <vector>

#include "runtime/storage/storage_error.h"

namespace rt {

// The sub-folder of the data folder that holds the copies and the marker.
inline constexpr const char* kFolderBackupName = "convert_backup";

// True when a marker of an unfinished backup lies in `folder`.
bool folderBackupPending(const std::string& folder);

// Copies every data file (".tps", any case) of `folder` into the backup
// sub-folder and writes the marker. The files must not be open for writing.
// A failure leaves no marker and the folder untouched.
StorageStatus backupDataFolder(const std::string& folder);

// With a marker: restores the listed files, deletes the data files that are
// not listed (and any journal left beside a data file), then removes the
// backup. `restored` receives the names put back. Without a marker: nothing.
StorageStatus restoreFolderBackup(const std::string& folder, std::vector<std::string>* restored = nullptr);

// Removes the marker and then the copies.
void clearFolderBackup(const std::string& folder);

}  // namespace rt
