// Trade classification codes: the search, the first tab, and the window's
// look-up and validation.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/si_code.h"
#include "main/share_capital/sic_rules.h"
#include "main/share_capital/trade_classifications.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

// The query is looked for without regard to case in one text joining description, group and code;
// an empty query matches every row, and the description is padded to 80 characters, so 'bakery'
// plus 74 spaces reaches exactly the start of the group.
TEST(SicRules, SearchMatchesAcrossTheJoinedFieldsInAnyCase) {
  EXPECT_TRUE(sc::sicSearchMatches("manuf", "MANUFACTURE of bread", "Food", "10710"));
  EXPECT_TRUE(sc::sicSearchMatches("Food", "Bakery", "FOOD products", "10710"));
  EXPECT_TRUE(sc::sicSearchMatches("071", "Bakery", "Food", "10710"));
  EXPECT_TRUE(sc::sicSearchMatches("", "Bakery", "Food", "10710"));
  EXPECT_FALSE(sc::sicSearchMatches("steel", "Bakery", "Food", "10710"));
  // The description is padded to 80 characters before the group.
  EXPECT_TRUE(sc::sicSearchMatches("bakery" + std::string(74, ' ') + "food", "Bakery", "Food", "1"));
  // An LLP gets no SIC tab; for other types the first tab depends on the date, and 1 October 2011
  // is already on the SIC 2007 side while 30 September 2011 is not.
  EXPECT_EQ(sc::firstSicTab("LLP", rt::makeDate(1, 1, 2020)), sc::SicTab::NotApplicable);
  EXPECT_EQ(sc::firstSicTab("Private", rt::makeDate(30, 9, 2011)), sc::SicTab::Sic92);
  EXPECT_EQ(sc::firstSicTab("Private", rt::makeDate(1, 10, 2011)), sc::SicTab::Sic2007);
}

// Three codes: one of series 0 (the four-digit code) and two of series 1, the SIC 2007 series, so
// a lookup of series 1 has two rows.
class TradeClassificationsTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    rt::TableUse use(SI_CODE);
    for (auto [series, code, description] : std::initializer_list<std::tuple<int, const char*, const char*>>{
             {0, "1581", "Manufacture of bread"}, {1, "10710", "Manufacture of bread; fresh pastry"},
             {1, "62020", "Information technology consultancy"}}) {
      // Clearing first starts each row from an empty record buffer before its fields are set.
      SI_CODE.clear();
      SIC.SIC2007 = uint8_t(series);
      SIC.CODE = code;
      SIC.DESCRIPTION = description;
      ASSERT_EQ(SI_CODE.add(), 0);
    }
  }
};

TEST_F(TradeClassificationsTest, CodesOfTheWrongSeriesOrNotInTheTableAreBlanked) {
  COMPANY_RECORD result{};
  run(
      [&] {
        rt::TableUse c(COMPANY);
        COMPANY.clear();
        COM.TYPECOMPANY = "Private";
        COM.SICODE = "10710";       // a SIC 2007 code in a SIC 92 box
        COM.SICODE2 = "1581";
        COM.SICODE1_2007 = "99999";  // no longer in the table
        COM.SICODE2_2007 = "62020";
        // On opening, each stored code is checked against the table and its series: 10710 exists
        // but as SIC 2007, and 99999 is not there, so both boxes are emptied while the matching
        // codes stay.
        tq::TradeClassifications(0);
        // COM is copied out inside the thread's function because the checks run after run returns.
        result = COM;
      },
      [](TestDriver& d) {
        int w = d.window("Trade Classifications");
        // Field 61 shows the description of the SIC 92 second code, 1581.
        EXPECT_EQ(d.read(w, 61), "Manufacture of bread");
        d.press(w, 8);  // OK
      });
  EXPECT_TRUE(result.SICODE.blank());
  EXPECT_EQ(result.SICODE2.clip(), "1581");
  EXPECT_TRUE(result.SICODE1_2007.blank());
  EXPECT_EQ(result.SICODE2_2007.clip(), "62020");
}

TEST_F(TradeClassificationsTest, AnUnknownCodeOpensTheLookupOfItsSeries) {
  COMPANY_RECORD result{};
  run(
      [&] {
        rt::TableUse c(COMPANY);
        COMPANY.clear();
        COM.TYPECOMPANY = "Private";
        tq::TradeClassifications(0);
        result = COM;
      },
      [](TestDriver& d) {
        int w = d.window("Trade Classifications");
        d.chooseTab(w, 1, 3);  // SIC 2007
        // Typing '6', which is no code in the table, opens the lookup for the tab's series.
        d.type(w, 24, "6");
        ASSERT_EQ(d.openedCount("Trade Classifications"), 2u);
        int lookup = d.window("Trade Classifications");
        // The lookup has the same title, so it is told apart from the main window by its handle.
        EXPECT_NE(lookup, w);
        EXPECT_EQ(d.rows(lookup, 1).size(), 2u);  // only the SIC 2007 codes
        // 10710 sorts before '6', so the row at the typed text is the second.
        EXPECT_EQ(d.selectedRow(lookup, 1), 2);   // at the typed text: 62020
        d.press(lookup, 8);                       // OK
        d.press(w, 8);
      });
  EXPECT_EQ(result.SICODE1_2007.clip(), "62020");
}
