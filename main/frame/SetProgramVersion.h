#pragma once
// Start-up constants and the CRC table: the build number, the beta mark and
// the presenter notice of the printed forms; the CRC-32 table of the file checksums.
#include "dictionary/program_version.h"

namespace tq {

void SetProgramVersion();
void BuildCRCTable();

}  // namespace tq
