// The authentication-code letter: the date in words, the letterhead and the signatory.
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "efiling_fixture.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"

namespace {

// Days 1, 21 and 31 take "st"; 2 and 22 take "nd"; 3 and 23 take "rd"; 11 to 13 and the others
// take "th".
TEST(AuthCodeLetterRules, DaySuffixes) {
  struct Case {
    int day;
    const char* words;
  } cases[] = {{1, "1st March 2026"},   {2, "2nd March 2026"},   {3, "3rd March 2026"},   {4, "4th March 2026"},
               {11, "11th March 2026"}, {12, "12th March 2026"}, {13, "13th March 2026"}, {21, "21st March 2026"},
               {22, "22nd March 2026"}, {23, "23rd March 2026"}, {31, "31st March 2026"}};
  for (const Case& c : cases) EXPECT_EQ(tq::efiling_reports::dateInWords(rt::makeDate(c.day, 3, 2026)), c.words);
  EXPECT_EQ(tq::efiling_reports::dateInWords(rt::makeDate(9, 12, 2025)), "9th December 2025");
}

class AuthCodeLetterTest : public EfilingTest {};

// Sets the handover globals for company 21, whose third address line is blank. Exactly one report
// is handed over, for that company with defaultNoSave 0. The signatory's name is upper-cased in
// the global itself.
TEST_F(AuthCodeLetterTest, LetterheadCodeAndSignatoryInCapitals) {
  addCompany(21, "Zeta Ltd", [] {
    COM.ADD1 = "1 High Street";
    COM.ADD2 = "Old Town";
    COM.ADD3 = "";
    COM.ADD4 = "Bristol";
    COM.ADD5 = "BS1 1AA";
    COM.PLACEREG = "England";
    COM.REGNO = "01234567";
  });
  tq::COID = "21";
  tq::CAC = "AB12";
  tq::SIG_TYPE = "Company Secretary";
  tq::SIG_NAME = "mary o'brien";
  tq::PRINT_TAG_REQST();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 21);
  EXPECT_EQ(handed[0].defaultNoSave, 0);
  EXPECT_EQ(tq::SIG_NAME.clip(), "MARY O'BRIEN") << "the caller's global changes too";
  std::string t = lastText();
  const std::string today = tq::efiling_reports::dateInWords(rt::today());
  for (const char* s : {"Zeta Ltd", "1 High Street", "Old Town", "Bristol", "BS1 1AA", "Registered in England No. 01234567",
                        "Electronic Filing Administration", "CF14 3UZ", "Online Filing -",
                        "as the \"Company Authentication Code\"", "Registered Number:", "01234567", "AB12",
                        "Company Secretary", "MARY O'BRIEN", today.c_str()})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // The blank third line leaves no gap: the town follows the second line.
  size_t oldTown = t.find("Old Town"), bristol = t.find("Bristol");
  // Exactly one line break lies between Old Town and Bristol.
  EXPECT_EQ(std::count(t.begin() + oldTown, t.begin() + bristol, '\n'), 1);
}

// An unknown company id hands over nothing and shows no message.
TEST_F(AuthCodeLetterTest, NoCompanyNoLetter) {
  tq::COID = "404";
  tq::SIG_NAME = "x";
  tq::PRINT_TAG_REQST();
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(messages().empty());
}

}  // namespace
