// The report date range: its defaults, and the window's OK, Cancel and close box.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_print.h"
#include "office_fixture.h"
#include "reports/office/date_range.h"
#include "reports/office/date_range_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::makeDate;

TEST(DateRangeDefaults, AYearEndingOnTheEndDate) {
  struct Case {
    const char* what;
    int32_t from, to, today, wantFrom, wantTo;
  } cases[] = {
      {"both zero", 0, 0, makeDate(15, 6, 2025), makeDate(16, 6, 2024), makeDate(15, 6, 2025)},
      {"29 February", 0, makeDate(29, 2, 2024), makeDate(1, 1, 2026), makeDate(2, 3, 2023), makeDate(29, 2, 2024)},
      {"31 December", 0, makeDate(31, 12, 2025), makeDate(1, 1, 2026), makeDate(1, 1, 2025), makeDate(31, 12, 2025)},
      {"start set, end zero", makeDate(1, 1, 2030), 0, makeDate(15, 6, 2025), makeDate(1, 1, 2030),
       makeDate(15, 6, 2025)},
      {"both set, start after end", makeDate(1, 1, 2026), makeDate(1, 1, 2025), makeDate(15, 6, 2025),
       makeDate(1, 1, 2026), makeDate(1, 1, 2025)},
  };
  for (const Case& c : cases) {
    // The function changes its arguments in place, so copies are passed and the case's values stay
    // unchanged.
    int32_t from = c.from, to = c.to;
    tq::office::dateRangeDefaults(from, to, c.today);
    EXPECT_EQ(from, c.wantFrom) << c.what;
    EXPECT_EQ(to, c.wantTo) << c.what;
  }
}

class DateRangeWindowTest : public OfficeTest {};

TEST_F(DateRangeWindowTest, DefaultsOnlyLeavesTheCancelFlag) {
  tq::CANCELFLAG = "Y";
  // With these arguments, DATERANGE only fills in the defaults: the end becomes today and
  // CANCELFLAG is left as it was.
  tq::DATERANGE({}, 1);
  EXPECT_EQ(tq::TO_DATE, rt::today());
  EXPECT_EQ(tq::CANCELFLAG.clip(), "Y");
}

TEST_F(DateRangeWindowTest, OkCancelAndCloseBox) {
  namespace drange = tq::date_range;
  rt::ui::TestDriver ui;
  struct Case {
    const char* what;
    int how;  // 0 OK, 1 Cancel, 2 close box
    const char* flag;
  } cases[] = {{"OK", 0, "N"}, {"Cancel", 1, "Y"}, {"close box", 2, "Y"}};
  for (const Case& c : cases) {
    tq::FROM_DATE = 0;
    tq::TO_DATE = makeDate(15, 6, 2025);
    // Clearing the flag makes its value after the run come only from this case's button or close
    // box.
    tq::CANCELFLAG = "";
    // A zero start and a set end make the window open with the default start, the day after the
    // same date a year earlier.
    rt::start([](const rt::ThreadParameters&) { tq::DATERANGE("Include share transfers for this period:", 0, 0, 1); });
    ui.settle();
    int w = ui.window("Report Date Range");
    EXPECT_EQ(ui.read(w, drange::FROM), "16/06/2024") << c.what;
    EXPECT_EQ(ui.read(w, drange::TO), "15/06/2025");
    EXPECT_EQ(ui.read(w, drange::HEADING), "Include share transfers for this period:");
    // The end field is disabled with these arguments, while the start field can still be typed
    // into.
    EXPECT_FALSE(ui.enabled(w, drange::TO)) << "end fixed";
    EXPECT_TRUE(ui.enabled(w, drange::FROM));
    ui.type(w, drange::FROM, "01/01/2025");
    if (c.how == 0) ui.press(w, drange::OK_BUTTON);
    if (c.how == 1) ui.press(w, drange::CANCEL_BUTTON);
    if (c.how == 2) ui.closeWindow(w);
    ui.settle();
    EXPECT_FALSE(ui.hasWindow("Report Date Range"));
    EXPECT_EQ(tq::CANCELFLAG.clip(), c.flag) << c.what;
    // The typed start is kept in FROM_DATE whichever way the window is closed.
    EXPECT_EQ(tq::FROM_DATE, makeDate(1, 1, 2025)) << "the dates entered stay, even after Cancel";
  }
}

}  // namespace
