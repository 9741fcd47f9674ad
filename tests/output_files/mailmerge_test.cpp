// The mail-merge files: the people in the date range, each with the company's
// full name; members' shareholdings at the second date, per class for one
// company; directors' corporate columns; the file written whole; the window's
// "Processing Records" window while the rows are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/CHOOSEFOLDER.h"
#include "main/common/choice_message.h"
#include "main/output_files/mailmerge_rules.h"
#include "main/output_files/mailmerge_window.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/registers/registers_fixture.h"

namespace of = tq::output_files;
namespace fs = std::filesystem;

namespace {

// The members as at 31 Dec 2020: F2 ceased on that day and is out, while F3 ceases later and is
// in. Of the movements, only A1 (100 of class 1) and A2 (50 of class 2) fall by To; A3 falls after
// it.
class MailmergeTest : public RegistersTest {
 protected:
  void SetUp() override {
    RegistersTest::SetUp();
    addCompany(kCompany, "ACME LTD", [] { COM.CORRESPADDRESS = "ACME LIMITED OF LEEDS"; });
    addShareType(1, "A Ordinary");
    addShareType(2, "B Ordinary");
    addPerson(1, "Mr", "Adam", "Ash");
    addPerson(2, "Ms", "Beth", "Birch");
    addPerson(3, "Dr", "Carl", "Cole");
    addMember(1, "F1", 1, day(1, 1, 2019));
    addMember(2, "F2", 2, day(1, 1, 2019), day(31, 12, 2020));  // left on To: out
    addMember(3, "F3", 3, day(1, 1, 2019), day(1, 1, 2021));    // leaves after To: in
    addMovement(1, 1, day(1, 1, 2019), 100, "A1");
    addMovement(1, 2, day(1, 6, 2020), 50, "A2");
    addMovement(1, 2, day(1, 6, 2021), 70, "A3");  // after To
  }
  // Splits each line of a file whose cells are all quoted, as "a","b". It starts past the first
  // quote and cuts at each "," separator; the last cell ends before the closing quote. For
  // example, "x","y" gives a cut at index 2, so "x", then no more separators, so the cut is at
  // index 6 and the cell is "y". Quotes inside a cell are not undone, and a trailing CR is dropped
  // first.
  static std::vector<std::vector<std::string>> read(const std::string& path) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) {
      if (!l.empty() && l.back() == '\r') l.pop_back();
      std::vector<std::string> cells;
      size_t at = 1;
      while (at < l.size()) {
        size_t end = l.find("\",\"", at);
        if (end == std::string::npos) end = l.size() - 1;
        cells.push_back(l.substr(at, end - at));
        at = end + 3;
      }
      rows.push_back(cells);
    }
    return rows;
  }
};

// Balances are asked for one company, with classesOf set, so each share class gets a column after
// the total. Two rows are written because Birch is excluded. No .part file may be left behind once
// the file is complete.
TEST_F(MailmergeTest, MembersWithBalances) {
  of::MergeOptions o;
  o.kind = of::MergeKind::Members;
  o.companyId = o.classesOf = kCompany;
  o.from = day(1, 1, 2000);
  o.to = day(31, 12, 2020);
  o.balances = true;
  const std::string path = root() + "/members.csv";
  of::MergeResult r = of::writeMailmerge(o, path);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.written, 2);
  EXPECT_FALSE(fs::exists(path + ".part"));
  auto rows = read(path);
  // Three rows are the heading, Ash and Cole. The 31 columns are 28 fixed ones, the total and
  // classes A and B. Ash's total is 150 (100 + 50, with A3 excluded).
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(rows[0].size(), 31u);
  EXPECT_EQ(rows[0][28], "Total Shareholding");
  EXPECT_EQ(rows[0][29], "A Ordinary");
  EXPECT_EQ(rows[0][30], "B Ordinary");
  EXPECT_EQ(rows[1][3], "Ash");
  EXPECT_EQ(rows[1][27], "ACME LIMITED OF LEEDS");
  EXPECT_EQ(rows[1][28], "150");
  EXPECT_EQ(rows[1][29], "100");
  EXPECT_EQ(rows[1][30], "50");
  EXPECT_EQ(rows[2][3], "Cole");
  // A member with no movements gets an empty cell, not "0".
  EXPECT_EQ(rows[2][28], "") << "no movements: empty";
  EXPECT_EQ(rows[1][19], "") << "not an LLP: no service address";
  // All companies: the total only.
  o.companyId = 0;
  r = of::writeMailmerge(o, path);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(read(path)[0].size(), 29u);
}

// Person 1 is made corporate with registration number "0999". Appointment 1 is a Director with S_1
// set, which is expected to read "1st Director". Appointment 2 is a secretary whose person stays
// individual. Only To is set on the options.
TEST_F(MailmergeTest, DirectorsAndTheirCorporateColumns) {
  {
    rt::TableUse persons(PERSON);
    PERSON.clear();
    PER.PERSONID = 1;
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    PER.CORPORATE_INDICATOR = 1;
    PER.CORPORATEREGNO = "0999";
    ASSERT_EQ(PERSON.put(), 0);
  }
  rt::TableUse directors(DIRECTORS);
  for (int id : {1, 2}) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = kCompany;
    DIR.PERSONID = id;
    DIR.DIRECTORFLAG = id == 1 ? "Director" : "Company Secretary";
    DIR.FILEDAS = id == 1 ? "A" : "B";
    DIR.DATE_APPOINTED = day(1, 1, 2015);
    DIR.S_1 = id == 1 ? 1 : 0;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  of::MergeOptions o;
  o.kind = of::MergeKind::Directors;
  o.to = day(31, 12, 2020);
  const std::string path = root() + "/directors.csv";
  of::MergeResult r = of::writeMailmerge(o, path);
  ASSERT_TRUE(r.ok) << r.error;
  auto rows = read(path);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][24], "1st Director");
  EXPECT_EQ(rows[1][33], "Corporate");
  EXPECT_EQ(rows[1][38], "0999");
  EXPECT_EQ(rows[1][41], "ACME LIMITED OF LEEDS");
  EXPECT_EQ(rows[2][10], "Company Secretary");
  EXPECT_EQ(rows[2][33], "Individual");
  EXPECT_EQ(rows[2][38], "");
  // Slashes and spaces become underscores, and ".." gives the fallback name "company".
  EXPECT_EQ(of::mergeFolderName("A/B Ltd"), "A_B_Ltd");
  EXPECT_EQ(of::mergeFolderName(".."), "company");
}


// The window runs on its own thread: members from 2000 to the end of 2020, then Run, then the
// folder chooser with the target folder.
TEST_F(MailmergeTest, TheWindowReadsTheMembersInAProcessingRecordsWindow) {
  rt::ui::TestDriver d;
  tq::COMP_NAME = "ACME LTD";
  const std::string folder = root() + "/merge";
  fs::create_directories(folder);
  const int thread = rt::start([](const rt::ThreadParameters&) { of::Mailmerge(""); });
  d.settle();
  const int w = d.window("Mailmerge - ALL Companies");
  d.type(w, of::MM_FROM, "01/01/2000");
  d.type(w, of::MM_TO, "31/12/2020");
  d.chooseValue(w, of::MM_TYPE, "MEM");
  d.press(w, of::MM_RUN);
  const int chooser = d.window("Select Folder");
  d.type(chooser, tq::CHOOSEFOLDER_PATH, folder);
  d.press(chooser, tq::CHOOSEFOLDER_OK);
  // Ticks the progress window until it closes, with a limit of 100 ticks so a window that never
  // closes cannot hang the test.
  for (int ticks = 0; d.hasWindow("Processing Records") && ticks < 100; ++ticks) d.tick(d.window("Processing Records"));
  // The progress window must open exactly once and before "Finished", whose second button is then
  // pressed before the main window is closed.
  EXPECT_EQ(d.openedCount("Processing Records"), 1u);
  EXPECT_TRUE(d.wasOpenedBefore("Processing Records", "Finished"));
  d.press(d.window("Finished"), tq::kChoiceFirstButton + 1);
  d.closeWindow(w);
  ASSERT_TRUE(rt::waitThread(thread));
  // The file lands under companies/ with the company name made into a folder name, "ACME LTD"
  // becoming ACME_LTD.
  auto rows = read(folder + "/companies/ACME_LTD/members.csv");
  ASSERT_EQ(rows.size(), 3u) << "the heading and two members";
  EXPECT_EQ(rows[1][3], "Ash");
}

}  // namespace
