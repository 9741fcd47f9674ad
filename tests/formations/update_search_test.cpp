// The company-search order form, driven directly: the five steps, the
// completeness rule, favourites, an earlier order shown again, deletion.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company_search/es_favourites.h"
#include "dictionary/tables/company_search/srch_category.h"
#include "dictionary/tables/company_search/srch_options.h"
#include "dictionary/tables/company_search/srch_required.h"
#include "dictionary/tables/company_search/srch_type.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/ecorp_globals.h"
#include "formations/update_search_controls.h"
#include "formations/update_search_rules.h"
#include "formations/update_search_state.h"
#include "formations/update_search_window.h"
#include "formations_fixture.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {
// The window's ids are used unqualified inside this namespace only, so that they
// reach no other file compiled in the same batch.
namespace update_search_window {

using rt::ui::TestDriver;
using namespace tq::ecorp;
using namespace tq::ecorp::search;

// Drives the company-search order window end to end through a test driver: each test seeds a
// one-type catalogue, opens the window on its own thread with a request number, then presses,
// types and reads controls as a user would. The thread runs UpdateSearch and copies the global
// response into searchResponse, so tests read the outcome only after waitThread. Request 1 starts
// a new order on a cleared record, and any other request first loads the first stored order.
// TearDown answers leftover messages and closes leftover windows so that every started thread can
// end.
constexpr const char* kNew = "New Search by Brackwater";
// Written by the window thread after UpdateSearch returns. It is atomic because the test thread
// reads it, and it is only meaningful after waitThread.
std::atomic<int> searchResponse{0};

class OrderForm : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    // The firm's last reference here is 40. The submitted order in the first test is expected as
    // AB123/41, one past it.
    addFirm("Smith & Co", "AB123", 40);
    // UpdateSearch reads the firm's name and account from these globals rather than from the
    // table.
    FIRMVALUES.name = "Smith & Co";
    FIRMVALUES.account = "AB123";
    addCatalogue();
  }
  void TearDown() override {
    // Leftover messages are cancelled before windows are closed, so that a thread blocked on a
    // message can go on and close. Every thread in threads must then have ended.
    for (const auto& m : drv.pendingMessages()) drv.answer(m.text, rt::BUTTON_CANCEL);
    for (const char* t : {kNew, "View Details of Previous Instruction"})
      if (drv.hasWindow(t)) drv.closeWindow(drv.window(t));
    for (int t : threads) EXPECT_TRUE(threadEnds(t));
    FormationsTest::TearDown();
  }
  // Seeds a chain of IDs: type 1, category 10 under it, option 100 under that, and three required
  // fields under option 100. The option's net price of 10 is what the favourites grid shows as
  // "10.00". Its example value "0" is what exampleAddress receives.
  static void addCatalogue() {
    rt::TableUse t(SRCH_TYPE), c(SRCH_CATEGORY), o(SRCH_OPTIONS), r(SRCH_REQUIRED);
    SRCH_TYPE.clear();
    SRCTYP.ID = 1;
    SRCTYP.TITLE = "Property";
    SRCH_TYPE.add();
    SRCH_CATEGORY.clear();
    SRCCAT.ID = 10;
    SRCCAT.TYPEID = 1;
    SRCCAT.TITLE = "Land";
    SRCH_CATEGORY.add();
    SRCH_OPTIONS.clear();
    SRCOPT.ID = 100;
    SRCOPT.CATEGORYID = 10;
    SRCOPT.TITLE = "Full search";
    SRCOPT.PRICENET = rt::Decimal(10);
    SRCOPT.VIEWEXAMPLE = "0";
    SRCH_OPTIONS.add();
    // ++id is a pre-increment, so the three required rows get IDs 501, 502 and 503. Each one must
    // be completed, and each has a different input kind (0, 1, 2).
    int id = 500;
    for (auto [order, title, type] : {std::tuple{"1", "Title number", 0}, {"2", "As at", 1}, {"3", "Plan", 2}}) {
      SRCH_REQUIRED.clear();
      SRCREQ.ID = ++id;
      SRCREQ.OPTIONSID = 100;
      SRCREQ.DISPLAYORDER = order;
      SRCREQ.TITLE = title;
      SRCREQ.MUSTCOMPLETE = 1;
      SRCREQ.TYPEINPUT = int16_t(type);
      SRCH_REQUIRED.add();
    }
  }
  // Starts UpdateSearch on a new thread, waits for the UI to settle and returns the window with
  // the given title. Pass nullptr for requests that open no window, such as a delete, which then
  // returns 0.
  int open(int request, const char* title) {
    threads.push_back(rt::start(
        [](const rt::ThreadParameters& p) {
          rt::TableUse use(ALIAS_ECORPATION);
          tq::GLOBALREQUEST = std::stoi(p.p1);
          // Request 1 leaves the record buffer cleared for a new order. Other requests position on
          // the first record by ID, which is the only stored order in these tests.
          if (tq::GLOBALREQUEST == 1) {
            ALIAS_ECORPATION.clear();
          } else {
            ALIAS_ECORPATION.clear();
            ALIAS_ECORPATION.set(ECORPATION_RECORD::IDKEY);
            ALIAS_ECORPATION.next();
          }
          UpdateSearch();
          searchResponse = tq::GLOBALRESPONSE;
        },
        std::to_string(request)));
    // settle waits until the thread has put up its window or message, so the caller can find it.
    drv.settle();
    return title ? drv.window(title) : 0;
  }
  TestDriver drv;
  std::vector<int> threads;
};

// Walks steps 1 to 3 with the catalogue's only choices. It checks the requirement slots, then
// fills them, the description, the reply address and the reference, and submits. A first order for
// account AB123 with last number 40 becomes reference 41.
TEST_F(OrderForm, TheStepsLeadToACompleteOrderThatIsSubmitted) {
  int w = open(1, kNew);
  drv.press(w, NEXT1);
  drv.press(w, NEXT2);
  drv.press(w, NEXT3);
  EXPECT_EQ(drv.state(w).controls.at(SHEET).selectedTab, TAB_REQUIREMENTS);
  // The slot's first argument is the required field's row in display order. "Title number" (input
  // kind 0) and "As at" (kind 1) both take text in control 3, and "Plan" (kind 2) gets the tick
  // box in control 2.
  EXPECT_TRUE(drv.visible(w, slotControl(0, 3)));   // text entry
  EXPECT_FALSE(drv.visible(w, slotControl(0, 2)));
  EXPECT_TRUE(drv.visible(w, slotControl(2, 2)));   // tick box
  EXPECT_FALSE(drv.visible(w, slotControl(3, 3)));  // a slot not in use
  // Row 1 is marked with "*" because its required row has MUSTCOMPLETE set.
  EXPECT_EQ(drv.read(w, slotControl(1, 1)), "*");
  EXPECT_FALSE(drv.enabled(w, SUBMIT));
  EXPECT_EQ(drv.read(w, COMPFLDS), kIncomplete);

  drv.type(w, slotControl(0, 3), "NGL123");
  drv.type(w, slotControl(1, 3), "05/03/2010");
  drv.check(w, slotControl(2, 2), true);
  drv.press(w, PREVIOUS4);  // back to step 3 and on again: every answer goes
  drv.press(w, NEXT3);
  // The cleared slot proves that stepping back discards the answers, so they are entered again
  // below.
  EXPECT_EQ(drv.read(w, slotControl(0, 3)), "");
  drv.type(w, slotControl(0, 3), "NGL123");
  drv.type(w, slotControl(1, 3), "05/03/2010");
  drv.check(w, slotControl(2, 2), true);
  drv.press(w, NEXT4);
  drv.type(w, DESCRIPTION, "Land search");
  EXPECT_FALSE(drv.enabled(w, SUBMIT));  // no reply address yet
  drv.type(w, REPLY, "office@smith.example");
  drv.type(w, OURREF, "Smith");
  EXPECT_TRUE(drv.enabled(w, SUBMIT));
  // A ticked box appears in the summary as "Ticked", and each answer follows its title with a CRLF
  // line ending.
  EXPECT_NE(drv.read(w, SUMMARY).find("As at:    05/03/2010\r\nPlan:    Ticked\r\n"), std::string::npos)
      << drv.read(w, SUMMARY);
  drv.press(w, SUBMIT);
  EXPECT_FALSE(drv.hasWindow(kNew));
  ASSERT_TRUE(rt::waitThread(threads.back()));
  // The window has closed, so the thread ends and the response it left (2 here) can be read.
  EXPECT_EQ(searchResponse.load(), 2);
  // The stored order's name is the description followed by the agent reference built from the
  // account and the new number.
  EXPECT_EQ(instructionNames(), std::vector<std::string>{"Land search (E-S Ref. AB123/41)"});
  EXPECT_NE(mailoutLog().find("(EF Ref. AB123/41, Our ref. Smith)"), std::string::npos);
}

// A favourite stored for option 100 lets step 1 go straight to the requirements. Stepping back
// from there returns to the type tab rather than to steps 2 or 3.
TEST_F(OrderForm, OrderingFromAFavouriteSkipsStepsTwoAndThree) {
  {
    rt::TableUse use(ES_FAVOURITES);
    ES_FAVOURITES.clear();
    ESF.CATEGORY = "Favourites";
    ESF.DESCRIPTION = "Land -> Full search";
    ESF.OPTIONID = 100;
    ES_FAVOURITES.add();
  }
  int w = open(1, kNew);
  // Row 1, column 2 of the favourites grid shows the option's net price of 10 to two places.
  EXPECT_EQ(drv.cell(w, FAVOURITES, 1, 2), "10.00");
  drv.chooseTab(w, INNER_SHEET, TAB_FAVOURITES);
  EXPECT_FALSE(drv.enabled(w, TAB_CATEGORY));
  EXPECT_FALSE(drv.enabled(w, TAB_OPTION));
  drv.press(w, NEXT1);
  EXPECT_EQ(drv.state(w).controls.at(SHEET).selectedTab, TAB_REQUIREMENTS);
  EXPECT_EQ(drv.read(w, FAV_OPTION4), "Full search");
  // The add-to-favourite button is hidden on step 4 when the order came from a favourite.
  EXPECT_FALSE(drv.visible(w, ADD_FAVOURITE4));
  drv.press(w, PREVIOUS4);
  EXPECT_EQ(drv.state(w).controls.at(SHEET).selectedTab, TAB_TYPE);
}

// Opening with request 2 loads the stored order read-only. The summary is the stored search
// description, the reply address comes from the current ini setting, and the sheet cannot leave
// the submit tab.
TEST_F(OrderForm, AnEarlierOrderIsShownAsStoredAndOnlyRead) {
  rt::putIni("Email", "Reply to", "now@smith.example", kEcorpIni);
  addInstruction("Old search (E-S Ref. AB123/7)", {}, 0, 9, 1);
  {
    rt::TableUse use(ECORPATION);
    ECORPATION.clear();
    EFO.COMPANYNAME = "Old search (E-S Ref. AB123/7)";
    ASSERT_EQ(ECORPATION.get(ECORPATION_RECORD::NAMEKEY), 0);
    EFO.SEARCHDESCRIPTION = "E-S Ref. AB123/7";
    ASSERT_EQ(ECORPATION.put(), 0);
  }
  int w = open(2, "View Details of Previous Instruction");
  EXPECT_EQ(drv.read(w, SUMMARY), "E-S Ref. AB123/7");
  EXPECT_EQ(drv.read(w, DESCRIPTION), "");
  EXPECT_EQ(drv.read(w, REPLY), "now@smith.example");
  EXPECT_FALSE(drv.enabled(w, SUBMIT));
  EXPECT_FALSE(drv.enabled(w, TAB_TYPE));
  drv.chooseTab(w, SHEET, TAB_OPTION);
  // Choosing another tab is refused, and the sheet stays on the submit tab.
  EXPECT_EQ(drv.state(w).controls.at(SHEET).selectedTab, TAB_SUBMIT);
  drv.press(w, EXIT);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(searchResponse.load(), 2);
}

// Request 3 asks for confirmation and shows no window. Cancelling leaves response 2 and the order
// in place, while OK deletes it and leaves response 1.
TEST_F(OrderForm, ADeleteThatIsCancelledKeepsTheOrder) {
  addInstruction("Old search (E-S Ref. AB123/7)", {}, 0, 9, 1);
  open(3, nullptr);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_CANCEL);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(searchResponse.load(), 2);
  EXPECT_EQ(instructionNames().size(), 1u);
  open(3, nullptr);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(searchResponse.load(), 1);
  EXPECT_TRUE(instructionNames().empty());
}

TEST_F(OrderForm, AnOptionWithoutAnExampleOpensTheAgentsPageAndOffersAFavourite) {
  // The recorder captures shell-open requests instead of launching anything, so the example page's
  // address can be checked.
  rt::shell::Recorder shell;
  int w = open(1, kNew);
  drv.press(w, NEXT1);
  drv.press(w, NEXT2);
  drv.press(w, VIEW_EXAMPLE);
  ASSERT_EQ(shell.requests().size(), 1u);
  EXPECT_EQ(shell.requests()[0].target, exampleAddress("0"));
  drv.press(w, ADD_FAVOURITE3);
  int add = drv.window("Add Search to Favourites");
  // Control 2 of the add-to-favourites dialog is prefilled as "category -> option" from the
  // catalogue titles.
  EXPECT_EQ(drv.read(add, 2), "Land -> Full search");
  drv.closeWindow(add);
  drv.press(w, EXIT);
  EXPECT_FALSE(drv.hasWindow(kNew));
}

// The cases fit this rule: take the first row after the current one whose locator, ignoring case,
// is not before the typed text. If there is no such row, or nothing is typed, the current row
// stays. For example, from row 2, "B" reaches "C1" at row 3, and from row 3, "z" stays at 3.
TEST(OrderFormLists, ATypedCharacterStepsToTheNextRowStartingWithIt) {
  const std::vector<std::string> locators{"a1", "B1", "b2", "C1"};
  struct Case {
    int current;
    const char* typed;
    int expected;
  } cases[] = {{0, "b", 1}, {1, "b", 2}, {2, "B", 3}, {2, "c", 3}, {3, "z", 3}, {-1, "a", 0}, {0, "", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(tq::ecorp::search::stepLocate(locators, c.current, c.typed), c.expected)
        << c.current << " " << c.typed;
}

TEST_F(OrderForm, TypingInTheTypesListMovesItsHighlight) {
  {
    rt::TableUse t(SRCH_TYPE);
    for (auto [id, order, title] : {std::tuple{2, "B1", "Company"}, {3, "B2", "Charges"}}) {
      SRCH_TYPE.clear();
      SRCTYP.ID = id;
      SRCTYP.DISPLAYORDER = order;
      SRCTYP.TITLE = title;
      SRCH_TYPE.add();
    }
  }
  int w = open(1, kNew);
  ASSERT_EQ(drv.rows(w, TYPES).size(), 3u);  // "Property" has no display order and comes first
  for (int expected : {2, 3}) {
    // Sends a key event as the list would get it for a typed "b", with both the key code and its
    // text.
    rt::Event e;
    e.code = rt::EVENT_ALERTKEY;
    e.control = TYPES;
    e.param = rt::ui::keyOfCharacter(U'b');
    e.text = "b";
    drv.postEvent(w, e);
    drv.settle();
    // Selected rows count from 1 here. The first "b" lands on "Company" (row 2) and the second on
    // "Charges" (row 3), which step 2 then shows as the chosen type.
    EXPECT_EQ(drv.selectedRow(w, TYPES), expected);
  }
  drv.press(w, NEXT1);
  EXPECT_EQ(drv.read(w, TYPE_TITLE2), "Charges");
}

}  // namespace update_search_window
}  // namespace
