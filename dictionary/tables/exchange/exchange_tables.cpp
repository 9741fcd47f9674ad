// The exchange tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/exchange/xcertlog.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/exchange/xdebentures.h"
#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xdivi_waivers.h"
#include "dictionary/tables/exchange/xdividend.h"
#include "dictionary/tables/exchange/xdoctype.h"
#include "dictionary/tables/exchange/xdocument.h"
#include "dictionary/tables/exchange/xef_log_header.h"
#include "dictionary/tables/exchange/xef_log_trans.h"
#include "dictionary/tables/exchange/xevents.h"
#include "dictionary/tables/exchange/xfilingaction.h"
#include "dictionary/tables/exchange/xmembers.h"
#include "dictionary/tables/exchange/xminutes.h"
#include "dictionary/tables/exchange/xmortgages.h"
#include "dictionary/tables/exchange/xmovements.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "dictionary/tables/exchange/xperson.h"
#include "dictionary/tables/exchange/xpresenters.h"
#include "dictionary/tables/exchange/xregisters.h"
#include "dictionary/tables/exchange/xrelateclientperson.h"
#include "dictionary/tables/exchange/xsharetypes.h"

namespace tq::tables {

// Appends 23 exchange table entries to out with push_back, after anything already in it, in the
// order written here. Nothing is removed or checked for duplicates, so calling it twice registers
// each table twice.
void addExchangeTables(std::vector<TableEntry>& out) {
  // Every entry here passes nullptr as the third argument, so none names another table the way
  // ALIAS_FILINGACTION names FILINGACTION in addEventsTables.
  out.push_back(TQ_ENTRY(XCOMPANY, XCOMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XPERSON, XPERSON_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDIRECTORS, XDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMEMBERS, XMEMBERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSHARETYPES, XSHARETYPES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMOVEMENTS, XMOVEMENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDIVIDEND, XDIVIDEND_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDIVI_WAIVERS, XDIVI_WAIVERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XCERTLOG, XCERTLOG_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XOTHERDIRECTORSHIPS, XOTHERDIRECTORSHIPS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDIRINTEREST, XDIRINTEREST_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMINUTES, XMINUTES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMORTGAGES, XMORTGAGES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDEBENTURES, XDEBENTURES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XREGISTERS, XREGISTERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XPRESENTERS, XPRESENTERS_RECORD, nullptr));
  // XEVENTS, XDOCUMENT, XDOCTYPE and XFILINGACTION carry the names of tables registered in
  // addEventsTables with an X in front. They are registered here with their own X record types and
  // with no link to those tables.
  out.push_back(TQ_ENTRY(XEVENTS, XEVENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDOCUMENT, XDOCUMENT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDOCTYPE, XDOCTYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XFILINGACTION, XFILINGACTION_RECORD, nullptr));
  // The two e-filing log tables sit together, with the header entry before the transaction entry.
  out.push_back(TQ_ENTRY(XEF_LOG_HEADER, XEF_LOG_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XEF_LOG_TRANS, XEF_LOG_TRANS_RECORD, nullptr));
  // XRELATECLIENTPERSON comes last, so adding a new exchange table after it keeps every earlier
  // entry at the same position in out.
  out.push_back(TQ_ENTRY(XRELATECLIENTPERSON, XRELATECLIENTPERSON_RECORD, nullptr));
}

}  // namespace tq::tables
