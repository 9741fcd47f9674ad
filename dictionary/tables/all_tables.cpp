// The registry of every table of the dictionary, in dictionary order.
#include "dictionary/tables/all_tables.h"

#include "dictionary/tables/registry_parts.h"

namespace tq {

const std::vector<TableEntry>& allTables() {
  static const std::vector<TableEntry> tables = [] {
    std::vector<TableEntry> out;
    tables::addDataTables(out);
    tables::addFileTables(out);
    return out;
  }();
  return tables;
}

}  // namespace tq
