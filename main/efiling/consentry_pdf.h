#pragma once
// The copies of forms sent to clients for their authority, kept in the data
// folder's "Consentry" folder. A stored name is used only when it is a plain
// file name (no folder, no parent step) and the file's CRC-32 still matches
// the checksum kept with the instruction; anything else counts as missing.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

bool plainFileName(std::string_view name);
// The folder path + name, or blank when the name is not a plain file name.
std::string consentryPdfPath(std::string_view fileName);
// The file exists under a plain name and its CRC-32 is `checksum`.
bool consentryPdfMatches(std::string_view fileName, uint32_t checksum);

}  // namespace tq::efiling
