// The registry of every table of the dictionary, in dictionary order.
#include "dictionary/tables/all_tables.h"

#include "dictionary/tables/registry_parts.h"

namespace tq {

const std::vector<TableEntry>& allTables() {
  // Built once, on the first call, and thread-safe by the rules for function-local statics. The
  // order of these calls is the dictionary order callers see, and the returned reference stays
  // valid until the program ends.
  static const std::vector<TableEntry> tables = [] {
    std::vector<TableEntry> out;
    tables::addCompanyTables(out);
    tables::addPersonTables(out);
    tables::addMemberTables(out);
    tables::addEventsTables(out);
    tables::addEfilingLogTables(out);
    tables::addFormationTables(out);
    tables::addSettingsTables(out);
    tables::addExchangeTables(out);
    tables::addWorkTables(out);
    tables::addLayoutsTables(out);
    tables::addEfilingWorkTables(out);
    tables::addCompanySearchTables(out);
    return out;
  }();
  return tables;
}

}  // namespace tq
