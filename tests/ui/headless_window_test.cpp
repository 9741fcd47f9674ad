// A list window and its form on two threads under the headless backend.
#include <gtest/gtest.h>

#include "company_windows.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {

using namespace fixture;
using rt::ui::TestDriver;

// Fixture for the list and form tests: it gives each test a known company table, opens the list on
// its own thread on request, and closes whatever the test left open.
class ListAndForm : public ::testing::Test {
 protected:
  // Replaces the shared table under its mutex, so each test starts from exactly two companies with
  // ids 1 and 2, and the next insert gets id 3.
  void SetUp() override {
    std::lock_guard<std::mutex> lock(table().mutex);
    table().rows = {{1, "Beta Ltd", "0002"}, {2, "Alpha Ltd", "0001"}};
    table().nextId = 3;
  }
  // Closing the list window is what lets the list thread finish, so it is done before the thread's
  // end is checked.
  void TearDown() override {
    if (drv.hasWindow("Company List")) drv.closeWindow(drv.window("Company List"));
    EXPECT_TRUE(threadEnds(listThread));
  }
  // settle() lets the new thread open its window before it is looked up by title.
  int openList() {
    listThread = rt::start(CompanyList);
    drv.settle();
    return drv.window("Company List");
  }
  TestDriver drv;
  int listThread = 0;
};

TEST_F(ListAndForm, InsertChangeDeleteRefreshTheList) {
  int list = openList();
  ASSERT_EQ(drv.rows(list, LIST).size(), 2u);
  // Beta is stored first, yet row 1 shows Alpha, so the list does not simply follow storage order.
  EXPECT_EQ(drv.cell(list, LIST, 1, 1), "Alpha Ltd");
  EXPECT_EQ(drv.read(list, COUNT), "2");
  // On opening, the first row is highlighted.
  EXPECT_EQ(drv.selectedRow(list, LIST), 1);

  // Insert on the form's own thread; the list hears of it and reloads.
  drv.press(list, INSERT);
  int form = drv.window("Insert a Company");
  // The form must run on a thread separate from the list's.
  EXPECT_NE(drv.state(form).thread, drv.state(list).thread);
  EXPECT_TRUE(drv.state(form).controls.at(NAME).focused);
  EXPECT_EQ(drv.read(form, TYPE), "LTD");
  drv.type(form, NAME, "Gamma Ltd");
  drv.type(form, REGNO, "0003");
  drv.press(form, OK);
  EXPECT_FALSE(drv.hasWindow("Insert a Company"));
  ASSERT_EQ(drv.rows(list, LIST).size(), 3u);
  EXPECT_EQ(drv.cell(list, LIST, 3, 1), "Gamma Ltd");
  EXPECT_EQ(drv.cell(list, LIST, 3, 2), "0003");
  EXPECT_EQ(drv.read(list, COUNT), "3");

  // Change the highlighted row through a double click; the same company stays highlighted.
  drv.openRow(list, LIST, 2);
  form = drv.window("Change a Company");
  EXPECT_EQ(drv.read(form, NAME), "Beta Ltd");
  drv.type(form, NAME, "Zeta Ltd");
  drv.press(form, OK);
  // Renamed to Zeta, the company moves from row 2 to row 3, and the highlight follows it.
  EXPECT_EQ(drv.cell(list, LIST, 3, 1), "Zeta Ltd");
  // rows() and cells are zero-based, so [2].cells[0] is row 3, column 1.
  EXPECT_EQ(drv.rows(list, LIST)[2].cells[0].fg, rt::ui::rgb(255, 0, 0));
  EXPECT_EQ(drv.selectedRow(list, LIST), 3);

  // Delete asks first; No keeps the company, Yes removes it.
  drv.chooseRow(list, LIST, 1);
  drv.press(list, DELETE);
  // Delete only asks; nothing is removed until the question is answered.
  ASSERT_EQ(drv.pendingMessages().size(), 1u);
  drv.answer("Are you sure you want to delete Alpha Ltd?", rt::BUTTON_NO);
  EXPECT_EQ(drv.rows(list, LIST).size(), 3u);
  drv.press(list, DELETE);
  drv.answer("Are you sure you want to delete Alpha Ltd?", rt::BUTTON_YES);
  ASSERT_EQ(drv.rows(list, LIST).size(), 2u);
  EXPECT_EQ(drv.cell(list, LIST, 1, 1), "Gamma Ltd");
  // Both confirmations are recorded, and index 1 is the second one, answered Yes.
  auto shown = drv.shownMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "Confirm Delete");
  EXPECT_EQ(shown[1].buttons, unsigned(rt::BUTTON_YES | rt::BUTTON_NO));
}

TEST_F(ListAndForm, FormRefusesBlankNameAndCancelChangesNothing) {
  int list = openList();
  drv.press(list, INSERT);
  int form = drv.window("Insert a Company");
  // OK with a blank name raises a message and leaves the form open.
  drv.press(form, OK);
  drv.answer("A company name is required.", rt::BUTTON_OK);
  EXPECT_TRUE(drv.hasWindow("Insert a Company"));
  drv.type(form, NAME, "Never Saved Ltd");
  drv.press(form, CANCEL);
  EXPECT_FALSE(drv.hasWindow("Insert a Company"));
  EXPECT_EQ(drv.rows(list, LIST).size(), 2u);
  // The user closing the form with its close box ends it the same way.
  drv.press(list, INSERT);
  drv.closeWindow(drv.window("Insert a Company"));
  EXPECT_FALSE(drv.hasWindow("Insert a Company"));
  // The close box ends the form without asking about the name, so no message is pending to answer.
  EXPECT_THROW(drv.answer("A company name is required.", rt::BUTTON_OK), std::runtime_error);
}

TEST_F(ListAndForm, HeadingClickReordersAndMarksTheHeading) {
  int list = openList();
  // The first click adds a marker to the heading and shows Beta first. A second click on the same
  // heading swaps the marker and restores Alpha first.
  drv.clickHeading(list, LIST, 1);
  EXPECT_EQ(drv.heading(list, LIST, 1), "\xC2\xABName");
  EXPECT_EQ(drv.cell(list, LIST, 1, 1), "Beta Ltd");
  drv.clickHeading(list, LIST, 2);  // not a sort column: nothing changes
  EXPECT_EQ(drv.cell(list, LIST, 1, 1), "Beta Ltd");
  drv.clickHeading(list, LIST, 1);
  EXPECT_EQ(drv.heading(list, LIST, 1), "\xC2\xBBName");
  EXPECT_EQ(drv.cell(list, LIST, 1, 1), "Alpha Ltd");
}

TEST_F(ListAndForm, EmptyListDisablesRowButtonsAndDriverRefusesThem) {
  {
    std::lock_guard<std::mutex> lock(table().mutex);
    table().rows.clear();
  }
  int list = openList();
  EXPECT_FALSE(drv.enabled(list, CHANGE));
  EXPECT_FALSE(drv.enabled(list, DELETE));
  // 0 means no row is highlighted.
  EXPECT_EQ(drv.selectedRow(list, LIST), 0);
  // The driver refuses a disabled button, so no confirmation is raised.
  EXPECT_THROW(drv.press(list, DELETE), std::runtime_error);
  EXPECT_TRUE(drv.pendingMessages().empty());
}

}  // namespace
