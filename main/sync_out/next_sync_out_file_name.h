#pragma once
// Names of the synchronisation change files in the data folder's SyncOut
// folder: a ten-digit sequence number, "_", the kind and ".csv"
// (0000000001_COM.csv). Company and person files share one sequence.
#include <string>
#include <string_view>

namespace tq {

// The full path of the next change file of `kind` ("COM" or "PER"): one past
// the highest numbered file in the folder, 0000000001 when there is none.
std::string NextSyncOutFileName(std::string_view kind);

// The SyncOut folder of the data folder.
std::string syncOutFolder();

}  // namespace tq
