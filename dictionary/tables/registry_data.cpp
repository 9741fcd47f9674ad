// The tables of the stored data (company, person, member, events, e-filing log,
// formation and settings), in the registry of every table.
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/actionfilter.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/company/manager.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/company/si_code.h"
#include "dictionary/tables/contacts.h"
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
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/importsharetx.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/reorganisation.h"
#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeallotmentbreakdown.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypecapitalmember.h"
#include "dictionary/tables/member/sharetypeissued.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/personmergelog.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/backups_daytoday.h"
#include "dictionary/tables/settings/backups_installer.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/data_version.h"
#include "dictionary/tables/settings/distr.h"
#include "dictionary/tables/settings/download.h"
#include "dictionary/tables/settings/forms_categories.h"
#include "dictionary/tables/settings/forms_datetext.h"
#include "dictionary/tables/settings/forms_favourites.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_standard_export.h"
#include "dictionary/tables/settings/forms_types.h"
#include "dictionary/tables/settings/forms_user.h"
#include "dictionary/tables/settings/guide.h"
#include "dictionary/tables/settings/guidetext.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/infoftp.h"
#include "dictionary/tables/settings/inforead.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/settings/version_text.h"
#include "dictionary/tables/settings/versiontext.h"
#include "dictionary/tables/settings/wwwstatus.h"
#include "dictionary/tables/settings/wwwstatus_create.h"
#include "dictionary/tables/subscription.h"

namespace tq::tables {

// Appends one entry per table label to out, with no check or sort, so the new entries follow any
// existing ones in the order written here. Called on an empty vector, it leaves out.size() at 110,
// with out[0] holding the COMPANY entry and out[1] the ALIAS_COMPANY entry. Each label used below
// must be declared by one of the headers included above; dropping an include stops the matching
// line from compiling.
void addDataTables(std::vector<TableEntry>& out) {
  // A base table passes nullptr as its third argument. An alias passes its base's label as a
  // string, here "COMPANY", spelled exactly as the first argument of the base entry, and its entry
  // follows that base or another alias of it.
  out.push_back(TQ_ENTRY(COMPANY, COMPANY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_COMPANY, COMPANY_RECORD, "COMPANY"));
  // A second alias of COMPANY takes its own label but the same record type and base string as the
  // first alias.
  out.push_back(TQ_ENTRY(ALIAS_COMPANY_2, COMPANY_RECORD, "COMPANY"));
  // The remaining company tables have no alias, so each one passes nullptr.
  out.push_back(TQ_ENTRY(REGISTERS, REGISTERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SI_CODE, SI_CODE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MANAGER, MANAGER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(COLISTFLAGS, COLISTFLAGS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ACTIONFILTER, ACTIONFILTER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MULTI288C, MULTI288C_RECORD, nullptr));
  // These nine entries, from PERSON to PRESENTERS, match in content and order the ones that
  // addPersonTables appends.
  out.push_back(TQ_ENTRY(PERSON, PERSON_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_PERSON, PERSON_RECORD, "PERSON"));
  // DIRECTORS has two aliases; both follow it and both name "DIRECTORS" as their base.
  out.push_back(TQ_ENTRY(DIRECTORS, DIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_DIRECTORS, DIRECTORS_RECORD, "DIRECTORS"));
  out.push_back(TQ_ENTRY(ALIAS_DIRECTORS_2, DIRECTORS_RECORD, "DIRECTORS"));
  out.push_back(TQ_ENTRY(DIRINTEREST, DIRINTEREST_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OTHERDIRECTORSHIPS, OTHERDIRECTORSHIPS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(PERSONMERGELOG, PERSONMERGELOG_RECORD, nullptr));
  out.push_back(TQ_ENTRY(PRESENTERS, PRESENTERS_RECORD, nullptr));
  // The record type passed for an alias is its base's record type, so ALIAS_MEMBERS reuses
  // MEMBERS_RECORD rather than a record of its own.
  out.push_back(TQ_ENTRY(MEMBERS, MEMBERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_MEMBERS, MEMBERS_RECORD, "MEMBERS"));
  // SHARETYPES has three aliases, numbered in the middle of the label (ALIAS_1_SHARETYPE) rather
  // than at its end as in ALIAS_COMPANY_2. The base is given by the third argument, not taken from
  // the alias name.
  out.push_back(TQ_ENTRY(SHARETYPES, SHARETYPES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_1_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(ALIAS_2_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(ALIAS_3_SHARETYPE, SHARETYPES_RECORD, "SHARETYPES"));
  out.push_back(TQ_ENTRY(MOVEMENTS, MOVEMENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_MOVEMENTS, MOVEMENTS_RECORD, "MOVEMENTS"));
  // CERTLOG through STC_CURRENCIES are all base tables, so each passes nullptr.
  out.push_back(TQ_ENTRY(CERTLOG, CERTLOG_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIVIDENDS, DIVIDENDS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DIVI_WAIVERS, DIVI_WAIVERS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DEBENTURES, DEBENTURES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(MORTGAGES, MORTGAGES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CURRENCY, CURRENCY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHAREMEMHOLDING, SHAREMEMHOLDING_RECORD, nullptr));
  out.push_back(TQ_ENTRY(REORGANISATION, REORGANISATION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(IMPORTSHARETX, IMPORTSHARETX_RECORD, nullptr));
  // The SHARETYPE... capital and allotment tables each have their own label and record type; none
  // is an alias of SHARETYPES.
  out.push_back(TQ_ENTRY(SHARETYPECAPITAL, SHARETYPECAPITAL_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEALLOTMENTS, SHARETYPEALLOTMENTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPECAPITALMEMBER, SHARETYPECAPITALMEMBER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEALLOTMENTBREAKDOWN, SHARETYPEALLOTMENTBREAKDOWN_RECORD, nullptr));
  out.push_back(TQ_ENTRY(STC_CURRENCIES, STC_CURRENCIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SHARETYPEISSUED, SHARETYPEISSUED_RECORD, nullptr));
  // FILINGACTION and its alias start the event tables; the alias names "FILINGACTION" as its base.
  out.push_back(TQ_ENTRY(FILINGACTION, FILINGACTION_RECORD, nullptr));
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
  // EF_LOG_HEADER is the only e-filing log table here with an alias; its transaction, archive,
  // instruction and envelope tables pass nullptr.
  out.push_back(TQ_ENTRY(EF_LOG_HEADER, EF_LOG_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_EF_LOG_HEADER, EF_LOG_HEADER_RECORD, "EF_LOG_HEADER"));
  out.push_back(TQ_ENTRY(EF_LOG_TRANS, EF_LOG_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_ARCHIVE_HEADER, EF_ARCHIVE_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_ARCHIVE_TRANS, EF_ARCHIVE_TRANS_RECORD, nullptr));
  // The XX_ tables come from headers of their own with their own record types, so they get
  // separate entries rather than aliases of the EF_ tables above.
  out.push_back(TQ_ENTRY(XX_EF_LOG_HEADER, XX_EF_LOG_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_LOG_TRANS, XX_EF_LOG_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_ARCHIVE_HEADER, XX_EF_ARCHIVE_HEADER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(XX_EF_ARCHIVE_TRANS, XX_EF_ARCHIVE_TRANS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFILE_INSTRUCTIONID, EFILE_INSTRUCTIONID_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ENVELOPENO, ENVELOPENO_RECORD, nullptr));
  // ECORPATION and EFDIRECTORS each have one alias, and every formation table after them through
  // SENDTOTEMPFILE passes nullptr.
  out.push_back(TQ_ENTRY(ECORPATION, ECORPATION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_ECORPATION, ECORPATION_RECORD, "ECORPATION"));
  out.push_back(TQ_ENTRY(EFDIRECTORS, EFDIRECTORS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_EFDIRECTORS, EFDIRECTORS_RECORD, "EFDIRECTORS"));
  out.push_back(TQ_ENTRY(EFODIR, EFODIR_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EFPRICE, EFPRICE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BWA, BWA_RECORD, nullptr));
  out.push_back(TQ_ENTRY(OBJECTS, OBJECTS_RECORD, nullptr));
  // OBJECTS and OBJECTS_TPS are two labels with two record types, each a base table, so neither
  // entry names the other.
  out.push_back(TQ_ENTRY(OBJECTS_TPS, OBJECTS_TPS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ARTICLES, ARTICLES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENSNAME, SENSNAME_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENSITIVE, SENSITIVE_RECORD, nullptr));
  // The entry order here differs from the alphabetical include order; only the order of the
  // push_back calls decides positions in out.
  out.push_back(TQ_ENTRY(EF_FIRM_CSV, EF_FIRM_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_COMPANY_CSV, EF_COMPANY_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_OTHERDIR_CSV, EF_OTHERDIR_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_PERSONS_CSV, EF_PERSONS_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(EF_COSTS_CSV, EF_COSTS_CSV_RECORD, nullptr));
  out.push_back(TQ_ENTRY(VATRATE, VATRATE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(SENDTOTEMPFILE, SENDTOTEMPFILE_RECORD, nullptr));
  // SUBSCRIPTION and CONTACTS come from headers directly under the tables folder rather than a
  // subfolder, but are registered like any other base table.
  out.push_back(TQ_ENTRY(SUBSCRIPTION, SUBSCRIPTION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CONTACTS, CONTACTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DISTR, DISTR_RECORD, nullptr));
  // UKCOUNTRIES is a separate base table with its own record type, not an alias of COUNTRIES.
  out.push_back(TQ_ENTRY(COUNTRIES, COUNTRIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_COUNTRIES, COUNTRIES_RECORD, "COUNTRIES"));
  out.push_back(TQ_ENTRY(UKCOUNTRIES, UKCOUNTRIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DATA_VERSION, DATA_VERSION_RECORD, nullptr));
  // INFO has one alias; INFOREAD and INFOFTP are separate base tables.
  out.push_back(TQ_ENTRY(INFO, INFO_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_INFO, INFO_RECORD, "INFO"));
  out.push_back(TQ_ENTRY(INFOREAD, INFOREAD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(INFOFTP, INFOFTP_RECORD, nullptr));
  // Among the forms tables only FORMS_USER has an alias, placed right after it; FORMS_STANDARD and
  // FORMS_STANDARD_EXPORT are separate tables with separate records.
  out.push_back(TQ_ENTRY(FORMS_STANDARD, FORMS_STANDARD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_USER, FORMS_USER_RECORD, nullptr));
  out.push_back(TQ_ENTRY(ALIAS_FORMS_USER, FORMS_USER_RECORD, "FORMS_USER"));
  out.push_back(TQ_ENTRY(FORMS_CATEGORIES, FORMS_CATEGORIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_TYPES, FORMS_TYPES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_FAVOURITES, FORMS_FAVOURITES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_STANDARD_EXPORT, FORMS_STANDARD_EXPORT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_DATETEXT, FORMS_DATETEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(GUIDE, GUIDE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(GUIDETEXT, GUIDETEXT_RECORD, nullptr));
  // VERSIONTEXT and VERSION_TEXT are distinct labels from distinct headers with distinct record
  // types, so each label must match its header's spelling, underscore included.
  out.push_back(TQ_ENTRY(VERSIONTEXT, VERSIONTEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(VERSION_TEXT, VERSION_TEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DOWNLOAD, DOWNLOAD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(WWWSTATUS, WWWSTATUS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(WWWSTATUS_CREATE, WWWSTATUS_CREATE_RECORD, nullptr));
  // The backup tables end the list, so on an empty vector BACKUPS_INSTALLER's entry lands at
  // out[109], the last of the 110.
  out.push_back(TQ_ENTRY(BACKUPS_DAYTODAY, BACKUPS_DAYTODAY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BACKUPS_INSTALLER, BACKUPS_INSTALLER_RECORD, nullptr));
}

}  // namespace tq::tables
