// The person merge log: read only, by surname with case ignored, typing finds a row.
#include <gtest/gtest.h>

#include "dictionary/tables/person/personmergelog.h"
#include "main/persons/browse_person_merge_log.h"
#include "main/persons/merge_log_rules.h"
#include "persons_fixture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"

namespace {

using rt::ui::TestDriver;

class MergeLogTest : public PersonsTest {};

TEST(MergeLogNumbers, PersonIdsAreGroupedAndRightAligned) {
  // Thousands are grouped with commas and the result is padded on the left to the width:
  // "1,234,567" is 9 characters, so 5 spaces make 14.
  EXPECT_EQ(tq::persons::groupedNumber(1234567, 14), "     1,234,567");
  EXPECT_EQ(tq::persons::groupedNumber(-12, 13), "          -12");
}

TEST_F(MergeLogTest, SurnamesSortTogetherWhateverTheirCaseAndNothingChanges) {
  {
    // Rows are added inside a scope so the table use ends before the browse runs; the two Smiths
    // differ only in case.
    rt::TableUse use(PERSONMERGELOG);
    int id = 0;
    for (const char* s : {"smith", "Jones", "SMITH", "Adams"}) {
      PERSONMERGELOG.clear();
      PLG.ACTION = "Added";
      PLG.FILE = "Director";
      PLG.SURNAME = s;
      PLG.PERSONID = ++id;
      ASSERT_EQ(PERSONMERGELOG.add(), 0);
    }
  }
  run([] { tq::BrowsePersonMergeLog(); },
      [](TestDriver& d) {
        int w = d.window("Person Merge Log");
        EXPECT_EQ(d.rows(w, tq::ML_LIST).size(), 4u);
        // On the surname tab the order ignores case: Adams, Jones, then both Smiths in either
        // casing.
        d.chooseTab(w, tq::ML_SHEET, tq::ML_TAB_SURNAME);
        std::vector<std::string> names;
        for (int r = 1; r <= 4; ++r) names.push_back(d.cell(w, tq::ML_LIST, r, 4));
        EXPECT_EQ(names[0], "Adams");
        EXPECT_EQ(names[1], "Jones");
        EXPECT_EQ(rt::upper(names[2]), "SMITH");
        EXPECT_EQ(rt::upper(names[3]), "SMITH");
        // Typing j in the list moves the selection to the surname that starts with it.
        d.postEvent(w, {rt::EVENT_ALERTKEY, w, tq::ML_LIST, rt::ui::keyOfCharacter('j'), "j"});
        d.settle();
        EXPECT_EQ(d.cell(w, tq::ML_LIST, d.selectedRow(w, tq::ML_LIST), 4), "Jones");
        d.openRow(w, tq::ML_LIST, 1);
        d.press(w, tq::ML_CLOSE);
      });
  // Opening a row and then closing leaves the number of rows at four.
  EXPECT_EQ(pfix::count(PERSONMERGELOG), 4);
}

}  // namespace
