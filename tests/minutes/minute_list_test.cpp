// The minutes list under the headless driver: rows by date in both orders,
// the counter, the buttons of an empty list and the single instance.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/minute_list_window.h"
#include "minutes_fixture.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::minutes;

class MinuteListTest : public MinutesTest {
 protected:
  void SetUp() override {
    MinutesTest::SetUp();
    addCompany(1, "Acme Ltd", "111");
    addCompany(2, "Beta Ltd", "222");
    addMinute(1, 1, day(5, 5, 2020), "Second", "b");
    addMinute(2, 1, day(1, 1, 2020), "First", "a");
    addMinute(3, 1, day(5, 5, 2020), "Same date", "c");
    addMinute(4, 2, 0, "Undated", "d");
    tq::COID = "1";
    tq::COMP_NAME = "Acme Ltd";
  }
  std::vector<std::string> subjects(int w) {
    std::vector<std::string> out;
    for (const auto& r : drv.rows(w, ML_LIST)) out.push_back(r.cells[1].text);
    return out;
  }
};

TEST_F(MinuteListTest, ByDateBothWaysWithTheCounterAndHeading) {
  run([] { tq::Minute_list(); });
  int w = drv.window("Minutes and Resolutions");
  EXPECT_EQ(subjects(w), (std::vector<std::string>{"First", "Second", "Same date"}));
  EXPECT_EQ(drv.cell(w, ML_LIST, 1, 1), "01/01/2020");
  EXPECT_EQ(drv.read(w, ML_RECORDS), "3");
  EXPECT_EQ(drv.heading(w, ML_LIST, 1), "\xC2\xBB" "Date");
  drv.clickHeading(w, ML_LIST, 1);
  EXPECT_EQ(subjects(w), (std::vector<std::string>{"Same date", "Second", "First"}));
  EXPECT_EQ(drv.heading(w, ML_LIST, 1), "\xC2\xAB" "Date");
  drv.clickHeading(w, ML_LIST, 1);
  EXPECT_EQ(drv.heading(w, ML_LIST, 1), "\xC2\xBB" "Date");
  drv.press(w, ML_CLOSE);
  finish();
}

TEST_F(MinuteListTest, SecondOpeningShowsTheCompanyNowCurrent) {
  run([] { tq::Minute_list(); });
  int w = drv.window("Minutes and Resolutions");
  tq::COID = "3";
  tq::COMP_NAME = "Empty Ltd";
  int second = rt::start([](const rt::ThreadParameters&) { tq::Minute_list(); });
  ASSERT_TRUE(rt::waitThread(second));
  drv.settle();
  EXPECT_EQ(drv.openedCount("Minutes and Resolutions"), 1u);
  EXPECT_TRUE(drv.rows(w, ML_LIST).empty());
  EXPECT_EQ(drv.read(w, ML_RECORDS), "0");
  EXPECT_FALSE(drv.enabled(w, ML_OPEN));
  EXPECT_FALSE(drv.enabled(w, ML_DELETE));
  EXPECT_TRUE(drv.enabled(w, ML_NEW));
  drv.press(w, ML_CLOSE);
  finish();
}

}  // namespace
