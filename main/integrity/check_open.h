#pragma once
// Opening a table on demand for the calling thread.
#include <optional>

#include "runtime/storage/access_mode.h"

namespace rt {
class Table;
}

namespace tq {

// Opens `table` on this thread unless it is open already (shared read/write
// when no mode is given), creating it empty when its file is missing and
// `create` is set. Returns with the table open; any other failure is shown
// ("File Access Error") and stops the program.
void CHECKOPEN(rt::Table& table, bool create = false, std::optional<rt::AccessMode> mode = std::nullopt);

}  // namespace tq
