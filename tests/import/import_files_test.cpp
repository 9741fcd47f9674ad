// Loading a source folder: the header checks, the company list with its
// counts, ticks and class totals, and the refusal of a bad file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "import/header_check.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/tag_store.h"

namespace {

namespace fs = std::filesystem;

// Joins every heading of the given column list with commas and ends the line with CRLF. N comes
// from the array, so the same helper builds a passing header for both the company and the person
// column lists.
template <std::size_t N>
std::string headerLine(const std::array<imp::ImportColumn, N>& columns) {
  std::string line;
  // The comma goes before every cell but the first, so N headings give N-1 commas and no trailing
  // comma.
  for (std::size_t i = 0; i < N; ++i) line += (i ? "," : "") + std::string(columns[i].heading);
  return line + "\r\n";
}

// A row with the given cells by column index, blank elsewhere.
std::string row(std::size_t width, const std::map<std::size_t, std::string>& cells) {
  std::string line;
  // Each row always has width cells and width-1 commas, even when every cell is blank. For
  // example, row(3, {{1, "x"}}) gives ",x,\r\n".
  for (std::size_t i = 0; i < width; ++i) {
    if (i) line += ',';
    auto it = cells.find(i);
    if (it != cells.end()) line += it->second;
  }
  return line + "\r\n";
}

// Each test gets its own folder under the temp directory, named from the process id and the test
// name, so tests and concurrent runs never share source files.
class ImportFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("import_files_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Anything left behind by an earlier run that stopped before TearDown is cleared first, so a
    // test only sees the files it writes.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  void write(const char* name, const std::string& text) {
    // Binary mode keeps the "\r\n" line endings exactly as written, so the loader sees the same
    // bytes on every platform.
    std::ofstream(folder_ / name, std::ios::binary) << text;
  }
  // Company rows are 90 cells wide and person rows 103, the widths the header checks and the "more
  // than 103 columns" read error work with.
  std::string company(const std::map<std::size_t, std::string>& cells) { return row(90, cells); }
  std::string person(const std::map<std::size_t, std::string>& cells) { return row(103, cells); }
  // The default finder matches nothing, so unless a test passes one, every company in the folder
  // counts as new.
  imp::ImportFiles load(imp::CompanyFinder finder = {}) {
    return imp::LoadImportFiles(folder_.string(), finder, {});
  }
  fs::path folder_;
};

TEST(HeaderCheck, HeadingErrors) {
  // A blank heading is accepted, and so are headings that differ only in case or trailing blanks.
  EXPECT_EQ(imp::HeadingError("A", "Company Name", ""), "");
  EXPECT_EQ(imp::HeadingError("A", "Company Name", "company name"), "");
  EXPECT_EQ(imp::HeadingError("A", "Company Name", "COMPANY NAME  "), "");
  // The message names the column letter, the heading found and the heading expected. It ends with
  // CRLF so several messages join into one block.
  EXPECT_EQ(imp::HeadingError("A", "Company Name", "Name"),
            "Heading for Column A is \"Name\", whereas it should be \"Company Name\"\r\n");
  EXPECT_EQ(imp::headerErrorsPrompt("Person"), "The Person CSV had the following errors:");
}

TEST(HeaderCheck, WholeRowsInColumnOrder) {
  // An all-blank header passes. Index 89 is column CL: C is letter 3 and L is letter 12, and
  // 3*26+12 = 90.
  std::vector<std::string> header(90);
  EXPECT_EQ(imp::CheckCompaniesHeader(header), "");  // all blank passes
  header[0] = "Name";
  header[89] = "Remarks";
  // Both mismatches are reported in column order, joined together with no separator beyond their
  // own CRLFs.
  EXPECT_EQ(imp::CheckCompaniesHeader(header),
            "Heading for Column A is \"Name\", whereas it should be \"Company Name\"\r\n"
            "Heading for Column CL is \"Remarks\", whereas it should be \"Notes\"\r\n");
  std::vector<std::string> persons;
  // The person check is fed exactly the headings of kPersonColumns, so it must report nothing.
  for (const auto& c : imp::kPersonColumns) persons.push_back(c.heading);
  EXPECT_EQ(imp::CheckPersonsHeader(persons), "");
}

TEST(TagStore, TagsPerListByExactText) {
  // Tag lists keep their contents between calls, so list 7 is cleared before the test and again at
  // its end.
  imp::ClearTags(7);
  // SetTag returns 1 when it adds the text and 0 when the same exact text is already tagged.
  EXPECT_EQ(imp::SetTag(7, "Acme Ltd"), 1);
  EXPECT_EQ(imp::SetTag(7, "Acme Ltd"), 0);
  EXPECT_EQ(imp::SetTag(7, "ACME LTD"), 1);  // case makes a different value
  EXPECT_EQ(imp::TagCount(7), 2);
  // Flipping a tagged value removes its tag.
  imp::FlipTag(7, "Acme Ltd");
  EXPECT_EQ(imp::IsTagged(7, "Acme Ltd"), 0);
  // List 0 and an all-blank text are both refused with 0, and a list never touched counts no tags.
  EXPECT_EQ(imp::SetTag(0, "x"), 0);
  EXPECT_EQ(imp::SetTag(7, "  "), 0);
  EXPECT_EQ(imp::TagCount(8), 0);
  imp::ClearTags(7);
  EXPECT_EQ(imp::TagCount(7), 0);
}

TEST(ClassTotals, SlotsByClassName) {
  imp::CompanyToImport c;
  // Slots are keyed by class name with trailing blanks ignored, so "Ordinary " joins "Ordinary"
  // (100 + 50 = 150). The lowercase name takes a slot of its own, while a zero balance and a blank
  // name add nothing, which leaves slot 2 empty.
  imp::AddClassTotal(c, "Ordinary", 100);
  imp::AddClassTotal(c, "Ordinary ", 50);   // trailing blanks do not count
  imp::AddClassTotal(c, "ordinary", 5);     // case does
  imp::AddClassTotal(c, "Preference", 0);   // nothing for a zero balance
  imp::AddClassTotal(c, "", 9);
  EXPECT_EQ(c.shareType(0), "Ordinary");
  EXPECT_EQ(c.totalShareholding(0), 150);
  EXPECT_EQ(c.shareType(1), "ordinary");
  EXPECT_EQ(c.shareType(2), "");
  EXPECT_EQ(c.totalShareholding(2), 0);
  // Classes 2 to 9 fill slots 2 to 9, making ten in all, so "Eleventh" finds no free slot and is
  // dropped.
  for (int k = 2; k < 10; ++k) imp::AddClassTotal(c, "Class " + std::to_string(k), 1);
  imp::AddClassTotal(c, "Eleventh", 7);
  EXPECT_EQ(c.shareType(9), "Class 9");
  EXPECT_EQ(c.classes.size(), 10u);
  for (const auto& t : c.classes) EXPECT_NE(t.name, "Eleventh");
  // A name that already has a slot still accumulates when the list is full: 1 + 2 = 3.
  imp::AddClassTotal(c, "Class 9", 2);  // a class already held still adds up when all slots are taken
  EXPECT_EQ(c.totalShareholding(9), 3);
}

TEST_F(ImportFilesTest, CompanyListCountsTicksAndTotals) {
  // The rows are: a new company, one found by name, one whose quoted name holds a comma and whose
  // column 2 carries a former name, one that comes back excluded, a row with no name, and a
  // lowercase repeat of the first.
  write(imp::kCompanyFileName, headerLine(imp::kCompanyColumns) +
                                   company({{0, "New Co Ltd"}, {4, "01234567"}, {25, "Private"}}) +
                                   company({{0, "Old Co Ltd"}, {4, "7654321"}}) +
                                   company({{0, "\"Renamed, Ltd\""}, {2, "Former Ltd"}, {4, "555"}}) +
                                   company({{0, "Closed Ltd"}}) + company({{4, "no name"}}) +
                                   company({{0, "new co ltd"}}));
  // Column 46 holds the role, and columns 55/56 and 57/58 hold class/balance pairs. The last row
  // names a company missing from the company file and gives its number in column 1.
  write(imp::kPersonFileName,
        headerLine(imp::kPersonColumns) + person({{0, "New Co Ltd"}, {6, "Smith"}, {46, "director"}}) +
            person({{0, "New Co Ltd"}, {6, "Jones"}, {46, "MEMBER"}, {55, "Ordinary"}, {56, "60"},
                    {57, "Pref"}, {58, "5"}}) +
            person({{0, "New Co Ltd"}, {6, "Brown"}, {46, "Company Secretary"}, {55, "Ordinary"}, {56, "40"}}) +
            person({{0, "Only In Persons Ltd"}, {1, "999"}, {6, "Green"}, {46, "Auditor"}}));
  // The finder answers with a company id and an excluded flag. The renamed row is only matched
  // when the former name is offered together with number 555.
  auto finder = [](std::string_view name, std::string_view, std::string_view regno, std::string_view) {
    if (name == "Old Co Ltd") return imp::CompanyMatch{11, 0};
    if (name == "Former Ltd" && regno == "555") return imp::CompanyMatch{12, 0};
    if (name == "Closed Ltd") return imp::CompanyMatch{13, 1};
    return imp::CompanyMatch{};
  };
  auto files = load(finder);
  // Streaming all three error texts shows why the load refused the import if this assertion fails.
  ASSERT_TRUE(files.importAllowed()) << files.readError << files.companyHeaderErrors << files.personHeaderErrors;
  // New: the first company and its lowercase repeat. Existing: the one found by name and the
  // renamed one. Excluded: the closed one. The nameless row is counted nowhere, which is why
  // companyRowCount is 5 of 6 data rows.
  EXPECT_EQ(files.newAvailable, 2);  // the repeated name counts again
  EXPECT_EQ(files.existingAvailable, 2);
  EXPECT_EQ(files.excludedCount, 1);
  EXPECT_EQ(files.companies.size(), 5u);  // no row for the repeat; one for the persons-only company
  EXPECT_EQ(files.companyRowCount, 5);
  EXPECT_EQ(files.personRowCount, 4);

  // The quotes are removed and the comma inside them stays part of the name.
  const auto* renamed = files.findCompany("Renamed, Ltd");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->companyId, 12);  // found by its previous name
  EXPECT_EQ(files.findCompany("Closed Ltd")->excluded, 1);

  // The lookup ignores case, so the uppercase name finds the row loaded from the file.
  const auto* newCo = files.findCompany("NEW CO LTD");
  ASSERT_NE(newCo, nullptr);
  // shown gives the cell text of a column, and a column left blank in the file gives an empty
  // string.
  EXPECT_EQ(newCo->shown(imp::CompanyToImport::TypeCompany), "Private");
  EXPECT_EQ(newCo->shown(imp::CompanyToImport::RegAdd1), "");
  // From the person rows: one director, one secretary, and one member (the role matched as
  // "MEMBER"). totalShares is that member's 60 + 5 = 65.
  EXPECT_EQ(newCo->totalDirectors, 1);
  EXPECT_EQ(newCo->totalSecretaries, 1);
  EXPECT_EQ(newCo->totalShareholders, 1);
  EXPECT_EQ(newCo->totalShares, 65);
  EXPECT_EQ(newCo->shareType(0), "Ordinary");
  // The secretary's 40 joins the member's 60 in the class total, giving 100, while totalShares
  // counted only the member.
  EXPECT_EQ(newCo->totalShareholding(0), 100);  // every row's class balance, members or not
  EXPECT_EQ(newCo->shareType(1), "Pref");

  const auto* personsOnly = files.findCompany("Only In Persons Ltd");
  ASSERT_NE(personsOnly, nullptr);
  // A company known only from the persons file takes its number from person column 1 and has no
  // company row, shown as -1.
  EXPECT_EQ(personsOnly->coRegNo(), "999");
  EXPECT_EQ(personsOnly->companyRow, -1);

  // In this load only new companies are ticked. Existing ones and those known only from the
  // persons file are left unticked.
  EXPECT_EQ(imp::IsTagged(imp::kCompanyTags, "New Co Ltd"), 1);
  EXPECT_EQ(imp::IsTagged(imp::kCompanyTags, "Old Co Ltd"), 0);  // existing companies are not ticked
  EXPECT_EQ(imp::IsTagged(imp::kCompanyTags, "Only In Persons Ltd"), 0);
  EXPECT_EQ(files.companies.front().companyName(), "Closed Ltd");  // list in name order
  std::vector<std::string> names;
  for (const auto& c : files.companies) {
    names.push_back(std::string(c.companyName()));
    // Each name must find the very entry at that position, which shows the lookup index is built
    // after the list is sorted.
    EXPECT_EQ(files.findCompany(std::string(c.companyName())), &c);  // the index follows the sorted list
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Closed Ltd", "New Co Ltd", "Old Co Ltd", "Only In Persons Ltd",
                                             "Renamed, Ltd"}));
}

TEST_F(ImportFilesTest, BadFilesDisableTheImport) {
  const std::string goodCompanies = headerLine(imp::kCompanyColumns) + company({{0, "A Ltd"}});
  const struct {
    const char* what;
    std::string companies;
    std::string persons;  // none when empty
    std::string readError;
    bool headerError;
  } cases[] = {
      {"bad company header", "Name\r\n" + company({{0, "A Ltd"}}), "", "", true},
      {"bad persons header", goodCompanies, "Company,Surname\r\n", "", true},
      {"unbalanced quote", goodCompanies + company({{0, "\"B Ltd"}}), "",
       "companies_to_vardo.csv, line 3: the quoted value of column A is not closed", false},
      {"too many person columns", goodCompanies, headerLine(imp::kPersonColumns) + row(104, {}),
       "persons_to_vardo.csv, line 2: more than 103 columns", false},
  };
  for (const auto& c : cases) {
    // Removing the person file first stops a case without persons from seeing the file written by
    // the case before it.
    fs::remove(folder_ / imp::kPersonFileName);
    write(imp::kCompanyFileName, c.companies);
    if (!c.persons.empty()) write(imp::kPersonFileName, c.persons);
    auto files = load();
    EXPECT_FALSE(files.importAllowed()) << c.what;
    EXPECT_EQ(files.readError, c.readError) << c.what;
    // Header cases fill one of the two header error texts and leave readError empty. Read-error
    // cases leave both header texts empty.
    EXPECT_EQ(!files.companyHeaderErrors.empty() || !files.personHeaderErrors.empty(), c.headerError) << c.what;
  }
  // A folder with only a correct company file allows the import again.
  fs::remove(folder_ / imp::kPersonFileName);
  // The person file is optional: without it personFileFound is false but the import is still
  // allowed.
  write(imp::kCompanyFileName, goodCompanies);
  auto files = load();
  EXPECT_TRUE(files.importAllowed());
  EXPECT_FALSE(files.personFileFound);
}

TEST_F(ImportFilesTest, MissingCompanyFile) {
  // An empty folder has no company file, and that alone refuses the import.
  auto files = load();
  EXPECT_FALSE(files.companyFileFound);
  EXPECT_FALSE(files.importAllowed());
}

TEST(ImportDate, Forms) {
  // A "|" cell gives kKeepValue only when the second argument allows keeping; otherwise it gives
  // 0, as a blank cell does.
  EXPECT_EQ(imp::importDate("|", true), imp::kKeepValue);
  EXPECT_EQ(imp::importDate("|", false), 0);
  EXPECT_EQ(imp::importDate("", true), 0);
  // A day past the end of its month gives 0, while the leap day of a leap year is accepted.
  EXPECT_EQ(imp::importDate("31/02/2020", true), 0);
  EXPECT_NE(imp::importDate("29/02/2020", true), 0);
}

}  // namespace
