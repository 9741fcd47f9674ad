/*
 * Runs the firm-account steps around the instruction list's window, and builds and sends the test
 * e-mail. firmSetupBeforeWindow reads the BWA record, or opens the account window when the record
 * is missing or incomplete. It then copies the record into FIRMVALUES, writes the installation
 * entries, applies the task-panel colours and removes the leftover custom objects clause.
 * firmSetupAfterWindow re-reads the record, settles the search address and stops when the name or
 * account number is blank; otherwise it resolves the default objects and articles. The BWA buffer
 * is shared state: readFirm fills it, and loadFirmValues, writeFirmFile and the defaults read from
 * it afterwards.
 */
#include "formations/firm_setup.h"

#include "dictionary/globals/col.h"
#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/ef_firm_csv.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "formations/agent_settings.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_window.h"
#include "functions/mail/attached_mail.h"
#include "functions/mail/mail_date.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/storage/data_folder.h"

namespace tq::ecorp {

namespace {

constexpr const char* kUnrestricted = "*UNRESTRICTED*";
constexpr const char* kStandardArticles = "Full with CCV (Chairman's Casting Vote) in Board Meetings";

// Clears the buffer and loads the first BWA row in file order; false when the table cannot be
// positioned or holds no row.
bool readFirm() {
  BWA.clear();
  return BWA.set() == rt::kNoError && BWA.next() == rt::kNoError;
}

// Used both before and after the window: a record with a blank name or a blank account number
// counts as missing.
bool complete() { return !BWA.NAME.blank() && !BWA.BWAACCOUNT.blank(); }

// A missing or incomplete record opens the account window instead of touching the record.
// Otherwise a blank stored search address is filled from the COHOUSEURL global and written back,
// so later runs read it from the record.
void checkAccount() {
  if (!readFirm() || !complete()) {
    UpdateFirm();
    return;
  }
  if (BWA.COHOUSEURL.blank()) {
    BWA.COHOUSEURL = COHOUSEURL;
    RIUpdate_BWA(0);
  }
}

void writeInstallationEntries() {
  // Trailing slashes are stripped but a lone "/" is kept, e.g. "/opt/tq//" becomes "/opt/tq".
  std::string program = rt::programFolder();
  while (program.size() > 1 && program.back() == '/') program.pop_back();
  const std::string data = rt::dataFolder();
  // tessalon.ini gets the paths in lower case, while version.ini below gets the data path in upper
  // case; both files are written on every run.
  rt::putIni("EFinstall", "progpath", rt::lower(program), "tessalon.ini");
  rt::putIni("EFinstall", "datapath", rt::lower(data), "tessalon.ini");
  const char* version = "version.ini";
  rt::putIni("ecorpations", "version_number", GLO::VERSION.clip(), version);
  // These come from FIRMVALUES, so loadFirmValues must run first; firmSetupBeforeWindow keeps that
  // order.
  rt::putIni("ecorpations", "user", FIRMVALUES.name.clip(), version);
  rt::putIni("ecorpations", "a/c", FIRMVALUES.account.clip(), version);
  // The number of instruction records at this moment, which is why firmSetupBeforeWindow holds
  // ECORPATION open.
  rt::putIni("ecorpations", "companies", ECORPATION.records(), version);
  rt::putIni("ecorpations", "program", rt::upper(PROGPATH.clip()), version);
  rt::putIni("ecorpations", "data", rt::upper(data), version);
}

// The branding record's colours; a data folder without its contacts file
// keeps the program's own.
void applyPanelColours() {
  // The table is opened here only when no one is using it and it is not already open. The Close
  // guard below closes it on every return path, and only in that case, so a caller's open table is
  // left open.
  const bool opened = CONTACTS.USED == 0 && !CONTACTS.isOpen();
  if (opened && CONTACTS.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError) return;
  struct Close {
    bool opened;
    ~Close() {
      if (opened) CONTACTS.close();
    }
  } close{opened};
  CONTACTS.clear();
  // Without a readable first record every colour stays as it was.
  if (CONTACTS.set() != rt::kNoError || CONTACTS.next() != rt::kNoError) return;
  // A stored zero means not set, so the program's colour stays; any other value replaces it.
  auto take = [](int32_t& value, int32_t stored) {
    if (stored != 0) value = stored;
  };
  take(COL::TASKPANEL_BACKGROUND, CON.TASKPANEL_BACKGROUND);
  take(COL::TASKPANEL_GRADIENT_FROM, CON.TASKPANEL_GRADIENT_FROM);
  take(COL::TASKPANEL_GRADIENT_TO, CON.TASKPANEL_GRADIENT_TO);
  take(COL::TASKPANEL_HEADER_TEXT, CON.TASKPANEL_HEADER_TEXT);
  take(COL::TASKPANEL_HEADER_TEXTHOVER, CON.TASKPANEL_HEADER_TEXTHOVER);
  take(COL::TASKPANEL_HEADER_BACKGROUND, CON.TASKPANEL_HEADER_BACKGROUND);
  take(COL::TASKPANEL_HEADERGRADIENT_FROM, CON.TASKPANEL_HEADERGRADIENT_FROM);
  take(COL::TASKPANEL_HEADERGRADIENT_TO, CON.TASKPANEL_HEADERGRADIENT_TO);
  take(COL::TASKPANEL_HIHEADER_TEXT, CON.TASKPANEL_HIHEADER_TEXT);
  take(COL::TASKPANEL_HIHEADER_TEXTHOVER, CON.TASKPANEL_HIHEADER_TEXTHOVER);
  take(COL::TASKPANEL_HIHEADER_BACKGROUND, CON.TASKPANEL_HIHEADER_BACKGROUND);
  take(COL::TASKPANEL_HIHEADERGRADIENT_FROM, CON.TASKPANEL_HIHEADERGRADIENT_FROM);
  take(COL::TASKPANEL_HIHEADERGRADIENT_TO, CON.TASKPANEL_HIHEADERGRADIENT_TO);
  take(COL::TASKPANEL_TASKS_TEXT, CON.TASKPANEL_TASKS_TEXT);
  take(COL::TASKPANEL_TASKS_DISABLED, CON.TASKPANEL_TASKS_DISABLED);
  take(COL::TASKPANEL_TASKS_BACKGROUND, CON.TASKPANEL_TASKS_BACKGROUND);
}

void removeCustomObjects() {
  OBJECTS_TPS.clear();
  // Looks up the row keyed by the name "-CUSTOM-" and deletes it; when no row has that name
  // nothing changes, and one call removes at most one row.
  OBJECTSTPS.NAME = "-CUSTOM-";
  if (OBJECTS_TPS.get(OBJECTS_TPS_RECORD::NAMEKEY) == rt::kNoError) OBJECTS_TPS.deleteRecord();
}

// Every row of `table` in file order; `visit` sees each in its buffer.
template <class Visit>
void walk(rt::Table& table, Visit visit) {
  // A failed set() visits nothing; the loop stops at the first next() that does not succeed,
  // whether at end of file or on an error.
  table.clear();
  if (table.set() != rt::kNoError) return;
  while (table.next() == rt::kNoError) visit();
}

}  // namespace

// Copies the current BWA buffer field by field, so the caller must have just read the record;
// telephone and fax are clipped, the other fields are copied as stored.
void loadFirmValues(bool defaultParameters) {
  FIRMVALUES.name = BWA.NAME;
  FIRMVALUES.address[0] = BWA.ADD1;
  FIRMVALUES.address[1] = BWA.ADD2;
  FIRMVALUES.address[2] = BWA.ADD3;
  FIRMVALUES.address[3] = BWA.ADD4;
  FIRMVALUES.address[4] = BWA.ADD5;
  FIRMVALUES.account = BWA.BWAACCOUNT;
  FIRMVALUES.email = BWA.EMAIL;
  FIRMVALUES.tel = BWA.TEL.clip();
  FIRMVALUES.fax = BWA.FAX.clip();
  FIRMVALUES.parameters = BWA.PARAMETERS;
  // Only blank parameters take the default, and only when asked; sendTestEmail later copies the
  // stored parameters directly, blank included.
  if (defaultParameters && FIRMVALUES.parameters.blank()) FIRMVALUES.parameters = "31";
}

void resolveDefaults() {
  // Both tables stay open for the four walks below.
  rt::TableUse objects(OBJECTS_TPS);
  rt::TableUse articles(ARTICLES);
  // Each walk reads the whole table without stopping at a match, so with duplicate names the last
  // row in file order wins.
  if (FIRMVALUES.defaultObjects.blank())
    walk(OBJECTS_TPS, [] {
      if (OBJECTSTPS.NAME.clip() == kUnrestricted) {
        FIRMVALUES.defaultObjects = OBJECTSTPS.NAME;
        FIRMVALUES.defaultObjectsRef = OBJECTSTPS.REF;
      }
    });
  if (FIRMVALUES.defaultArticles.blank())
    walk(ARTICLES, [] {
      if (ARTICLES.NAME.clip() == kStandardArticles) {
        FIRMVALUES.defaultArticles = ARTICLES.NAME;
        FIRMVALUES.defaultArticlesRef = ARTICLES.NEWREF;
      }
    });
  // The second pair of walks refreshes the reference for whatever name is set now, stored or just
  // defaulted; a name that matches no row leaves the reference as it was.
  if (!FIRMVALUES.defaultObjects.blank())
    walk(OBJECTS_TPS, [] {
      if (OBJECTSTPS.NAME.clip() == FIRMVALUES.defaultObjects.clip()) FIRMVALUES.defaultObjectsRef = OBJECTSTPS.REF;
    });
  if (!FIRMVALUES.defaultArticles.blank())
    walk(ARTICLES, [] {
      if (ARTICLES.NAME.clip() == FIRMVALUES.defaultArticles.clip()) FIRMVALUES.defaultArticlesRef = ARTICLES.NEWREF;
    });
}

void firmSetupBeforeWindow() {
  // The tables stay open for every step: checkAccount may write BWA, the installation entries
  // count ECORPATION and removeCustomObjects deletes from OBJECTS_TPS.
  rt::TableUse bwa(BWA);
  rt::TableUse instructions(ECORPATION);
  rt::TableUse objects(OBJECTS_TPS);
  checkAccount();
  // Read again because checkAccount may have saved a record through the account window.
  if (readFirm()) loadFirmValues(true);
  writeInstallationEntries();
  applyPanelColours();
  removeCustomObjects();
}

bool firmSetupAfterWindow(std::string& customArticlesMessage) {
  rt::TableUse bwa(BWA);
  // The comparison is on the clipped, lower-cased file name, so "MyArticles.TPS" also counts; any
  // other name leaves the note empty.
  customArticlesMessage =
      rt::lower(tq::ARTICLES_FILENAME.clip()) == "myarticles.tps" ? "Using Custom Articles: \"myarticles.tps\"" : "";
  bool found = readFirm();
  // Set before the check, so the search address is settled even when the function returns false:
  // the stored address when there is one, otherwise the default.
  COHOUSEURL = found && !BWA.COHOUSEURL.blank() ? BWA.COHOUSEURL.clip() : defaultCompanySearchAddress();
  if (!found || !complete()) {
    rt::message("You cannot proceed until your firm name and account number with The Brackwater Agency Ltd. has "
                "been entered.",
                "Account Details required", rt::Icon::Exclamation, rt::BUTTON_OK);
    return false;
  }
  // The stored defaults replace whatever FIRMVALUES held; resolveDefaults then fills in the blank
  // ones.
  FIRMVALUES.defaultObjects = BWA.DEFAULT_OBJECTS;
  FIRMVALUES.defaultArticles = BWA.DEFAULT_ARTICLES;
  FIRMVALUES.priceMatrix = BWA.PRICE_MATRIX;
  FIRMVALUES.hidePrices = BWA.HIDEPRICES;
  resolveDefaults();
  return true;
}

// Both strings clip their arguments again, so padded fields are fine, e.g. "Acme " and "123 " give
// "TEST Email from Acme (A/c No. 123)".
std::string testEmailSubject(const std::string& firmName, const std::string& account) {
  return "TEST Email from " + rt::clip(firmName) + " (A/c No. " + rt::clip(account) + ")";
}

// Lines are separated by CR LF pairs.
std::string testEmailText(const std::string& firmName, const std::string& account) {
  return "\r\nTo: The Brackwater Agency Ltd.\r\n\r\nFrom: " + rt::clip(firmName) + " (A/c No. " + rt::clip(account) +
         ")\r\n\r\n\r\nTHIS IS A TEST MESSAGE AND DOES NOT CONTAIN ANY INSTRUCTIONS.\r\n\r\n\r\nThis message should "
         "have one attached file named \"ef_firm.exp\" containing details of your firm.";
}

namespace {

// The firm file of the test e-mail, one row; false (after the message) when
// it could not be written.
bool writeFirmFile() {
  // Closed first so create() acts on a closed file.
  EF_FIRM_CSV.close();
  std::string error;
  if (EF_FIRM_CSV.create() != rt::kNoError) {
    error = EF_FIRM_CSV.errorText();
  } else {
    rt::TableUse firm(EF_FIRM_CSV);
    // The row takes the name and account number from the BWA buffer as it is now, so the caller
    // must read the record first.
    EF_FIRM_CSV.clear();
    ::FIRM.NAME = BWA.NAME;
    ::FIRM.BWAACCOUNT = BWA.BWAACCOUNT;
    if (EF_FIRM_CSV.add() == rt::kNoError) return true;
    error = EF_FIRM_CSV.errorText();
  }
  // Both failure paths end here, with the table's error text inside the message.
  rt::message("The test e-mail has not been sent: the file \"ef_firm.exp\" could not be written (" + error + ").",
              kTestEmailNotSentTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
  return false;
}

}  // namespace

void sendTestEmail(int32_t today) {
  // The current folder is saved first and restored at the end, whether or not the mail went out.
  const std::string folder = rt::currentFolder();
  MM::TOADDRESS = agentTestMailbox();
  MM::SUBJECT = testEmailSubject(FIRMVALUES.name.clip(), FIRMVALUES.account.clip());
  MM::MESSAGETEXT = testEmailText(FIRMVALUES.name.clip(), FIRMVALUES.account.clip());
  MM::DATE = mailDate(today);
  MM::FROM = "";
  bool written;
  {
    rt::TableUse bwa(BWA);
    // Only the parameters are refreshed from the record; the subject and text above use the firm
    // values as loaded earlier.
    if (readFirm()) FIRMVALUES.parameters = BWA.PARAMETERS;
    written = writeFirmFile();
  }
  // The attachment is named "ef_firm.exp" and taken from the path in FIL::EF_FIRM; nothing is sent
  // when the file could not be written.
  if (written) sendAttachedMail({{"ef_firm.exp", FIL::EF_FIRM.clip()}});
  rt::setCurrentFolder(folder);
}

}  // namespace tq::ecorp
