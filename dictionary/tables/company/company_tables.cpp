// The company tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/actionfilter.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/company/si_code.h"

namespace tq::tables {

// Appends one entry per company table to out, in this order, without clearing it, so calling it
// twice adds every table twice. Each entry pairs a table with its record type.
void addCompanyTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(COMPANY, COMPANY_RECORD, nullptr));
  // Both alias entries reuse COMPANY_RECORD and pass "COMPANY" where every other entry here passes
  // nullptr, so they share the COMPANY layout.
  out.push_back(TQ_ENTRY(ALIAS_COMPANY, COMPANY_RECORD, "COMPANY"));
  out.push_back(TQ_ENTRY(ALIAS_COMPANY_2, COMPANY_RECORD, "COMPANY"));
  out.push_back(TQ_ENTRY(REGISTERS, REGISTERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SI_CODE, SI_CODE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MANAGER, MANAGER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(COLISTFLAGS, COLISTFLAGS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ACTIONFILTER, ACTIONFILTER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MULTI288C, MULTI288C_RECORD, nullptr));
}

}  // namespace tq::tables
