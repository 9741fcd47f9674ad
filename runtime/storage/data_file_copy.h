#pragma once
// Copies of data files while the program runs. A data file is copied as it
// stands between two commits: the copy is read under the engine's shared
// lock, so no writer of any process can commit meanwhile, and through a
// descriptor of the process's pool that is never closed (closing a descriptor
// of a file drops every record lock the process holds on it, the engine's
// locks of other threads included).
#include <string>

#include "runtime/storage/storage_error.h"

namespace rt {

// Copies `from` to `to` (replaced whole, through a temporary name), waiting at
// most `waitSeconds` for a writer that is committing; kFileLocked when the
// wait runs out.
StorageStatus copyDataFile(const std::string& from, const std::string& to, int waitSeconds = 10);

}  // namespace rt
