// The main window "Data Exchange": the login, the rights that open or shut
// its actions, and the settings row made at start.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/subscription.h"
#include "exchange/about_window.h"
#include "exchange/data_exchange_controls.h"
#include "exchange/data_exchange_window.h"
#include "exchange/exchange_globals.h"
#include "exchange_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/path.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/instance/single_instance.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/rights/user_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

using namespace tq::exchange;
using rt::ui::TestDriver;

namespace {

void noAction() {}

class DataExchangeTest : public ExchangeTest {
 protected:
  void SetUp() override {
    ExchangeTest::SetUp();
    rt::setCommandLine(std::vector<std::string>{"exchange"});
    // Set before the hashPassword calls below, so every stored hash is made with this cost.
    rt::rights::setPasswordHashCost(1000);
    rt::rights::UserFile file;
    // Every user gets the display name "Name of " plus the login, the given level and the hash of
    // one shared password, which start() types for each login. The level 3 given to boss goes with
    // the SUPERVISOR suffix expected in status zone 1.
    auto user = [&](const char* login, int level) {
      file.users.push_back({login, std::string("Name of ") + login, level, "", rt::rights::hashPassword("pw")});
    };
    user("boss", 3);
    user("clerk", 1);
    user("exporter", 1);
    user("shut", 1);
    // Rights on the "DX - Main" window: clerk may open it and import, and exporter may open it and
    // export. shut may import but lacks Access, which is why its login ends in Access Denied. boss
    // has no row here, yet still gets both actions.
    file.access.push_back({"DX - Main", "clerk", {"Access", "Import"}});
    file.access.push_back({"DX - Main", "exporter", {"Access", "Export"}});
    file.access.push_back({"DX - Main", "shut", {"Import"}});
    ASSERT_TRUE(rt::rights::saveUserFile(rt::currentFolder(), file));
    // Points the rights store at the folder holding the user file just saved, then logs out anyone
    // left over so the Login window is shown.
    rt::ds_SetPath(rt::currentFolder());
    rt::ds_Logout(0);
    // Both import hooks get an empty callable; ImportControlsWaitForTheImportSide sets them back
    // to nullptr and expects both import controls disabled, so every other test runs with them
    // filled.
    importFromDisk = noAction;
    importFormedCompany = noAction;
  }
  void TearDown() override {
    if (thread) {
      // Closing the main window first lets DataExchangeMain return, so threadEnds can see the
      // thread finish.
      if (drv.hasWindow("Data Exchange")) drv.closeWindow(drv.window("Data Exchange"));
      EXPECT_TRUE(threadEnds(thread));
    }
    importFromDisk = nullptr;
    importFormedCompany = nullptr;
    rt::ds_Logout(0);
    ExchangeTest::TearDown();
  }
  void start(const char* login, std::function<void(int)> opened = {}) {
    // The opened callback goes to DataExchangeMain, which calls it with the main window's thread
    // id, as ALaterStartIsAnsweredByTheOpenWindow checks.
    thread = rt::start([opened](const rt::ThreadParameters&) { DataExchangeMain(opened); });
    drv.settle();
    int l = drv.window("Login");
    drv.type(l, rt::rights::LOGIN_NAME, login);
    drv.type(l, rt::rights::LOGIN_PASSWORD, "pw");
    drv.press(l, rt::rights::LOGIN_OK);
    // One tick closes the splash, so when start() returns only the main window or a message is
    // left; SplashAndAboutCloseThemselves counts the splash as opened exactly once.
    if (drv.hasWindow("Data Exchange Module")) drv.tick(drv.window("Data Exchange Module"));  // the splash
  }
  TestDriver drv;
  // A nonzero value means TearDown must still close the main window and wait for this thread, so
  // tests that join it themselves set it back to 0.
  int thread = 0;
};

TEST_F(DataExchangeTest, RightsOpenAndShutTheActions) {
  struct Case {
    const char* login;
    bool import, exportData;
    const char* zone1;
  } cases[] = {
      {"boss", true, true, "User: Name of boss (boss)  - SUPERVISOR"},
      {"clerk", true, false, "User: Name of clerk (clerk)"},
      {"exporter", false, true, "User: Name of exporter (exporter)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.login);
    start(c.login);
    int w = drv.window("Data Exchange");
    // Both import controls follow the same right, so one expected value covers them; streaming id
    // names the failing control.
    for (int id : {DX_IMPORT, DX_IMPORT_INTERNET}) EXPECT_EQ(drv.enabled(w, id), c.import) << id;
    EXPECT_EQ(drv.enabled(w, DX_EXPORT), c.exportData);
    EXPECT_EQ(drv.status(w, 1), c.zone1);
    EXPECT_EQ(drv.status(w, 2), "Version 15.01.09");
    // Exit ends DataExchangeMain; setting thread back to 0 keeps the next start() and TearDown
    // away from the finished thread.
    drv.press(w, DX_EXIT);
    EXPECT_TRUE(rt::waitThread(thread));
    thread = 0;
  }
}

TEST_F(DataExchangeTest, WithoutAccessTheWindowNeverOpens) {
  start("shut");
  auto pending = drv.pendingMessages();
  // shut lacks Access, so the only thing shown after login is the Access Denied message. Answering
  // it ends the thread without the main window ever opening.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Access Denied");
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_TRUE(rt::waitThread(thread));
  thread = 0;
  EXPECT_EQ(drv.openedCount("Data Exchange"), 0u);
}

TEST_F(DataExchangeTest, TwoTemporaryFolderSwitchesEndTheProgram) {
  // Giving both TEMP= and ENV= makes start-up reject the command line with one message, and the
  // program ends before the main window opens.
  rt::setCommandLine(std::vector<std::string>{"exchange", "TEMP=" + out(), "ENV=HOME"});
  start("boss");
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Invalid command line switches");
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_TRUE(rt::waitThread(thread));
  thread = 0;
  EXPECT_EQ(drv.openedCount("Data Exchange"), 0u);
}

TEST_F(DataExchangeTest, ImportControlsWaitForTheImportSide) {
  // With both hooks null, even the supervisor gets disabled import controls while export stays on.
  // The import controls therefore depend on the hooks as well as on the rights.
  importFromDisk = nullptr;
  importFormedCompany = nullptr;
  start("boss");
  int w = drv.window("Data Exchange");
  EXPECT_FALSE(drv.enabled(w, DX_IMPORT));
  EXPECT_FALSE(drv.enabled(w, DX_IMPORT_INTERNET));
  EXPECT_TRUE(drv.enabled(w, DX_EXPORT));
}

TEST_F(DataExchangeTest, ALaterStartIsAnsweredByTheOpenWindow) {
  std::atomic<int> windowThread{0}, broughtForward{0};  // outlive the listener
  rt::SingleInstance first("TessalonExchangeTest");
  ASSERT_FALSE(first.alreadyRunning());
  const int self = rt::thisThread();
  // Runs on the window's thread once the window is up. It records that thread and starts
  // listening; each bring-forward request then bumps the counter and notifies the test thread.
  start("boss", [&](int t) {
    windowThread = t;
    first.listen([&broughtForward, self] {
      ++broughtForward;
      rt::notify(self, 1);  // the test waits for this
    });
  });
  int w = drv.window("Data Exchange");
  EXPECT_EQ(windowThread.load(), drv.state(w).thread);
  // A second instance under the same name finds the first one running and asks it to come forward;
  // waitEvent then allows five seconds for the listener's notification.
  rt::SingleInstance second("TessalonExchangeTest");
  ASSERT_TRUE(second.alreadyRunning());
  EXPECT_TRUE(second.bringForwardRunningCopy());
  EXPECT_TRUE(rt::waitEvent([](const rt::Event& e) { return e.code == rt::EVENT_NOTIFY; },
                            rt::Clock::now() + std::chrono::seconds(5)));
  EXPECT_EQ(broughtForward.load(), 1);
  // The listener only counts. Posting kBringForwardEvent to the window directly checks that the
  // window itself handles the request and ends up shown.
  drv.postEvent(w, rt::Event{kBringForwardEvent});
  drv.settle();
  EXPECT_TRUE(drv.state(w).shown);
}

TEST_F(DataExchangeTest, SplashAndAboutCloseThemselves) {
  start("boss");
  EXPECT_EQ(drv.openedCount("Data Exchange Module"), 1u);
  EXPECT_FALSE(drv.hasWindow("Data Exchange Module"));
  int w = drv.window("Data Exchange");
  drv.press(w, DX_MENU_ABOUT);
  // The About window shows the build string and, like the splash, closes after one tick.
  int about = drv.window("About Data Exchange Module");
  EXPECT_EQ(drv.read(about, AB_BUILD), "15.01.09");
  drv.tick(about);
  EXPECT_FALSE(drv.hasWindow("About Data Exchange Module"));
}

// The temporary folder's help file is replaced by the data folder's newer one
// and becomes the program's help file.
TEST_F(DataExchangeTest, StartUpCopiesANewerHelpFile) {
  rt::setCommandLine(std::vector<std::string>{"exchange", "TEMP=" + out()});
  write(data() + "tessalon.chm", "help of today");
  write(out() + "tslntmp/tessalon.chm", "help of last week");
  // Backdates the temporary copy by 24 * 7 = 168 hours, so the data folder's copy, written just
  // now, is the newer one.
  std::filesystem::last_write_time(out() + "tslntmp/tessalon.chm",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7));
  start("boss");
  drv.window("Data Exchange");
  // HELPFILE must name the copy in TEMPFOLDER, and that copy must now hold the newer text.
  EXPECT_EQ(rt::joinPath(GLO::TEMPFOLDER.str(), "tessalon.chm"), GLO::HELPFILE.clip());
  EXPECT_EQ(read(GLO::HELPFILE.clip()), "help of today");
}

TEST_F(DataExchangeTest, SettingsRowIsMadeAndTheMasterPasswordRead) {
  // A non-empty value before start shows that start-up rewrote MASTER_PASSWORD instead of leaving
  // it as it was.
  tq::MASTER_PASSWORD = "stale";
  start("boss");
  drv.window("Data Exchange");
  EXPECT_TRUE(tq::MASTER_PASSWORD.clip().empty());
  rt::TableUse use(SUBSCRIPTION);
  // Start-up leaves exactly one SUBSCRIPTION row.
  EXPECT_EQ(SUBSCRIPTION.records(), 1);
  drv.press(drv.window("Data Exchange"), DX_MENU_EXPORT_DISK);
  EXPECT_TRUE(drv.hasWindow("Export Wizard"));
  // Closing the Export Wizard leaves only the main window for TearDown to close.
  drv.closeWindow(drv.window("Export Wizard"));
}

}  // namespace
