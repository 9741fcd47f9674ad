// Form 88(2): the schedule of allottees and the form joined into one PDF, the
// allotments taken, the event row once the form exists, and no form at all
// when the schedule has nothing or was not written.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/movements.h"
#include "reports/engine/report_frame.h"
#include "reports/forms2009/form_run.h"
#include "reports/forms_pre2009/allotment_rules.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "tests/pdf/run_program.h"
#include "tests/registers/registers_fixture.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// Runs pdfinfo and reads the number after "Pages:", skipping its six characters. It returns −1
// when the output has no such line.
int pageCount(const std::string& pdf) {
  auto r = tqtest::runProgram({"pdfinfo", pdf});
  const auto at = r.output.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(r.output.c_str() + at + 6);
}

// Counts every row in EVENTS, whichever form wrote it.
int eventRows() {
  rt::TableUse use(EVENTS);
  return EVENTS.records();
}

// Cancel pressed at the second poll, once the first allotment printed.
struct CancelLater : tq::ReportProgressDisplay {
  int polls = 0;
  void open(const std::string&, const std::string&, const std::string&) override {}
  void setPercent(int, const std::string&) override {}
  bool cancelPressed() override { return ++polls >= 2; }
  void close() override {}
};

class AllotmentFormsTest : public RegistersTest {
 protected:
  // The printOptions hook copies each finished PDF to a numbered "kept" file, so kept_ counts the
  // forms that reached printing. The period is February 2005 and the price is 1.25 per share.
  void SetUp() override {
    RegistersTest::SetUp();
    GLO::TEMPFOLDER = root() + "/temp";
    auto& h = f::hooks();
    h.progressWindows = false;
    h.progress = {};
    h.recordsPerCycle = 25;
    h.printOptions = [this](const std::string& pdf, const f::PrintOptionsIds&) {
      const std::string kept = root() + "/kept" + std::to_string(kept_.size()) + ".pdf";
      fs::copy_file(pdf, kept, fs::copy_options::overwrite_existing);
      kept_.push_back(kept);
    };
    tq::CREATE_EVENT = 1;
    tq::SHID = 1;
    tq::FROM_DATE = day(1, 2, 2005);
    tq::TO_DATE = day(28, 2, 2005);
    tq::AMOUNT_PAY_PER_SHARE = rt::Decimal(125) / rt::Decimal(100);
    tq::NON_CASH_PERCENTAGE = rt::Decimal(0);
    tq::COMP_REG_NO = "01234567";
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    addShareType(1, "Ordinary shares of £1");
    addShareType(2, "Preference");
    addPerson(1, "Mr", "", "Ash");
    addPerson(2, "Mrs", "Beth", "Birch");
    addMember(1, "F1", 1, day(1, 1, 2000));
    addMember(2, "F2", 2, day(1, 1, 2000));
  }
  // Restores the progress hook and the records-per-cycle setting, which one test changes on the
  // shared hooks.
  void TearDown() override {
    f::hooks().progress = {};
    f::hooks().recordsPerCycle = 25;
    RegistersTest::TearDown();
  }
  std::vector<std::string> kept_;
};

TEST_F(AllotmentFormsTest, ScheduleAndFormJoinIntoOnePdf) {
  // Traced: member 1 gets 100 + 50 = 150, since both ends of the period count. Member 2 gets 25.
  // The 999 falls after the period, 777 is another class and 333 is a transfer, so the total is
  // 175.
  addMovement(1, 1, day(1, 2, 2005), 100);   // first day
  addMovement(1, 1, day(28, 2, 2005), 50);   // last day, same member
  addMovement(2, 1, day(10, 2, 2005), 25);
  addMovement(2, 1, day(1, 3, 2005), 999);   // after the period
  addMovement(2, 2, day(10, 2, 2005), 777);  // another class
  addMovement(2, 1, day(12, 2, 2005), 333, "T9", false, kCompany, "Transfer");
  {
    // A subscriber's allotment is left out.
    addMovement(1, 1, day(2, 2, 2005), 444);
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    ASSERT_EQ(MOVEMENTS.set(MOVEMENTS_RECORD::BYMOVEMENTID), 0);
    // Walks every movement to find the 444 allotment and mark it as a subscriber's, which keeps it
    // off the form.
    while (MOVEMENTS.next() == 0)
      if (MOV.NOSHARES.value().toInt64() == 444) {
        MOV.SUBSCRIBER = 1;
        ASSERT_EQ(MOVEMENTS.put(), 0);
      }
  }
  f::FormOutcome out = tq::PRINT_SCH_TO_88_2_PDF();
  ASSERT_EQ(out.response, f::COMPLETED);
  ASSERT_EQ(kept_.size(), 1u);
  EXPECT_EQ(pageCount(kept_[0]), 3);
  EXPECT_EQ(tq::NO_CONT, 1);
  const std::string text = pdfText(kept_[0]);
  for (const char* s : {"88(2)", "Return of Allotment of Shares", "175", "£1.25", "Ordinary shares of £1",
                        "As per continuation sheet(s)", "Form 88(2) Continuation Sheet",
                        "For the period 01/02/2005 to 28/02/2005", "Mr Ash", "Mrs Beth Birch", "150", "25",
                        "TOTAL"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  for (const char* s : {"999", "777", "333", "444"}) EXPECT_EQ(text.find(s), std::string::npos) << s;
  // The schedule's heading must come before the continuation sheet's heading in the joined PDF.
  EXPECT_LT(text.find("Names and addresses of the allottees"), text.find("Form 88(2) Continuation Sheet"));
  EXPECT_EQ(eventRows(), 1);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form 88(2) - Return of Allotment of shares:\r\nFrom 01/02/2005 to 28/02/2005\r\nClass of Shares: "
            "Ordinary shares of £1");
}

// With no movements, the run stops as CANCELLED, shows one message, sets CANCELFLAG to "Y" and
// adds no event.
TEST_F(AllotmentFormsTest, NothingAllottedOrScheduleNotWrittenMeansNoForm) {
  f::FormOutcome out = tq::PRINT_SCH_TO_88_2_PDF("NO INPUT");
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
  EXPECT_EQ(tq::CANCELFLAG.clip(), "Y");
  EXPECT_EQ(eventRows(), 0);

  addMovement(1, 1, day(1, 2, 2005), 100);
  addMovement(2, 1, day(2, 2, 2005), 100);
  CancelLater cancel;
  f::hooks().progress = [&cancel] { return &cancel; };
  // With one record per cycle, progress is polled after each record, so CancelLater stops the run
  // after the first allotment. No form is kept and no continuation file is left behind.
  f::hooks().recordsPerCycle = 1;
  rt::headless::clearMessages();
  out = tq::PRINT_SCH_TO_88_2_PDF();
  EXPECT_EQ(out.response, f::CANCELLED);
  EXPECT_TRUE(kept_.empty());
  EXPECT_FALSE(fs::exists(root() + "/temp/88_2cont.pdf"));
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].rfind("Form 88(2): The continuation sheet of allottees was not produced", 0), 0u);
  EXPECT_EQ(eventRows(), 0);
}

// A period of one day changes the wording to "On 01/02/2005" on the form and "allotted on" in the
// event. With "NO INPUT" the print hook is not reached, so the file is read through PDF_FILENAME
// instead.
TEST_F(AllotmentFormsTest, OneDayAllotment) {
  tq::TO_DATE = tq::FROM_DATE;
  addMovement(2, 1, day(1, 2, 2005), 10);
  f::FormOutcome out = tq::PRINT_SCH_TO_88_2_PDF("NO INPUT");
  ASSERT_EQ(out.response, f::COMPLETED);
  EXPECT_TRUE(kept_.empty());
  EXPECT_NE(pdfText(tq::PDF_FILENAME.clip()).find("On 01/02/2005"), std::string::npos);
  rt::TableUse use(EVENTS);
  EVENTS.clear();
  ASSERT_EQ(EVENTS.set(-1), 0);
  ASSERT_EQ(EVENTS.next(), 0);
  EXPECT_EQ(EVE.DESCRIPTION.clip(), "Form 88(2) - Return of Allotments - Ordinary shares of £1 - allotted on 01/02/2005");
}

// An empty class falls to Ordinary, and an unlisted one to None. Sheets are ceil(entries / 7), so
// 8 gives 2 and 15 gives 3. Money shows at least two decimals, keeps any further digits and groups
// thousands with commas.
TEST(AllotmentRules, ColumnsSheetsAndAmounts) {
  EXPECT_EQ(p::classColumn(""), p::ClassColumn::Ordinary);
  EXPECT_EQ(p::classColumn("Preference"), p::ClassColumn::Preference);
  EXPECT_EQ(p::classColumn("Other"), p::ClassColumn::Other);
  EXPECT_EQ(p::classColumn("Deferred"), p::ClassColumn::None);
  for (auto [entries, sheets] : {std::pair{0, 0}, {1, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}})
    EXPECT_EQ(p::continuationSheets(entries), sheets) << entries;
  struct Case {
    const char* value;
    const char* text;
  } cases[] = {{"1", "£1.00"}, {"1000", "£1,000.00"}, {"0.5", "£0.50"}, {"0.125", "£0.125"},
               {"0.000001", "£0.000001"}};
  for (const Case& c : cases) EXPECT_EQ(p::moneyText(rt::Decimal::fromText(c.value)), c.text) << c.value;
}

}  // namespace
