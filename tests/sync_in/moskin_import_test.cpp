// The company import from the link program: the program run and waited for,
// company.csv read against the companies held, and companies added.
#include <filesystem>
#include <fstream>

#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "main/sync_in/moskin_import_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "sync_in_fixture.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;
using namespace tq::sync_in;

namespace {

// 63 characters: the name lookup below uses its first 50, while CORRESPADDRESS is expected to hold
// all 63.
const std::string kLongName = "THE VERY LONG NAMED INTERNATIONAL TRADING COMPANY OF LONDON LTD";  // 63

class MoskinImport : public SyncInTest {
 protected:
  // The link program is looked for through this entry; the second test points it at a missing
  // folder to make the run fail.
  void SetUp() override {
    SyncInTest::SetUp();
    fs::create_directory(folder() + "/link");
    rt::putIni("Controls", "exePath", folder() + "/link", "MoskinDBManager.ini");
  }
  // A link program that writes `csv` into its current folder (after `delay` seconds).
  void linkWrites(const std::string& csv, int delay = 0) {
    // The script exits with 3 unless its first argument is "All Companies", then sleeps `delay`
    // seconds and copies company.src into the folder it runs in as company.csv. Writing the source
    // in the link folder means only that copy lands there.
    std::string program = folder() + "/link/TSLP_LINK.EXE";
    std::ofstream(folder() + "/link/company.src") << csv;
    std::ofstream(program) << "#!/bin/sh\n[ \"$1\" = \"All Companies\" ] || exit 3\nsleep " << delay << "\ncp '"
                           << folder() << "/link/company.src' company.csv\n";
    // Without the execute bit the script cannot be run at all.
    fs::permissions(program, fs::perms::owner_all);
  }
};

// One quoted, CRLF-ended line of 22 fields: name first, regno seventh, "Mr", "John", "Smith" tenth
// to twelfth (expected back as the contact), "123" and "A456" eighteenth and nineteenth (expected
// as payeRef "123/A456"), and the start and end dates last.
std::string row(const std::string& name, const std::string& regno, const std::string& start = "",
                const std::string& end = "") {
  return "\"" + name + "\",\"1 Road\",\"\",\"Town\",\"\",\"AB1 2CD\",\"" + regno +
         "\",\"0123\",\"\",\"Mr\",\"John\",\"Smith\",\"\",\"\",\"\",\"\",\"\",\"123\",\"A456\",\"CL1\",\"" + start +
         "\",\"" + end + "\"\r\n";
}

// HELD LTD is already held, so it counts as existing. The row with no name is neither imported nor
// counted: existing is 1 and two rows are to import. After the import the same file reads as 3
// existing.
TEST_F(MoskinImport, ListReadAgainstTheRegister) {
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    COM.NAME = "HELD LTD";
    COM.TQ_GUID = "G1";
    ASSERT_EQ(COMPANY.add(), 0);
  }
  linkWrites("\"COMPANY_NAME\",\"REGADD1\"\r\n" + row("HELD LTD", "1") + row(kLongName, "2", "01/04/2007", "31/03/2008") +
             row("NO START LTD", "3", "", "31/03/2008") + row("", "4"));
  ASSERT_TRUE(runLinkProgram(linkProgram()));
  rt::TableUse use(COMPANY);
  LinkList list;
  std::string error;
  ASSERT_TRUE(readLinkCompanies("company.csv", list, error)) << error;
  EXPECT_EQ(list.existing, 1);
  ASSERT_EQ(list.toImport.size(), 2u);
  EXPECT_EQ(list.toImport[0].payeRef, "123/A456");
  for (const LinkCompany& c : list.toImport) ASSERT_TRUE(importLinkCompany(c, error)) << error;
  COMPANY.clear();
  COM.NAME = kLongName.substr(0, 50);
  ASSERT_EQ(COMPANY.get(COM.NAMEKEY), 0);
  EXPECT_EQ(COM.CORRESPADDRESS.str(), kLongName);
  // Taken from the end date 31/03/2008: day 31, month March.
  EXPECT_EQ(COM.YEAR_END_DAY, 31);
  EXPECT_EQ(COM.YEAR_END_MONTH.clip(), "March");
  EXPECT_EQ(COM.CONTACT.clip(), "Mr John Smith");
  COMPANY.clear();
  COM.NAME = "NO START LTD";
  ASSERT_EQ(COMPANY.get(COM.NAMEKEY), 0);
  // A row with an end date but no start date leaves both dates unread.
  EXPECT_EQ(COM.YEAR_END_DAY, 0) << "no start date: neither date is read";
  // The next read no longer lists them.
  ASSERT_TRUE(readLinkCompanies("company.csv", list, error));
  EXPECT_TRUE(list.toImport.empty());
  EXPECT_EQ(list.existing, 3);
}

TEST_F(MoskinImport, TheLinkProgramMustEndAndDeliver) {
  linkWrites(row("LATE LTD", "9"), 1);
  // The script sleeps one second, longer than this 200 wait, so it has not delivered when the wait
  // ends.
  EXPECT_FALSE(runLinkProgram(linkProgram(), 200)) << "still running when the wait ends";
  // A stale company.csv is left behind, then the program is pointed at a missing folder: the
  // failed run must remove the file instead of reading it.
  std::ofstream(folder() + "/company.csv") << "stale";
  rt::putIni("Controls", "exePath", folder() + "/nowhere", "MoskinDBManager.ini");
  EXPECT_FALSE(runLinkProgram(linkProgram()));
  EXPECT_FALSE(fs::exists(folder() + "/company.csv")) << "an old file is never read";
}

// The rows come ordered by name, so ALPHA is first although written second. A click on the heading
// reverses them, putting GAMMA first. Button 9 imports only the highlighted GAMMA, leaving two
// rows; button 8 imports the rest and is then disabled; button 10 closes the window so the thread
// ends, with three companies added.
TEST_F(MoskinImport, TheWindowImportsAllOrOne) {
  linkWrites(row("BETA LTD", "2") + row("ALPHA LTD", "1") + row("GAMMA LTD", "3"));
  rt::ui::TestDriver d;
  int thread = rt::start([](const rt::ThreadParameters&) { tq::callProcedure(tq::proc::MoskinCompanyImport); });
  d.settle();
  int w = d.window("Moskin - Company Import");
  ASSERT_NE(w, 0);
  ASSERT_EQ(d.rows(w, 3).size(), 3u);
  EXPECT_EQ(d.cell(w, 3, 1, 1), "ALPHA LTD");
  d.clickHeading(w, 3, 1);
  d.settle();
  EXPECT_EQ(d.cell(w, 3, 1, 1), "GAMMA LTD");
  EXPECT_EQ(d.heading(w, 3, 1), "\xC2\xAB Company Name");
  d.press(w, 9);  // the highlighted one
  d.settle();
  d.answer("1 company has been imported into Tessaly Plus. ", rt::BUTTON_OK);
  d.settle();
  EXPECT_EQ(d.rows(w, 3).size(), 2u);
  d.press(w, 8);
  d.settle();
  d.answer("2 companies have been imported into Tessaly Plus.", rt::BUTTON_OK);
  d.settle();
  EXPECT_FALSE(d.enabled(w, 8));
  d.press(w, 10);
  d.settle();
  EXPECT_TRUE(threadEnds(thread));
  EXPECT_EQ(tableCount(COMPANY), 3);
}

}  // namespace
