// The list of instructions: its orders, hidden rows, the locator, the forms
// it calls by name and the copy.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/company_list_controls.h"
#include "formations/company_list_rules.h"
#include "formations/company_list_window.h"
#include "formations/ecorp_globals.h"
#include "formations_fixture.h"
#include "main/integrity/ecorp_relations.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/kit_view.h"
#include "runtime/ui/test_driver.h"

namespace {
// The window's ids are used unqualified inside this namespace only, so that they
// reach no other file compiled in the same batch.
namespace company_list_window {

using rt::ui::TestDriver;
using namespace tq::ecorp::list;
using Strings = std::vector<std::string>;

constexpr const char* kList = "List of Previous e-Corpation Instructions";

// What the instruction form stand-in was asked.
std::atomic<int> formRequests{0};

// A small instruction form: inserts "New Co", deletes through the integrity
// routine, and answers completed.
void instructionForm() {
  // Each request is appended as one decimal digit, so an insert (1) then a delete (3) reads back
  // as 1*10+3 = 13; this holds only while requests are single digits.
  formRequests = formRequests * 10 + tq::GLOBALREQUEST;
  rt::TableUse use(ECORPATION);
  if (tq::GLOBALREQUEST == 1) {
    EFO.COMPANYNAME = "New Co";
    EFO.POSTOCT09 = 1;
    ECORPATION.add();
  } else if (tq::GLOBALREQUEST == 3) {
    tq::RIDelete_Ecorpation();
  }
  // Answers 1 for every request number, including ones that neither add nor delete.
  tq::GLOBALRESPONSE = 1;
}

class ListWindow : public FormationsTest {
 protected:
  void SetUp() override {
    FormationsTest::SetUp();
    // The firm name and account set here reappear in the test-email subject that the task-panel
    // test looks for.
    addFirm("Smith & Co", "AB123");
    // The counter lives at namespace level and so is shared by every test here, hence the reset.
    formRequests = 0;
    // Registered under the name the window calls, so the window's insert and delete reach
    // instructionForm instead of any other form.
    tq::registerProcedure("updatecompany", [](const rt::ThreadParameters&) { instructionForm(); });
  }
  void TearDown() override {
    // The window is closed first so that its thread can return; otherwise the wait below would
    // block on an open window.
    if (drv.hasWindow(kList)) drv.closeWindow(drv.window(kList));
    // thread stays 0 when a test never called open(), and then there is nothing to wait for.
    if (thread) rt::waitThread(thread);
    FormationsTest::TearDown();
  }
  int open() {
    // The window runs on its own thread because it blocks until closed; settle() lets it reach an
    // idle point before its handle is looked up by title.
    thread = rt::start([](const rt::ThreadParameters&) { tq::ecorp::CompanyList(); });
    drv.settle();
    // The handle is stored in w as well as returned, because the other helpers read w.
    return w = drv.window(kList);
  }
  Strings names() {
    Strings out;
    // rows() gives zero-based cells, so cells[3] is the column that drv.cell and drv.heading
    // number 4, the proposed name.
    for (const auto& r : drv.rows(w, FORMATIONS)) out.push_back(r.cells[3].text);
    return out;
  }
  void typeKey(char c) {
    rt::Event e;
    e.code = rt::EVENT_ALERTKEY;
    e.control = FORMATIONS;
    // Sends the key as a typed character would arrive, with both the key code and the character
    // text set.
    e.param = rt::ui::keyOfCharacter(char32_t(c));
    e.text = std::string(1, c);
    drv.postEvent(w, e);
    // Settling after each key lets the locator move the selection before the next key or check.
    drv.settle();
  }
  std::string highlightedName() {
    int row = drv.selectedRow(w, FORMATIONS);
    // A row of 0 or less means nothing is selected, and then an empty string is returned.
    return row > 0 ? drv.cell(w, FORMATIONS, row, 4) : std::string();
  }
  TestDriver drv;
  // Both stay 0 until open() sets them.
  int thread = 0, w = 0;
};

TEST_F(ListWindow, InstructedListsTheLatestFirstAndTheUnsubmittedLast) {
  // The fourth argument orders the rows under the Instructed heading; Charlie's 0 sorts below
  // every real value.
  addInstruction("Alpha", {}, 0, 100);
  addInstruction("Bravo", {}, 0, 200);
  addInstruction("Charlie", {}, 0, 0);
  addInstruction("Delta", {}, 0, 200);
  addInstruction("Land search (E-S Ref. AB123/9)", {}, 0, 300, 1);  // a search order: not listed
  open();
  EXPECT_EQ(names(), (Strings{"Alpha ", "Bravo ", "Charlie ", "Delta "}));
  // The marker before this heading shows that the list starts ordered by proposed name.
  EXPECT_EQ(drv.heading(w, FORMATIONS, 4), "\u00bbProposed Name");
  drv.clickHeading(w, FORMATIONS, 5);
  // Bravo and Delta share 200; Delta comes first here and last after the reversal, so tied rows
  // are reversed too instead of falling back to the name.
  EXPECT_EQ(names(), (Strings{"Delta ", "Bravo ", "Alpha ", "Charlie "}));
  // The marker moves to column 5 in its other form, and column 4 loses it.
  EXPECT_EQ(drv.heading(w, FORMATIONS, 5), "\u00abInstructed");
  EXPECT_EQ(drv.heading(w, FORMATIONS, 4), "Proposed Name");
  EXPECT_EQ(drv.cell(w, FORMATIONS, 1, 5), "16/07/1801");  // day 200
  drv.clickHeading(w, FORMATIONS, 5);  // the same heading again reverses
  EXPECT_EQ(names(), (Strings{"Charlie ", "Alpha ", "Bravo ", "Delta "}));
  drv.clickHeading(w, FORMATIONS, 1);  // an icon column orders nothing
  EXPECT_EQ(names(), (Strings{"Charlie ", "Alpha ", "Bravo ", "Delta "}));
  // The count is four, so the search order added above is left out of the count as well as the
  // rows.
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "4");
}

TEST_F(ListWindow, HiddenInstructionsShowOnlyWhenTickedAndInRed) {
  addInstruction("Alpha");
  // Only the row added with a third argument of 1 stays out of the list until INCLHIDDEN is
  // ticked.
  addInstruction("Hidden Co", {}, 1);
  open();
  EXPECT_EQ(names(), (Strings{"Alpha "}));
  drv.check(w, INCLHIDDEN, true);
  EXPECT_EQ(names(), (Strings{"Alpha ", "Hidden Co "}));
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "2");
  auto rows = drv.rows(w, FORMATIONS);
  // Only the hidden row's name cell gets a foreground colour; the shown row's stays COLOUR_NONE.
  EXPECT_EQ(rows[1].cells[3].fg, 255);
  EXPECT_EQ(rows[0].cells[3].fg, rt::ui::COLOUR_NONE);
  EXPECT_EQ(rows[1].cells[0].bg, 16644084);  // every second row banded
  // The hidden row shows ICON_REDCR, the icon that statusIcon gives for (0, 0).
  EXPECT_EQ(rows[1].cells[1].icon, ICON_REDCR);
  drv.check(w, INCLHIDDEN, false);
  EXPECT_EQ(names(), (Strings{"Alpha "}));
}

TEST_F(ListWindow, TypingLocatesAndTheSearchTextStopsAtThirtyCharacters) {
  // Two names share the same thirty-character prefix and differ only in the 31st character, so the
  // Z name is found only if a 31st character is kept.
  const std::string thirty(30, 'M');
  for (const std::string& n : {std::string("Alpha"), std::string("Bravo"), std::string("Brown"), thirty + "A",
                               thirty + "Z", std::string("Zulu")})
    addInstruction(n);
  open();
  typeKey('B');
  // B alone stops at the first name starting with it, Bravo, ahead of Brown.
  EXPECT_EQ(highlightedName(), "Bravo ");
  typeKey('r');
  typeKey('o');
  // Bro no longer matches Bravo, so the selection moves on to Brown.
  EXPECT_EQ(highlightedName(), "Brown ");
  rt::Event back;
  back.code = rt::EVENT_ALERTKEY;
  back.control = FORMATIONS;
  back.param = rt::ui::KEY_BACKSPACE;
  // Three backspaces empty the three-character search text before the long run is typed.
  for (int i = 0; i < 3; ++i) {
    drv.postEvent(w, back);
    drv.settle();
  }
  for (int i = 0; i < 30; ++i) typeKey('M');
  typeKey('Z');  // a 31st character is dropped
  // With the 31st character dropped, the search is thirty Ms, which first matches the A name.
  EXPECT_EQ(highlightedName(), thirty + "A ");
}

TEST_F(ListWindow, AnEmptyListOffersOnlyNewAndTheFormsAreCalledByName) {
  open();
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "0");
  EXPECT_FALSE(drv.enabled(w, EDIT_DETAILS));
  EXPECT_FALSE(drv.enabled(w, DELETE_FORMATION));
  EXPECT_FALSE(drv.visible(w, TAB_SEARCHES));
  // Insert on the list calls the registered form with request 1.
  drv.pressKey(w, FORMATIONS, rt::ui::KEY_INSERT);
  drv.settle();
  EXPECT_EQ(formRequests.load(), 1);
  EXPECT_EQ(names(), (Strings{"New Co "}));
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "1");
  EXPECT_TRUE(drv.enabled(w, EDIT_DETAILS));
  drv.press(w, DELETE_FORMATION);
  // The digits show that the form was called twice, insert then delete, with the delete button
  // passing request 3.
  EXPECT_EQ(formRequests.load(), 13);
  EXPECT_TRUE(names().empty());
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "0");
}

TEST_F(ListWindow, ACopyShowsInTheListAtOnce) {
  // The instruction is given one officer, with identifier 1.
  addInstruction("Acme", {1});
  open();
  drv.chooseRow(w, FORMATIONS, 1);
  drv.press(w, COPY_ENTRY);
  // The copy first asks a yes/no question, which is answered yes; the confirmation that follows is
  // then dismissed with OK.
  for (const auto& m : drv.pendingMessages()) drv.answer(m.text, rt::BUTTON_YES);
  drv.settle();
  for (const auto& m : drv.pendingMessages()) drv.answer(m.text, rt::BUTTON_OK);
  drv.settle();
  // The copy's row appears without reopening the window.
  EXPECT_EQ(names(), (Strings{"Acme ", "Acme (copy) "}));
  EXPECT_EQ(drv.read(w, FORMATIONS_COUNT), "2");
}

TEST_F(ListWindow, TheReferenceNeedsANumberAndTheStatusIconFollowsHoldAndSubmission) {
  // A trailing space in the account is dropped, and a number of 0 gives no reference at all.
  EXPECT_EQ(formationReference("AB123 ", 5), "AB123/5");
  EXPECT_EQ(formationReference("AB123", 0), "");
  EXPECT_EQ(statusIcon(1, 0), ICON_REDEXCL);
  EXPECT_EQ(statusIcon(1, 9), ICON_GREXCL);
  EXPECT_EQ(statusIcon(0, 9), ICON_GRTICK);
  EXPECT_EQ(statusIcon(0, 0), ICON_REDCR);
  // Blank padding in both parts is trimmed, and a single space joins them.
  EXPECT_EQ(proposedName("Acme  ", "Limited "), "Acme Limited");
}

// The header and task of the panel with these titles.
std::pair<long, long> item(const rt::ui::TaskPanelView& view, const std::string& header, const std::string& task) {
  // The first header and task matching both titles win; {0, 0} is returned when there is no match.
  for (const auto& h : view.headers)
    if (h.title == header)
      for (const auto& t : h.tasks)
        if (t.title == task) return {h.id, t.id};
  return {0, 0};
}

TEST_F(ListWindow, TheTaskPanelOpensTheAccountAndSendsTheTestEmail) {
  open();
  // A null result means the control holds some other kind of view, and the assert stops the test.
  auto view = std::dynamic_pointer_cast<const rt::ui::TaskPanelView>(drv.kit(w, TASKPANEL));
  ASSERT_TRUE(view);
  ASSERT_EQ(view->headers.size(), 3u);
  EXPECT_FALSE(view->headers[0].visible);  // the header of the tabs is never shown
  EXPECT_EQ(view->headers[1].title, "Utilities");
  EXPECT_EQ(view->headers[2].tasks.size(), 5u);
  EXPECT_TRUE(view->headers[2].tasks[0].disabled);
  auto mail = item(*view, "Utilities", "Test email");
  // The test-email task sends mail whose subject carries the firm name and account set in SetUp.
  drv.clickItem(w, TASKPANEL, mail.first, mail.second);
  drv.settle();
  EXPECT_NE(mailoutLog().find("TEST Email from Smith & Co (A/c No. AB123)"), std::string::npos);
  auto account = item(*view, "Utilities", "Your A/c Details");
  drv.clickItem(w, TASKPANEL, account.first, account.second);
  drv.settle();
  // Finding the firm-details window by title shows that the account task opened it; closing it
  // keeps TearDown's wait from blocking.
  int firm = drv.window("Edit Details of your Firm");
  drv.closeWindow(firm);
  drv.settle();
}

}  // namespace company_list_window
}  // namespace
