// The Companies House data print-outs: the filing history of a period and the company details.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company/si_code.h"
#include "dictionary/tables/work_files/sort.h"
#include "efiling_fixture.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Matching is exact and case-sensitive, so a lower-case category or an unlisted one gives an empty
// type.
TEST(ChDataRules, CompanyTypeOfCategory) {
  struct Case {
    const char *category, *type;
  } cases[] = {{"Private Limited Company", "Private Company Limited by Shares"},
               {"Public Limited Company", "PLC"},
               {"PRI/LTD BY GUAR/NSC (Private, limited by guarantee, no share capital)",
                "Private Company Limited by Guarantee (no share cap)"},
               {"PRIV LTD SECT. 30 (Private limited company, section 30)", "Private Company Limited by Shares (exempt)"},
               {"PRI/LBG/NSC/S.30", "Private Company Limited by Guarantee (exempt)"},
               {"Private Unlimited Company", "Private Unlimited Company with Share Capital"},
               {"Private Unlimited", "Private Unlimited Company without Share Capital"},
               {"private limited company", ""},
               {"Limited Partnership", ""}};
  for (const Case& c : cases) EXPECT_EQ(tq::efiling_reports::companyTypeOfCategory(c.category), c.type) << c.category;
}

// Temporary files go to a temp folder under the fixture root, and the current company id is 30.
class ChDataTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    std::filesystem::create_directories(root() + "/temp");
    tq::setTemporaryFileNames(root() + "/temp");
    tq::COID = "30";
  }
  // Adds one filing to SORT, with the date, the form in S1 and the description in S3.
  static void filing(int32_t date, const char* form, const char* description) {
    rt::TableUse s(SORT);
    SORT.clear();
    SOR.DATE = date;
    SOR.S1 = form;
    SOR.S3 = description;
    ASSERT_EQ(SORT.add(), 0) << SORT.errorText();
  }
};

// Two 2025 dates plus one in 2020, printed for the whole of 2025. AA (September) must come before
// both February forms, and within February AP01 comes before CH01.
TEST_F(ChDataTest, FilingsNewestDayFirstWithinThePeriod) {
  const int32_t d1 = rt::makeDate(3, 2, 2025), d2 = rt::makeDate(9, 9, 2025);
  filing(d1, "CH01", "Change of director's details");
  filing(d2, "AA", "Accounts made up to 31/03/2025");
  filing(d1, "AP01", "Appointment of director\r\nSecond line of the description");
  filing(rt::makeDate(1, 1, 2020), "OLD1", "Before the period");
  GLO::CHDATA_CONAME = "THETA LIMITED";
  GLO::CHDATA_REGNO = "01111111";
  GLO::FILINGS_FROM = rt::makeDate(1, 1, 2025);
  GLO::FILINGS_TO = rt::makeDate(31, 12, 2025);
  tq::PRINT_CHFILINGS();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 30);
  std::string t = lastText();
  for (const char* s : {"THETA LIMITED", "Filing History", "01111111", "For the period 01/01/2025 to 31/12/2025",
                        "Second line of the description"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  EXPECT_EQ(t.find("OLD1"), std::string::npos);
  // Newest day first; one day's filings by form type.
  size_t aa = t.find("AA "), ap01 = t.find("AP01"), ch01 = t.find("CH01");
  EXPECT_LT(aa, ap01);
  EXPECT_LT(ap01, ch01);

  handed.clear();
  // With no start date, the heading reads "period ended" and the 2020 filing is included.
  GLO::FILINGS_FROM = 0;
  tq::PRINT_CHFILINGS();
  t = lastText();
  EXPECT_NE(t.find("For the period ended 31/12/2025"), std::string::npos) << t;
  EXPECT_NE(t.find("OLD1"), std::string::npos);

  handed.clear();
  // A one-day period with no filings hands over nothing and shows one message. The dates are reset
  // afterwards because they are globals.
  GLO::FILINGS_FROM = GLO::FILINGS_TO = rt::makeDate(1, 6, 2025);
  tq::PRINT_CHFILINGS();
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No Report Information: There is no information for this report - nothing will be printed");
  GLO::FILINGS_FROM = GLO::FILINGS_TO = 0;
}

// Registers SIC 62012 so its description prints, while 99999 has no entry and prints as the bare
// code. The day 5 prints as "05". CH_DATA is reset at the end because it is a global.
TEST_F(ChDataTest, CompanyDetails) {
  {
    rt::TableUse s(SI_CODE);
    SI_CODE.clear();
    SIC.CODE = "62012";
    SIC.SIC2007 = 1;
    SIC.DESCRIPTION = "Business and domestic software development";
    ASSERT_EQ(SI_CODE.add(), 0);
  }
  GLO::CH_DATA = {};
  GLO::CH_DATA.COMPANYNAME = "IOTA SOFTWARE LIMITED";
  GLO::CH_DATA.COMPANYNUMBER = "02222222";
  GLO::CH_DATA.ADDRESS = "1 LONG ROAD\r\nLEEDS\r\nLS2 2BB";
  GLO::CH_DATA.COMPANYCATEGORY = "Private Unlimited";
  GLO::CH_DATA.ACCOUNTSACCOUNTREFDATE_DAY = 5;
  GLO::CH_DATA.ACCOUNTSACCOUNTREFDATE_MONTH = "April";
  GLO::CH_DATA.INCORPORATIONDATE = rt::makeDate(2, 1, 2001);
  GLO::CH_DATA.SICCODESSICTEXT1 = "62012";
  GLO::CH_DATA.SICCODESSICTEXT2 = "99999";
  GLO::CH_DATA.CHTIMESTAMP = "2026-12-17T04:00:00";
  tq::PRINT_CHDATA();
  ASSERT_EQ(handed.size(), 1u);
  std::string t = lastText();
  for (const char* s : {"Companies House Data", "2026-12-17T04:00:00", "IOTA SOFTWARE LIMITED", "02222222", "LS2 2BB",
                        "Private Unlimited Company without Share Capital", "02/01/2001", "05", "April",
                        "Business and domestic software development", "99999", "(Calculated: 28 days < due date)"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  GLO::CH_DATA = {};
}

}  // namespace
