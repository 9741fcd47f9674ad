#pragma once
// The storage engine's own check of a data file: its pages, records and
// indexes, beyond what reading every record shows.
#include "runtime/storage/storage_error.h"

namespace rt {

class Table;

// Checks the file of the open table; its problems as the failure's text.
StorageStatus checkIntegrity(Table& table);

}  // namespace rt
