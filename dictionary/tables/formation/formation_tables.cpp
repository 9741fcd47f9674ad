// The formation tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/ef_company_csv.h"
#include "dictionary/tables/formation/ef_costs_csv.h"
#include "dictionary/tables/formation/ef_firm_csv.h"
#include "dictionary/tables/formation/ef_otherdir_csv.h"
#include "dictionary/tables/formation/ef_persons_csv.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/formation/efprice.h"
#include "dictionary/tables/formation/objects.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "dictionary/tables/formation/sendtotempfile.h"
#include "dictionary/tables/formation/sensitive.h"
#include "dictionary/tables/formation/sensname.h"
#include "dictionary/tables/formation/vatrate.h"

namespace tq::tables {

// Appends the formation tables to out with push_back, without clearing or checking it. Entries
// already in out stay ahead of these, and a second call lists all nineteen again. Each TQ_ENTRY
// pairs a table with its record type. The third argument is nullptr for every table except the two
// aliases.
void addFormationTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(ECORPATION, ECORPATION_RECORD, nullptr));
  // An alias entry passes, as a string, the name of the base table whose record it shares. It sits
  // right after that table's own entry, as ALIAS_EFDIRECTORS does two lines below.
  out.push_back(TQ_ENTRY(ALIAS_ECORPATION, ECORPATION_RECORD, "ECORPATION"));
  out.push_back(TQ_ENTRY(EFDIRECTORS, EFDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_EFDIRECTORS, EFDIRECTORS_RECORD, "EFDIRECTORS"));
  out.push_back(TQ_ENTRY(EFODIR, EFODIR_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFPRICE, EFPRICE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BWA, BWA_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OBJECTS, OBJECTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OBJECTS_TPS, OBJECTS_TPS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTICLES, ARTICLES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENSNAME, SENSNAME_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENSITIVE, SENSITIVE_RECORD, nullptr));
  // EF_FIRM_CSV, EF_OTHERDIR_CSV and EF_PERSONS_CSV look up their file names through nameIn, yet
  // they register exactly like the fixed-name tables, with nullptr as base tables.
  out.push_back(TQ_ENTRY(EF_FIRM_CSV, EF_FIRM_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_COMPANY_CSV, EF_COMPANY_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_OTHERDIR_CSV, EF_OTHERDIR_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_PERSONS_CSV, EF_PERSONS_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_COSTS_CSV, EF_COSTS_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(VATRATE, VATRATE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENDTOTEMPFILE, SENDTOTEMPFILE_RECORD, nullptr));
}

}  // namespace tq::tables
