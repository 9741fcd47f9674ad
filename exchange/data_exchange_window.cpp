// The main window "Data Exchange".
#include "exchange/data_exchange_window.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "exchange/about_window.h"
#include "exchange/country_lists.h"
#include "exchange/data_exchange_controls.h"
#include "exchange/data_exchange_rules.h"
#include "exchange/exchange_globals.h"
#include "exchange/export_wizard_window.h"
#include "functions/paths/COPYFILEIFNEWER.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

using rt::ui::Window;

// Shows the text with an OK button, then halts with the title. It never returns, which is why the
// cases of chooseTemporaryFolder need no break.
[[noreturn]] void stop(const char* text, const char* title) {
  rt::message(text, title, rt::Icon::Question, rt::BUTTON_OK);
  rt::halt(title);
}

// Every problem that rt::chooseTemporaryFolder reports stops the program with its own message.
// Only None goes on to set GLO::TEMPFOLDER and make the subfolders.
void chooseTemporaryFolder() {
  rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  switch (temp.problem) {
    case rt::TempFolderProblem::None: break;
    case rt::TempFolderProblem::BothSwitches:
      stop("Please re-run the program with just ONE of the following command line switches:|  TEMP=<full path of "
           "valid temporary folder>|or|  ENV=<name of environment variable containing full path of valid temporary "
           "folder>",
           "Invalid command line switches");
    case rt::TempFolderProblem::TempSwitchFolder:
      stop("The TEMP folder specified on the command line could not be accessed.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvNotFound:
      stop("The ENVIRONMENT variable specified on the command line was not found.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvFolder:
      stop("The folder referred to by the ENVIRONMENT variable specified on the command line could not be accessed.",
           "Invalid command line switch");
    case rt::TempFolderProblem::NoFolder:
      stop("No temporary folder was specified, and the environment variable TMPDIR does not name a usable "
           "folder,|so the program tried to create a temporary folder under /tmp, but failed.||Please re-run the "
           "program with one of the following command line switches:|  TEMP=<full path of valid temporary "
           "folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>",
           "Error creating temporary folder");
  }
  GLO::TEMPFOLDER = temp.folder;
  std::error_code ec;
  // The error_code makes create_directory pass over a subfolder that exists or can't be made, with
  // no exception. The name is appended straight to temp.folder, so it lands inside that folder
  // only when temp.folder ends with a separator.
  for (const char* sub : {"efile", "annualreturn", "Reports"}) std::filesystem::create_directory(temp.folder + sub, ec);
}

// The practice's settings row (one is added when there is none) gives the
// master password.
void readSettings() {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  // With no row, or a failed read, a cleared row is added, and the password is taken from that new
  // record.
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0) {
    SUBSCRIPTION.clear();
    SUBSCRIPTION.add();
  }
  MASTER_PASSWORD = SUB.OWN_PWRD;
  // Clearing again leaves no settings values in the buffer for later users of SUBSCRIPTION.
  SUBSCRIPTION.clear();
}

// The help file is the temporary folder's copy of the data folder's
// "tessalon.chm", copied again whenever the data folder's is newer.
void copyHelpFile() {
  std::string help = rt::joinPath(GLO::TEMPFOLDER.str(), "tessalon.chm");
  // The file is matched whatever its case, and the path uses the name that was found. With no such
  // file nothing is copied, yet HELPFILE still names the temporary copy.
  if (auto source = rt::findFileNoCase(rt::currentFolder(), "tessalon.chm"))
    COPYFILEIFNEWER(rt::joinPath(rt::currentFolder(), *source), help);
  GLO::HELPFILE = help;
}

// Returns empty when there is no user or the name is blank. Level 3 adds SUPERVISOR; otherwise a
// group other than blank or "None" is added. For example, name Clerk, login clk and group Sales
// give "User: Clerk (clk)  - Sales".
std::string userZone() {
  auto u = rt::ds_CurrentUser();
  if (!u || u->name.empty()) return {};
  std::string z = "User: " + u->name + " (" + u->login + ")";
  if (u->level == 3) return z + "  - SUPERVISOR";
  if (!u->group.empty() && u->group != "None") return z + "  - " + u->group;
  return z;
}

// today % 7 indexes days, so a date number divisible by 7 shows as Sunday; 14 gives days[0]. Zone
// 3 shows the weekday and date, zone 4 the time, and each timer tick calls this again.
void showClock(Window& w) {
  static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  int32_t today = rt::today();
  w.setStatus(3, std::string(days[today % 7]) + ", " + rt::format(today, "@d4"));
  w.setStatus(4, rt::format(rt::clockNow(), "@t3"));
}

// Import controls need the Import right and an installed handler, while export needs only the
// Export right. Each state goes to the button and the menu id through enable, and to the menu
// through enableMenu. This runs at start and on every focus gain, so rights changed elsewhere
// apply when focus returns.
void applyRights(Window& w) {
  MainRights r = rightsFrom(rt::ds_Allowed(kAccessKey, kRightsList));
  bool disk = r.import && importFromDisk, formed = r.import && importFormedCompany;
  for (int id : {DX_IMPORT, DX_MENU_IMPORT_DISK}) w.enable(id, disk);
  for (int id : {DX_IMPORT_INTERNET, DX_MENU_IMPORT_INTERNET}) w.enable(id, formed);
  for (int id : {DX_EXPORT, DX_MENU_EXPORT_DISK}) w.enable(id, r.exportData);
  w.enableMenu(DX_MENU_IMPORT_DISK, disk);
  w.enableMenu(DX_MENU_IMPORT_INTERNET, formed);
  w.enableMenu(DX_MENU_EXPORT_DISK, r.exportData);
}

// Rights are read again at the moment of choice, so an action whose right is missing does nothing
// even if its event arrives. After an action the window is redisplayed. Exit posts a close and
// returns, as do unknown controls, with no redisplay.
void choose(Window& w, int control) {
  MainRights r = rightsFrom(rt::ds_Allowed(kAccessKey, kRightsList));
  switch (control) {
    case DX_EXPORT:
    case DX_MENU_EXPORT_DISK:
      if (r.exportData) ExportWizard();
      break;
    case DX_IMPORT:
    case DX_MENU_IMPORT_DISK:
      if (r.import && importFromDisk) importFromDisk();
      break;
    case DX_IMPORT_INTERNET:
    case DX_MENU_IMPORT_INTERNET:
      if (r.import && importFormedCompany) importFormedCompany();
      break;
    case DX_MENU_ABOUT: AboutDataExchange(); break;
    case DX_EXIT:
    case DX_MENU_EXIT: w.post(rt::EVENT_CLOSEWINDOW); return;
    default: return;
  }
  w.display();
}

void handleExchangeEvent(Window& w, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_ACCEPTED: choose(w, e.control); break;
    case rt::EVENT_TIMER: showClock(w); break;
    case rt::EVENT_GAINFOCUS: applyRights(w); break;
    case kBringForwardEvent: w.showWindow(true); break;
    case rt::EVENT_ALERTKEY:
      // The access key is registered with its rights list followed by 29 more '|' characters.
      if (e.param == rt::kSetAccessKey) rt::ds_SetAccess(kAccessKey, std::string(kRightsList) + std::string(29, '|'));
      break;
    default: break;
  }
}

}  // namespace

// A zero login returns at once. Without the Access right the security message is shown and the
// login is ended. Otherwise the temporary folder is set, or the program halts, and the country
// lists and settings are loaded. The window then runs until accept returns EVENT_NONE.
void DataExchangeMain(const std::function<void(int)>& opened) {
  int32_t login = rt::ds_LoginText("tessalon | Tessalon|Main");
  if (login == 0) return;
  if (!rightsFrom(rt::ds_Allowed(kAccessKey, kRightsList)).access) {
    rt::ds_SecwinMessage();
    rt::ds_Logout(login);
    return;
  }
  chooseTemporaryFolder();
  // The country lists are filled afresh and stay open while the window is.
  rt::TableUse countries(COUNTRIES), ukCountries(UKCOUNTRIES);
  FillCountryLists();
  readSettings();
  {
    // The inner block closes the window before ds_Logout runs.
    Window w("Data Exchange", "DataExchangeMain");
    declareDataExchange(w);
    w.open();
    // The splash runs its own event loop over the open main window and returns after its timer or
    // a button.
    DataExchangeSplash();
    w.setStatus(1, userZone());
    w.setStatus(2, std::string("Version ") + kVersion);
    // Needs GLO::TEMPFOLDER, so it must follow chooseTemporaryFolder.
    copyHelpFile();
    // From here a later start brings this window forward.
    if (opened) opened(rt::thisThread());
    // Rights and clock are shown before the first event, not left until a focus gain or a tick.
    applyRights(w);
    showClock(w);
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      handleExchangeEvent(w, e);
    }
  }
  rt::ds_Logout(login);
}

}  // namespace tq::exchange
