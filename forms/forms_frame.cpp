/*
 * Starts the forms program and runs its frame. setupForms settles the folders, file names and
 * settings in the globals, and plugWindows gives the browse window its form windows. Main then
 * either runs the automatic program-update check or shows the splash, which starts the browse
 * window on its own thread. After that, Main loops over the frame's menu events, refreshing the
 * status zones before each one. The shared closingDown flag is raised by a closedown event or by
 * the frame ending; while it is set, the splash does not start the browse window. On exit, the
 * e-mail switch is saved to Forms.ini.
 */
#include "forms/forms_frame.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/contacts.h"
#include "forms/browse_forms_window.h"
#include "forms/data_update.h"
#include "forms/forms_globals.h"
#include "forms/link_report.h"
#include "forms/name_lists.h"
#include "forms/standard_form_window.h"
#include "forms/user_form_window.h"
#include "forms/program_update.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/program_folder.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq::forms {

namespace {

using namespace rt::ui;

// The menu ids count up from 1. The splash and About controls start at 100 so the two ranges stay
// apart.
enum : int {
  MENU_FILE = 1, MENU_FORMS_LIST, MENU_AUTO_CHECK, MENU_EXIT, MENU_EDIT, MENU_CUT, MENU_COPY, MENU_PASTE,
  MENU_TOOLS, MENU_FORCE, MENU_WINDOW, MENU_TILE, MENU_CASCADE, MENU_ARRANGE, MENU_HELP, MENU_CONTENTS, MENU_ABOUT,
  SPLASH_IMAGE = 100, ABOUT_IMAGE, ABOUT_TEXT, ABOUT_CLOSE, ABOUT_TEMP,
};

// Atomic because the splash may run on a thread of its own while the frame raises the flag.
std::atomic<bool> closingDown{false};

// Never returns, which is why the cases in chooseTemporaryFolder have no break after calling it.
[[noreturn]] void stop(const char* text, const char* title) {
  rt::message(text, title, rt::Icon::Hand, rt::BUTTON_OK);
  rt::halt(title);
}

// Each temporary-folder problem ends in a message and a halt, so GLO::TEMPFOLDER is only set when
// there was no problem.
void chooseTemporaryFolder() {
  rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  const char* both =
      "Please re-run the program with just ONE of the following command line switches:|  TEMP=<full path of valid "
      "temporary folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>";
  switch (temp.problem) {
    case rt::TempFolderProblem::None: break;
    case rt::TempFolderProblem::BothSwitches: stop(both, "Invalid command line switches");
    case rt::TempFolderProblem::TempSwitchFolder:
      stop("The TEMP folder specified on the command line could not be accessed.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvNotFound:
      stop("The ENVIRONMENT variable specified on the command line was not found.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvFolder:
      stop("The folder referred to by the ENVIRONMENT variable specified on the command line could not be accessed.",
           "Invalid command line switch");
    case rt::TempFolderProblem::NoFolder:
      stop("No temporary folder was specified, and the environment variable TMPDIR does not name a usable folder,|so "
           "the program tried to create a temporary folder under /tmp, but failed.",
           "Error creating temporary folder");
  }
  GLO::TEMPFOLDER = temp.folder;
}

void makeFolder(const std::string& path) {
  std::error_code ec;
  // Errors are ignored, and a folder that already exists is no error. A folder that cannot be
  // created shows up later, when its files are used.
  std::filesystem::create_directories(path, ec);
}

// The first branding record; a data folder without one leaves the values blank.
void readBranding() {
  rt::TableUse contacts(CONTACTS, rt::AccessMode::ReadOnlyShared);
  CONTACTS.clear();
  // Only the first record is read. If the set fails, the cleared buffer supplies blank values.
  if (CONTACTS.set() == rt::kNoError) CONTACTS.next();
  DISTRIBUTOR_1 = CON.ABOUT_DISTRIBUTORNAME;
  DISTRIBUTOR_2 = CON.ABOUT_CONTACTINFO;
  GLO::PRODUCTNAME = CON.PRODUCTNAME_FORMS;
  GLO::UPDATE_FOLDER = CON.UPDATE_URL;
  // Cut to 100 characters to fit the 100-character global.
  GLO::FORMS_NOTAVAILABLE_FOLDERURL = rt::cut(CON.FORMS_NOTAVAILABLE_FOLDERURL.view(), 100);
}

std::string statusTime() {
  const int32_t now = rt::clockNow();
  return rt::format(int64_t(now), "@t3");
}

void startBrowse() {
  // The browse window runs on its own thread, so the caller's event loop carries on.
  rt::start([](const rt::ThreadParameters&) { BrowseForms_Standard(); });
}

}  // namespace

// The order matters here. The program folder is found before version.ini is written into it. The
// temporary folder is chosen before FORMSDATEFILE and FORMSEXP are built from it. The catalogue
// date is read before the version text that is made from it.
void setupForms() {
  VERNO = kFormsVerno;
  GLO::MAJORVERSION = "4.01";
  LONGVERNO = std::string("Software Version: ") + GLO::MAJORVERSION.clip();
  GLO::PROGPATH = rt::programFolder();
  rt::putIni("FormsVersion", "number", kFormsVerno, rt::joinPath(GLO::PROGPATH.clip(), "version.ini"));
  chooseTemporaryFolder();
  const std::string data = rt::currentFolder();
  GLO::FORMSFOLDER = rt::joinPath(data, "forms");
  GLO::USERFORMSFOLDER = rt::joinPath(data, "userforms");
  makeFolder(GLO::FORMSFOLDER.clip());
  makeFolder(GLO::USERFORMSFOLDER.clip());
  // The file names are appended directly to the temporary folder's text, with no joinPath.
  GLO::FORMSDATEFILE = GLO::TEMPFOLDER.clip() + "FormsDate.txt";
  GLO::FORMSEXP = GLO::TEMPFOLDER.clip() + "FormsExp.tps";
  readBranding();
  GLO::DATADATE = storedCatalogueDate();
  GLO::DATAVERSION = dataVersionText(GLO::DATADATE);
  // A missing setting defaults to 1, and any non-zero value is stored as 1.
  GLO::REPORTFORM = uint8_t(rt::getIniNumber("Email Links", "Email New User Forms", 1, "Forms.ini") != 0);
  GLO::VERSIONTEXTFILENAME = rt::joinPath(rt::joinPath(data, "Formsupdates"), "Ver2DL.txt");
  makeFolder(rt::joinPath(data, "Formsupdates"));
  GLO::CHECKPROGUPDATES = autoCheckOn() ? 1 : 0;
}

bool autoCheckOn() {
  // The ini holds the disable flag, so a 0 or an absent entry means the check is on.
  return rt::getIniNumber("preferences", "Disable auto check for updates", 0, "blankforms.ini") == 0;
}

void storeAutoCheck(bool on) {
  GLO::CHECKPROGUPDATES = on ? 1 : 0;
  // Switching the check off writes "1" to the disable flag.
  rt::putIni("preferences", "Disable auto check for updates", on ? "0" : "1", "blankforms.ini");
}

void SPLASHSCREEN() {
  {
    Window w("", "SPLASHSCREEN");
    w.at({0, 0, 200, 120}).flags(WF_NO_TITLE | WF_CENTRED).timer(200);
    w.add(Kind::Image, SPLASH_IMAGE, rt::joinPath(GLO::PROGPATH.clip(), "splash_forms.gif"), {0, 0, 200, 120});
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Either the timer or an accepted click posts the close. accept then returns EVENT_NONE,
      // which ends the loop.
      if (e.code == rt::EVENT_TIMER || e.code == rt::EVENT_ACCEPTED) w.post(rt::EVENT_CLOSEWINDOW);
      // A closedown seen here keeps the browse window from being started once the splash ends.
      if (e.code == rt::EVENT_CLOSEDOWN) closingDown = true;
    }
  }
  if (!closingDown) startBrowse();
}

void ABOUT_FORMS() {
  Window w("About " + GLO::PRODUCTNAME.clip(), "ABOUT_FORMS");
  w.at({0, 0, 240, 150}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Image, ABOUT_IMAGE, rt::joinPath(GLO::PROGPATH.clip(), "Form_sml.gif"), {6, 6, 40, 40});
  // The lines are joined with "|", as in the program's other message texts. The database date is
  // shown with the "@d06b" picture.
  const std::string text = DISTRIBUTOR_1.clip() + "|" + DISTRIBUTOR_2.clip() + "|Version: " +
                           GLO::MAJORVERSION.clip() + "|Build: " + VERNO.clip() + "|Standard forms database: " +
                           rt::format(int64_t(GLO::DATADATE.load()), "@d06b") +
                           "|Program File: " + GLO::PROGPATH.clip() + "|Data Folder: " + rt::currentFolder() +
                           "|Temp Folder: " + GLO::TEMPFOLDER.clip();
  w.add(Kind::Text, ABOUT_TEXT, text, {50, 6, 184, 110}).flags(CF_READONLY);
  w.add(Kind::Button, ABOUT_TEMP, "View Temporary Files", {50, 126, 90, 14});
  w.add(Kind::Button, ABOUT_CLOSE, "Close", {184, 126, 50, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == ABOUT_CLOSE) w.post(rt::EVENT_CLOSEWINDOW);
    // Opens the temporary folder through the desktop shell.
    if (e.control == ABOUT_TEMP) desktop::shellOpen(GLO::TEMPFOLDER.clip());
  }
}

// Must run before any browse window starts; Main calls it before the splash or update check. This
// lets the browse window open these windows through the function pointers.
void plugWindows() {
  BrowseFormsCalls& calls = browseFormsCalls();
  calls.updateUserForm = &UpdateForms_User;
  calls.updateStandardForm = &UpdateForms_Standard;
  calls.overrideWindow = &URL_OVERIDE;
  calls.emailWindow = &Email_window;
  calls.browseTypes = &BrowseTypes;
  calls.browseCategories = &BrowseCategories;
}

void Main() {
  setupForms();
  plugWindows();
  // Recorded before any other thread is started, and set back to 0 when the frame ends.
  FRAME_THREAD = rt::thisThread();
  // The hook starts the splash on a thread of its own. It is set before the automatic check runs.
  startSplashHook = [] { rt::start([](const rt::ThreadParameters&) { SPLASHSCREEN(); }); };
  if (GLO::CHECKPROGUPDATES) CHECKFORPROGRAMUPDATES_AUTO();
  else SPLASHSCREEN();

  std::vector<MenuItem> menus{
      {MENU_FILE, "&File", "", "", false,
       {{MENU_FORMS_LIST, "Forms List"},
        {MENU_AUTO_CHECK, "Auto check for program updates"},
        {},
        {MENU_EXIT, "E&xit", "Exit this application"}}},
      {MENU_EDIT, "&Edit", "", "", false,
       {{MENU_CUT, "Cu&t", "", "cut"}, {MENU_COPY, "&Copy", "", "copy"}, {MENU_PASTE, "&Paste", "", "paste"}}},
      {MENU_TOOLS, "&Tools", "", "", false, {{MENU_FORCE, "Force Data Update"}}},
      {MENU_WINDOW, "&Window", "", "", false,
       {{MENU_TILE, "T&ile", "Arrange multiple opened windows", "tile"},
        {MENU_CASCADE, "&Cascade", "Arrange multiple opened windows", "cascade"},
        {MENU_ARRANGE, "&Arrange Icons", "Arrange the icons for minimized windows", "arrange"}}},
      {MENU_HELP, "&Help", "", "", false,
       {{MENU_CONTENTS, "&Contents", "View the contents of the help file"},
        {MENU_ABOUT, "About " + GLO::PRODUCTNAME.clip()}}},
  };
  Window w("Forms", "Main");
  w.at({0, 0, 640, 420}).flags(WF_FRAME | WF_SYSTEM_MENU | WF_RESIZABLE).icon("F_doc2.ico").menus(menus);
  w.statusZones({-1, 160, 200, 60, 60}).timer(100);
  w.open();
  for (;;) {
    // The status zones are refreshed before each wait. The window's timer keeps events coming, so
    // the time in zone 5 keeps moving.
    w.setStatus(2, GLO::DATAVERSION.clip());
    w.setStatus(3, LONGVERNO.clip() + " (build " + VERNO.clip() + ")");
    w.setStatus(4, rt::format(int64_t(rt::today()), "@d06"));
    w.setStatus(5, statusTime());
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Raised before the event reaches the menu switch, so a splash still running will not start
    // the browse window.
    if (e.code == rt::EVENT_CLOSEDOWN) closingDown = true;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case MENU_FORMS_LIST: startBrowse(); break;
      case MENU_AUTO_CHECK:
        // The menu shows no tick: the user is told the switch's new state.
        storeAutoCheck(!GLO::CHECKPROGUPDATES);
        // The message reads the global after storeAutoCheck changed it, so it tells the new state.
        rt::message(GLO::CHECKPROGUPDATES ? "The program will check for updates each time it starts."
                                          : "The program will no longer check for updates when it starts.",
                    "Auto check for program updates", rt::Icon::Information, rt::BUTTON_OK);
        break;
      case MENU_EXIT: w.post(rt::EVENT_CLOSEWINDOW); break;
      case MENU_FORCE: forceDataUpdate(); break;
      // The About window gets its own thread, so the frame keeps answering its menus while it is
      // open.
      case MENU_ABOUT: rt::start([](const rt::ThreadParameters&) { ABOUT_FORMS(); }); break;
      default: break;
    }
  }
  // From here on, a splash still open will not start the browse window. FRAME_THREAD goes back to
  // 0 to show no frame runs.
  closingDown = true;
  rt::putIni("Email Links", "Email New User Forms", GLO::REPORTFORM ? "1" : "0", "Forms.ini");
  FRAME_THREAD = 0;
}

}  // namespace tq::forms
