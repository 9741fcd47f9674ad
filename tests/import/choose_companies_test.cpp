// The window "Import All Companies" driven headless: loading a folder, the
// ticks and their counts, excluded companies, grey persons, the header check
// that keeps "Import" disabled, and the import itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "import/choose_companies_controls.h"
#include "import/choose_companies_rules.h"
#include "import/choose_companies_window.h"
#include "import/header_errors_window.h"
#include "import/import_columns.h"
#include "import/tag_store.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"

namespace {

namespace fs = std::filesystem;

template <std::size_t N>
std::string header(const std::array<imp::ImportColumn, N>& columns, std::size_t wrong = N) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) text += (i ? "," : "") + std::string(i == wrong ? "Name" : columns[i].heading);
  return text + "\r\n";
}

std::string fill(std::string row, std::size_t width) {
  return row + std::string(width - 1 - std::count(row.begin(), row.end(), ','), ',') + "\r\n";
}

class ChooseCompanies : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    source_ = folder() + "/source";
    fs::create_directories(source_);
    addCompany(1, "Old Ltd", "1");
    addCompany(2, "Shut Ltd", "2");
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 2;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.NOSYNCIN = 1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  void write(std::size_t wrongPersonColumn = 103) {
    std::ofstream(source_ + "/" + imp::kCompanyFileName, std::ios::binary)
        << header(imp::kCompanyColumns) + fill("New Ltd", 90) + fill("Old Ltd,,,,1", 90) +
               fill("Shut Ltd,,,,2", 90);
    std::ofstream(source_ + "/" + imp::kPersonFileName, std::ios::binary)
        << header(imp::kPersonColumns, wrongPersonColumn) + fill("Old Ltd,,,,,,Smith", 103) +
               fill("New Ltd,,,,,,Jones", 103);
  }
  // Opens the window on its second tab and loads the folder through "Select Folder".
  int openAndLoad(rt::ui::TestDriver& d) {
    rt::setCommandLine(std::vector<std::string>{"ImportToVARDO"});
    options_.source = source_;
    options_.tab2 = true;
    thread_ = rt::start([this](const rt::ThreadParameters&) { outcome_ = imp::ChooseCompaniesToImport(options_); });
    d.settle();
    const int w = d.window("Import All Companies");
    d.press(w, imp::CC_SELECT_FOLDER);
    d.answerFile(std::nullopt);  // cancelled: the folder in the entry is loaded
    return w;
  }
  std::string source_;
  imp::ImportOptions options_;
  imp::ChooseOutcome outcome_ = imp::ChooseOutcome::Closed;
  int thread_ = 0;
};

TEST_F(ChooseCompanies, TicksCountsExcludedCompaniesAndGreyPersons) {
  write();
  rt::ui::TestDriver d;
  const int w = openAndLoad(d);
  EXPECT_EQ(d.read(w, imp::CC_NEW_AVAILABLE), "1");
  EXPECT_EQ(d.read(w, imp::CC_EXISTING_AVAILABLE), "1");
  EXPECT_EQ(d.read(w, imp::CC_EXCLUDED), "1");
  EXPECT_EQ(d.read(w, imp::CC_NEW_TAGGED), "1");  // new companies come ticked
  EXPECT_TRUE(d.enabled(w, imp::CC_IMPORT));

  // Persons of the unticked Old Ltd are grey; ticking it turns them black.
  auto personGrey = [&](const std::string& company) {
    for (const auto& row : d.rows(w, imp::CC_PERSONS))
      if (row.cells[0].text == company) return row.cells[0].fg == rt::ui::rgb(128, 128, 128);
    ADD_FAILURE() << company;
    return false;
  };
  EXPECT_TRUE(personGrey("Old Ltd"));
  EXPECT_FALSE(personGrey("New Ltd"));
  d.press(w, imp::CC_TICK_ALL);
  EXPECT_EQ(d.read(w, imp::CC_EXISTING_TAGGED), "1");
  EXPECT_FALSE(personGrey("Old Ltd"));
  EXPECT_FALSE(imp::IsTagged(imp::kCompanyTags, "Shut Ltd"));

  // A click on an excluded company's tick changes nothing; on another it flips.
  const auto rows = d.rows(w, imp::CC_COMPANIES);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rt::Event click;
    click.code = rt::EVENT_NEWSELECTION;
    click.control = imp::CC_COMPANIES;
    click.param = static_cast<long long>(i + 1);
    click.text = "1";
    d.postEvent(w, click);
  }
  EXPECT_FALSE(imp::IsTagged(imp::kCompanyTags, "Shut Ltd"));
  EXPECT_FALSE(imp::IsTagged(imp::kCompanyTags, "Old Ltd"));
  EXPECT_EQ(d.read(w, imp::CC_NEW_TAGGED), "0");
  EXPECT_FALSE(d.enabled(w, imp::CC_IMPORT));

  // In number order typing finds the first company whose number is not less than the text typed.
  d.clickHeading(w, imp::CC_COMPANIES, 4);
  EXPECT_EQ(d.heading(w, imp::CC_COMPANIES, 4), "\u00BBCompany Number");
  d.pressKey(w, imp::CC_COMPANIES, '2');
  EXPECT_EQ(d.cell(w, imp::CC_COMPANIES, d.selectedRow(w, imp::CC_COMPANIES), 3), "Shut Ltd");
  d.pressKey(w, imp::CC_COMPANIES, rt::ui::KEY_BACKSPACE);
  d.pressKey(w, imp::CC_COMPANIES, '1');
  EXPECT_EQ(d.cell(w, imp::CC_COMPANIES, d.selectedRow(w, imp::CC_COMPANIES), 3), "Old Ltd");
  EXPECT_EQ(imp::typedSearch(std::string(31, 'x'), 'y'), std::string(31, 'x'));

  d.press(w, imp::CC_STATISTICS);
  const auto shown = d.pendingMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text,
            "Total No Companies: 3|Total No Directors: 0|Total No Secretaries: 0|Total No Members: 0|Total No Shares: 0");
  d.answer(shown[0].text, rt::BUTTON_OK);
  d.press(w, imp::CC_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread_));
  EXPECT_EQ(outcome_, imp::ChooseOutcome::Closed);
}

TEST_F(ChooseCompanies, AWrongHeaderKeepsImportDisabledAndImportRunsTheTicked) {
  write(6);  // "Name" over the persons file's surname column
  rt::ui::TestDriver d;
  const int w = openAndLoad(d);
  const int errors = d.window("CSV File Errors");
  EXPECT_EQ(d.read(errors, imp::HE_PROMPT), "The Person CSV had the following errors:");
  EXPECT_EQ(d.read(errors, imp::HE_TEXT),
            "Heading for Column G is \"Name\", whereas it should be \"Surname\"\r\n");
  d.press(errors, imp::HE_OK);
  d.press(w, imp::CC_TICK_ALL);
  EXPECT_FALSE(d.enabled(w, imp::CC_IMPORT));

  write();  // corrected: loading again enables the import
  d.press(w, imp::CC_SELECT_FOLDER);
  d.answerFile(std::nullopt);
  EXPECT_TRUE(d.enabled(w, imp::CC_IMPORT));
  d.check(w, imp::CC_IMPORT_MEMBERS, false);
  EXPECT_FALSE(d.enabled(w, imp::CC_IMPORT_BALANCES));
  d.press(w, imp::CC_IMPORT);
  const auto shown = d.pendingMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Import Complete");
  d.answer(shown[0].text, rt::BUTTON_NO);
  ASSERT_TRUE(rt::waitThread(thread_));
  EXPECT_EQ(outcome_, imp::ChooseOutcome::Imported);
  rt::TableUse use(COMPANY);
  EXPECT_EQ(COMPANY.records(), 3);  // New Ltd added; Shut Ltd not ticked
}

}  // namespace
