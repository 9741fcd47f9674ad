// The events log of a company over a range, and one event with a PDF appended.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/events/events.h"
#include "efiling_fixture.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/test_driver.h"
#include "tests/pdf/run_program.h"

namespace {

// Events one day either side of these ends show that both ends are included.
const int32_t FROM = rt::makeDate(1, 6, 2026), TO = rt::makeDate(30, 6, 2026);

// Five events, four of them for company 4 around the range and one for company 6 inside it; SetUp
// sets the company, name and range globals the range report reads.
class EventsLogTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    addEvent(1, 4, FROM - 1, "Before the range");
    addEvent(2, 4, FROM, "First day", "report.pdf");
    addEvent(3, 4, TO, "Last day");
    addEvent(4, 4, TO + 1, "After the range");
    addEvent(5, 6, TO, "Another company");
    tq::COID = "4";
    tq::ARLONGCONAME = "Epsilon Trading Limited";
    tq::FROM_DATE = FROM;
    tq::TO_DATE = TO;
  }
  // The note is built from the description so each event's note can be found in the text.
  static void addEvent(int32_t id, int32_t company, int32_t date, const std::string& description,
                       const std::string& pdf = {}) {
    rt::TableUse use(EVENTS);
    EVENTS.clear();
    EVE.EVENTID = id;
    EVE.COMPANYID = company;
    EVE.DATE = date;
    EVE.DESCRIPTION = description;
    EVE.USER = "jane";
    EVE.NOTE = "Note of " + description;
    EVE.PDF_FILENAME = pdf;
    ASSERT_EQ(EVENTS.add(), 0) << EVENTS.errorText();
  }
};

TEST_F(EventsLogTest, RangeBothEndsIncludedOneCompanyOnly) {
  tq::efiling_reports::printEventsLogForRange();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 4);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string t = lastText();
  for (const char* s : {"Epsilon Trading Limited", "Events Log", "01/06/2026", "30/06/2026", "First day", "Last day",
                        "Note of Last day", "report.pdf"})
    EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
  for (const char* s : {"Before the range", "After the range", "Another company"})
    EXPECT_EQ(t.find(s), std::string::npos) << s;
  EXPECT_LT(t.find("First day"), t.find("Last day"));
  // The report sets PDF_LONGDESCRIPTION, and both range ends appear in it.
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(), "Events Log: From 01/06/2026 to 30/06/2026");
  EXPECT_TRUE(messages().empty());
}

TEST_F(EventsLogTest, EmptyRangeShowsNoReportInformation) {
  // A single day inside the range with no events on it, so no hand-over and one message.
  tq::FROM_DATE = tq::TO_DATE = rt::makeDate(15, 6, 2026);
  tq::efiling_reports::printEventsLogForRange();
  EXPECT_TRUE(handed.empty());
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No Report Information: There is no information for this report - nothing will be printed");
}

TEST_F(EventsLogTest, CancelledDateRangePrintsNothing) {
  rt::ui::TestDriver ui;
  // The range window blocks, so the report runs on its own thread and the driver closes the window
  // once it is shown; closing it must print nothing and show no message.
  rt::start([](const rt::ThreadParameters&) { tq::PRINT_EVENTSLOG(); });
  ui.settle();
  ui.closeWindow(ui.window("Report Date Range"));
  ui.settle();
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(messages().empty());
}

TEST_F(EventsLogTest, SingleEventWithAppendedPdf) {
  // The event id is passed as text; this print hands over under company 0, unlike the range log.
  tq::PRINTEVENT_SINGLE("3", "");
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 0);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  const std::string single = handed[0].pdf;
  EXPECT_NE(lastText().find("Last day"), std::string::npos);
  EXPECT_EQ(lastText().find("First day"), std::string::npos);
  const int pages = pageCount(single);
  // A three-page attachment.
  const std::string attachment = root() + "/attachment.pdf";
  // Three copies of the single-event PDF, so the attachment has 3 * pages pages and the appended
  // report pages + 3 * pages.
  ASSERT_EQ(tqtest::runProgram({"qpdf", "--empty", "--pages", single, single, single, "--", attachment}).status, 0);
  handed.clear();
  tq::PRINTEVENT_SINGLE("3", attachment);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(pageCount(handed[0].pdf), pages + 3 * pages);
  // An attachment that cannot be read leaves the report alone.
  handed.clear();
  // An unreadable attachment is expected to leave the page count as it was; handed[0] is read here
  // without a size check.
  tq::PRINTEVENT_SINGLE("3", root() + "/missing.pdf");
  EXPECT_EQ(pageCount(handed[0].pdf), pages);
}

// An unknown id shows the message with an exclamation icon, yet still hands over, with no file on
// disk behind either name.
TEST_F(EventsLogTest, NoSuchEventStillHandsOverToThePrintOptionsWithNoFile) {
  tq::PRINTEVENT_SINGLE("99", "");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0], "No Report Information: There is no information for this report - nothing will be printed");
  EXPECT_EQ(rt::headless::shownMessages()[0].icon, rt::Icon::Exclamation);
  ASSERT_EQ(handed.size(), 1u);  // with no file to offer
  EXPECT_FALSE(std::filesystem::exists(tq::PDF_FILENAME.clip()));
  EXPECT_FALSE(std::filesystem::exists(handed[0].pdf));
  EXPECT_EQ(handed[0].companyId, 0);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
}

}  // namespace

namespace {

// The top of the first word `word` on the first page, in points (pdftotext -bbox).
double topOf(const std::string& pdf, const std::string& word) {
  // Only page 1 is read; -1 comes back when the tool fails or the word is absent, and the word
  // goes into the regex unescaped, so it must hold no regex metacharacters.
  auto r = tqtest::runProgram({"pdftotext", "-bbox", "-f", "1", "-l", "1", pdf, "-"});
  std::smatch m;
  std::regex re("yMin=\"([0-9.]+)\"[^>]*>" + word + "<");
  return std::regex_search(r.output, m, re) ? std::stod(m[1].str()) : -1;
}

// "First" is the first word of the first event's description; the long name wraps onto more lines
// and moves it down the page, where pdftotext reports larger yMin values.
TEST_F(EventsLogTest, LongCompanyNamePushesTheBodyDown) {
  tq::efiling_reports::printEventsLogForRange();
  const double oneLine = topOf(handed.back().pdf, "First");
  tq::ARLONGCONAME = "The Very Long Named International Holding Company Of Engineering And Allied Trades "
                     "Limited Partnership Group";
  tq::efiling_reports::printEventsLogForRange();
  const double threeLines = topOf(handed.back().pdf, "First");
  // Guards against -1 from topOf, which would make the difference meaningless.
  ASSERT_GT(oneLine, 0);
  // Two more lines of 10-point bold text: about 23 points lower.
  EXPECT_GT(threeLines - oneLine, 18);
  EXPECT_LT(threeLines - oneLine, 30);
}

}  // namespace
