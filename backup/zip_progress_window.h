#pragma once
// MakeBackupZip: makes the backup zip "<folder>/<zip name>" of the files the
// file pattern names (encrypted with AES-256 under the password when one
// is given), in a small progress window that closes by itself. Whatever the
// outcome, backup_tq.ini [Copy Data Files] then gets the folder and the date
// and time of the attempt. 1 when the zip was made.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::backup {

uint8_t MakeBackupZip(std::string_view fileSpec, std::string_view zipName, std::string_view folder,
                      std::string_view title, std::string_view password);

// The result of the zip kit's last call (below 0: an error), for the caller's message.
int lastZipResult();
// What went wrong in the last call, in words; blank when it worked.
std::string lastZipProblem();

}  // namespace tq::backup
