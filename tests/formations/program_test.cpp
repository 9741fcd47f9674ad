// The formation program's start: switches, one running copy, the frame and
// splash, the firm account asked for when missing, and the redirect of a
// disabled edition.
#include "dictionary/tables/contacts.h"
#include "formations/company_list_controls.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_controls.h"
#include "formations/frame_controls.h"
#include "formations/frame_window.h"
#include "formations_fixture.h"
#include "runtime/shell/shell.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::TestDriver;
using namespace tq::ecorp;

// Window titles the driver uses to find the frame and the instruction list.
constexpr const char* kFrame = "Incorvia by Brackwater";
constexpr const char* kPreviousInstructions = "List of Previous e-Corpation Instructions";

class Program : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    // A single valid TEMP switch pointing at the fixture's tmp folder; tests that check bad
    // switches replace it.
    rt::setCommandLine(std::vector<std::string>{"ecorp", "TEMP=" + folder() + "/tmp"});
  }
  void TearDown() override {
    // Two passes, because a close can leave the other window still open; each pass settles the
    // driver before the next.
    for (int id : {0, 1}) {
      (void)id;
      for (const char* title : {kPreviousInstructions, kFrame})
        if (drv.hasWindow(title)) drv.closeWindow(drv.window(title));
      drv.settle();
    }
    // Every program thread must end before the fixture deletes the folder it works in.
    for (int t : rt::runningThreads()) EXPECT_TRUE(threadEnds(t));
    FormationsTest::TearDown();
  }
  int start() {
    // The program runs on its own thread; settling lets its first windows appear before start
    // returns.
    int t = rt::start([](const rt::ThreadParameters&) { EcorpEntry(); });
    drv.settle();
    return t;
  }
  // Starts the program and lets the splash close.
  int startToList() {
    int t = start();
    // Ticking the splash window lets its timer close it, after which the list or the firm window
    // opens.
    drv.tick(drv.window("eCorpations"));
    drv.settle();
    return t;
  }
  TestDriver drv;
  rt::shell::Recorder shell;
};

TEST_F(Program, BadSwitchesEndTheProgramBeforeTheFrame) {
  struct Case {
    std::vector<std::string> args;
    const char *title, *text;
  } cases[] = {
      {{"ecorp", "TEMP=" + folder(), "ENV=HOME"}, "Invalid command line switches",
       "Please re-run the program with just ONE of the following command line switches:|  TEMP=<full path of valid "
       "temporary folder>|or|  ENV=<name of environment variable containing full path of valid temporary folder>"},
      {{"ecorp", "ENV=TQ_NO_SUCH_VARIABLE"}, "Invalid command line switch",
       "The ENVIRONMENT variable specified on the command line was not found."},
  };
  // Each case must raise exactly one message and, once it is answered with OK, the program thread
  // must end.
  for (const Case& c : cases) {
    rt::setCommandLine(c.args);
    int t = start();
    auto pending = drv.pendingMessages();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, c.title);
    EXPECT_EQ(pending[0].text, c.text);
    drv.answer(pending[0].text, rt::BUTTON_OK);
    EXPECT_TRUE(rt::waitThread(t));
  }
  // Checked after both cases: neither bad command line reached the frame.
  EXPECT_EQ(drv.openedCount(kFrame), 0u);
}

TEST_F(Program, TheSplashLeadsToTheListAndASecondStartOnlyBringsTheFrameForward) {
  addFirm("Smith & Co", "AB123");
  int first = startToList();
  int frame = drv.window(kFrame);
  EXPECT_EQ(drv.status(frame, 2), "Version 15.01");
  // Only the first three characters are checked against today's date zone; the rest of the pane is
  // compared with itself.
  EXPECT_EQ(drv.status(frame, 3), dateZone(rt::today()).substr(0, 3) + drv.status(frame, 3).substr(3));
  int list = drv.window(kPreviousInstructions);
  EXPECT_EQ(drv.read(list, list::FIRMNAME), "Smith & Co");
  // Starting the program creates these work folders.
  EXPECT_TRUE(std::filesystem::is_directory(folder() + "/tmp/tslntmp/ecorp"));
  for (const char* sub : {"docs", "support", "objects", "Reports"})
    EXPECT_TRUE(std::filesystem::is_directory(folder() + "/" + sub)) << sub;

  int second = start();
  // The second start ends its own thread while the first keeps running, and the opened counts stay
  // at one, so no second frame or splash was made.
  EXPECT_TRUE(rt::waitThread(second));
  EXPECT_TRUE(rt::threadRunning(first));
  EXPECT_EQ(drv.openedCount(kFrame), 1u);
  EXPECT_EQ(drv.openedCount("eCorpations"), 1u);
  EXPECT_TRUE(drv.state(frame).shown);

  // The menu starts the list again only as a bring-forward of the open one.
  drv.press(frame, frame::MENU_FORMATIONS);
  drv.settle();
  EXPECT_EQ(drv.openedCount(kPreviousInstructions), 1u);

  drv.press(list, list::EXIT);  // closes the whole program
  drv.settle();
  EXPECT_TRUE(rt::waitThread(first));
  EXPECT_FALSE(drv.hasWindow(kPreviousInstructions));
}

TEST_F(Program, WithoutAnAccountTheFirmWindowOpensAndABlankOneClosesTheList) {
  // No firm record was added, so the firm-account window opens over the list.
  startToList();
  int firm = drv.window("Enter firm name and Brackwater A/c No.");
  EXPECT_FALSE(drv.read(firm, firm::URL).empty());  // the search address is filled in
  // Cancelling with blank fields brings up one required-details message; after OK the list is gone
  // but the frame stays.
  drv.press(firm, firm::CANCEL);
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Account Details required");
  EXPECT_EQ(pending[0].text,
            "You cannot proceed until your firm name and account number with The Brackwater Agency Ltd. has been "
            "entered.");
  drv.answer(pending[0].text, rt::BUTTON_OK);
  EXPECT_FALSE(drv.hasWindow(kPreviousInstructions));
  EXPECT_TRUE(drv.hasWindow(kFrame));
}

TEST_F(Program, AnAccountEnteredInTheFirmWindowOpensTheList) {
  startToList();
  int firm = drv.window("Enter firm name and Brackwater A/c No.");
  drv.type(firm, firm::NAME, "Smith & Co");
  drv.type(firm, firm::ACCOUNT, "AB123");
  drv.press(firm, firm::OK);
  int list = drv.window(kPreviousInstructions);
  EXPECT_EQ(drv.read(list, list::FIRMNAME), "Smith & Co");
  // The typed account is also held in FIRMVALUES for the rest of the program.
  EXPECT_EQ(FIRMVALUES.account.clip(), "AB123");
}

TEST_F(Program, ADisabledEditionOpensItsAddressInsteadOfTheFrame) {
  // The contacts file is made with one row holding a disabled-edition address, then closed before
  // the program starts and reads it.
  CONTACTS.create();
  ASSERT_EQ(CONTACTS.open(), 0);
  CONTACTS.clear();
  CON.ECORPATIONSDISABLED_URL = "https://www.brackwater.example/closed";
  ASSERT_EQ(CONTACTS.add(), 0);
  CONTACTS.close();
  int t = start();
  EXPECT_TRUE(rt::waitThread(t));
  // The shell recorder shows that exactly one open request went to that address and that the frame
  // never opened.
  ASSERT_EQ(shell.requests().size(), 1u);
  EXPECT_EQ(shell.requests()[0].target, "https://www.brackwater.example/closed");
  EXPECT_EQ(drv.openedCount(kFrame), 0u);
}

}  // namespace
