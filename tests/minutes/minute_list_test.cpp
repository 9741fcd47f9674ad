// The minutes list under the headless driver: rows by date in both orders,
// the counter, the buttons of an empty list, the single instance, typing a
// date and the thumb; the locators of the lists held in memory.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/minute_list_rules.h"
#include "main/minutes/standard_minutes_window.h"
#include "main/minutes/minute_list_window.h"
#include "minutes_fixture.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"

namespace {

using namespace tq::minutes;

// Company 1 has three minutes, two of them on 5 May 2020 with identifiers 1 and 3. The undated
// minute belongs to company 2, so it must never show in company 1's list.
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
  // Types `text` into a list, one key at a time, as the screen sends it.
  void typeInto(int w, int list, const std::string& text) {
    // One alert-key event per character, each carrying the key code and the character as text.
    for (char c : text)
      drv.postEvent(w, rt::Event{rt::EVENT_ALERTKEY, w, list, rt::ui::keyOfCharacter(char32_t(c)), std::string(1, c)});
  }
  std::vector<std::string> subjects(int w) {
    std::vector<std::string> out;
    // drv.cell counts rows and columns from 1, but cells is indexed from 0. So cells[1] here is
    // column 2, the subject.
    for (const auto& r : drv.rows(w, ML_LIST)) out.push_back(r.cells[1].text);
    return out;
  }
};

TEST_F(MinuteListTest, ByDateBothWaysWithTheCounterAndHeading) {
  run([] { tq::Minute_list(); });
  int w = drv.window("Minutes and Resolutions");
  // The list sorts by date ascending, and minutes with the same date follow their identifiers. A
  // descending sort reverses the whole order.
  EXPECT_EQ(subjects(w), (std::vector<std::string>{"First", "Second", "Same date"}));
  EXPECT_EQ(drv.cell(w, ML_LIST, 1, 1), "01/01/2020");
  // The counter shows only company 1's three minutes.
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
  // The second call comes from another thread after the current company has changed to 3, which
  // has no minutes. The one open window is reused and refilled rather than a second one opened.
  int second = rt::start([](const rt::ThreadParameters&) { tq::Minute_list(); });
  ASSERT_TRUE(rt::waitThread(second));
  drv.settle();
  EXPECT_EQ(drv.openedCount("Minutes and Resolutions"), 1u);
  EXPECT_TRUE(drv.rows(w, ML_LIST).empty());
  EXPECT_EQ(drv.read(w, ML_RECORDS), "0");
  // An empty list has nothing to open or delete, but a new minute can still be added.
  EXPECT_FALSE(drv.enabled(w, ML_OPEN));
  EXPECT_FALSE(drv.enabled(w, ML_DELETE));
  EXPECT_TRUE(drv.enabled(w, ML_NEW));
  drv.press(w, ML_CLOSE);
  finish();
}

TEST_F(MinuteListTest, TypingADateFindsTheMinuteAndTheThumbReachesTheEnds) {
  run([] { tq::Minute_list(); });
  int w = drv.window("Minutes and Resolutions");
  typeInto(w, ML_LIST, "02/02/2020");
  // 2 February 2020 falls between the two dates, so the first minute on or after it is row 2,
  // which is "Second".
  EXPECT_EQ(drv.selectedRow(w, ML_LIST), 2) << "the first minute on or after the typed date";
  // Dragging the thumb to the end of its range selects the last row, and dragging it to 1 selects
  // the first.
  drv.scroll(w, ML_LIST, rt::EVENT_SCROLLDRAG, 100);
  EXPECT_EQ(drv.cell(w, ML_LIST, drv.selectedRow(w, ML_LIST), 2), "Same date");
  drv.scroll(w, ML_LIST, rt::EVENT_SCROLLDRAG, 1);
  EXPECT_EQ(drv.selectedRow(w, ML_LIST), 1);
  drv.press(w, ML_CLOSE);
  finish();
}

TEST_F(MinuteListTest, TypingFindsAStandardMinuteByName) {
  addStandardMinute("Allotment", "a");
  addStandardMinute("change of name", "b");
  addStandardMinute("Dividend", "c");
  run([] { tq::StandardMinList(); });
  int w = drv.window("List of Standard Minutes");
  // The match ignores case, so "CH" finds "change of name" at row 2.
  typeInto(w, SL_LIST, "CH");
  EXPECT_EQ(drv.selectedRow(w, SL_LIST), 2);
  typeInto(w, SL_LIST, "x");
  // "chx" sorts after "change of name", so the locator moves on to "Dividend".
  EXPECT_EQ(drv.selectedRow(w, SL_LIST), 3) << "\"chx\" comes after the change of name";
  drv.press(w, SL_CLOSE);
  finish();
}

TEST(MinuteListRules, LocatorsOfTheListsHeldInMemory) {
  tq::minutes::TypedText t;
  EXPECT_TRUE(t.type(rt::ui::keyOfCharacter(U'a'), "a", 1000));
  EXPECT_TRUE(t.type(rt::ui::keyOfCharacter(U'b'), "b", 1100));
  EXPECT_EQ(t.text, "ab");
  EXPECT_TRUE(t.type(rt::ui::KEY_BACKSPACE, "", 1150));
  EXPECT_EQ(t.text, "a");
  EXPECT_TRUE(t.type(rt::ui::keyOfCharacter(U'z'), "z", 1400));
  EXPECT_EQ(t.text, "z") << "more than 2 seconds later: a new text";
  // A control key is not taken as text and returns false.
  EXPECT_FALSE(t.type(rt::ui::KEY_CTRL | 'C', "c", 1401));
  for (int i = 0; i < 40; ++i) t.type(rt::ui::keyOfCharacter(U'x'), "x", 1402);
  // The typed text stops growing at 30 characters.
  EXPECT_EQ(t.text.size(), 30u);

  const std::vector<std::string> names = {"Allotment", "Change of name", "change of office", "Dividend"};
  // rowAtOrAfter returns a 0-based index and ignores case. A text past every name gives the last
  // index, and an empty list gives -1.
  EXPECT_EQ(tq::minutes::rowAtOrAfter(names, "CHANGE OF O", false), 2);
  EXPECT_EQ(tq::minutes::rowAtOrAfter(names, "b", false), 1);
  EXPECT_EQ(tq::minutes::rowAtOrAfter(names, "zz", false), 3);
  const std::vector<std::string> down(names.rbegin(), names.rend());
  // With the descending flag, the reversed list is searched in its own order.
  EXPECT_EQ(tq::minutes::rowAtOrAfter(down, "ch", true), 1);
  EXPECT_EQ(tq::minutes::rowAtOrAfter({}, "a", false), -1);

  EXPECT_EQ(tq::minutes::locatorDate("02/02/2020"), day(2, 2, 2020));
  EXPECT_EQ(tq::minutes::locatorDate("77000"), 77000);
  // A full date is parsed, a bare number is taken as it stands, and a part date gives the result
  // shown.
  EXPECT_EQ(tq::minutes::locatorDate("02/0"), 2);
}

}  // namespace
