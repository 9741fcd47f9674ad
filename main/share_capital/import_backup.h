#pragma once
// "Backup Data Files" of the share transaction import: the data files copied
// into a new private work folder, then zipped there by MAKEZIP. Nothing is
// zipped unless every file was copied.
#include <string>
#include <string_view>

namespace tq::share_capital {

// True for a file of the data folder that the backup takes: "*.tps",
// "ch*.txt", "ver*.ini" and "data*.ini", letter case ignored.
bool backupTakes(std::string_view fileName);

// Copies into `workFolder` the data folder's files that the backup takes (the
// data files each as it stands between two commits) and the program folder's
// "upg.tps" as "upg_backup.tps" when there is one. Blank when every file was
// copied; else what failed, naming the file.
std::string copyBackupFiles(const std::string& dataFolder, const std::string& programFolder,
                            const std::string& workFolder);

// The whole backup: the copies in a new private folder of the temporary
// folder, MAKEZIP's window on them, the folder removed. A failed copy is
// shown and nothing is zipped. True when the archive was written.
bool backupDataFiles();

}  // namespace tq::share_capital
