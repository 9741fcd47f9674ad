// The e-filing data print-outs of forms 88(2) and 363a on small work files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap2_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/member/currency.h"
#include "efiling_fixture.h"
#include "functions/paths/part_file.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

namespace {

using namespace tq::efiling_reports;

// Checks the pure text helpers of the print rules against fixed inputs, with no tables, globals or
// files involved.
TEST(EfileDataRules, NamesAndAddresses) {
  struct Case {
    const char *surname, *forenames, *jointSurname, *jointForenames, *want;
  } names[] = {{"Smith", "John", "", "", "Smith, John"},
               {"Brown", "", "Green", "Mary", "Brown & Green, Mary"},
               {"White", "Ann", "", "Bob", "White, Ann, Bob"},
               {"Acme Holdings Ltd", "", "", "", "Acme Holdings Ltd"}};
  // Per the table, a joint surname joins the main one with " & " before the forenames, a joint
  // forename with no joint surname becomes one more comma part, and a lone surname comes back
  // unchanged, as a company holder needs.
  for (const Case& c : names) EXPECT_EQ(holderName(c.surname, c.forenames, c.jointSurname, c.jointForenames), c.want);
  // The title is expected after " - "; with empty forenames and title only the surname is left,
  // with no trailing separators.
  EXPECT_EQ(officerName("Jones", "Peter", "Dr"), "Jones, Peter - Dr");
  EXPECT_EQ(officerName("Jones", "", ""), "Jones");
  // A leading ", " is expected when the first part is empty, while empty later parts are dropped
  // entirely, as the second call also shows.
  EXPECT_EQ(fullAddress("", "High St", "", "Leeds", "", "", "LS1 1AA"), ", High St, Leeds, LS1 1AA");
  EXPECT_EQ(fullAddress("1 Road", "", "", "", "", "UK", ""), "1 Road, UK");
  // Zero and one both give the singular heading; only counts above one switch to the plural.
  EXPECT_EQ(secretariesHeading(0), "Company Secretary:");
  EXPECT_EQ(secretariesHeading(1), "Company Secretary:");
  EXPECT_EQ(secretariesHeading(2), "Company Secretaries:");
  // Thousands are grouped with commas; the second argument sets the decimals (1234.5 with 2 gives
  // 1,234.50), and the third turns a zero into empty text.
  EXPECT_EQ(numberText("1234567"), "1,234,567");
  EXPECT_EQ(numberText("1234.5", 2), "1,234.50");
  EXPECT_EQ(numberText("0", 0, true), "");
}

// A part name must be a bare file name: empty text, parent references, either slash, a drive colon
// and even ".." inside the name are all rejected.
TEST(PartFileGuard, PlainNamesOnly) {
  for (const char* bad : {"", "..", "../x.pdf", "a/b.pdf", "a\\b.pdf", "c:x.pdf", "x..pdf"})
    EXPECT_FALSE(tq::isPlainPartName(bad)) << bad;
  EXPECT_TRUE(tq::isPlainPartName("ef363a_shares.pdf"));
}

// Gives each test a temp directory under the fixture root, points the temporary file names at it,
// and sets the shared e-filing globals to one company and a fixed return and allotment period, so
// every report run writes its part files there.
class EfileDataTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    temp = root() + "/temp";
    fs::create_directories(temp + "/efile");
    tq::setTemporaryFileNames(temp);
    tq::EFILE_CONAME = "Eta Engineering Limited";
    tq::EFILE_CONUMBER = "07654321";
    tq::ARDATE = rt::makeDate(1, 9, 2009);
    tq::ARDATENEXT = rt::makeDate(1, 9, 2010);
    tq::FROM_DATE = rt::makeDate(1, 8, 2009);
    tq::TO_DATE = rt::makeDate(5, 8, 2009);
    // SHLIST and NO_SEC are globals shared by the reports; SetUp starts both at 1 and TearDown
    // puts them back to 0, so a test that changes them does not affect later tests.
    tq::SHLIST = 1;
    tq::NO_SEC = 1;
  }
  void TearDown() override {
    tq::SHLIST = 0;
    tq::NO_SEC = 0;
    EfilingTest::TearDown();
  }
  // Both helpers look only in temp, the directory the part files are expected in.
  bool exists(const char* name) const { return fs::exists(temp + "/" + name); }
  std::string text(const char* name) const { return pdfText(temp + "/" + name); }
  // Appends one holding with a fixed address to the SCAP3 work table; the tests rely on holdings
  // printing in the order they were added.
  static void holding(const char* surname, const char* forenames, const char* jointSurname, const char* jointForenames,
                      const char* shareClass, const char* shares) {
    rt::TableUse t(EFILE_363A_SCAP3_CSV);
    EFILE_363A_SCAP3_CSV.clear();
    EF363SCAP3.SURNAME = surname;
    EF363SCAP3.FORENAMES = forenames;
    EF363SCAP3.SURNAME_JOINT = jointSurname;
    EF363SCAP3.FORENAMES_JOINT = jointForenames;
    EF363SCAP3.SHARECLASS = shareClass;
    EF363SCAP3.NUMBERSHARES = shares;
    EF363SCAP3.ADD1 = "1 Mill Lane";
    EF363SCAP3.ADD_TOWN = "York";
    // An ASSERT in a void helper returns from the helper only; the test goes on after a failed
    // add.
    ASSERT_EQ(EFILE_363A_SCAP3_CSV.add(), 0);
  }
  // Shared by the director and secretary tables through the generic record; forenames are fixed,
  // so the printed name is always "<surname>, Pat".
  static void officer(rt::Table& table, auto& rec, const char* surname) {
    rt::TableUse t(table);
    table.clear();
    rec.SURNAME = surname;
    rec.FORENAMES = "Pat";
    rec.ADD1 = "2 Quay";
    ASSERT_EQ(table.add(), 0);
  }
  std::string temp;
};

TEST_F(EfileDataTest, WhichPartFilesExist) {
  officer(EFILE_363A_DIR_CSV, EF363DIR, "Director One");
  holding("Smith", "John", "", "", "Ordinary", "100");
  // A stale part of an earlier company.
  std::ofstream(temp + "/ef363a_secretaries.pdf") << "stale";
  std::ofstream(temp + "/ef363a_currencies.pdf") << "stale";
  // SHLIST at 0 for this run, so the 363a shareholders part is expected not to appear while the
  // 88(2) list still prints.
  tq::SHLIST = 0;
  // All six reports run with only one director and one holding in the work tables, so a part whose
  // table is empty is expected absent, and a stale file of the same name removed.
  tq::EF363A_SECS_REPORT();
  tq::EF363A_DIRECTORS_REPORT();
  tq::EF363A_SHOLDERS_REPORT();
  tq::EF363A_SHARES_REPORT();
  tq::EF363A_CURRENCIES_REPORT();
  tq::EF882_SHOLDERS_REPORT();
  EXPECT_FALSE(exists("ef363a_secretaries.pdf")) << "no secretary: no part, and the stale one is gone";
  EXPECT_TRUE(exists("ef363a_directors.pdf"));
  EXPECT_FALSE(exists("ef363a_shareholders.pdf")) << "SHLIST not 1";
  EXPECT_FALSE(exists("ef363a_shares.pdf"));
  EXPECT_FALSE(exists("ef363a_currencies.pdf")) << "empty run removes the stale file";
  EXPECT_TRUE(exists("ef882_shareholders.pdf")) << "88(2) holdings print whatever SHLIST holds";
  // handed records hand-overs to the print options; the part files only stay in temp.
  EXPECT_TRUE(handed.empty()) << "part files are not handed to the print options";
  EXPECT_TRUE(messages().empty());
  std::string d = text("ef363a_directors.pdf");
  for (const char* s : {"eFILE Form 363a", "Directors", "Eta Engineering Limited", "07654321", "Date of Return:",
                        "01/09/2009", "Director One, Pat", "2 Quay", "Directors - Page"})
    EXPECT_NE(d.find(s), std::string::npos) << s << "\n" << d;
  std::string h = text("ef882_shareholders.pdf");
  EXPECT_NE(h.find("eFILE Form 88(2)"), std::string::npos);
  // The two dates are expected in different forms, one zero-padded and one not, and \s+ allows
  // whatever spacing the text extraction yields.
  EXPECT_TRUE(std::regex_search(h, std::regex("Allotments from:\\s+01/08/2009\\s+to:\\s+5/8/2009"))) << h;

  // Same work tables with SHLIST back at 1: the part now appears, so its earlier absence came from
  // SHLIST and not from missing rows.
  tq::SHLIST = 1;
  tq::EF363A_SHOLDERS_REPORT();
  EXPECT_TRUE(exists("ef363a_shareholders.pdf"));
}

// A change of share class between consecutive holdings starts a new group, so Ordinary,
// Preference, Ordinary gives three groups even though only two classes exist.
TEST_F(EfileDataTest, JointHoldersAndSeparateClassGroups) {
  holding("Smith", "John", "", "", "Ordinary", "1000");
  holding("Brown", "", "Green", "Mary", "Ordinary", "250");
  holding("White", "Ann", "", "Bob", "Preference", "50");
  holding("Black", "Tom", "", "", "Ordinary", "5");
  tq::EF363A_SHOLDERS_REPORT();
  std::string t = text("ef363a_shareholders.pdf");
  for (const char* s : {"Smith, John", "Brown & Green, Mary", "White, Ann, Bob", "1 Mill Lane, York", "1,000"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  // Ordinary, Preference, Ordinary: three groups, each with its own total.
  size_t groups = 0;
  // Each group reprints the column heading, so counting it counts the groups.
  for (size_t p = t.find("No.Shares"); p != std::string::npos; p = t.find("No.Shares", p + 1)) ++groups;
  EXPECT_EQ(groups, 3u);
  // 1000 + 250 = 1,250 for the first Ordinary group; Black's 5 is left to the later group.
  EXPECT_NE(t.find("1,250"), std::string::npos) << "first Ordinary group";
  size_t pref = t.find("Preference"), black = t.find("Black, Tom");
  EXPECT_LT(pref, black);
  // After Black's line "5" must occur twice, once as the holding and once as the total of the last
  // group, which holds only that row.
  EXPECT_TRUE(std::regex_search(t.substr(black), std::regex("\\b5\\b[\\s\\S]*\\b5\\b"))) << "second Ordinary group total";
}

// A code found in CURRENCY prints its description and an unknown code prints as itself; totals add
// across rows, 1000 + 200 = 1,200 shares and 1000.00 + 20.5 = 1,020.50 in value.
TEST_F(EfileDataTest, SharesAndCurrenciesWithTotals) {
  {
    rt::TableUse c(CURRENCY);
    CURRENCY.clear();
    CUR.CODE = "GBP";
    CUR.DESCRIPTION = "Pounds Sterling";
    ASSERT_EQ(CURRENCY.add(), 0);
  }
  for (auto [code, shares, value] : {std::tuple{"GBP", "1000", "1000.00"}, std::tuple{"XYZ", "200", "20.5"}}) {
    rt::TableUse t(EFILE_363A_SCAP2_CSV);
    EFILE_363A_SCAP2_CSV.clear();
    EF363SCAP2.SHARECURRENCY = code;
    EF363SCAP2.NUMBERSHARES = shares;
    EF363SCAP2.AGGREGATENOMVAL = value;
    ASSERT_EQ(EFILE_363A_SCAP2_CSV.add(), 0);
  }
  tq::EF882_CURRENCIES_REPORT();
  std::string t = text("ef882_currencies.pdf");
  for (const char* s : {"Pounds Sterling", "XYZ", "No. Shares", "Aggregate Nominal Value", "1,200", "1,020.50",
                        "Share Currencies - Page"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
}

// One secretary row is present in all three cases, so the heading is shown to follow NO_SEC, not
// the count of rows.
TEST_F(EfileDataTest, CompanyInformationAndSecretariesHeading) {
  officer(EFILE_363A_SEC_CSV, EF363SEC, "Secretary One");
  tq::EFILE_ADD1 = "10 Dock Road";
  tq::EFILE_ADD5 = "HU1 1AA";
  tq::SIC_TXT = "7487 - Other business activities";
  struct Case {
    int32_t noSec;
    const char* heading;
  } cases[] = {{0, "Company Secretary:"}, {1, "Company Secretary:"}, {2, "Company Secretaries:"}};
  for (const Case& c : cases) {
    tq::NO_SEC = c.noSec;
    // Each pass rewrites the same part file, so every check reads the text of this run.
    tq::EF363A_SECS_REPORT();
    std::string t = text("ef363a_secretaries.pdf");
    EXPECT_NE(t.find(c.heading), std::string::npos) << c.noSec << "\n" << t;
    if (c.noSec == 2) {
      // "Company Secretary:" is not a substring of the plural heading, so a plain find proves the
      // singular is gone.
      EXPECT_EQ(t.find("Company Secretary:"), std::string::npos);
    }
    // "List of Shareholders Supplied" relies on SHLIST being 1 from SetUp, and the next-return
    // date comes from ARDATENEXT.
    for (const char* s : {"Company Information", "Registered Office:", "10 Dock Road", "HU1 1AA",
                          "Trade Classifications:", "7487", "List of Shareholders Supplied", "Secretary One, Pat",
                          "Date of Next Return:", "01/09/2010", "Co. Information - Page"})
      EXPECT_NE(t.find(s), std::string::npos) << s;
  }
}

}  // namespace
