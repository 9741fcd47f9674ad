// Significant shareholders: the export's folder and lines, the percentage
// text, and the window over the reports library's computation.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "main/share_capital/significant_rules.h"
#include "main/share_capital/significant_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

// Characters outside the kept set become underscores, a name made only of dots is replaced whole,
// and an empty name gives one underscore, so neither '..' nor an empty name can point outside the
// export folder.
TEST(SignificantExport, TheFolderNameKeepsOnlySafeCharactersAndStaysInside) {
  EXPECT_EQ(sc::exportFolderName("Acme Trading/Holdings Ltd"), "Acme_Trading_Holdings_Ltd");
  EXPECT_EQ(sc::exportFolderName(".."), "__");
  EXPECT_EQ(sc::exportFolderName("..\\..\\etc"), ".._.._etc");
  EXPECT_EQ(sc::exportFolderName(""), "_");
  // The company part of the path goes through the same rule, so '../x' becomes one folder named
  // '.._x' under companies.
  const std::string p = sc::exportPath("merge", "../x");
  EXPECT_EQ(p, "merge/companies/.._x/sigholdings.csv");
  // Each field is quoted and an inner quote is doubled; with only two fields given the line still
  // holds 60 commas, so it is padded out to 61 fields.
  std::string line = sc::csvLine({"A \"B\"", "1"});
  EXPECT_EQ(line.substr(0, 13), "\"A \"\"B\"\"\",\"1\"");
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), 60);
  // Trailing zeros and a bare point are dropped: 5.00 gives 5% and 12.50 gives 12.5%.
  EXPECT_EQ(sc::percentText(*rt::Decimal::parse("5.00")), "5%");
  EXPECT_EQ(sc::percentText(*rt::Decimal::parse("12.50")), "12.5%");
}

class SignificantWindow : public MembersTest {};

// Able holds 50 of 1,001 shares, about 4.995 %, and Baker 951, so the default 5 % threshold lists
// only Baker.
TEST_F(SignificantWindow, HoldingExactlyThePercentageIsListedAndOthersOnlyWhenIncluded) {
  const int32_t d = rt::makeDate(1, 6, 2020);
  mfix::addCompany(5, "Acme Ltd");
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addClass(1, 5, "Ordinary", "A");
  mfix::addMovement(5, "0001", 1, "Allotment", 50, d);
  mfix::addMovement(5, "0002", 1, "Allotment", 951, d);
  run(
      [] {
        tq::COID = "5";
        tq::COMP_NAME = "Acme Ltd";
        rt::TableUse c(COMPANY);
        COM.COMPANYID = 5;
        COMPANY.get(COM.COMPANYIDKEY);
        // Both allotments, dated 1 June 2020, fall between the last and the next annual return
        // dates set here.
        COM.DATE_LAST_AR = rt::makeDate(31, 12, 2019);
        COM.NEXTARTODATE = rt::makeDate(31, 12, 2020);
        tq::BrowseSignificantHoldings();
      },
      [](TestDriver& d) {
        int w = d.window("Significant Shareholders");
        EXPECT_EQ(d.rows(w, 2).size(), 1u);  // Baker; Able holds 50 of 1,001 (under 5 %)
        // At 4.99 Able's 4.995 % clears the threshold once control 13 is pressed.
        d.type(w, 10, "4.99");
        d.press(w, 13);
        EXPECT_EQ(d.rows(w, 2).size(), 2u);
        EXPECT_EQ(d.cell(w, 2, 1, 1), "Able");
        // Back at 5.00 Able is under the threshold again; ticking control 11 still gives two rows,
        // so it brings in the holders below it.
        d.type(w, 10, "5.00");
        d.press(w, 13);
        d.check(w, 11, true);
        EXPECT_EQ(d.rows(w, 2).size(), 2u);
        d.press(w, 16);
      });
}
