// The settings tables: their definitions and their entries in the registry of
// every table.
#include "dictionary/tables/define_tables.h"

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/name_variable.h"
#include "dictionary/tables/registry_parts.h"

#include "dictionary/tables/contacts.h"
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

// Appends 28 entries: 25 tables and 3 aliases, each alias placed directly after its base. As in
// addFileTables, out is neither checked nor cleared. SUBSCRIPTION and CONTACTS come from headers
// outside the settings folder. Storage kind, file name, password and encryption all live in each
// TQ_TABLE declaration, so memory, CSV, text and indexed tables all get the same kind of entry.
void addSettingsTables(std::vector<TableEntry>& out) {
  out.push_back(TQ_ENTRY(SUBSCRIPTION, SUBSCRIPTION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(CONTACTS, CONTACTS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DISTR, DISTR_RECORD, nullptr));
  out.push_back(TQ_ENTRY(COUNTRIES, COUNTRIES_RECORD, nullptr));
  // An alias entry differs only in its third argument, which names the label it is over: here
  // "COUNTRIES", as in TQ_ALIAS(ALIAS_COUNTRIES, ACOU, COUNTRIES, ...). The record passed is the
  // base's COUNTRIES_RECORD, so the factory builds the same TableOf type over the alias's own
  // declaration.
  out.push_back(TQ_ENTRY(ALIAS_COUNTRIES, COUNTRIES_RECORD, "COUNTRIES"));
  out.push_back(TQ_ENTRY(UKCOUNTRIES, UKCOUNTRIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(DATA_VERSION, DATA_VERSION_RECORD, nullptr));
  out.push_back(TQ_ENTRY(INFO, INFO_RECORD, nullptr));
  // Same pattern as ALIAS_COUNTRIES. The base string is the label INFO, and the record is
  // INFO_RECORD.
  out.push_back(TQ_ENTRY(ALIAS_INFO, INFO_RECORD, "INFO"));
  out.push_back(TQ_ENTRY(INFOREAD, INFOREAD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(INFOFTP, INFOFTP_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_STANDARD, FORMS_STANDARD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_USER, FORMS_USER_RECORD, nullptr));
  // The base string is the label "FORMS_USER", not the table's prefix USR or the alias prefix
  // A_USR.
  out.push_back(TQ_ENTRY(ALIAS_FORMS_USER, FORMS_USER_RECORD, "FORMS_USER"));
  out.push_back(TQ_ENTRY(FORMS_CATEGORIES, FORMS_CATEGORIES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_TYPES, FORMS_TYPES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_FAVOURITES, FORMS_FAVOURITES_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_STANDARD_EXPORT, FORMS_STANDARD_EXPORT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(FORMS_DATETEXT, FORMS_DATETEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(GUIDE, GUIDE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(GUIDETEXT, GUIDETEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(VERSIONTEXT, VERSIONTEXT_RECORD, nullptr));
  out.push_back(TQ_ENTRY(VERSION_TEXT, VERSION_TEXT_RECORD, nullptr));
  // DOWNLOAD, like FORMS_DATETEXT above, gets its file name at run time through nameIn instead of
  // a fixed name. That difference sits in the declaration, so the entry is built the same way.
  out.push_back(TQ_ENTRY(DOWNLOAD, DOWNLOAD_RECORD, nullptr));
  out.push_back(TQ_ENTRY(WWWSTATUS, WWWSTATUS_RECORD, nullptr));
  out.push_back(TQ_ENTRY(WWWSTATUS_CREATE, WWWSTATUS_CREATE_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BACKUPS_DAYTODAY, BACKUPS_DAYTODAY_RECORD, nullptr));
  out.push_back(TQ_ENTRY(BACKUPS_INSTALLER, BACKUPS_INSTALLER_RECORD, nullptr));
}

}  // namespace tq::tables
