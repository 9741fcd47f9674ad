// The start-up of the formation program and its application frame.
#include "formations/frame_window.h"

#include <memory>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "formations/agent_settings.h"
#include "formations/company_list_window.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_window.h"
#include "formations/focus_highlight.h"
#include "formations/frame_controls.h"
#include "formations/startup_values.h"
#include "functions/net/desktop_services.h"
#include "functions/paths/COPYFILEIFNEWER.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/picture.h"
#include "runtime/core/thread.h"
#include "runtime/instance/single_instance.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/window.h"

namespace tq::ecorp {

namespace {

using rt::ui::Window;

// Stack size given to each thread started from here.
constexpr std::size_t kStack = 25000;

// Guards runningInstance, which EcorpEntry sets and clears and listenForLaterCopies reads from the
// frame thread.
std::mutex instanceMutex;
rt::SingleInstance* runningInstance = nullptr;

// Shows the message and then halts, so the switch cases below never fall through.
[[noreturn]] void stopStarting(const char* text, const char* title) {
  rt::message(text, title, rt::Icon::Hand, rt::BUTTON_OK);
  rt::halt(title);
}

constexpr const char* kSwitches =
    "Please re-run the program with just ONE of the following command line switches:|  TEMP=<full path of valid "
    "temporary folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>";

// Any problem with the command-line switches or the folder ends the program before anything else
// runs; only None reaches the assignment.
void chooseTemporaryFolder() {
  rt::TempFolderChoice temp = rt::chooseTemporaryFolder("tslntmp");
  switch (temp.problem) {
    case rt::TempFolderProblem::None: break;
    case rt::TempFolderProblem::BothSwitches: stopStarting(kSwitches, "Invalid command line switches");
    case rt::TempFolderProblem::TempSwitchFolder:
      stopStarting("The TEMP folder specified on the command line could not be accessed.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvNotFound:
      stopStarting("The ENVIRONMENT variable specified on the command line was not found.", "Invalid command line switch");
    case rt::TempFolderProblem::EnvFolder:
      stopStarting("The folder referred to by the ENVIRONMENT variable specified on the command line could not be accessed.",
           "Invalid command line switch");
    case rt::TempFolderProblem::NoFolder:
      stopStarting("No temporary folder was specified, and the environment variable TMPDIR does not name a usable "
           "folder,|so the program tried to create a temporary folder under /tmp, but failed.||Please re-run the "
           "program with one of the following command line switches:|  TEMP=<full path of valid temporary "
           "folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>",
           "Error creating temporary folder");
  }
  GLO::TEMPFOLDER = temp.folder;
}

// The branding record's redirect: the address to open instead of running.
std::string disabledRedirect() {
  // Empty when the contacts file cannot be opened, has no first record or holds a blank address;
  // empty means run normally.
  if (CONTACTS.open(rt::AccessMode::ReadOnlyShared) != rt::kNoError) return {};
  std::string url;
  CONTACTS.clear();
  if (CONTACTS.set() == rt::kNoError && CONTACTS.next() == rt::kNoError) url = CON.ECORPATIONSDISABLED_URL.clip();
  CONTACTS.close();
  return url;
}

void showClock(Window& w) {
  using namespace frame;
  w.setStatus(3, dateZone(rt::today()));
  w.setStatus(4, timeZone(rt::clockNow()));
}

// Each runs its window on a new thread with kStack, so the frame's loop keeps taking events.
void startList() { rt::start([](const rt::ThreadParameters&) { CompanyList(); }, {}, {}, {}, kStack); }
void startFirm() { rt::start([](const rt::ThreadParameters&) { UpdateFirm(); }, {}, {}, {}, kStack); }

void choose(Window& w, int control) {
  using namespace frame;
  switch (control) {
    case MENU_FORMATIONS: startList(); break;
    case MENU_ACCOUNT: startFirm(); break;
    // Exit posts a close to the frame itself; the loop in runFrame then ends and posts the
    // close-down to the other threads.
    case MENU_EXIT: w.post(rt::EVENT_CLOSEWINDOW); break;
    case MENU_CONTENTS:
    case MENU_HOWTO: desktop::shellOpen(GLO::HELPFILE.clip()); break;
    // About runs on its own thread, so the frame keeps taking events while it is shown.
    case MENU_ABOUT: rt::start([](const rt::ThreadParameters&) { splash2(); }, {}, {}, {}, kStack); break;
    default: break;
  }
}

// With no instance registered nothing listens; otherwise a later copy's request becomes
// kBringForwardEvent on the frame's thread.
void listenForLaterCopies(int frameThread) {
  std::lock_guard<std::mutex> lock(instanceMutex);
  if (runningInstance)
    runningInstance->listen([frameThread] { rt::post(frameThread, rt::Event{kBringForwardEvent}); });
}

void runFrame() {
  using namespace frame;
  Window w("Incorvia by Brackwater", "Main");
  declareFrame(w);
  w.open();
  // Set after open so other threads can post to the frame; cleared once the loop ends.
  FRAME_THREAD = rt::thisThread();
  // The splash runs on this thread and blocks until it closes; it then starts the instruction
  // list.
  SplashWindow();
  w.setStatus(2, "Version " + VERSIONNUMBER.clip());
  // The help file is copied into the temporary folder, and HELPFILE points at that copy for the
  // Help menu.
  COPYFILEIFNEWER("ecorp.chm", GLO::TEMPFOLDER.clip() + "ecorp.chm");
  GLO::HELPFILE = GLO::TEMPFOLDER.clip() + "ecorp.chm";
  listenForLaterCopies(rt::thisThread());
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  // The timer refreshes the date and time zones on each tick.
  w.setTimer(100);
  showClock(w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_TIMER) showClock(w);
    if (e.code == rt::EVENT_ACCEPTED) choose(w, e.control);
    if (e.code == kBringForwardEvent) w.showWindow(true);
    // kCloseDownEvent becomes a window close, which ends the loop.
    if (e.code == kCloseDownEvent) w.post(rt::EVENT_CLOSEWINDOW);
    // Every event, handled or not, goes to the highlight so it follows the focus.
    highlight.TAKEEVENT(e);
  }
  FRAME_THREAD = 0;
  // The program ends with its frame: the windows of other threads close too.
  for (int thread : {COMPANYLIST_THREAD.load(), UPDATEFIRM_THREAD.load()})
    if (thread) rt::post(thread, rt::Event{rt::EVENT_CLOSEDOWN});
}

// Runs a window until its first tick, a click or its button.
void runUntilTick(Window& w) {
  using namespace frame;
  w.open();
  FocusHighlightClass highlight;
  highlight.initStandard(w);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // A timer tick or any accepted control posts a close; the loop then ends at EVENT_NONE.
    if (e.code == rt::EVENT_TIMER || e.code == rt::EVENT_ACCEPTED) w.post(rt::EVENT_CLOSEWINDOW);
    highlight.TAKEEVENT(e);
  }
}

}  // namespace

std::string dateZone(int32_t day) {
  static const char* const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  // The table is indexed directly, so weekdayOf must give 0 for Sunday through 6 for Saturday.
  return std::string(days[rt::weekdayOf(day)]) + ", " + rt::format(day, "@d4");
}

std::string timeZone(int32_t time) { return rt::format(time, "@t3"); }

void SplashWindow() {
  using namespace frame;
  Window w("eCorpations", "SplashWindow");
  declareSplash(w);
  runUntilTick(w);
  startList();
}

void splash2() {
  using namespace frame;
  Window w("About Incorvia Software", "splash2");
  declareAbout(w);
  runUntilTick(w);
}

void Main() {
  // The default search address is set first; firmSetupAfterWindow later replaces it with the
  // stored one when there is one.
  COHOUSEURL = defaultCompanySearchAddress();
  chooseTemporaryFolder();
  // The work file names and data folders depend on the temporary folder chosen above.
  setWorkFileNames(GLO::TEMPFOLDER.clip());
  makeDataFolders();
  const std::string redirect = disabledRedirect();
  // A redirect address takes the place of the program: it is opened only when safeWebLink accepts
  // it, and the program returns without a frame either way.
  if (!redirect.empty()) {
    if (safeWebLink(redirect)) desktop::shellOpen(redirect);
    return;
  }
  // Both country tables stay open while the country lists are filled and the frame runs, until
  // Main returns.
  rt::TableUse countries(COUNTRIES);
  rt::TableUse ukCountries(UKCOUNTRIES);
  fillCountryLists();
  setStartupValues();
  runFrame();
}

void EcorpEntry() {
  auto instance = std::make_unique<rt::SingleInstance>(kInstanceName);
  // Returns only when another copy is running and was brought forward; if bringing it forward
  // fails, this copy runs on as its own instance.
  if (instance->alreadyRunning() && instance->bringForwardRunningCopy()) return;
  {
    std::lock_guard<std::mutex> lock(instanceMutex);
    runningInstance = instance.get();
  }
  // Clears runningInstance under the lock before the instance is destroyed, so the shared pointer
  // is cleared while the instance still exists.
  struct Release {
    std::unique_ptr<rt::SingleInstance>& instance;
    ~Release() {
      std::lock_guard<std::mutex> lock(instanceMutex);
      runningInstance = nullptr;
      instance.reset();
    }
  } release{instance};
  Main();
}

}  // namespace tq::ecorp
