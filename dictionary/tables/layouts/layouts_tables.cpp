// The layouts tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/layouts/allcompquery.h"
#include "dictionary/tables/layouts/alldirquery.h"
#include "dictionary/tables/layouts/companiestoimport.h"
#include "dictionary/tables/layouts/director_cda.h"
#include "dictionary/tables/layouts/directorstoimport.h"
#include "dictionary/tables/layouts/import_ch.h"
#include "dictionary/tables/layouts/mapi_attachment.h"
#include "dictionary/tables/layouts/mapi_message.h"
#include "dictionary/tables/layouts/members_cda.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/layouts/qcompany.h"
#include "dictionary/tables/layouts/qdirectors.h"
#include "dictionary/tables/layouts/qsecretaries.h"
#include "dictionary/tables/layouts/ximportcompany.h"
#include "dictionary/tables/layouts/xmailmerge.h"
#include "dictionary/tables/layouts/xmailmerge2.h"
#include "dictionary/tables/layouts/xmailmerge3.h"
#include "dictionary/tables/layouts/xmailmergedivis.h"
#include "dictionary/tables/layouts/xsi_code.h"

namespace tq::tables {

// Appends one registry entry per layouts table to whatever out already holds, in the order of the
// calls. It neither clears out nor checks for entries already present, so a second call adds every
// table again. Each TQ_ENTRY pairs a table with the record type declared for it in its header, and
// every entry here passes nullptr as the third argument.
void addLayoutsTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(XIMPORTCOMPANY, XIMPORTCOMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSI_CODE, XSI_CODE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(IMPORT_CH, IMPORT_CH_RECORD, nullptr));
  // The two in-memory import lists: COMIMP for companies and DIRIMP for their officers and
  // members.
  out.push_back(TQ_ENTRY(COMPANIESTOIMPORT, COMPANIESTOIMPORT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRECTORSTOIMPORT, DIRECTORSTOIMPORT_RECORD, nullptr));
  // The query export tables follow, including the 90-field all-companies export.
  out.push_back(TQ_ENTRY(QCOMPANY, QCOMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QDIRECTORS, QDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QSECRETARIES, QSECRETARIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALLCOMPQUERY, ALLCOMPQUERY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALLDIRQUERY, ALLDIRQUERY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGE, XMAILMERGE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGE2, XMAILMERGE2_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGE3, XMAILMERGE3_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGEDIVIS, XMAILMERGEDIVIS_RECORD, nullptr));
  // The readers of DIRCDA.TXT and MEMCDA.TXT.
  out.push_back(TQ_ENTRY(DIRECTOR_CDA, DIRECTOR_CDA_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MEMBERS_CDA, MEMBERS_CDA_RECORD, nullptr));
  // The e-mail hand-off pair, whose file names come from FIL variables through nameIn rather than
  // from fixed names.
  out.push_back(TQ_ENTRY(MAPI_MESSAGE, MAPI_MESSAGE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MAPI_ATTACHMENT, MAPI_ATTACHMENT_RECORD, nullptr));
  // OZL_EXPORT is the last entry; its unique case-blind key keeps one change row per type and
  // reference.
  out.push_back(TQ_ENTRY(OZL_EXPORT, OZL_EXPORT_RECORD, nullptr));
}

}  // namespace tq::tables
