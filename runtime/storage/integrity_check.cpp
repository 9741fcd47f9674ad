/*
 * Hands the engine's integrity check to the open table's driver; a closed or driverless table
 * fails with kFileNotOpen.
 */
#include "runtime/storage/integrity_check.h"

#include "runtime/storage/driver.h"
#include "runtime/storage/table.h"

namespace rt {

StorageStatus checkIntegrity(Table& table) {
  if (!table.isOpen() || !table.driver()) return storageFailure(kFileNotOpen);
  return table.driver()->checkIntegrity();
}

}  // namespace rt
