// Working days and the calendar window.
#include <gtest/gtest.h>

#include "functions/dialogs/ASKFORDATE.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "functions/dialogs/WORKINGDAYS.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "services_fixture.h"

namespace {

using namespace tq;
int32_t d(int day, int month, int year) { return rt::makeDate(day, month, year); }

TEST(WorkingDays, CountsMondayToFridayOverWeekendsMonthAndYearEnds) {
  struct { int32_t from, to; std::optional<int32_t> max; int32_t expected; } cases[] = {
      {d(8, 1, 2010), d(11, 1, 2010), {}, 2},    // Friday to Monday
      {d(9, 1, 2010), d(10, 1, 2010), {}, 0},    // Saturday to Sunday
      {d(11, 1, 2010), d(8, 1, 2010), {}, 2},    // reversed
      {d(6, 1, 2010), d(6, 1, 2010), {}, 1},     // one Wednesday
      {d(25, 2, 2008), d(3, 3, 2008), {}, 6},    // across 29 February of a leap year
      {d(25, 2, 2009), d(3, 3, 2009), {}, 5},    // and of a common year
      {d(28, 12, 2009), d(8, 1, 2010), {}, 10},  // across the year end
      {d(6, 1, 2010), d(8, 1, 2010), 2, 0},      // three working days, at most two
      {d(7, 1, 2010), d(8, 1, 2010), 2, 1},      // two
      {d(9, 1, 2010), d(10, 1, 2010), 0, 1},     // none at all
  };
  for (auto& c : cases)
    EXPECT_EQ(WORKINGDAYS(c.from, c.to, c.max), c.expected) << rt::dayOf(c.from) << "/" << rt::monthOf(c.from);
}

class Calendar : public ServicesTest {
 protected:
  // Opens the calendar on `date` on a thread of its own.
  int open(int32_t date) {
    value = date;
    thread = rt::start([this](const rt::ThreadParameters&) { CALPOP(value); });
    drv.settle();
    return drv.window("Select a Date");
  }
  int32_t finish(int w, bool select) {
    if (select) drv.press(w, CALPOP_SELECT);
    else drv.closeWindow(w);
    EXPECT_TRUE(rt::waitThread(thread));
    return value;
  }
  rt::ui::TestDriver drv;
  int32_t value = 0;
  int thread = 0;
};

TEST_F(Calendar, MovesOverMonthEndsLeapYearsAndYearEnds) {
  enum Move { Right, Left, Up, Down, PageDown, PageUp, YearBack, YearOn };
  struct { int32_t start; std::vector<Move> moves; int32_t expected; } cases[] = {
      {d(31, 1, 2010), {Right}, d(1, 2, 2010)},
      {d(1, 3, 2008), {Left}, d(29, 2, 2008)},
      {d(1, 3, 2009), {Left}, d(28, 2, 2009)},
      {d(31, 12, 2009), {Right}, d(1, 1, 2010)},
      {d(3, 1, 2010), {Up}, d(27, 12, 2009)},
      {d(28, 12, 2009), {Down}, d(4, 1, 2010)},
      {d(31, 1, 2008), {PageDown}, d(29, 2, 2008)},
      {d(31, 1, 2010), {PageDown}, d(28, 2, 2010)},
      {d(15, 12, 2010), {PageDown}, d(15, 1, 2010)},  // wraps, the year stays
      {d(15, 1, 2010), {PageUp}, d(15, 12, 2010)},
      {d(29, 2, 2008), {YearOn}, d(28, 2, 2009)},
      {d(10, 6, 1801), {YearBack}, d(10, 6, 1801)},  // never below 1801
  };
  for (auto& c : cases) {
    int w = open(c.start);
    for (Move m : c.moves) {
      switch (m) {
        case Right: drv.press(w, CALPOP_RIGHT); break;
        case Left: drv.press(w, CALPOP_LEFT); break;
        case Up: drv.press(w, CALPOP_UP); break;
        case Down: drv.press(w, CALPOP_DOWN); break;
        case PageDown: drv.scroll(w, CALPOP_GRID, rt::EVENT_PAGEDOWN); break;
        case PageUp: drv.scroll(w, CALPOP_GRID, rt::EVENT_PAGEUP); break;
        case YearBack: drv.scroll(w, CALPOP_GRID, rt::EVENT_SCROLLTOP); break;
        case YearOn: drv.scroll(w, CALPOP_GRID, rt::EVENT_SCROLLBOTTOM); break;
      }
    }
    EXPECT_EQ(finish(w, true), c.expected) << rt::dayOf(c.start) << "/" << rt::monthOf(c.start) << "/"
                                           << rt::yearOf(c.start);
  }
}

TEST_F(Calendar, GridLaysOutTheMonthAndClicksChooseDays) {
  // February 2009 starts on a Sunday: the first row is 1 to 7, four rows in all.
  int w = open(d(10, 2, 2009));
  auto rows = drv.rows(w, CALPOP_GRID);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].cells[0].text, " 1");
  EXPECT_EQ(rows[3].cells[6].text, "28");
  EXPECT_EQ(drv.selectedRow(w, CALPOP_GRID), 2);
  EXPECT_EQ(drv.read(w, CALPOP_MONTH), "February");
  // A click on the blank cell after the 31st of May 2010 picks the last day.
  drv.chooseValue(w, CALPOP_MONTH, "May");
  drv.type(w, CALPOP_YEAR, "2010");
  rows = drv.rows(w, CALPOP_GRID);
  ASSERT_EQ(rows.size(), 6u);  // 1 May 2010 is a Saturday
  EXPECT_EQ(rows[0].cells[5].text, "  ");
  EXPECT_EQ(rows[0].cells[6].text, " 1");
  rt::Event click{rt::EVENT_NEWSELECTION, 0, CALPOP_GRID, 6, "3"};
  drv.postEvent(w, click);
  EXPECT_EQ(finish(w, true), d(31, 5, 2010));

  // A zero passed in shows today but comes back as zero when not selected.
  w = open(0);
  EXPECT_EQ(drv.read(w, CALPOP_YEAR), std::to_string(rt::yearOf(rt::today())));
  EXPECT_EQ(finish(w, false), 0);
}

TEST_F(Calendar, AskForDateAndChooseFolder) {
  int32_t result = -1;
  int t = rt::start([&](const rt::ThreadParameters&) { result = ASKFORDATE("Date of the meeting?", d(5, 1, 2010)); });
  drv.settle();
  int w = drv.window("Enter Date");
  EXPECT_EQ(drv.read(w, ASKFORDATE_DATE), "05/01/2010");
  drv.type(w, ASKFORDATE_DATE, "07/02/2011");
  drv.closeWindow(w);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(result, 0);
  t = rt::start([&](const rt::ThreadParameters&) { result = ASKFORDATE("Date?"); });
  drv.settle();
  w = drv.window("Enter Date");
  EXPECT_EQ(drv.read(w, ASKFORDATE_DATE), "");
  drv.type(w, ASKFORDATE_DATE, "07/02/2011");
  drv.press(w, ASKFORDATE_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(result, d(7, 2, 2011));
  // A date that is none is refused with a message; the date held stays.
  t = rt::start([&](const rt::ThreadParameters&) { result = ASKFORDATE("Date?", d(5, 1, 2010)); });
  drv.settle();
  w = drv.window("Enter Date");
  drv.type(w, ASKFORDATE_DATE, "31/02/2011");
  drv.settle();
  ASSERT_EQ(drv.pendingMessages().size(), 1u);
  EXPECT_EQ(drv.pendingMessages()[0].title, "Invalid Entry");
  drv.answer(drv.pendingMessages()[0].text, rt::BUTTON_OK);
  drv.press(w, ASKFORDATE_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(result, d(5, 1, 2010));

  std::string folder = root() + "/no such folder";
  uint8_t ok = 9;
  t = rt::start([&](const rt::ThreadParameters&) { ok = CHOOSEFOLDER("Export to:", folder); });
  drv.settle();
  w = drv.window("Select Folder");
  EXPECT_FALSE(drv.enabled(w, CHOOSEFOLDER_OK));
  drv.type(w, CHOOSEFOLDER_PATH, data(""));
  EXPECT_TRUE(drv.enabled(w, CHOOSEFOLDER_OK));
  drv.press(w, CHOOSEFOLDER_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(folder, data(""));
}

}  // namespace
