// The exchange layouts, work files, import and export layouts, e-filing work
// files and company-search tables, in the registry of every table.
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

// Appends one TableEntry for each of 89 tables, in the order written: 23 exchange, 20 work, 19
// layouts, 15 e-filing work and 12 company-search tables. It never clears or searches out, so
// entries from earlier add calls stay in front, and a second call would append all 89 again. No
// table is built here. TQ_ENTRY stores the label's declaration function and the matching
// instanceOf<Record, decl>, and that factory makes a fresh TableOf<Record> from the declaration
// only when it is called.
void addFileTables(std::vector<TableEntry>& out) {
  // Exchange tables run to XRELATECLIENTPERSON. Every entry in this function passes nullptr as its
  // base, so none is an alias. An alias entry would name its base label as a string and reuse the
  // base's record type, as addSettingsTables does.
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
  out.push_back(TQ_ENTRY(XEVENTS, XEVENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDOCUMENT, XDOCUMENT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XDOCTYPE, XDOCTYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XFILINGACTION, XFILINGACTION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XEF_LOG_HEADER, XEF_LOG_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XEF_LOG_TRANS, XEF_LOG_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XRELATECLIENTPERSON, XRELATECLIENTPERSON_RECORD, nullptr));
  // Work tables run from ARMAIN to CERT. TQ_ENTRY does not derive the record from the label, so
  // the second argument alone chooses the type that instanceOf builds. Each pair here follows the
  // LABEL, LABEL_RECORD pattern that the shown TQ_TABLE declarations use.
  out.push_back(TQ_ENTRY(ARMAIN, ARMAIN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDIRECTORS, ARDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSEC, ARSEC_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARDCONT, ARDCONT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(AROTHERDSHP, AROTHERDSHP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARSHARES, ARSHARES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP, ARTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTMP3, ARTMP3_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRECTOR_COPY, DIRECTOR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MEMBERS_COPY, MEMBERS_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OTHERDIR_COPY, OTHERDIR_COPY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRINTTMP, DIRINTTMP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHCERTS, SHCERTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SORT, SORT_RECORD, nullptr));
  // These three labels end in an underscore, so pasting gives TAGSET__DECL, and the record is
  // TAGSET__RECORD with two underscores. The same applies to TAGFILE_ and TAGFILEPOS_ below.
  out.push_back(TQ_ENTRY(TAGSET_, TAGSET__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILE_, TAGFILE__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TAGFILEPOS_, TAGFILEPOS__RECORD, nullptr));
  out.push_back(TQ_ENTRY(TEXTFILE, TEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BIGTEXTFILE, BIGTEXTFILE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CERT, CERT_RECORD, nullptr));
  // Layout tables run from XIMPORTCOMPANY to OZL_EXPORT. XIMPORTCOMPANY, XSI_CODE and the
  // XMAILMERGE entries come from the layouts folder, so an X prefix does not mean an exchange
  // table.
  out.push_back(TQ_ENTRY(XIMPORTCOMPANY, XIMPORTCOMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSI_CODE, XSI_CODE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(IMPORT_CH, IMPORT_CH_RECORD, nullptr));
  out.push_back(TQ_ENTRY(COMPANIESTOIMPORT, COMPANIESTOIMPORT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRECTORSTOIMPORT, DIRECTORSTOIMPORT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QCOMPANY, QCOMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QDIRECTORS, QDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QSECRETARIES, QSECRETARIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALLCOMPQUERY, ALLCOMPQUERY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALLDIRQUERY, ALLDIRQUERY_RECORD, nullptr));
  // Each mail-merge variant has its own label and record. None of them is an alias of XMAILMERGE.
  out.push_back(TQ_ENTRY(XMAILMERGE, XMAILMERGE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGE2, XMAILMERGE2_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGE3, XMAILMERGE3_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XMAILMERGEDIVIS, XMAILMERGEDIVIS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIRECTOR_CDA, DIRECTOR_CDA_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MEMBERS_CDA, MEMBERS_CDA_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MAPI_MESSAGE, MAPI_MESSAGE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MAPI_ATTACHMENT, MAPI_ATTACHMENT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OZL_EXPORT, OZL_EXPORT_RECORD, nullptr));
  // E-filing work tables run to CHDATA_ISSUEDSHARECAP: ten EFILE_*_CSV entries and then five
  // CHDATA_* entries.
  out.push_back(TQ_ENTRY(EFILE_COMPANY_CSV, EFILE_COMPANY_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_OTHERDIR_CSV, EFILE_OTHERDIR_CSV_RECORD, nullptr));
  // The 363A family takes seven entries: the main file, SEC, DIR and SCAP1 to SCAP4, each with its
  // own record.
  out.push_back(TQ_ENTRY(EFILE_363A_CSV, EFILE_363A_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SEC_CSV, EFILE_363A_SEC_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_DIR_CSV, EFILE_363A_DIR_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP1_CSV, EFILE_363A_SCAP1_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP2_CSV, EFILE_363A_SCAP2_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP3_CSV, EFILE_363A_SCAP3_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_363A_SCAP4_CSV, EFILE_363A_SCAP4_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_123_CSV, EFILE_123_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_COMPANY, CHDATA_COMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_OFFICERS, CHDATA_OFFICERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_SHAREHOLDINGS, CHDATA_SHAREHOLDINGS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_ISSUEDSHARES, CHDATA_ISSUEDSHARES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CHDATA_ISSUEDSHARECAP, CHDATA_ISSUEDSHARECAP_RECORD, nullptr));
  // Company-search tables run to the end of the function: two QUARLOW CSV files, ES_FAVOURITES,
  // five SRCH_ tables and four XSRCH_ tables.
  out.push_back(TQ_ENTRY(QUARLOW_COMPANY_CSV, QUARLOW_COMPANY_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(QUARLOW_INSTRUCTION_CSV, QUARLOW_INSTRUCTION_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ES_FAVOURITES, ES_FAVOURITES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_TYPE, SRCH_TYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_CATEGORY, SRCH_CATEGORY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_OPTIONS, SRCH_OPTIONS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_REQUIRED, SRCH_REQUIRED_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SRCH_CURRENCY, SRCH_CURRENCY_RECORD, nullptr));
  // The XSRCH_ tables are separate entries with their own records and a null base, not aliases of
  // the SRCH_ tables of the same name.
  out.push_back(TQ_ENTRY(XSRCH_TYPE, XSRCH_TYPE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSRCH_CATEGORY, XSRCH_CATEGORY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XSRCH_OPTIONS, XSRCH_OPTIONS_RECORD, nullptr));
  // This is the last entry, so anything a caller appends to out after this function returns
  // follows XSRCH_REQUIRED.
  out.push_back(TQ_ENTRY(XSRCH_REQUIRED, XSRCH_REQUIRED_RECORD, nullptr));
}

}  // namespace tq::tables
