/*
 * Empties a work table whole or row by row. Lists the annual return's work tables in the fixed
 * order that ensureWorkTables and resetWorkTables walk.
 */
#include "main/annual_return/table_work.h"

#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arotherdshp.h"
#include "dictionary/tables/work_files/arsec.h"
#include "dictionary/tables/work_files/arshares.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/artmp3.h"
#include "runtime/storage/table.h"

namespace tq::annual_return {

// Returns -1 for a closed table. When the whole-file empty() fails, it falls back to repeatedly
// re-reading the first row and deleting it until none is left. The first failed delete returns its
// code.
int emptyRows(rt::Table& table) {
  if (!table.isOpen()) return -1;
  if (table.empty() == 0) return 0;
  for (;;) {
    table.clear();
    if (table.set() != 0 || table.next() != 0) return 0;
    if (const int code = table.deleteRecord(); code != 0) return code;
  }
}

std::vector<rt::Table*> workTables() {
  return {&ARTMP, &ARMAIN, &ARDIRECTORS, &AROTHERDSHP, &ARSHARES, &ARSEC, &ARDCONT, &ARTMP3};
}

}  // namespace tq::annual_return
