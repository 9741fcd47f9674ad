// The e-filing log tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/efiling_log/ef_archive_header.h"
#include "dictionary/tables/efiling_log/ef_archive_trans.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_log/envelopeno.h"
#include "dictionary/tables/efiling_log/xx_ef_archive_header.h"
#include "dictionary/tables/efiling_log/xx_ef_archive_trans.h"
#include "dictionary/tables/efiling_log/xx_ef_log_header.h"
#include "dictionary/tables/efiling_log/xx_ef_log_trans.h"

namespace tq::tables {

// Appends one registry entry for each of the eleven e-filing log tables, in this order. Each label
// and record type must come from one of the headers included above. Every third argument is null
// except the alias's.
void addEfilingLogTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(EF_LOG_HEADER, EF_LOG_HEADER_RECORD, nullptr));
  // The only entry with a third argument: it passes EF_LOG_HEADER, the table whose declaration the
  // alias was derived from.
  out.push_back(TQ_ENTRY(ALIAS_EF_LOG_HEADER, EF_LOG_HEADER_RECORD, "EF_LOG_HEADER"));
  out.push_back(TQ_ENTRY(EF_LOG_TRANS, EF_LOG_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_ARCHIVE_HEADER, EF_ARCHIVE_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_ARCHIVE_TRANS, EF_ARCHIVE_TRANS_RECORD, nullptr));
  // The four XX_ tables follow the live and archive tables. XX_EF_ARCHIVE_HEADER, at least, holds
  // the older layout that the conversion program reads.
  out.push_back(TQ_ENTRY(XX_EF_LOG_HEADER, XX_EF_LOG_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_LOG_TRANS, XX_EF_LOG_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_ARCHIVE_HEADER, XX_EF_ARCHIVE_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_ARCHIVE_TRANS, XX_EF_ARCHIVE_TRANS_RECORD, nullptr));
  // Two single-value counters close the list: the last instruction number and the text file
  // holding the last envelope number.
  out.push_back(TQ_ENTRY(EFILE_INSTRUCTIONID, EFILE_INSTRUCTIONID_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ENVELOPENO, ENVELOPENO_RECORD, nullptr));
}

}  // namespace tq::tables
