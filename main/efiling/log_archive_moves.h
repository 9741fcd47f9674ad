#pragma once
// Moving e-filing log entries (an instruction with all its rows) between the
// live log and its archive, each entry in one transaction: it moves whole or
// not at all. Entries take new identifiers in the tables they move to; the
// archive keeps 200 characters of a rejection text.
#include <cstdint>
#include <functional>

#include "main/efiling/log_archive_rules.h"

namespace tq {

// Moves the live instruction in the EF_LOG_HEADER buffer into the archive.
bool ArchiveLogEntry();
// Moves the archived instruction in the EF_ARCHIVE_HEADER buffer back into the live log.
bool RestoreLogEntry();

namespace efiling {

// Archives (or restores) every entry the criteria select; `progress` gets 0..100.
// The number of entries moved.
int moveEntries(const ArchiveCriteria& c, bool archive, const std::function<void(int)>& progress = {});

}  // namespace efiling

}  // namespace tq
