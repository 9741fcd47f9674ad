// The import run against a scratch register: companies added and updated one
// transaction each, the rules of the company update, and the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/import_run.h"
#include "import/register_finder.h"
#include "import/tag_store.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace {

namespace fs = std::filesystem;

// Same shape as the row builder of the other tests: width cells, blank unless given, CRLF at the
// end.
std::string csvRow(std::size_t width, const std::map<std::size_t, std::string>& cells) {
  std::string line;
  for (std::size_t i = 0; i < width; ++i) {
    if (i) line += ',';
    auto it = cells.find(i);
    if (it != cells.end()) line += it->second;
  }
  return line + "\r\n";
}

std::string fullHeader() {
  std::map<std::size_t, std::string> cells;
  for (std::size_t i = 0; i < imp::kCompanyColumns.size(); ++i) cells[i] = imp::kCompanyColumns[i].heading;
  // Every company heading in column order, so the header check passes.
  return csvRow(90, cells);
}

// Looks up a field's column index, so the rows below need not hard-code column positions.
std::size_t col(const char* field) { return imp::companyColumn(field); }

class ImportRun : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The source folder lives under the fixture's folder, so it is created fresh for each test.
    source_ = folder() + "/source";
    fs::create_directories(source_);
    hold({&COMPANY});
  }
  imp::ImportRunResult run(const std::string& companies, bool silent = true) {
    std::ofstream(source_ + "/" + imp::kCompanyFileName, std::ios::binary) << companies;
    {
      rt::TableUse register_(ALIAS_COMPANY);  // as the window and the full synchronisation load
      // The company table is opened by TableUse for the duration of the load and passed in for the
      // finder. The block closes it again before ImportCSVs runs.
      files_ = imp::LoadImportFiles(source_, imp::registerFinder(), {silent, true, &ALIAS_COMPANY});
    }
    EXPECT_TRUE(files_.importAllowed()) << files_.readError << files_.companyHeaderErrors;
    imp::ImportRunOptions options;
    // The run date and time are fixed, so the notes text and the log file name can be compared
    // exactly.
    options.date = rt::makeDate(5, 3, 2026);
    options.time = rt::makeTime(9, 7, 3);
    return imp::ImportCSVs(files_, options);
  }
  // Clears the record, sets the name and reads by the name key; 0 from get means the company was
  // found.
  bool readCompany(const std::string& name) {
    COMPANY.clear();
    COM.NAME = name;
    return COMPANY.get(COM.NAMEKEY) == 0;
  }
  std::string source_;
  imp::ImportFiles files_;
};

TEST_F(ImportRun, AFailedCompanyIsRolledBackAndTheOthersImported) {
  // The name is already held with another number, so the row giving that name with number 3 must
  // fail.
  addCompany(7, "Taken Ltd", "99999999");
  const auto result = run(fullHeader() + csvRow(90, {{0, "One Ltd"}, {4, "1"}}) +
                          csvRow(90, {{0, "Two Ltd"}, {4, "2"}}) +
                          csvRow(90, {{0, "Taken Ltd"}, {4, "3"}, {col("ADD1"), "New Street"}}) +
                          csvRow(90, {{0, "Four Ltd"}, {4, "4"}}) + csvRow(90, {{0, "Five Ltd"}, {4, "5"}}));
  ASSERT_TRUE(result.error.empty()) << result.error;
  EXPECT_EQ(result.counters.companiesAdded, 4);
  EXPECT_EQ(result.counters.companiesFailed, 1);
  for (const char* name : {"One Ltd", "Two Ltd", "Four Ltd", "Five Ltd"}) EXPECT_TRUE(readCompany(name)) << name;
  // The failed company's write was undone: the stored record keeps its id, its old number and its
  // blank first address line.
  ASSERT_TRUE(readCompany("Taken Ltd"));
  EXPECT_EQ(COM.COMPANYID, 7);
  EXPECT_EQ(COM.REGNO.clip(), "99999999");
  EXPECT_EQ(COM.ADD1.clip(), "");
  // Five records: the four added plus the one seeded.
  EXPECT_EQ(COMPANY.records(), 5);

  // The log: one line per company after its outcome, the failure named, then the totals.
  ASSERT_GE(imp::readImportLog(result.logPath).size(), 8u);
  // Index 1 is not checked. Companies start at index 2 in file order, five of them at 2 to 6, and
  // the first total is at index 8.
  EXPECT_EQ(imp::readImportLog(result.logPath)[0], "--- IMPORTING COMPANIES ---");
  EXPECT_EQ(imp::readImportLog(result.logPath)[2], "One Ltd - Added.");
  EXPECT_EQ(imp::readImportLog(result.logPath)[3], "Two Ltd - Added.");
  EXPECT_EQ(imp::readImportLog(result.logPath)[4].rfind("Taken Ltd - Not imported: ", 0), 0u) << imp::readImportLog(result.logPath)[4];
  EXPECT_EQ(imp::readImportLog(result.logPath)[5], "Four Ltd - Added.");
  EXPECT_EQ(imp::readImportLog(result.logPath)[8], "4 companies have been added.");
  EXPECT_EQ(imp::readImportLog(result.logPath).back(), "-- END OF IMPORT LOG --");
  std::ifstream in(result.logPath, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(text.find("Taken Ltd - Not imported: "), std::string::npos);
  EXPECT_NE(result.logPath.find("LinkSetupLogs"), std::string::npos);
  // The log file name is built from the run's date and time with dashes in place of separators.
  EXPECT_EQ(fs::path(result.logPath).filename(), "ImportLog_05-03-2026_09-07-03.txt");
}

TEST_F(ImportRun, UpdateKeepsBarsAndBlankHeadedColumnsAndCodesCountries) {
  // Two existing companies are set up with known telephone, fax, date and country values, so
  // keeping or replacing each can be told apart after the run.
  addCompany(3, "Kept Ltd", "123");
  addCompany(4, "Same Ltd", "456");
  ASSERT_TRUE(readCompany("Kept Ltd"));
  COM.TELEPHONE = "0113 000";
  COM.FAX = "0113 999";
  COM.ADD_COUNTRY = "Wales";
  COM.DATE1 = rt::makeDate(1, 1, 2020);
  ASSERT_EQ(COMPANY.put(), 0);
  ASSERT_TRUE(readCompany("Same Ltd"));
  COM.ADD_COUNTRY = "United Kingdom";
  COM.COUNTRYISO = "GBR";
  ASSERT_EQ(COMPANY.put(), 0);

  std::string header = fullHeader();
  // Blank the heading of the fax column: the import leaves the stored fax alone.
  std::map<std::size_t, std::string> heads;
  for (std::size_t i = 0; i < 90; ++i) heads[i] = imp::kCompanyColumns[i].heading;
  // A blank heading tells the import to skip that column on update, whatever the rows hold in it.
  heads[col("FAX")] = "";
  header = csvRow(90, heads);
  // Row one updates the first company. Row two touches only column 5 and the notes of the second.
  // Row three adds a new company abroad.
  const auto result = run(header +
                          csvRow(90, {{0, "Kept Ltd"}, {4, "123"}, {col("TELEPHONE"), "|"}, {col("FAX"), "new"},
                                      {col("ADD_COUNTRY"), ""}, {col("DATE1"), "|"}, {col("GROUPNAME"), "North"}}) +
                          csvRow(90, {{0, "Same Ltd"}, {4, "456"}, {5, "X4"}, {col("NOTES"), "only a note"}}) +
                          csvRow(90, {{0, "Abroad Ltd"}, {col("ADD_COUNTRY"), "France"}}));
  // Only the first company counts as updated; the second is found but left unchanged.
  EXPECT_EQ(result.counters.companiesUpdated, 1);
  EXPECT_EQ(result.counters.companiesAdded, 1);
  ASSERT_TRUE(readCompany("Kept Ltd"));
  EXPECT_EQ(COM.TELEPHONE.clip(), "0113 000");  // "|" keeps
  EXPECT_EQ(COM.FAX.clip(), "0113 999");        // blank header keeps
  EXPECT_EQ(COM.GROUPNAME.clip(), "North");
  EXPECT_EQ(COM.DATE1, rt::makeDate(1, 1, 2020));  // "|" keeps a date too
  // After the update the stored country reads United Kingdom with code GBR.
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "United Kingdom");
  EXPECT_EQ(COM.COUNTRYISO.clip(), "GBR");
  // An updated company gets a dated line added to its notes; the check uses find because the notes
  // may hold other text.
  EXPECT_NE(std::string(COM.NOTES.view()).find("Record updated automatically on 05/03/2026 at 9:07:03 during sync/import."),
            std::string::npos);
  ASSERT_TRUE(readCompany("Abroad Ltd"));
  EXPECT_EQ(COM.ADD_COUNTRY.clip(), "France");
  // A country outside the UK is coded NON-UK, and a new company's notes hold only the added line.
  EXPECT_EQ(COM.COUNTRYISO.clip(), "NON-UK");
  EXPECT_EQ(std::string(COM.NOTES.view()), "Record added automatically on 05/03/2026 at 9:07:03 during sync/import.");
  EXPECT_FALSE(COM.TQ_GUID.clip().empty());
  ASSERT_TRUE(readCompany("Same Ltd"));
  // A change to the notes column alone does not count as an update, so no updated line is written
  // either.
  EXPECT_TRUE(COM.NOTES.view().empty());  // only a note: no update
  bool found = false;
  for (const auto& l : imp::readImportLog(result.logPath)) found |= l == "Same Ltd - Found: no update required";
  EXPECT_TRUE(found);
}

TEST_F(ImportRun, OnlyTickedCompaniesAndAnEmptyFileLogsZeroTotals) {
  addCompany(1, "Existing Ltd", "1");
  // The second argument false loads outside silent mode.
  const auto result = run(fullHeader() + csvRow(90, {{0, "Existing Ltd"}, {4, "1"}, {col("FAX"), "x"}}), false);
  // Loaded outside silent mode an existing company is not ticked: nothing is written, not even a line.
  EXPECT_EQ(result.counters.companiesUpdated, 0);
  // The log is 19 lines: 2 + 1 + 14 + 2. No company line appears, and index 3 is the first of the
  // zero totals.
  ASSERT_EQ(imp::readImportLog(result.logPath).size(), 2u + 1 + 14 + 2);
  EXPECT_EQ(imp::readImportLog(result.logPath)[3], "0 companies have been added.");
}

TEST_F(ImportRun, AFileChangedSinceTheFolderWasLoadedIsNotImported) {
  // The rows are read from the files again by the run: a file edited after
  // the check at loading time could hold anything, so nothing is imported.
  const std::string personsHeader = [] {
    std::map<std::size_t, std::string> cells;
    for (std::size_t i = 0; i < imp::kPersonColumns.size(); ++i) cells[i] = imp::kPersonColumns[i].heading;
    return csvRow(imp::kPersonColumns.size(), cells);
  }();
  // The load sees one company with an unchanged persons header. Each case then rewrites one file
  // with an extra row.
  const std::string companies = fullHeader() + csvRow(90, {{0, "One Ltd"}, {4, "1"}});
  const struct {
    const char* file;
    std::string edited;
  } cases[] = {
      {imp::kCompanyFileName, companies + csvRow(90, {{0, "Two Ltd"}, {4, "2"}})},
      {imp::kPersonFileName, personsHeader + csvRow(imp::kPersonColumns.size(), {{0, "One Ltd"}, {6, "Smith"}})},
  };
  for (const auto& c : cases) {
    // Both files are written again at the start of each case, so the second case starts from the
    // same unchanged pair as the first.
    std::ofstream(source_ + "/" + imp::kCompanyFileName, std::ios::binary) << companies;
    std::ofstream(source_ + "/" + imp::kPersonFileName, std::ios::binary) << personsHeader;
    {
      rt::TableUse register_(ALIAS_COMPANY);
      files_ = imp::LoadImportFiles(source_, imp::registerFinder(), {true, true, &ALIAS_COMPANY});
    }
    ASSERT_TRUE(files_.importAllowed()) << files_.readError;
    // Right after loading nothing has changed, so changedSinceLoaded returns an empty string.
    EXPECT_EQ(files_.changedSinceLoaded(), "") << c.file;
    std::ofstream(source_ + "/" + c.file, std::ios::binary) << c.edited;
    // The run refuses before writing anything: no company is added and no log file is created, so
    // logPath stays empty.
    const auto result = imp::ImportCSVs(files_, {});
    EXPECT_EQ(result.error, std::string("The file ") + c.file +
                                " has changed since the folder was loaded. Nothing was imported; choose the folder again.");
    EXPECT_EQ(result.counters.companiesAdded, 0) << c.file;
    EXPECT_FALSE(readCompany("One Ltd")) << c.file;
    EXPECT_TRUE(result.logPath.empty()) << c.file;
  }
}

}  // namespace
