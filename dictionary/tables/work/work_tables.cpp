// The work tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/work/ardcont.h"
#include "dictionary/tables/work/ardirectors.h"
#include "dictionary/tables/work/armain.h"
#include "dictionary/tables/work/arotherdshp.h"
#include "dictionary/tables/work/arsec.h"
#include "dictionary/tables/work/arshares.h"
#include "dictionary/tables/work/artmp.h"
#include "dictionary/tables/work/artmp3.h"
#include "dictionary/tables/work/bigtextfile.h"
#include "dictionary/tables/work/cert.h"
#include "dictionary/tables/work/director_copy.h"
#include "dictionary/tables/work/dirinttmp.h"
#include "dictionary/tables/work/members_copy.h"
#include "dictionary/tables/work/otherdir_copy.h"
#include "dictionary/tables/work/shcerts.h"
#include "dictionary/tables/work/sort.h"
#include "dictionary/tables/work/tagfile_.h"
#include "dictionary/tables/work/tagfilepos_.h"
#include "dictionary/tables/work/tagset_.h"
#include "dictionary/tables/work/textfile.h"

namespace tq::tables {

// Appends one TableEntry per work table to out, twenty in all, each with nullptr as the third
// TQ_ENTRY argument. It only calls push_back, so any entries already in out stay in front, and a
// second call would add every table again. The record name passed must be the one the table's
// header gave to TQ_RECORD.
void addWorkTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(ARMAIN, ARMAIN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDIRECTORS, ARDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSEC, ARSEC_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDCONT, ARDCONT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(AROTHERDSHP, AROTHERDSHP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSHARES, ARSHARES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP, ARTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP3, ARTMP3_RECORD, nullptr));
  // The three copy tables sit together here, directors first, although their headers are included
  // in a different order.
  out.push_back(TQ_ENTRY(DIRECTOR_COPY, DIRECTOR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MEMBERS_COPY, MEMBERS_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OTHERDIR_COPY, OTHERDIR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRINTTMP, DIRINTTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHCERTS, SHCERTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SORT, SORT_RECORD, nullptr));
  // The record name for TAGSET_ is TAGSET__RECORD, with two underscores, because the table name
  // itself ends in one.
  out.push_back(TQ_ENTRY(TAGSET_, TAGSET__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILE_, TAGFILE__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILEPOS_, TAGFILEPOS__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TEXTFILE, TEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BIGTEXTFILE, BIGTEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CERT, CERT_RECORD, nullptr));
}

}  // namespace tq::tables
