#pragma once
// The one way procedures open tables: open in the given mode, one more try
// after asking the layer to recover a locked file, creation of a missing file
// when allowed, rebuilding of invalid keys after asking the user, and a
// standard message that stops the program on any other failure.
#include <optional>

#include "runtime/storage/access_mode.h"

namespace rt {

class Table;

// Returns with the table open, or shows the failure and stops the program.
// Nothing happens when the table is already open on this thread.
void openTable(Table& table, bool createWhenMissing, std::optional<AccessMode> mode = std::nullopt);

// The use counter of a procedure: opens the table through the protocol when
// the counter is 0 and increments it; the destructor decrements it and closes
// the table when it returns to 0.
class TableUse {
 public:
  explicit TableUse(Table& table, std::optional<AccessMode> mode = std::nullopt);
  ~TableUse();
  TableUse(const TableUse&) = delete;
  TableUse& operator=(const TableUse&) = delete;

 private:
  Table& table_;
};

}  // namespace rt
