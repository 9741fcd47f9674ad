// The e-filing work tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_issuedsharecap.h"
#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"

namespace tq::tables {

// Appends one entry per e-filing work table to out with push_back, so entries already in out stay
// in front and a second call registers every table again. The fifteen entries land in the order
// written here, not in the order of the includes above.
void addEfilingWorkTables(std::vector<TableEntry>& out) {
  // Every entry here passes nullptr as its third argument, unlike the alias entry in
  // addEventsTables, which passes the name of the table whose file it shares.
  out.push_back(TQ_ENTRY(EFILE_COMPANY_CSV, EFILE_COMPANY_CSV_RECORD, nullptr));
  // EFILE_OTHERDIR_CSV gets its file name from the global FIL::EFILE_OD through nameIn rather than
  // from a fixed name, and its CSV values are quoted with '|'.
  out.push_back(TQ_ENTRY(EFILE_OTHERDIR_CSV, EFILE_OTHERDIR_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_CSV, EFILE_363A_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SEC_CSV, EFILE_363A_SEC_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_DIR_CSV, EFILE_363A_DIR_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP1_CSV, EFILE_363A_SCAP1_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP2_CSV, EFILE_363A_SCAP2_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP3_CSV, EFILE_363A_SCAP3_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP4_CSV, EFILE_363A_SCAP4_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_123_CSV, EFILE_123_CSV_RECORD, nullptr));
  // The five CHDATA tables follow the ten EFILE CSV tables, and each is paired with the record
  // type named after it.
  out.push_back(TQ_ENTRY(CHDATA_COMPANY, CHDATA_COMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_OFFICERS, CHDATA_OFFICERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_SHAREHOLDINGS, CHDATA_SHAREHOLDINGS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_ISSUEDSHARES, CHDATA_ISSUEDSHARES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_ISSUEDSHARECAP, CHDATA_ISSUEDSHARECAP_RECORD, nullptr));
}

}  // namespace tq::tables
