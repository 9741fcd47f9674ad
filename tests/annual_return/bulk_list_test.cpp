// The bulk shareholder list against its golden file, and a folder that is missing.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/artmp.h"
#include "main/annual_return/bulk_list.h"
#include "main/annual_return/work_tables.h"
#include "return_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

namespace {

using namespace tq;

struct Row {
  const char* name;
  const char* folio;
  int type;
  const char* share;
  int32_t date;
  long long shares;
  const char* narrative;
  const char* add1;
  const char* add3;
};

// The rows the extract stand-in writes; it stays registered after the test,
// so it reads this list, which lives as long as the program.
std::vector<Row> rows;

class BulkListTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    ASSERT_TRUE(annual_return::ensureWorkTables());
    // Person 1 is created first and then read back by its id key, so the title can be set on the
    // stored record; the read must succeed before put() writes the change back.
    person(1, "Smith", "John");
    {
      rt::TableUse use(PERSON);
      PER.PERSONID = 1;
      ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
      PER.TITLE = "Mr";
      ASSERT_EQ(PERSON.put(), 0);
    }
    person(2, "Jones", "Ann");
    member("1", 1);
    member("2", 2);
    AR_NAME = "Acme Holdings (UK) Limited";
    AR_REGNO = "01234567";
    ARLONGCONAME = "Acme Holdings (UK) Limited";
    FROM_DATE = day(1, 4, 2008);
    TO_DATE = day(31, 3, 2009);
    // The export writes into BULKSHAREHOLDERFOLDER, so the folder is created before it is pointed
    // there; the third test points it at a folder that is never created.
    out = folder() + "/chosen";
    fs::create_directories(out);
    GLO::BULKSHAREHOLDERFOLDER = out;
    // Jones holds 1,237,067 Ordinary shares and transfers out 2,500 within the period, which
    // leaves the 1,234,567 that the balance line checks.
    rows = {
        {"Jones Ann", "2", 10, "Ordinary", day(1, 1, 2005), 1237067, "Allotment", "", ""},
        {"Jones Ann", "2", 10, "Ordinary", day(3, 4, 2008), -2500, "Transfer", "", ""},
        {"Jones Ann", "2", 11, "Preference", day(1, 1, 2005), 10, "Allotment", "", ""},
        {"Smith John", "1", 10, "Ordinary", day(3, 4, 2008), 2500, "Transfer", "1 Mill Lane", "York"},
    };
    // The lambda captures nothing and reads the global rows, so each test sets or clears rows
    // before the export runs. MEMBE_COMPANYRID is the folio with "C7" added, for example "2C7".
    registerProcedure(proc::EXTRACT_363, [](const rt::ThreadParameters&) {
      rt::TableUse use(ARTMP);
      for (const Row& r : rows) {
        ARTMP.clear();
        ART.MEMBER_NAME = r.name;
        ART.MEMBERID = r.folio;
        ART.MEMBE_COMPANYRID = std::string(r.folio) + "C7";
        ART.SHARETYPEID = r.type;
        ART.SHARE_DESCR = r.share;
        ART.TRANS_DATE = r.date;
        ART.NO_SHARES = rt::Decimal(r.shares);
        ART.NARRATIVE = r.narrative;
        ART.ADD1 = r.add1;
        ART.ADD3 = r.add3;
        ART.ADD4 = "";
        ASSERT_EQ(ARTMP.add(), 0);
      }
    });
  }
  void TearDown() override {
    rows.clear();
    GLO::BULKSHAREHOLDERFOLDER = "";
    ReturnTest::TearDown();
  }
  std::string out;
};

TEST_F(BulkListTest, TheFullListMatchesItsGoldenFile) {
  BulkShareholderExport("Full");
  // Spaces and brackets in the company name each become an underscore, so "Holdings (UK) Limited"
  // gives "Holdings__UK__Limited".
  const std::string file = out + "/Bulk_Shareholder_Acme_Holdings__UK__Limited.txt";
  ASSERT_TRUE(fs::exists(file));
  const std::string text = readWholeFile(file);
  EXPECT_EQ(text, readWholeFile(std::string(ANNUAL_RETURN_GOLDEN) + "/bulk_full.txt"));
  // Jones's Ordinary balance at TO_DATE is 1,237,067 - 2,500, shown with thousands separators and
  // a CRLF line end.
  EXPECT_NE(text.find("        Balance at 31/03/2009:    1,234,567\r\n"), std::string::npos);
  // The finished list must not be writable by other users.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_write, fs::perms::none);
  // The list must be the only entry left in the chosen folder, so any temporary file there fails
  // this check.
  for (const auto& entry : fs::directory_iterator(out)) EXPECT_EQ(entry.path().string(), file) << "no work file left";
}

TEST_F(BulkListTest, AnEmptyListHasItsHeadingOnly) {
  rows.clear();
  BulkShareholderExport("Full");
  const auto lines = rowsOf(out + "/Bulk_Shareholder_Acme_Holdings__UK__Limited.txt");
  // With no extract rows, only the 12 heading lines remain.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "List of past and present shareholders (full list)");
  EXPECT_EQ(lines[2], "Company Number:       01234567");
}

TEST_F(BulkListTest, AMissingFolderIsToldAndWritesNothingThere) {
  GLO::BULKSHAREHOLDERFOLDER = folder() + "/missing";
  const std::string text = "There was an error trying to create the Bulk Shareholder List|in " + folder() +
                           "/missing.||Please check the selected folder and try again.";
  // The message is answered in advance so the export does not wait on a modal box.
  driver().answerInAdvance(text, rt::BUTTON_OK);
  BulkShareholderExport("Full");
  EXPECT_NE(shown().find("Can't create file: " + text), std::string::npos) << shown();
  // The export must report the missing folder, not create it.
  EXPECT_FALSE(fs::exists(folder() + "/missing"));
  EXPECT_TRUE(fs::exists(temp + "/annualreturn/bulkshareholder.txt")) << "the working copy stays";
}

}  // namespace
