#pragma once
// RestoreDataFiles: the window "Restore Data Files": the day-to-day backup
// zips of the product (newest first) and the backup folders left by program
// updates. A restore asks first, needs the data to be free (no one else holds
// the company file) and ends the program through ChainBack; closing the
// window without one returns to the main window.
#include <optional>
#include <string>

namespace tq::backup {

void RestoreDataFiles(const std::string& dataPath, const std::string& productName, const std::string& password);

// Asks for the password of an encrypted backup; nothing when cancelled.
std::optional<std::string> askBackupPassword(const std::string& zipName);

}  // namespace tq::backup
