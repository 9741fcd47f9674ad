// The events tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/events/docfiles.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reports.h"
#include "dictionary/tables/events/reportsort.h"
#include "dictionary/tables/events/stdmin.h"

namespace tq::tables {

// Appends the events tables to out in the order written, after whatever out already holds; a
// second call adds them all again.
void addEventsTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(FILINGACTION, FILINGACTION_RECORD, nullptr));
  // ALIAS_FILINGACTION takes the same record type as FILINGACTION and passes "FILINGACTION" as its
  // third argument, naming the table whose file it shares. Every other entry here passes nullptr.
  out.push_back(TQ_ENTRY(ALIAS_FILINGACTION, FILINGACTION_RECORD, "FILINGACTION"));
  out.push_back(TQ_ENTRY(EVENTS, EVENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DOCUMENT, DOCUMENT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DOCTYPE, DOCTYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DOCFILES, DOCFILES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MINUTES, MINUTES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MINWIZ, MINWIZ_RECORD, nullptr));
  out.push_back(TQ_ENTRY(STDMIN, STDMIN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(REPORTS, REPORTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(REPORTSORT, REPORTSORT_RECORD, nullptr));
}

}  // namespace tq::tables
