// The import run in its progress window, its closing message, and an abort
// between companies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../rules/rules_fixture.h"
#include "dictionary/tables/company.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/register_finder.h"
#include "import/import_progress_window.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/test_driver.h"

namespace {

namespace fs = std::filesystem;

// Writes the full company header, then one row per name with 89 trailing commas, giving 90 cells
// with only column A filled.
std::string companiesFile(std::initializer_list<const char*> names) {
  std::string text;
  for (std::size_t i = 0; i < imp::kCompanyColumns.size(); ++i)
    text += (i ? "," : "") + std::string(imp::kCompanyColumns[i].heading);
  text += "\r\n";
  for (const char* n : names) text += std::string(n) + std::string(89, ',') + "\r\n";
  return text;
}

class ImportProgress : public RulesTest {
 protected:
  imp::ImportFiles load(std::initializer_list<const char*> names) {
    const std::string source = folder() + "/source";
    fs::create_directories(source);
    std::ofstream(source + "/" + imp::kCompanyFileName, std::ios::binary) << companiesFile(names);
    // The register finder matches the names against the scratch register held by the fixture.
    return imp::LoadImportFiles(source, imp::registerFinder(), {true, true});
  }
};

TEST_F(ImportProgress, TheWindowRunsTheImportAndTheClosingMessageOffersTheLog) {
  const imp::ImportFiles files = load({"One Ltd", "Two Ltd"});
  rt::shell::Recorder recorder;
  rt::ui::TestDriver driver;
  imp::ImportRunResult result;
  imp::ImportRunOptions options;
  options.silentMode = false;
  // RunImportInWindow does not return until its closing message is answered, so it runs on its own
  // thread while this thread drives the UI.
  const int t = rt::start([&](const rt::ThreadParameters&) { result = imp::RunImportInWindow(files, options); });
  // settle lets the window run and the closing message appear before the pending messages are
  // read.
  driver.settle();
  const auto shown = driver.pendingMessages();
  ASSERT_EQ(shown.size(), 1u);
  // Answering Yes to the closing question makes the shell open the log, which the recorder
  // captures as its one request.
  driver.answer(shown[0].text, rt::BUTTON_YES);
  ASSERT_TRUE(rt::waitThread(t));
  // The progress window was opened exactly once and is gone by the time the thread ends.
  EXPECT_EQ(driver.openedCount("Importing CSVs..."), 1u);
  EXPECT_FALSE(driver.hasWindow("Importing CSVs..."));
  EXPECT_EQ(result.counters.companiesAdded, 2) << result.error;
  EXPECT_EQ(shown[0].title, "Import Complete");
  // The message text starts with the finished line and the added count, fields are separated by
  // "|", and the view-log question comes last.
  EXPECT_EQ(shown[0].text.rfind("The import process has finished.|2 companies have been added.|0 companies", 0), 0u);
  EXPECT_NE(shown[0].text.find("0 share transactions have been updated.|||Do you wish to view the log file?"),
            std::string::npos);
  ASSERT_EQ(recorder.requests().size(), 1u);
  EXPECT_EQ(recorder.requests()[0].target, result.logPath);
}

TEST_F(ImportProgress, AnAbortKeepsWhatWasImportedAndWritesNoTotals) {
  const imp::ImportFiles files = load({"One Ltd", "Two Ltd", "Three Ltd"});
  hold({&COMPANY});
  imp::ImportRunOptions options;
  int asked = 0;
  // The callback is asked before each company: the first answer is false, so one company is
  // imported, and the second answer stops the run.
  options.abortRequested = [&] { return ++asked == 2; };  // Escape answered Yes before the second company
  const imp::ImportRunResult result = imp::ImportCSVs(files, options);
  EXPECT_TRUE(result.aborted);
  EXPECT_EQ(COMPANY.records(), 1);
  // The log holds only three lines, the last being the one company imported; an aborted run writes
  // no totals after it.
  ASSERT_EQ(imp::readImportLog(result.logPath).size(), 3u);
  EXPECT_EQ(imp::readImportLog(result.logPath)[2], "One Ltd - Added.");
}

}  // namespace
