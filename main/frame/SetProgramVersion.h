#pragma once
// Start-up constants and the CRC table: the build number, the beta mark and
// the presenter notice of the printed forms; the CRC-32 table of the file checksums.
namespace tq {

// The program's build number.
constexpr const char* kBuildNumber = "15.01.09";

void SetProgramVersion();
void BuildCRCTable();

}  // namespace tq
