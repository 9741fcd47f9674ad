// The report frame: progress window, batches per tick, cancel, empty
// selections, read errors, part files and the PDF it hands over.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/engine/report_frame.h"
#include "runtime/core/message.h"
#include "runtime/report/view.h"
#include "tests/pdf/run_program.h"
#include "tests/report/list_report.h"
#include "tests/report/memory_source.h"
#include "tests/support/small_disk.h"

namespace rr = rt::report;
using tq::ReportFrame;

namespace {

// Records what the frame shows: the title, the user text and every percent text in order.
// cancelPressed counts each poll and answers true exactly on poll number cancelAfterPolls, so -1
// never cancels. open_ tells whether the window is still open.
class RecordingProgress : public tq::ReportProgressDisplay {
 public:
  std::string title, userText;
  std::vector<std::string> texts;
  int cancelAfterPolls = -1;
  int polls = 0;
  bool open_ = false;
  void open(const std::string& t, const std::string& user, const std::string& pct) override {
    title = t;
    userText = user;
    texts.push_back(pct);
    open_ = true;
  }
  void setPercent(int, const std::string& text) override { texts.push_back(text); }
  bool cancelPressed() override { return ++polls == cancelAfterPolls; }
  void close() override { open_ = false; }
};

// Members are built in declaration order. So source comes before the view over it, and list and
// view come before the frame built from them; reordering them would hand the constructors objects
// not yet built.
class ReportFrameTest : public ::testing::Test {
 protected:
  tqtest::PrivateTempDir tmp;
  tqtest::ListReport list;
  tqtest::MemorySource source;
  rr::View view{source};
  RecordingProgress progress;
  ReportFrame frame{list.report, view};
  std::vector<std::string> handedOver;

  // Every run writes Company List.pdf into a private temporary folder, and printOptions only
  // records the path of each PDF handed over.
  void SetUp() override {
    rt::headless::clearMessages();
    frame.outputFile = tmp.folder().file("Company List.pdf");
    frame.imageFolder = tmp.folder().path();
    frame.progress = &progress;
    frame.userText = "Company list";
    frame.productName = "tessalon";
    frame.emailSubject = "Company List";
    // Sets list.row before printing, because the detail band's name control reads row when it
    // prints.
    frame.printRecord = [this](rr::Report& report) {
      list.row = source.current.id;
      report.print(list.detail);
    };
    frame.printOptions = [this](const std::string& pdf) { handedOver.push_back(pdf); };
  }
};

// 120 rows at 25 a tick take 5 ticks, the last with 20. The body holds 9,500 / 250 = 38 detail
// bands, so 120 rows need 4 pages. Against 500 records to process, 120 done is 24 %.
TEST_F(ReportFrameTest, PrintsEveryRecordIntoOnePdfPagePerReportPage) {
  source.rows = tqtest::numberedRows(120);
  frame.recordsToProcess = 500;
  ASSERT_EQ(frame.run(), ReportFrame::COMPLETED);
  EXPECT_EQ(frame.ticks(), 5);  // 25 records a tick
  ASSERT_EQ(handedOver, std::vector<std::string>{frame.outputFile});
  ASSERT_TRUE(std::filesystem::exists(frame.outputFile));

  auto pages = tqtest::runProgram({"qpdf", "--show-npages", frame.outputFile});
  EXPECT_EQ(pages.output, "4\n");
  auto text = tqtest::runProgram({"pdftotext", "-layout", frame.outputFile, "-"});
  ASSERT_EQ(text.status, 0);
  // Rows in order, each page with its heading and number.
  size_t at = 0;
  for (int row = 1; row <= 120; ++row) {
    // Each row is searched for from where the last was found, so the rows must appear in order.
    // The newline keeps "Row 1" from matching "Row 12".
    size_t found = text.output.find("Row " + std::to_string(row) + "\n", at);
    ASSERT_NE(found, std::string::npos) << "row " << row;
    at = found;
  }
  auto title = tqtest::runProgram({"pdfinfo", frame.outputFile});
  EXPECT_NE(title.output.find("Title:           Company List"), std::string::npos);
  EXPECT_NE(title.output.find("Author:          tessalon"), std::string::npos);
  // A4 is 595.276 by 841.89 points.
  EXPECT_NE(title.output.find("Page size:       595.276 x 841.89 pts (A4)"), std::string::npos) << title.output;
  EXPECT_EQ(progress.title, "Generating Report");
  EXPECT_EQ(progress.userText, "Company list");
  EXPECT_EQ(progress.texts.front(), "0% Completed");
  // The last percent text has a leading space where the first has none.
  EXPECT_EQ(progress.texts.back(), " 24% Completed");
  EXPECT_FALSE(progress.open_);
  // No page image or part file is left behind.
  for (const auto& entry : std::filesystem::directory_iterator(tmp.folder().path()))
    EXPECT_TRUE(entry.path().filename() == "Company List.pdf" || entry.is_directory()) << entry.path();
}

// 26 records are one full tick of 25 and one more, so 2 ticks.
TEST_F(ReportFrameTest, BatchesPerTickAndTicksCount) {
  source.rows = tqtest::numberedRows(26);
  EXPECT_EQ(frame.run(), ReportFrame::COMPLETED);
  EXPECT_EQ(frame.ticks(), 2);
}

// All three cases end CANCELLED, with no file, nothing handed over and the window closed, and only
// the read error shows a message. The frame, source and progress are reused across cases, so each
// round resets the rows, failAt, the cancel poll and the poll count.
TEST_F(ReportFrameTest, EmptySelectionCancelAndReadErrorLeaveNoPdf) {
  struct Case {
    const char* what;
    int rows;
    int cancelAfterPolls;
    int failAt;
    const char* message;
  } cases[] = {
      {"filter selects nothing", 0, -1, -1, nullptr},
      {"cancel on the first tick", 100, 1, -1, nullptr},
      {"read error", 100, -1, 30, "Record Retrieval Error"},
  };
  for (const Case& c : cases) {
    rt::headless::clearMessages();
    handedOver.clear();
    source.rows = tqtest::numberedRows(c.rows);
    source.failAt = c.failAt;
    progress.cancelAfterPolls = c.cancelAfterPolls;
    progress.polls = 0;
    EXPECT_EQ(frame.run(), ReportFrame::CANCELLED) << c.what;
    EXPECT_FALSE(std::filesystem::exists(frame.outputFile)) << c.what;
    EXPECT_TRUE(handedOver.empty()) << c.what;
    EXPECT_FALSE(progress.open_) << c.what;
    auto shown = rt::headless::shownMessages();
    // The read error at index 30 gives MemorySource's error 90. The message joins its errorText,
    // the code and the source name Company.
    if (c.message) {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].title, c.message);
      EXPECT_EQ(shown[0].text,
                "Error: (Disk read failed (90)) attempting to access a record from the Company file.  "
                "Returning to previous window.");
    } else {
      EXPECT_TRUE(shown.empty()) << c.what;
    }
  }
}

// A report that keeps the no-data flag tells the user when nothing was
// printed; one that prints, or does not keep the flag, says nothing.
TEST_F(ReportFrameTest, NoDataReportsSayNothingWillBePrinted) {
  struct Case {
    const char* what;
    bool flag;
    int rows;
    bool told;
  } cases[] = {
      {"flag, filter selects nothing", true, 0, true},
      {"flag, records printed", true, 3, false},
      {"no flag, filter selects nothing", false, 0, false},
  };
  // handedOver is not cleared between cases; the one told case comes first, so it finds the list
  // still empty from SetUp.
  for (const Case& c : cases) {
    rt::headless::clearMessages();
    frame.noDataMessage = c.flag;
    source.rows = tqtest::numberedRows(c.rows);
    frame.run();
    auto shown = rt::headless::shownMessages();
    if (c.told) {
      ASSERT_EQ(shown.size(), 1u) << c.what;
      EXPECT_EQ(shown[0].title, "No Report Information");
      EXPECT_EQ(shown[0].text, "There is no information for this report - nothing will be printed");
      EXPECT_FALSE(std::filesystem::exists(frame.outputFile)) << c.what;
      EXPECT_TRUE(handedOver.empty()) << c.what;
    } else {
      EXPECT_TRUE(shown.empty()) << c.what;
    }
  }
}

// A part file is written but never handed to print options. 50 rows fill 2 pages of 38, and a
// rerun with 10 rows replaces it with 1 page. A run that prints nothing removes it and returns
// CANCELLED.
TEST_F(ReportFrameTest, PartFileIsReplacedAndRemovedWhenNothingPrints) {
  frame.partFile = true;
  frame.outputFile = tmp.folder().file("AR01_1.pdf");
  source.rows = tqtest::numberedRows(50);
  ASSERT_EQ(frame.run(), ReportFrame::COMPLETED);
  EXPECT_TRUE(handedOver.empty()) << "part files go to no print options";
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--show-npages", frame.outputFile}).output, "2\n");

  source.rows = tqtest::numberedRows(10);
  ASSERT_EQ(frame.run(), ReportFrame::COMPLETED);
  EXPECT_EQ(tqtest::runProgram({"qpdf", "--show-npages", frame.outputFile}).output, "1\n");

  source.rows.clear();
  EXPECT_EQ(frame.run(), ReportFrame::CANCELLED);
  EXPECT_FALSE(std::filesystem::exists(frame.outputFile));
}

// A PDF that cannot be written whole (the disk fills up) is an error with the
// reason: no damaged file is left, no print options are offered, and a part
// file's caller finds no part to join.
TEST_F(ReportFrameTest, ADiskThatFillsUpGivesAnErrorAndNoPdf) {
  // The test is skipped, with the reason, where a small disk cannot be set up.
  SmallDisk disk(256);
  if (!disk.ok()) GTEST_SKIP() << disk.why();
  for (bool part : {false, true}) {
    SCOPED_TRACE(part ? "part file" : "print-options report");
    rt::headless::clearMessages();
    handedOver.clear();
    frame.partFile = part;
    frame.outputFile = disk.folder() + (part ? "/AR01_1.pdf" : "/Company List.pdf");
    source.rows = tqtest::numberedRows(3000);  // some 100 pages, far more than the space left
    // The disk is refilled for each case, leaving 8192 free, so the run cannot write the whole
    // PDF.
    disk.fillLeaving(8192);
    EXPECT_EQ(frame.run(), ReportFrame::CANCELLED);
    EXPECT_TRUE(handedOver.empty()) << "nothing offered";
    for (const auto& entry : std::filesystem::directory_iterator(disk.folder()))
      EXPECT_EQ(entry.path().filename(), ".filler") << "no damaged file left";
    auto shown = rt::headless::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Report Not Created");
    EXPECT_NE(shown[0].text.find(frame.outputFile), std::string::npos) << shown[0].text;
    EXPECT_NE(shown[0].text.find("the disk is full"), std::string::npos) << shown[0].text;
    // writeError still holds the reason after the run.
    EXPECT_EQ(frame.writeError().empty(), false);
  }
}

// Today's date is not fixed here, so only the shape is checked: 21 characters, "Printed on ", and
// slashes at indexes 13 and 16 after a two-digit day and month.
TEST(FooterText, PrintedOnTodayOrBlank) {
  EXPECT_EQ(tq::footerText(false), "");
  std::string text = tq::footerText(true);
  ASSERT_EQ(text.size(), std::string("Printed on dd/mm/yyyy").size());
  EXPECT_EQ(text.substr(0, 11), "Printed on ");
  EXPECT_EQ(text[13], '/');
  EXPECT_EQ(text[16], '/');
}

}  // namespace
