// The printed minute: the rich text laid out across pages, the whole text in
// the PDF, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_work.h"
#include "minutes_fixture.h"
#include "reports/minutes/print_minute.h"
#include "reports/office/office_report.h"
#include "reports/sharedocs/document_run.h"
#include "runtime/core/message.h"
#include "runtime/richtext/document.h"
#include "tests/pdf/run_program.h"

namespace {

// Prints a minute through PRINT_MINUTE with progress windows off and with the PDF hand-off hook
// replaced, so that each test can inspect the file that would have been handed on.
class PrintMinute : public MinutesTest {
 protected:
  void SetUp() override {
    MinutesTest::SetUp();
    tq::office::hooks().progressWindows = false;
    // The hook gets the path of the finished PDF. It copies the file into the scratch folder and
    // sets `handed`, which shows that printing reached the hand-off. TearDown resets both hook
    // sets so that the next test does not inherit them.
    tq::sharedocs::hooks().printOptions = [this](const std::string& pdf, const tq::sharedocs::PrintOptionsCall&) {
      std::filesystem::copy_file(pdf, out.file("minute.pdf"), std::filesystem::copy_options::overwrite_existing);
      handed = true;
    };
    addCompany(7, "Acme Ltd", "01234567");
    tq::COID = "7";
  }
  void TearDown() override {
    tq::sharedocs::hooks() = {};
    tq::office::hooks() = {};
    MinutesTest::TearDown();
  }
  // The procedure reads the minute id and the mode from these globals, so both must be set before
  // `run` starts its thread.
  void print(int32_t id, int16_t mode) {
    tq::TEMP_ID = id;
    tq::INSERTMODE = mode;
    run([] { tq::PRINT_MINUTE(); });
  }
  tqtest::TempFolder out;
  bool handed = false;
};

TEST_F(PrintMinute, ThreePageMinuteHoldsTheWholeText) {
  std::string body = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\\pard\\qc\\fs24\\b ACME "
                     "LIMITED\\par\\fs22 (Company Number 01234567)\\b0\\par\\pard ";
  // Repeating 150 paragraphs makes the body long enough for three pages. The Windows-1252 escape
  // \'e9 must come out of the PDF as the UTF-8 bytes C3 A9, which the search below looks for.
  for (int i = 1; i <= 150; ++i) body += "Resolution number " + std::to_string(i) + " was carried caf\\'e9.\\par ";
  body += "{\\b The end.}}";
  addMinute(9, 7, day(3, 3, 2021), "Board", body);
  print(9, 2);
  finish();
  ASSERT_TRUE(handed);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.str(), "Minute:\r\nBoard dated 03/03/2021");
  auto info = tqtest::runProgram({"pdfinfo", out.file("minute.pdf")});
  EXPECT_NE(info.output.find("Pages:           3"), std::string::npos) << info.output;
  auto text = tqtest::runProgram({"pdftotext", "-layout", out.file("minute.pdf"), "-"}).output;
  // Finding the first, the middle and the last resolution shows that no text was dropped at either
  // page break.
  for (int i : {1, 75, 150})
    EXPECT_NE(text.find("Resolution number " + std::to_string(i) + " was carried caf\xC3\xA9."), std::string::npos) << i;
  EXPECT_NE(text.find("ACME LIMITED"), std::string::npos);
  EXPECT_NE(text.find("The end."), std::string::npos);
  // Copy the minute for a look: pdftoppm -png -r 60 -f 1 -l 1 <pdf> <stem>
  if (const char* keep = std::getenv("TQ_KEEP_MINUTE"))
    std::filesystem::copy_file(out.file("minute.pdf"), keep, std::filesystem::copy_options::overwrite_existing);
}

TEST_F(PrintMinute, PlainNarrativeOfAnOlderVersionIsPrintedAsItsLines) {
  // The narrative has no RTF header, so its braces and its leading backslash must be printed as
  // literal text, line by line, and not taken as RTF syntax.
  addMinute(9, 7, day(3, 3, 2021), "Old", "First line of {old} text\r\n\\Second line");
  print(9, 2);
  finish();
  ASSERT_TRUE(handed);
  auto text = tqtest::runProgram({"pdftotext", "-layout", out.file("minute.pdf"), "-"}).output;
  EXPECT_NE(text.find("First line of {old} text"), std::string::npos) << text;
  EXPECT_NE(text.find("\\Second line"), std::string::npos) << text;
}

TEST_F(PrintMinute, NewMinuteAndUnknownIdentifierAreRefused) {
  print(9, 1);
  // The headless driver answers the expected message with OK, which lets the procedure thread end.
  // Each refusal is answered before `finish` waits for that thread.
  drv.answer("Before you can print this report you must first save the new record", rt::BUTTON_OK);
  finish();
  print(12345, 0);
  drv.answer("There is no information for this report - nothing will be printed", rt::BUTTON_OK);
  finish();
  // Neither refusal got as far as the PDF hand-off.
  EXPECT_FALSE(handed);
}

}  // namespace
