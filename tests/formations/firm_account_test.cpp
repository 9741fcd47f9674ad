// The firm account window: insert and change modes, the search address, the
// account-number question, saving only a change, one window per process.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "formations/ecorp_globals.h"
#include "formations/firm_account_controls.h"
#include "formations/firm_account_window.h"
#include "formations_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {
// The window's ids are used unqualified inside this namespace only, so that they
// reach no other file compiled in the same batch.
namespace firm_account_window {

using rt::ui::TestDriver;
using namespace tq::ecorp;
using namespace tq::ecorp::firm;

// Runs UpdateFirm on its own thread and drives its window, titled kInsert when BWA holds no record
// and kChange when it does; open() waits for the title it is given. The fixture sets a search
// address in COHOUSEURL before each test, and stored() reads back the first BWA record, which
// holds the firm name, account and defaults. The tests check what reaches BWA and FIRMVALUES on
// OK, on cancel and on an account-number change. They also check what happens when UpdateFirm is
// started while its window is already open.
constexpr const char* kChange = "Edit Details of your Firm";
constexpr const char* kInsert = "Enter firm name and Brackwater A/c No.";

class FirmWindow : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    // Set before each test so that the blank-address cases have a known value to find in the
    // window and in the record.
    COHOUSEURL = "https://search.example/WebCHeck/fastrack/";
  }
  void TearDown() override {
    for (const char* t : {kChange, kInsert})
      if (drv.hasWindow(t)) drv.closeWindow(drv.window(t));
    // Any question still open is answered No so that UpdateFirm's thread can end.
    for (const auto& m : drv.pendingMessages()) drv.answer(m.text, rt::BUTTON_NO);
    for (int t : threads) EXPECT_TRUE(threadEnds(t));
    FormationsTest::TearDown();
  }
  int open(const char* title) {
    threads.push_back(rt::start([](const rt::ThreadParameters&) { UpdateFirm(); }));
    drv.settle();
    return drv.window(title);
  }
  static BWA_RECORD stored() {
    rt::TableUse use(BWA);
    BWA.clear();
    BWA.set();
    // One firm record is expected; next() failing means none was written.
    EXPECT_EQ(BWA.next(), 0);
    return BWA.record;
  }
  TestDriver drv;
  std::vector<int> threads;
};

TEST_F(FirmWindow, AFirstRunAddsTheOneRecordWithTheSearchAddress) {
  int w = open(kInsert);
  // With no record yet, the window offers the search address from COHOUSEURL.
  EXPECT_EQ(drv.read(w, URL), "https://search.example/WebCHeck/fastrack/");
  drv.type(w, NAME, "Smith & Co");
  drv.type(w, ACCOUNT, "AB123");
  drv.press(w, OK);
  EXPECT_FALSE(drv.hasWindow(kInsert));
  EXPECT_EQ(stored().NAME.clip(), "Smith & Co");
  EXPECT_EQ(stored().COHOUSEURL.clip(), "https://search.example/WebCHeck/fastrack/");
  EXPECT_EQ(FIRMVALUES.name.clip(), "Smith & Co");
  // The insert path asks nothing before it closes.
  EXPECT_TRUE(drv.pendingMessages().empty());
}

TEST_F(FirmWindow, ABlankSearchAddressIsWrittenAtOnceEvenWhenCancelled) {
  addFirm("Smith & Co", "AB123");
  int w = open(kChange);
  drv.press(w, CANCEL);
  EXPECT_FALSE(drv.hasWindow(kChange));
  // The record holds the address even though CANCEL was pressed, so the address was written as the
  // window opened, not on save.
  EXPECT_EQ(stored().COHOUSEURL.clip(), "https://search.example/WebCHeck/fastrack/");
}

TEST_F(FirmWindow, ChangingAnAccountNumberOffersToResetTheLastInstruction) {
  struct Case {
    const char* before;
    unsigned answer;
    int32_t last;
  } cases[] = {{"AB123", rt::BUTTON_YES, 0}, {"AB123", rt::BUTTON_NO, 40}, {"", 0, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    {
      rt::TableUse use(BWA);
      BWA.clear();
      // The cases share one BWA record: the first case adds it, and later cases overwrite its
      // account and last instruction before reopening the window.
      if (BWA.set() == 0 && BWA.next() == 0) {
        BWA.BWAACCOUNT = c.before;
        BWA.LASTINSTRUCTIONID = 40;
        ASSERT_EQ(BWA.put(), 0);
      } else {
        BWA.clear();
        BWA.NAME = "Smith & Co";
        BWA.BWAACCOUNT = c.before;
        BWA.LASTINSTRUCTIONID = 40;
        ASSERT_EQ(BWA.add(), 0);
      }
    }
    int w = open(kChange);
    drv.type(w, ACCOUNT, "ZZ999");
    drv.press(w, OK);
    auto pending = drv.pendingMessages();
    // An answer of 0 marks the case where no question is expected.
    if (c.answer) {
      ASSERT_EQ(pending.size(), 1u);
      EXPECT_EQ(pending[0].title, "Account Number Changed");
      drv.answer(pending[0].text, c.answer);
    } else {
      EXPECT_TRUE(pending.empty());
    }
    EXPECT_FALSE(drv.hasWindow(kChange));
    EXPECT_EQ(stored().BWAACCOUNT.clip(), "ZZ999");
    // Yes resets the last instruction to 0; No, or a blank previous account, leaves it at 40.
    EXPECT_EQ(stored().LASTINSTRUCTIONID, c.last);
  }
}

TEST_F(FirmWindow, BlankDefaultsGiveTheStandardOnesAtRunTimeWhileTheRecordKeepsItsBlanks) {
  addFirm("Smith & Co", "AB123");
  {
    rt::TableUse use(OBJECTS_TPS);
    OBJECTS_TPS.clear();
    OBJECTSTPS.REF = "500";
    OBJECTSTPS.NAME = "*UNRESTRICTED*";
    OBJECTS_TPS.add();
  }
  int w = open(kChange);
  drv.press(w, CANCEL);  // writes the search address
  w = open(kChange);
  drv.press(w, OK);
  EXPECT_FALSE(drv.hasWindow(kChange));
  // DEFAULT_OBJECTS stays blank in BWA, while FIRMVALUES is filled from the OBJECTS_TPS row seeded
  // above.
  EXPECT_TRUE(stored().DEFAULT_OBJECTS.blank());
  EXPECT_EQ(FIRMVALUES.defaultObjects.clip(), "*UNRESTRICTED*");
  EXPECT_EQ(FIRMVALUES.defaultObjectsRef.clip(), "500");
}

TEST_F(FirmWindow, ASecondOpeningBringsTheOpenWindowForward) {
  addFirm("Smith & Co", "AB123");
  open(kChange);
  threads.push_back(rt::start([](const rt::ThreadParameters&) { UpdateFirm(); }));
  drv.settle();
  // The second UpdateFirm returns while the first window stays open, and that window was opened
  // only once.
  EXPECT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(drv.openedCount(kChange), 1u);
}

TEST_F(FirmWindow, CancellingAChangeAsksWhetherToSave) {
  addFirm("Smith & Co", "AB123");
  int w = open(kChange);
  // A typed change makes CANCEL ask a question; Yes saves the change and closes the window.
  drv.type(w, ADD1, "1 High Street");
  drv.press(w, CANCEL);
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Update Cancelled");
  drv.answer(pending[0].text, rt::BUTTON_YES);
  EXPECT_FALSE(drv.hasWindow(kChange));
  EXPECT_EQ(stored().ADD1.clip(), "1 High Street");
}

TEST_F(FirmWindow, TheDittoKeyRecallsAFieldAsThisWindowLastSavedIt) {
  addFirm("Smith & Co", "AB123");
  int w = open(kChange);
  drv.type(w, ADD1, "1 High Street");
  drv.press(w, OK);
  ASSERT_FALSE(drv.hasWindow(kChange));
  w = open(kChange);
  drv.type(w, ADD1, "typed over");
  // Ctrl with KEY_OEM_3 brings back the value this window saved last time, replacing the typed
  // text.
  drv.pressKey(w, ADD1, rt::ui::KEY_CTRL | rt::ui::KEY_OEM_3);
  EXPECT_EQ(drv.read(w, ADD1), "1 High Street");
}

}  // namespace firm_account_window
}  // namespace
