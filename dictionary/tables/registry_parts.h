#pragma once
// Private to the registry of every table: the functions that append each
// topic's tables, and the entry of one table.
#include <memory>
#include <vector>

#include "dictionary/table_frame.h"
#include "dictionary/tables/all_tables.h"

namespace tq::tables {

template <class R, const rt::TableDecl& (*Decl)()>
std::unique_ptr<rt::Table> instanceOf() {
  return std::make_unique<TableOf<R>>(Decl());
}

void addCompanyTables(std::vector<TableEntry>& out);
void addPersonTables(std::vector<TableEntry>& out);
void addMemberTables(std::vector<TableEntry>& out);
void addEventsTables(std::vector<TableEntry>& out);
void addEfilingLogTables(std::vector<TableEntry>& out);
void addFormationTables(std::vector<TableEntry>& out);
void addSettingsTables(std::vector<TableEntry>& out);
void addExchangeTables(std::vector<TableEntry>& out);
void addWorkTables(std::vector<TableEntry>& out);
void addLayoutsTables(std::vector<TableEntry>& out);
void addEfilingWorkTables(std::vector<TableEntry>& out);
void addCompanySearchTables(std::vector<TableEntry>& out);

}  // namespace tq::tables

// The entry of table LABEL with record Record; base is the label an alias is over.
#define TQ_ENTRY(LABEL, Record, base) \
  ::tq::TableEntry { &LABEL##_DECL, &::tq::tables::instanceOf<Record, &LABEL##_DECL>, base }
