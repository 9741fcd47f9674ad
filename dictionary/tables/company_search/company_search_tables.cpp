// The company search tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/company_search/quarlow_company_csv.h"
#include "dictionary/tables/company_search/quarlow_instruction_csv.h"
#include "dictionary/tables/company_search/srch_category.h"
#include "dictionary/tables/company_search/srch_currency.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/company_search/srch_type.h"
#include "dictionary/tables/company_search/xsrch_category.h"
#include "dictionary/tables/company_search/xsrch_options.h"
#include "dictionary/tables/company_search/xsrch_required.h"
#include "dictionary/tables/company_search/xsrch_type.h"

namespace tq::tables {

// Appends the company-search entries to out without clearing it, so calling it twice adds every
// table twice; each entry here passes nullptr as its third argument, unlike the two company
// aliases, which pass "COMPANY".
void addCompanySearchTables(std::vector<TableEntry>& out) {
  // The two order-package tables are CSV files quoted with '|'. Their file names come from
  // FIL::ES_COMP and FIL::ES_INSTR, and they declare no keys to search by.
  out.push_back(TQ_ENTRY(QUARLOW_COMPANY_CSV, QUARLOW_COMPANY_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QUARLOW_INSTRUCTION_CSV, QUARLOW_INSTRUCTION_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ES_FAVOURITES, ES_FAVOURITES_RECORD, nullptr));
  // The SRCH_ tables form the indexed catalogue: types; categories linked by TYPEID; options
  // linked by CATEGORYID; required fields linked by OPTIONSID; and currencies.
  out.push_back(TQ_ENTRY(SRCH_TYPE, SRCH_TYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_CATEGORY, SRCH_CATEGORY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_OPTIONS, SRCH_OPTIONS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_REQUIRED, SRCH_REQUIRED_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_CURRENCY, SRCH_CURRENCY_RECORD, nullptr));
  // The XSRCH_ entries register the keyless comma-separated layouts that carry the same fields as
  // the SRCH_ tables.
  out.push_back(TQ_ENTRY(XSRCH_TYPE, XSRCH_TYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSRCH_CATEGORY, XSRCH_CATEGORY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSRCH_OPTIONS, XSRCH_OPTIONS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSRCH_REQUIRED, XSRCH_REQUIRED_RECORD, nullptr));
}

}  // namespace tq::tables
