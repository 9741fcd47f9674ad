#pragma once
// Creating a new change file and opening it through its comma-separated
// table, with up to three attempts, each on the next free number.
#include <string>
#include <string_view>

namespace rt {
class Table;
}

namespace tq {

// Takes the next name of `kind`, hands it to `setName` (the table's file-name
// variable), creates the file (never over an existing one) and opens `table`
// on it with all other access denied; up to three attempts. On failure shows
// "Sync Out Error" naming `what` ("Company" or "Person") and the last file
// tried, and returns false.
bool openNewSyncOutFile(rt::Table& table, std::string_view kind, void (*setName)(const std::string&),
                        std::string_view what);

}  // namespace tq
