/*
 * Runs the frame's opening sequence after the login and its closing counterpart. openingSteps
 * first does the work that needs no tables (CRC table, work folders, update offer, data version),
 * then pins the data folder and opens the frame's tables into a thread-local list. Only then does
 * it read the distributor record from CONTACTS and the practice record from SUBSCRIPTION into the
 * CON and SUB buffers and copy them into globals. closeFrameTables undoes the opening; because the
 * list is thread_local, it must run on the thread that ran openingSteps, and run.tablesOpened
 * tells it whether there is anything to close.
 */
#include "main/frame/opening_steps.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "dictionary/globals/col.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_date_criteria.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/data_version.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "functions/address/country_lists.h"
#include "functions/paths/COPYFILEIFNEWER.h"
#include "functions/paths/DELETEFILES.h"
#include "main/frame/AssignEFLTRAN_ParentIDs.h"
#include "main/frame/SetProgramVersion.h"
#include "main/frame/startup_settings.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/data_folder.h"

namespace tq {

namespace {

// Target file of the "install" entries and source of the third-party program entry; the name is
// passed as is, so the runtime's ini calls decide where it lives.
constexpr const char* kIni = "tessalon.ini";

// The eight tables the frame keeps open, held on the frame's thread.
thread_local std::vector<std::unique_ptr<rt::TableUse>> frameTables;

// Each table stays in use as long as its TableUse lives in frameTables; closeFrameTables releases
// them all by clearing the list. When the CONTACTS file is missing the list holds seven entries,
// not eight.
void openFrameTables() {
  frameTables.push_back(std::make_unique<rt::TableUse>(COMPANY));
  // CONTACTS is never created: a missing file gets the standard file warning and the run goes on.
  if (rt::findFileNoCase(rt::currentFolder(), CONTACTS.fileName()))
    frameTables.push_back(std::make_unique<rt::TableUse>(CONTACTS));
  else
    rt::fileWarning(2, "File Not Found", CONTACTS.fileName());
  frameTables.push_back(std::make_unique<rt::TableUse>(COUNTRIES));
  frameTables.push_back(std::make_unique<rt::TableUse>(DATA_VERSION));
  frameTables.push_back(std::make_unique<rt::TableUse>(MINWIZ));
  frameTables.push_back(std::make_unique<rt::TableUse>(PRESENTERS));
  frameTables.push_back(std::make_unique<rt::TableUse>(SUBSCRIPTION));
  frameTables.push_back(std::make_unique<rt::TableUse>(UKCOUNTRIES));
}

// Reads the first CONTACTS record as the distributor and copies its texts, version offset, update
// address and colours into globals. With no record, or with CONTACTS left unopened by
// openFrameTables, the buffer is cleared, so every field reads blank or zero.
void readDistributor() {
  CONTACTS.clear();
  // isOpen is tested first because openFrameTables skips CONTACTS when its file is missing.
  bool found = CONTACTS.isOpen() && CONTACTS.set() == 0 && CONTACTS.next() == 0;
  if (!found) CONTACTS.clear();
  DISTRIBUTOR_1 = CON.ABOUT_DISTRIBUTORNAME;
  DISTRIBUTOR_2 = CON.ABOUT_CONTACTINFO;
  GLO::PRODUCTNAME = CON.PRODUCTNAME;
  std::string verno = VERNO.str();
  size_t dot = verno.find('.');
  // The major version keeps the text up to two characters past the first dot. For example,
  // "4.12.305" becomes "4.12", and with a VERSIONOFFSET of 1 the stored version is "5.12", giving
  // "Version 5.12" and "Ver.5.12". A build number with no dot is used whole.
  std::string major = dot == std::string::npos ? verno : verno.substr(0, dot + 3);
  rt::Decimal version = rt::Decimal::fromText(major) + rt::Decimal(CON.VERSIONOFFSET);
  GLO::MAJORVERSION = rt::clip(rt::left(version.toString(2)));
  LONGVERNO = "Version " + GLO::MAJORVERSION.clip();
  GLO::VERSION = "Ver." + GLO::MAJORVERSION.clip();
  // A beta run reads its uploads from the "/beta" folder under the distributor's update address.
  GLO::UPLOADS_FOLDER = rt::clip(CON.UPDATE_URL.str()) + (GLO::BETA ? "/beta" : "");
  GLO::LODGEPOINTDISABLED = 1;
  if (CON.DOCUMENTSMODULEDISABLED) ENABLE_DS = 0;
  // A zero colour in the record leaves the COL global with the value it already had, so only the
  // colours the distributor sets replace the program's own.
  const std::pair<int32_t*, int32_t> colours[] = {
      {&COL::TASKPANEL_BACKGROUND, CON.TASKPANEL_BACKGROUND},
      {&COL::TASKPANEL_GRADIENT_FROM, CON.TASKPANEL_GRADIENT_FROM},
      {&COL::TASKPANEL_GRADIENT_TO, CON.TASKPANEL_GRADIENT_TO},
      {&COL::TASKPANEL_HEADER_TEXT, CON.TASKPANEL_HEADER_TEXT},
      {&COL::TASKPANEL_HEADER_TEXTHOVER, CON.TASKPANEL_HEADER_TEXTHOVER},
      {&COL::TASKPANEL_HEADER_BACKGROUND, CON.TASKPANEL_HEADER_BACKGROUND},
      {&COL::TASKPANEL_HEADERGRADIENT_FROM, CON.TASKPANEL_HEADERGRADIENT_FROM},
      {&COL::TASKPANEL_HEADERGRADIENT_TO, CON.TASKPANEL_HEADERGRADIENT_TO},
      {&COL::TASKPANEL_HIHEADER_TEXT, CON.TASKPANEL_HIHEADER_TEXT},
      {&COL::TASKPANEL_HIHEADER_TEXTHOVER, CON.TASKPANEL_HIHEADER_TEXTHOVER},
      {&COL::TASKPANEL_HIHEADER_BACKGROUND, CON.TASKPANEL_HIHEADER_BACKGROUND},
      {&COL::TASKPANEL_HIHEADERGRADIENT_FROM, CON.TASKPANEL_HIHEADERGRADIENT_FROM},
      {&COL::TASKPANEL_HIHEADERGRADIENT_TO, CON.TASKPANEL_HIHEADERGRADIENT_TO},
      {&COL::TASKPANEL_TASKS_TEXT, CON.TASKPANEL_TASKS_TEXT},
      {&COL::TASKPANEL_TASKS_DISABLED, CON.TASKPANEL_TASKS_DISABLED},
      {&COL::TASKPANEL_TASKS_BACKGROUND, CON.TASKPANEL_TASKS_BACKGROUND},
  };
  for (auto [global, value] : colours)
    if (value != 0) *global = value;
}

// Positions SUBSCRIPTION at its start and reads the first record into SUB. It returns true only
// when a record was read.
bool readPracticeSettings() {
  SUBSCRIPTION.clear();
  return SUBSCRIPTION.set() == 0 && SUBSCRIPTION.next() == 0;
}

// The environment variable TESSALON_CH_SEARCH_URL overrides the built-in search address, as
// frameSetting does for any name.
std::string defaultCompanySearchAddress() {
  return frameSetting("TESSALON_CH_SEARCH_URL", "https://find-and-update.company-information.service.gov.uk/");
}

// With no practice record, one is added with the search address and the create-events and
// save-reports defaults, then read back, so SUB always holds a stored record before its fields are
// copied into globals.
void practiceSettings(FrameRun& run) {
  if (!readPracticeSettings()) {
    SUBSCRIPTION.clear();
    SUB.COMPANIESHOUSEURL = defaultCompanySearchAddress();
    SUB.DEFAULT_CREATEEVENTS = 1;
    SUB.DEFAULT_SAVEREPORTS = 1;
    SUBSCRIPTION.add();
    readPracticeSettings();
  }
  // The last-run stamp joins the date and the clock. For example, 10 May 2009 at 14:07:03 is
  // written as "2009-05-10@14:07:03".
  int32_t d = rt::today(), t = rt::clockNow();
  char now[16], clock[16];
  std::snprintf(now, sizeof now, "%04d-%02d-%02d", rt::yearOf(d), rt::monthOf(d), rt::dayOf(d));
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
  rt::putIni("install", "productname", GLO::PRODUCTNAME.clip(), kIni);
  rt::putIni("install", "buildno", VERNO.clip(), kIni);
  rt::putIni("install", "progpath", rt::addSlash(rt::programFolder()), kIni);
  rt::putIni("install", "datapath", rt::addSlash(rt::currentFolder()), kIni);
  rt::putIni("install", "lastrun", std::string(now) + "@" + clock, kIni);
  GLO::APPDATECRITICALPERIOD = SUB.APPDATECRITICALPERIOD;

  // When tessalon.ini names a third-party program that exists, sync is switched on in the practice
  // record only once per data folder. The flag VARDOSync in the folder's sync.ini records that
  // this was done, so later changes to the record are kept.
  std::string outside = rt::getIni("3rdParty", "3rdPartyApplicationexe", "", kIni);
  if (!outside.empty() && std::filesystem::exists(outside)) {
    std::string syncIni = rt::joinPath(rt::currentFolder(), "sync.ini");
    if (rt::getIni("Initialise", "VARDOSync", "N", syncIni) != "Y") {
      rt::putIni("Initialise", "VARDOSync", "Y", syncIni);
      SUB.ENABLESYNCIN = SUB.ENABLESYNCOUT = SUB.ENABLESYNCINMEMBERS = SUB.ENABLESYNCOUTMEMBERS = 1;
      SUB.ENABLESYNCINDIRECTORS = SUB.ENABLESYNCOUTDIRECTORS = 1;
      SUB.SYNCININTERVAL = 120;
      SUBSCRIPTION.put();
    }
  }
  if (SUB.ENABLESYNCIN) {
    GLO::ENABLESYNCIN = SUB.ENABLESYNCIN;
    // A stored interval of zero falls back to 120.
    GLO::SYNCININTERVAL = SUB.SYNCININTERVAL ? SUB.SYNCININTERVAL : 120;
    GLO::ENABLESYNCINMEMBERS = SUB.ENABLESYNCINMEMBERS;
    GLO::ENABLESYNCINDIRECTORS = SUB.ENABLESYNCINDIRECTORS;
  }
  // Sync-in needs a folder. A blank "syncin" entry (read by settleFolders) turns it off even when
  // the record enables it.
  if (GLO::SYNCINFOLDER.blank()) GLO::ENABLESYNCIN = 0;
  if (SUB.ENABLESYNCOUT) {
    GLO::ENABLESYNCOUT = SUB.ENABLESYNCOUT;
    GLO::ENABLESYNCOUTMEMBERS = SUB.ENABLESYNCOUTMEMBERS;
    GLO::ENABLESYNCOUTDIRECTORS = SUB.ENABLESYNCOUTDIRECTORS;
  }
  if (GLO::ENABLESYNCIN) run.debugSummary += "SyncIn Enabled.|";
  if (GLO::ENABLESYNCOUT) run.debugSummary += "SyncOut Enabled.|";
  // The summary begun by readStartupPreferences is shown only in support mode, and is cleared in
  // every case.
  if (!run.debugSummary.empty() && run.supportMode)
    rt::message(run.debugSummary, "Debug Mode", rt::Icon::Information);
  run.debugSummary.clear();
  GLO::OZL_ENABLED = SUB.ENABLEEXPORTTOOZL;
  // A blank search address in an existing record is repaired and stored back.
  if (SUB.COMPANIESHOUSEURL.blank()) {
    SUB.COMPANIESHOUSEURL = defaultCompanySearchAddress();
    SUBSCRIPTION.put();
  }
  GLO::COMPANIESHOUSEURL = SUB.COMPANIESHOUSEURL;
  MASTER_PASSWORD = SUB.OWN_PWRD;
}

// The three registrar mail addresses come from the environment, blank when unset. /CHTEST takes
// precedence over /CHPARSER, and the user is told only when one of the two switches changed the
// address.
void registrarAddresses() {
  GLO::CH_LIVEEMAILADDRESS = frameSetting("TESSALON_CH_LIVE_EMAIL", "");
  GLO::CH_TESTEMAILADDRESS = frameSetting("TESSALON_CH_TEST_EMAIL", "");
  GLO::CH_PARSEREMAILADDRESS = frameSetting("TESSALON_CH_PARSER_EMAIL", "");
  GLO::CH_EMAILADDRESS = GLO::CH_LIVEEMAILADDRESS;
  bool changed = true;
  if (rt::commandSwitch("/CHTEST")) GLO::CH_EMAILADDRESS = GLO::CH_TESTEMAILADDRESS;
  else if (rt::commandSwitch("/CHPARSER")) GLO::CH_EMAILADDRESS = GLO::CH_PARSEREMAILADDRESS;
  else changed = false;
  if (changed) rt::message("Using CH Email Address: " + GLO::CH_EMAILADDRESS.clip());
}

}  // namespace

// For example, -30 gives "Within 30 days of today", while 0 gives "Over 0 days ago" and 90 gives
// "Over 90 days ago".
std::string dateCriterionText(int days) {
  return days < 0 ? "Within " + std::to_string(-days) + " days of today" : "Over " + std::to_string(days) + " days ago";
}

// The empty subfolder name is the temporary folder itself. With no temporary folder set, nothing
// is deleted. The "emailfiles" folder is emptied only on request, and openingSteps asks for it not
// to be.
void emptyWorkFolders(bool withEmailFiles) {
  std::string temp = GLO::TEMPFOLDER.str();
  if (temp.empty()) return;
  for (const char* sub : {"", "annualreturn", "efile", "ecorp", "Reports", "efimport/docs", "efimport"})
    DELETEFILES(rt::addSlash(rt::joinPath(temp, sub)));
  if (withEmailFiles) DELETEFILES(rt::addSlash(rt::joinPath(temp, "emailfiles")));
}


// Order matters. The data folder is pinned only after the data version check. The tables are
// opened before readDistributor and practiceSettings, which read CONTACTS and SUBSCRIPTION.
// readDistributor must also run before practiceSettings, whose install entries use the product
// name it sets.
void openingSteps(FrameRun& run) {
  BuildCRCTable();
  emptyWorkFolders(false);
  offerDownloadedUpdate();
  checkDataVersion();
  // A folder of this version holding data has every data file: one found
  // missing from now on is an error, never made anew and empty.
  if (rt::findFileNoCase(rt::dataFolder(), "company.tps"))
    rt::setDataFolder(rt::dataFolder(), rt::MissingDataFiles::Refused);
  openFrameTables();
  // From here on closeFrameTables has tables to close, even if a later step stops the run.
  run.tablesOpened = true;
  AssignEFLTRAN_ParentIDs();
  callProcedure(proc::LoadDateCriteria);
  fillStandardCountryLists();
  registrarAddresses();
  COMPANYFLAG = 1;
  readDistributor();
  // The forms menu keeps the text it already had unless the distributor record names its own.
  if (!CON.PRODUCTNAME_FORMS.blank()) run.formsMenuText = CON.PRODUCTNAME_FORMS.clip();
  run.aboutMenuText = "About " + GLO::PRODUCTNAME.clip();
  practiceSettings(run);
  GLO::LISTBOXLINEHEIGHT = 10;
  // HELPFILE always names the copy in the temporary folder. The copy is refreshed only when the
  // data folder holds a tessalon.chm, matched in any case.
  std::string help = rt::joinPath(GLO::TEMPFOLDER.str(), "tessalon.chm");
  if (auto source = rt::findFileNoCase(rt::currentFolder(), "tessalon.chm"))
    COPYFILEIFNEWER(rt::joinPath(rt::currentFolder(), *source), help);
  GLO::HELPFILE = help;
}

// The backup switch is read before the tables are released, since SUBSCRIPTION is one of them.
// With no practice record the switch is 0.
void closeFrameTables(FrameRun& run) {
  if (!run.tablesOpened) return;
  run.dontPromptToBackup = readPracticeSettings() ? SUB.DONTPROMPTTOBACKUP : 0;
  frameTables.clear();
  run.tablesOpened = false;
}

}  // namespace tq
