// The library of standard minutes: its list in name order whatever the case,
// and the unique name.
#include <gtest/gtest.h>

#include "dictionary/tables/events/stdmin.h"
#include "main/minutes/minute_editor_controls.h"
#include "main/minutes/standard_minutes_window.h"
#include "minutes_fixture.h"
#include "runtime/core/message.h"

namespace {

using namespace tq::minutes;

// names collects the first cell of every row of the SL_LIST control in window w, in the order the
// driver reports them. The tests compare that list with a literal, so they check both the contents
// and the order shown.
class StandardMinutes : public MinutesTest {
 protected:
  std::vector<std::string> names(int w) {
    std::vector<std::string> out;
    for (const auto& r : drv.rows(w, SL_LIST)) out.push_back(r.cells[0].text);
    return out;
  }
};

// "allotment" is listed before "Change of name", so the list order ignores case. An exact repeat
// of a name is refused, while the all-capitals form of the same name is saved as a third row.
TEST_F(StandardMinutes, SameNameRefusedOtherCaseAccepted) {
  addStandardMinute("Change of name", "{\\rtf1 It was resolved}");
  addStandardMinute("allotment", "x");
  run([] { tq::StandardMinList(); });
  int list = drv.window("List of Standard Minutes");
  EXPECT_EQ(names(list), (std::vector<std::string>{"allotment", "Change of name"}));

  drv.press(list, SL_NEW);
  int form = drv.window("New Standard Minute");
  drv.type(form, NAME, "Change of name");
  drv.type(form, NARRATIVE, "{\\rtf1 Kept text}");
  // The OK answer is queued before SAVE is pressed, so the duplicate message that appears during
  // the press is answered. The form then stays open with its narrative unchanged.
  drv.answerInAdvance("This record cannot be added, as it would create a duplicate entry in the file", rt::BUTTON_OK);
  drv.press(form, SAVE);
  ASSERT_TRUE(drv.hasWindow("New Standard Minute")) << "the form stays open";
  EXPECT_EQ(drv.shownMessages().back().title, "Creates Duplicate");
  EXPECT_EQ(drv.read(form, NARRATIVE), "{\\rtf1 Kept text}");

  drv.type(form, NAME, "CHANGE OF NAME");
  drv.press(form, SAVE);
  EXPECT_FALSE(drv.hasWindow("New Standard Minute"));
  EXPECT_EQ(names(list), (std::vector<std::string>{"allotment", "Change of name", "CHANGE OF NAME"}));
  drv.press(list, SL_CLOSE);
  finish();
  // After finish(), the record is read back by its name key. This checks that the narrative typed
  // before the refused save went into the record that was stored.
  STDMIN.clear();
  STDMIN.NAME = "CHANGE OF NAME";
  ASSERT_EQ(STDMIN.get(STDMIN.NAMEKEY), 0);
  EXPECT_EQ(STDMIN.NARRATIVE.str(), "{\\rtf1 Kept text}");
}

// On an empty list SL_OPEN starts disabled. A new form closed with CANCEL before anything is typed
// shows no message and adds no row.
TEST_F(StandardMinutes, CancelOfAnUntouchedNewOneAsksNothingAndStoresNothing) {
  run([] { tq::StandardMinList(); });
  int list = drv.window("List of Standard Minutes");
  EXPECT_FALSE(drv.enabled(list, SL_OPEN));
  drv.press(list, SL_NEW);
  drv.press(drv.window("New Standard Minute"), CANCEL);
  EXPECT_TRUE(drv.shownMessages().empty());
  EXPECT_TRUE(drv.rows(list, SL_LIST).empty());
  drv.press(list, SL_CLOSE);
  finish();
}

}  // namespace
