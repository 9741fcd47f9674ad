// The work tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arotherdshp.h"
#include "dictionary/tables/work_files/arsec.h"
#include "dictionary/tables/work_files/arshares.h"
#include "dictionary/tables/work_files/artmp.h"
#include "dictionary/tables/work_files/artmp3.h"
#include "dictionary/tables/work_files/bigtextfile.h"
#include "dictionary/tables/work_files/cert.h"
#include "dictionary/tables/work_files/director_copy.h"
#include "dictionary/tables/work_files/dirinttmp.h"
#include "dictionary/tables/work_files/members_copy.h"
#include "dictionary/tables/work_files/otherdir_copy.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "dictionary/tables/work_files/sort.h"
#include "dictionary/tables/work_files/tagfile_.h"
#include "dictionary/tables/work_files/tagfilepos_.h"
#include "dictionary/tables/work_files/tagset_.h"
#include "dictionary/tables/work_files/textfile.h"

namespace tq::tables {

// Appends one registry entry for each work table, twenty in all. Each entry is built by TQ_ENTRY
// from the table that TQ_TABLE declares in its header and the record type from TQ_RECORD, and the
// third argument is nullptr for every one. Entries already in `out` stay ahead of these, and the
// order here is the order the tables take. Nothing checks for duplicates, so a second call adds
// every table again.
void addWorkTables(std::vector<TableEntry>& out) {
  // The annual return work tables come first, ARMAIN through ARTMP3.
  out.push_back(TQ_ENTRY(ARMAIN, ARMAIN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDIRECTORS, ARDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSEC, ARSEC_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDCONT, ARDCONT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(AROTHERDSHP, AROTHERDSHP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSHARES, ARSHARES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP, ARTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP3, ARTMP3_RECORD, nullptr));
  // These are the copies kept while persons are merged or records converted, followed by the
  // report work files.
  out.push_back(TQ_ENTRY(DIRECTOR_COPY, DIRECTOR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MEMBERS_COPY, MEMBERS_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OTHERDIR_COPY, OTHERDIR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRINTTMP, DIRINTTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHCERTS, SHCERTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SORT, SORT_RECORD, nullptr));
  // These are the tag tables: named sets, then marks by record pointer and by position.
  out.push_back(TQ_ENTRY(TAGSET_, TAGSET__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILE_, TAGFILE__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILEPOS_, TAGFILEPOS__RECORD, nullptr));
  // The two text tables have no keys and are read line by line. CERT comes last.
  out.push_back(TQ_ENTRY(TEXTFILE, TEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BIGTEXTFILE, BIGTEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CERT, CERT_RECORD, nullptr));
}

}  // namespace tq::tables
