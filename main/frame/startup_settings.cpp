/*
 * Reads the workstation's start-up preferences from the "preferences" section of tessalon.ini into
 * globals, and settles the program, data and temporary folders. readStartupPreferences also starts
 * run.debugSummary, which practiceSettings later shows in support mode. An invalid launch ends in
 * stop, which shows its message and halts, so code after a failed check runs only for a usable
 * launch.
 */
#include "main/frame/startup_settings.h"

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "main/frame/SetProgramVersion.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/settings_folder.h"
#include "runtime/core/text.h"
#include "runtime/storage/data_folder.h"

namespace tq {

namespace {

constexpr const char* kStartupIniName = "tessalon.ini";
constexpr const char* kPrefs = "preferences";

// Reads a numeric entry of the preferences section, or the default when the entry is absent.
long long pref(const char* entry, long long defaultValue) {
  return rt::getIniNumber(kPrefs, entry, defaultValue, kStartupIniName);
}

// Errors are dropped through the error code, so a folder that already exists, or cannot be made,
// stops nothing here.
void makeFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directory(path, ec);
}

[[noreturn]] void stop(const std::string& text, const std::string& title, rt::Icon icon) {
  rt::message(text, title, icon);
  rt::halt(title);
}

// For example, with HOME set to "/home/u" the merge folder is "/home/u/tslnmrg". An unset or empty
// HOME uses "/tmp".
std::string defaultMergeFolder() {
  const char* home = std::getenv("HOME");
  return rt::joinPath(home && *home ? home : "/tmp", "tslnmrg");
}

}  // namespace

// An environment variable set to empty text counts as unset, so the default is used.
std::string frameSetting(const char* name, const char* defaultValue) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string(defaultValue);
}

void readStartupPreferences(FrameRun& run) {
  PRESENTER_FLAG = 1;
  PRINT_FOOTER = uint8_t(pref("PrintFooter", 1));
  GLO::LLP_ENABLED = 1;
  CREATE_EVENT = 1;
  HELPBUBBLE = uint8_t(pref("HelpBubble", 1));
  // The default of 1 disables the automatic update check unless the ini sets 0.
  GLO::NOAUTOCHECKFORUPDATES = uint8_t(pref("Disable auto check for updates", 1));
  GLO::DEFAULTMERGEFOLDER = rt::getIni(kPrefs, "Mailmerge folder", defaultMergeFolder(), kStartupIniName);
  makeFolder(GLO::DEFAULTMERGEFOLDER.str());
  ENABLE_DS = uint8_t(pref("Enable Document Scanning Tab", 1));
  ENABLE_EF = uint8_t(pref("Enable Incorvia", 1));
  ENABLE_SCANS = 1;
  BROWSEBARS = int16_t(pref("Disable coloured bars", 0));
  GLO::WORKSTATIONCANEMAIL = uint8_t(pref("Workstation can email", 1));

  // Support mode needs the entry to be exactly 1 and no /NOTSUPPORTMODE switch. Outside it, a
  // stored mode of 0 is rewritten to 1 in the ini, while any other stored value is used as it is.
  if (pref("Support Mode", 0) != 1 || rt::commandSwitch("/NOTSUPPORTMODE")) {
    GLO::XMLEFILING = 1;
    long long mode = pref("XML eFiling Mode", 1);
    if (mode == 0) {
      mode = 1;
      rt::putIni(kPrefs, "XML eFiling Mode", 1, kStartupIniName);
    }
    GLO::XML_MODE = uint8_t(mode);
  } else {
    run.supportMode = true;
    unsigned choice = rt::message("You have set Support Mode = 1 in Tessalon.ini in \\Windows .....||Please select eFiling mode:",
                                  "Support Mode", rt::Icon::None, "Live|Test|Disable", 1);
    // Button 1 is Live and button 2 is Test. Any other answer disables e-filing and also stops
    // this workstation from emailing.
    uint8_t mode = choice == 1 ? 1 : choice == 2 ? 2 : 0;
    GLO::XML_MODE = mode;
    GLO::XMLEFILING = mode ? 1 : 0;
    GLO::WORKSTATIONCANEMAIL = mode ? 1 : 0;
  }
  GLO::CHDATAMODULE = uint8_t(pref("Enable CH live data check", 1));

  // The report ranges start out covering everything: names and client references from "" to
  // "ZZZZZZZZZZ", and every date from 0 up to today.
  FR_NAME = "";
  TO_NAME = "ZZZZZZZZZZ";
  FR_CLREF = "";
  TO_CLREF = "ZZZZZZZZZZ";
  FR_ACCFILEDATE = FR_ARDATE = FR_LASTACCDATE = FR_TRANSDATE = 0;
  TO_ACCFILEDATE = TO_ARDATE = TO_LASTACCDATE = TO_TRANSDATE = rt::today();

  bool efTest = rt::commandSwitch("/EFTEST");
  // Test mode or the /EFTEST switch uses "0011". Otherwise TESSALON_PACKAGE_REF is used, or "0000"
  // when it is unset.
  GLO::XML_PACKAGEREF = GLO::XML_MODE == 2 || efTest ? std::string("0011") : frameSetting("TESSALON_PACKAGE_REF", "0000");

  run.debugSummary = GLO::XMLEFILING == 1 ? "XML eFiling Enabled.|" : "XML eFiling DISABLED.|";
  if (GLO::XML_MODE != 0)
    run.debugSummary += std::string("XML Mode = ") +
                        (GLO::XML_MODE == 1 ? "Live" : GLO::XML_MODE == 2 ? "Test" : "StatusTest") + ".|";
  if (efTest) rt::message("/EFTEST - Using Test Package Ref");

  GLO::DISABLEPERSONPASSWORDICONS = uint8_t(pref("Disable Person Password Icons", 0));
  GLO::DISABLEEFTOTALS = uint8_t(pref("Disable EF Totals", 0));
  GLO::SHOWFILTEREDFIACOUNT = uint8_t(pref("Show Filtered FIA Count", 0));
  // These three checks are forced on at every start, and their ini entries are reset to 0, so a 1
  // written there never lasts past one run.
  GLO::DISABLECSQCHECK = GLO::DISABLEFILINGACTIONCHECK = GLO::DISABLECOLISTFILTERCOUNT = 0;
  for (const char* entry : {"Disable CSQ Check", "Disable FilingAction Check", "Disable CoList Record Count"})
    rt::putIni(kPrefs, entry, 0, kStartupIniName);
}

void settleFolders(FrameRun& run) {
  // In direct mode, ProgramEntry has already taken DATAPATH from tessalon.ini; otherwise the
  // current folder is the data folder.
  if (!run.direct.active()) GLO::DATAPATH = rt::clip(rt::currentFolder());
  GLO::PROGPATH = rt::programFolder();
  run.formsProgram = rt::joinPath(rt::programFolder(), "forms");
  run.exchangeProgram = rt::joinPath(rt::programFolder(), "exchange");
  // The data folder as it is spelt: "/srv/Clients" and "/srv/clients" are two folders here.
  DATAFOLDER = GLO::DATAPATH.clip();
  // The data folder must be set before the absolute-path test, since stop may end the run right
  // after.
  rt::setDataFolder(GLO::DATAPATH.clip());
  // An absolute data and program folder stands in for the drive-letter test.
  if (!rt::isAbsolutePath(GLO::DATAPATH.str()) || !rt::isAbsolutePath(GLO::PROGPATH.str()))
    stop("You have either launched this program on a network using a long \"server\" name or|have not entered "
         "the location of the data folder in the \"Start In\" section of the shortcut.||You must launch the "
         "software using a shortcut to a \"mapped\" network drive/folder|in both the \"Target\" and \"Start In\" "
         "sections.||Please map the network drive and create a new shortcut using the mapped drive/folder.||The "
         "program will now close",
         "Invalid Shortcut", rt::Icon::Exclamation);

  SetProgramVersion();
  GLO::WINDOWSDIRECTORY = rt::settingsFolder();

  // Each problem stops the run, so from the line after the switch on, temp.folder is a usable
  // folder.
  rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  switch (temp.problem) {
    case rt::TempFolderProblem::None:
      break;
    case rt::TempFolderProblem::BothSwitches:
      stop("Please re-run the program with just ONE of the following command line switches:|  TEMP=<full path of "
           "valid temporary folder>|or|  ENV=<name of environment variable containing full path of valid temporary "
           "folder>",
           "Invalid command line switches", rt::Icon::Hand);
    case rt::TempFolderProblem::TempSwitchFolder:
      stop("The TEMP folder specified on the command line could not be accessed.", "Invalid command line switch",
           rt::Icon::Hand);
    case rt::TempFolderProblem::EnvFolder:
      stop("The folder referred to by the ENVIRONMENT variable specified on the command line could not be accessed.",
           "Invalid command line switch", rt::Icon::Hand);
    case rt::TempFolderProblem::EnvNotFound:
      stop("The ENVIRONMENT variable specified on the command line was not found.", "Invalid command line switch",
           rt::Icon::Hand);
    case rt::TempFolderProblem::NoFolder:
      stop("No temporary folder was specified, and the environment variable TMPDIR does not name a usable "
           "folder,|so the program tried to create a temporary folder under /tmp, but failed.||Please re-run the "
           "program with one of the following command line switches:|  TEMP=<full path of valid temporary "
           "folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>",
           "Error creating temporary folder", rt::Icon::Hand);
  }
  GLO::TEMPFOLDER = temp.folder;

  // Both launch paths leave the current folder at the data folder: ProgramEntry moves there in
  // direct mode.
  std::string data = rt::currentFolder();
  makeFolder(rt::joinPath(temp.folder, "Reports"));
  for (const char* sub : {"Reports", "Consentry", "SyncOut"}) makeFolder(rt::joinPath(data, sub));
  // A blank "syncin" entry later turns sync-in off in practiceSettings.
  GLO::SYNCINFOLDER = rt::getIni("install", "syncin", "", kStartupIniName);
  setTemporaryFileNames(temp.folder);
  GLO::VERSIONTEXTFILENAME = rt::joinPath(data, "updates/Ver2DL.txt");
  makeFolder(rt::joinPath(data, "updates"));
  for (const char* sub : {"efile", "annualreturn", "ServiceMsg"}) makeFolder(rt::joinPath(temp.folder, sub));
  std::error_code ec;
  // A missing file or a failed removal is ignored.
  std::filesystem::remove(FIL::INFO.str(), ec);
}

}  // namespace tq
