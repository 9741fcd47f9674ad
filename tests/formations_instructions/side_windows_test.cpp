// The small windows of the instruction forms: the terms by date, the year-end
// candidates, the optional information and joint member windows, and the
// types of articles with their agency cost.
#include <gtest/gtest.h>

#include "dictionary/tables/formation/articles.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efdirectors.h"
#include "formations/instructions/side_windows.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"

using namespace tq::ef;

namespace {

// The wording switches on 6 April 2008. 5 April still gives the text that mentions the first
// Company Secretary, while 6 April gives the one naming the declarant. The exact sizes pin down
// the whole of each text.
TEST(Terms, TheTextFollowsTheDate) {
  const std::string a = termsText(rt::makeDate(5, 4, 2008)), b = termsText(rt::makeDate(6, 4, 2008));
  EXPECT_EQ(a.size(), 1614u);
  EXPECT_EQ(b.size(), 1688u);
  EXPECT_NE(a.find("the first Company Secretary will be notified"), std::string::npos);
  EXPECT_NE(b.find("the person that you have indicated as the \"declarant\""), std::string::npos);
  // rfind with position 0 checks that the later text begins with the Money Laundering heading.
  EXPECT_EQ(b.rfind("Money Laundering:\r\n\r\nBy clicking", 0), 0u);
  EXPECT_EQ(b.substr(b.size() - 8), "Limited.") << "no line break at the end";
}

// With today at 17 December 2026, a 31 March year end offers 2027 and 2028, and 31 December offers
// 2026 and 2027. 30 November gives 2027 alone. A zero day or an empty month gives no candidates.
TEST(YearEnd, OneOrTwoCandidateYears) {
  const int32_t today = rt::makeDate(17, 12, 2026);
  EXPECT_EQ(yearEndCandidates(31, "March", today), (std::vector<int>{2027, 2028}));
  EXPECT_EQ(yearEndCandidates(31, "December", today), (std::vector<int>{2026, 2027}));
  EXPECT_EQ(yearEndCandidates(30, "November", today), (std::vector<int>{2027}));
  EXPECT_TRUE(yearEndCandidates(0, "March", today).empty());
  EXPECT_TRUE(yearEndCandidates(31, "", today).empty());
}

class SideWindows : public InstructionTest {};

// The form code runs on its own thread while the driver answers the windows in the order they
// open: the optional information window first, then the joint member window.
TEST_F(SideWindows, OptionalInformationAndJointMemberEditTheBuffer) {
  rt::ui::TestDriver d;
  const int t = rt::start([](const rt::ThreadParameters&) {
    // Clearing the buffer first means the checks see only what the window wrote.
    ECORPATION.clear();
    Optional_info("Smith, Jones & Co");
    EXPECT_EQ(EFO.ACCOUNTANT.str(), "Smith, Jones & Co");
    EXPECT_EQ(EFO.YEAREND_MONTH.str(), "March");
    EXPECT_NE(EFO.YEAREND_YEAR, 0);
    EFDIRECTORS.clear();
    EFD.JOINT_TITLE = "Dr";
    JointShareholders();
    // Fifty characters were typed, but only 35 are stored.
    EXPECT_EQ(EFD.JOINT_SURNAME.str(), std::string(35, 'S'));
    EXPECT_EQ(EFD.JOINT_TITLE.str(), "Dr") << "untouched";
  });
  d.settle();
  int w = d.window("Optional Company Information");
  d.type(w, SW_DAY, "31");
  d.chooseValue(w, SW_MONTH, "March");
  // The firm-accountant button fills the accountant field with the name passed to Optional_info.
  d.press(w, SW_FIRM_ACCOUNTANT);
  d.press(w, SW_OK);
  w = d.window("Joint Member Details");
  d.type(w, SW_SURNAME, std::string(50, 'S'));
  d.press(w, SW_OK);
  ASSERT_TRUE(rt::waitThread(t));
}

TEST_F(SideWindows, TypesOfArticlesShowTheirAgencyCost) {
  {
    rt::TableUse use(ARTICLES);
    struct Row {
      const char *ref, *order, *name, *multiplier;
      int16_t defunct;
    } rows[] = {{"1", "B", "second", "1.5", 0}, {"2", "A", "first", "1", 0}, {"BESPOKE", "A", "bespoke", "2", 0},
                {"", "A", "no reference", "1", 0}, {"9", "A", "old", "1", 1}};
    for (const auto& r : rows) {
      // Clearing before each row keeps fields from the previous row out of the next.
      ARTICLES.clear();
      ARTICLES.NEWREF = r.ref;
      ARTICLES.DISPLAYORDER = r.order;
      ARTICLES.NAME = r.name;
      ARTICLES.MULTIPLIER = rt::Decimal::fromText(r.multiplier);
      ARTICLES.DEFUNCT = r.defunct;
      // add returns 0 when the row is stored.
      ASSERT_EQ(ARTICLES.add(), 0);
    }
  }
  rt::ui::TestDriver d;
  const int t = rt::start([](const rt::ThreadParameters&) { explain_articles("GBP", "100.00"); });
  d.settle();
  const int w = d.window("Types of Articles");
  EXPECT_EQ(d.read(w, SW_TAB1), "Articles Specifications");
  const auto rows = d.rows(w, SW_LIST);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(d.cell(w, SW_LIST, 1, 1), "first");
  EXPECT_EQ(d.read(w, SW_COST), "100.00");
  d.chooseRow(w, SW_LIST, 2);
  EXPECT_EQ(d.read(w, SW_COST), "150.00");
  EXPECT_EQ(d.read(w, SW_CURRENCY), "GBP");
  d.press(w, SW_EXIT);
  ASSERT_TRUE(rt::waitThread(t));
}

}  // namespace
