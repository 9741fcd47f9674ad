// The data usage report: counts, folders, version, and nothing at all without
// the one-row table.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/work_files/cert.h"
#include "office_fixture.h"
#include "reports/office/data_usage.h"
#include "runtime/storage/open_protocol.h"

namespace {

class DataUsageTest : public OfficeTest {
 protected:
  void SetUp() override {
    OfficeTest::SetUp();
    // Each table is opened with the flag set and closed again before the test adds rows.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CERT, &DIRECTORS, &MEMBERS, &PERSON}) {
      rt::openTable(*t, true);
      t->close();
    }
    // Folder and version globals that the report is expected to print back.
    GLO::PROGPATH = "/opt/tessalon";
    GLO::DATAPATH = "/srv/practice";
    GLO::WINDOWSDIRECTORY = "/home/clerk/.config/tessalon";
    GLO::MAJORVERSION = "9";
    tq::VERNO = "9.1.204";
  }
  static void addCert() {
    rt::TableUse c(CERT);
    CERT.clear();
    // Adds one blank CERT row; without it the report prints nothing, as the second test shows.
    ASSERT_EQ(CERT.add(), 0);
  }
};

TEST_F(DataUsageTest, CountsFoldersAndVersion) {
  addCert();
  addCompany(1, "A LTD", [] {
    COM.ARCHIVE_FLAG = 1;
    // A LTD is both archived and dormant, so it adds 1 to both the hidden and the dormant counts.
    COM.DORMANT_FLAG = 1;  // counted under both
  });
  addCompany(2, "B LTD", [] { COM.REG_OFFICE_FLAG = 1; });
  addPresenter(1, "Alpha");
  tq::DATAUSAGEREPORT();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string text = lastText();
  for (const char* s : {"Data Usage Report", "Records", "Companies:", "Hidden:", "Reg Office at Presenter:",
                        "Directors/Secretaries etc:", "Folders", "Program Folder:", "/opt/tessalon", "Data Folder:",
                        "/srv/practice", "Windows Folder:", "/home/clerk/.config/tessalon", "Windows Temp Folder:",
                        "Version:", "Build:", "9.1.204"})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  // Only the first 20 characters of the temporary folder path are compared.
  EXPECT_NE(text.find((root() + "/temp").substr(0, 20)), std::string::npos) << "the temporary folder";
  // The counted tables are held open while countDataUsage reads them.
  rt::TableUse c(COMPANY), p(PERSON), m(MEMBERS), d(DIRECTORS), pr(PRESENTERS);
  auto counts = tq::office::countDataUsage();
  EXPECT_EQ(counts.companies, 2);
  EXPECT_EQ(counts.hidden, 1);
  EXPECT_EQ(counts.dormant, 1);
  EXPECT_EQ(counts.regOffice, 1);
  EXPECT_EQ(counts.presenters, 1);
  // No PERSON row was added, so the person count is 0.
  EXPECT_EQ(counts.persons, 0);
}

TEST_F(DataUsageTest, WithoutTheOneRowTableNothingPrints) {
  tq::DATAUSAGEREPORT();
  EXPECT_TRUE(handed.empty());
  // Without the CERT row there is no output and no message either.
  EXPECT_TRUE(messages().empty());
}

TEST(CountText, ThousandsSeparatorsIn14Places) {
  EXPECT_EQ(tq::office::countText(0), "             0");
  // Numbers are right-aligned in 14 places with comma groups: "1,234,567" is 9 characters, so 5
  // spaces come first.
  EXPECT_EQ(tq::office::countText(1234567), "     1,234,567");
  EXPECT_EQ(tq::office::countText(999), "           999");
}

}  // namespace
