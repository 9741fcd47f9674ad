// "Return of Allotment of Shares": the default period, the lists and their
// tab titles, the period check before 1 October 2009, a filing against the
// loopback gateway, and the produce mode's refusal of a nil allotment.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/companyforms/sh01_body.h"
#include "main/companyforms/sh01_controls.h"
#include "main/companyforms/sh01_rules.h"
#include "return_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/decimal.h"
#include "runtime/core/message.h"
#include "runtime/net/async_transfer.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;
using namespace tq::companyforms;
constexpr const char* kSh01Title = "Return of Allotment of Shares";

// Each case traces defaultAllotmentPeriod: the period ends at the latest allotment that has shares
// and starts at the earliest allotment no more than 30 days before it. In the first case 5/4 is 35
// days before 10/5 and drops out, so the period starts at 2/5. In the second, the transfer and the
// zero-share allotment are skipped, so 9/5 alone gives a one-day period. In the third, 10/4 is
// exactly 30 days back and stays in. No movements give a zero period.
TEST(Sh01Period, LatestAllotmentAndTheThirtyDaysBefore) {
  // Fixes the year at 2024, so the cases read as day and month only.
  auto d = [](int dd, int mm) { return rt::makeDate(dd, mm, 2024); };
  struct Case {
    std::vector<MovementFact> moves;
    Period expected;
  } cases[] = {
      {{{d(10, 5), "Allotment", 10}, {d(2, 5), "Allotment", 5}, {d(5, 4), "Allotment", 5}}, {d(2, 5), d(10, 5)}},
      {{{d(12, 5), "Transfer", 10}, {d(10, 5), "Allotment", 0}, {d(9, 5), "Allotment", 3}}, {d(9, 5), d(9, 5)}},
      {{{d(10, 5), "Allotment", 10}, {d(10, 4), "Allotment", 5}}, {d(10, 4), d(10, 5)}},  // exactly 30 days
      {{}, {0, 0}},
  };
  // The two ends are compared one at a time, so a failure shows which end is wrong.
  for (const auto& c : cases) {
    const Period p = defaultAllotmentPeriod(c.moves);
    EXPECT_EQ(p.from, c.expected.from);
    EXPECT_EQ(p.to, c.expected.to);
  }
}

// Builds one company with one member holding share class 10, allotted on 1/1/2005 (100), 5/4/2024
// (50) and 2/5/2024 (100). The latest allotment, 2/5/2024, gives a default period that reaches
// back 30 days to 2/4/2024. That keeps 50 + 100 = 150 shares in the period and leaves 250 shares
// in the capital after it.
class Sh01WindowTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    VERNO = "1.0.7";
    USERLOGNAME = "";
    addCompanyWithPresenter("", "01234567");
    person(2, "Smith", "John");
    member("1", 2, day(1, 1, 2005));
    shareClass(10, "Ordinary (A)", "1");
    {
      // Reopens the share type that shareClass stored and adds its rights and rounding places. An
      // ASSERT failure here ends SetUp before any allotment is made.
      rt::TableUse types(SHARETYPES);
      SHA.SHARETYPEID = 10;
      ASSERT_EQ(SHARETYPES.get(SHA.SHARETYOEIDKEY), 0);
      SHA.RIGHTS = "Full rights";
      SHA.ROUNDINGPLACES = 2;
      ASSERT_EQ(SHARETYPES.put(), 0);
    }
    allot(1, day(1, 1, 2005), 100);
    allot(2, day(5, 4, 2024), 50);
    allot(3, day(2, 5, 2024), 100);
  }
  // Creates the movement through the fixture, then reads it back by id to set 1 payable per share.
  // The payable and credited totals equal the share count, so 50 shares give totals of 50.
  void allot(int id, int32_t date, long long shares) {
    movement(id, "1", 10, date, shares);
    rt::TableUse moves(MOVEMENTS);
    MOV.MOVEMENTID = id;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.PAYABLE_PER_SHARE = rt::Decimal(1);
    MOV.PAYABLE_TOTAL = rt::Decimal(shares);
    MOV.AMOUNT_CREDITED = rt::Decimal(shares);
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  // An empty mode opens the e-file form; "1" opens the produce form, whose button reads Print. The
  // return is 0 when no window with the form's title appeared, and callers assert against that.
  int open(const std::string& mode = {}) {
    // Set before the procedure starts, so the form sees it while it runs.
    GLO::STATFORMTHREADRUNNING = 1;
    startProcedure(proc::Efile_SH01, mode);
    driver().settle();
    return driver().hasWindow(kSh01Title) ? driver().window(kSh01Title) : 0;
  }
};

TEST_F(Sh01WindowTest, DefaultPeriodListsAndTitles) {
  const int w = open();
  ASSERT_NE(w, 0);
  // 5/4/2024 is the earliest allotment within 30 days of 2/5/2024; the 2005 allotment falls
  // outside.
  EXPECT_EQ(driver().read(w, SH_FROM), "05/04/2024");
  EXPECT_EQ(driver().read(w, SH_TO), "02/05/2024");
  // 50 + 100 shares fall in the period. The capital tab also counts the 100 allotted in 2005,
  // giving 250. Both are a single entry because there is one share class.
  EXPECT_EQ(driver().read(w, SH_TAB_ALLOTTED), "Shares Allotted (1 entry, 150 shares)");
  EXPECT_EQ(driver().read(w, SH_TAB_CAPITAL), "Statement of Capital after Allotments (1 entry, 250 shares)");
  EXPECT_EQ(driver().cell(w, SH_ALLOTMENTS, 1, 1), "Ordinary (A)");
  EXPECT_EQ(driver().cell(w, SH_ALLOTTEES, 1, 1), "Smith");
  EXPECT_EQ(driver().read(w, SH_FILE), "eFile above Document");
  EXPECT_TRUE(driver().enabled(w, SH_FILE)) << shown();
  // Accepting a From Date with no To Date copies it before recalculating.
  driver().type(w, SH_TO, "");
  // With the To Date blank, a From Date of 02/05/2024 becomes the whole period, so only the
  // 100-share allotment on that day is counted.
  driver().type(w, SH_FROM, "02/05/2024");
  driver().settle();
  EXPECT_EQ(driver().read(w, SH_TO), "02/05/2024");
  EXPECT_EQ(driver().read(w, SH_TAB_ALLOTTED), "Shares Allotted (1 entry, 100 shares)");
  // A period ending before October 2009 is refused and the window stays.
  driver().type(w, SH_FROM, "01/01/2005");
  driver().type(w, SH_TO, "01/01/2005");
  driver().settle();
  // Registered before the press, because the message is raised during it; the text must match the
  // message exactly.
  driver().answerInAdvance("You cannot use Form SH01 for a period ending|prior to 1st October 2009.  Please use "
                           "Form 88(2).",
                           rt::BUTTON_OK);
  driver().press(w, SH_FILE);
  driver().settle();
  // shown() records the messages the driver displayed, so the refusal is checked by its title.
  EXPECT_NE(shown().find("Incorrect Form"), std::string::npos);
  EXPECT_TRUE(driver().hasWindow(kSh01Title));
  driver().press(w, SH_EXIT);
  driver().settle();
  EXPECT_FALSE(driver().hasWindow(kSh01Title));
}

// An impossible date is refused with one message, and both the global FROM_DATE and the tab title
// keep the default period.
TEST_F(Sh01WindowTest, AFromDateThatIsNoneIsRefusedAndThePeriodKept) {
  const int w = open();
  ASSERT_NE(w, 0);
  driver().type(w, SH_FROM, "31/02/2012");
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Invalid Entry");
  EXPECT_EQ(pending[0].text, "\"31/02/2012\" is not a valid date.||Please type the date as in 31/12/2024.");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  // FROM_DATE still holds the default start, so the refused text never reached the global.
  EXPECT_EQ(FROM_DATE, day(5, 4, 2024));
  EXPECT_EQ(driver().read(w, SH_TAB_ALLOTTED), "Shares Allotted (1 entry, 150 shares)");
  driver().closeWindow(w);
}

TEST_F(Sh01WindowTest, AFilingSendsTheReturnOfAllotment) {
  startGateway();
  // The loopback gateway acknowledges each body it receives with that body's own transaction id.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  ASSERT_NE(w, 0);
  driver().press(w, SH_FILE);
  // Waits on network transfers and answers any message with OK until the window closes. The cap of
  // 1000 rounds stops the loop if it never does, and the assertions below then fail.
  for (int round = 0; round < 1000 && driver().hasWindow(kSh01Title); ++round) {
    rt::net::waitTransfersIdle();
    driver().settle();
    auto pending = driver().pendingMessages();
    if (!pending.empty()) driver().answer(pending[0].text, rt::BUTTON_OK);
  }
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u) << shown();
  EXPECT_EQ(log[0].form, "SH01");
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  // The contact reference is empty because none was typed, and the lines are joined with CRLF.
  EXPECT_EQ(log[0].details, "e-FILE Form SH01\r\n\r\nContact Name/Reference: \r\n\r\nReturn of Allotment of Shares:");
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  // The body carries the default period in year-month-day form, while the window showed
  // day/month/year.
  EXPECT_NE(sent.find("<StartPeriodSharesAllotted>2024-04-05</StartPeriodSharesAllotted>"), std::string::npos);
  EXPECT_NE(sent.find("<EndPeriodSharesAllotted>2024-05-02</EndPeriodSharesAllotted>"), std::string::npos);
  // The class name's parentheses appear as braces in the sent body.
  EXPECT_NE(sent.find("<ShareClass>Ordinary {A}</ShareClass>"), std::string::npos);
  EXPECT_NE(sent.find("<Class>ReturnOfAllotmentShares</Class>"), std::string::npos);
  // The work row keeps the period start in day/month/year form.
  EXPECT_EQ(workRow().dateFrom, "05/04/2024");
}

TEST_F(Sh01WindowTest, ProduceModeRefusesANilAllotment) {
  const int w = open("1");
  ASSERT_NE(w, 0);
  // In produce mode the file button reads Print and the await control is hidden.
  EXPECT_EQ(driver().read(w, SH_FILE), "Print");
  EXPECT_FALSE(driver().visible(w, SH_AWAIT));
  // 1/6 to 2/6/2024 holds no allotment, so the shares allotted are nil.
  driver().type(w, SH_FROM, "01/06/2024");
  driver().type(w, SH_TO, "02/06/2024");
  driver().settle();
  driver().answerInAdvance("The number of shares allotted is Nil.||The form cannot be produced.", rt::BUTTON_OK);
  driver().press(w, SH_FILE);
  driver().settle();
  // The refusal leaves the window open; only Exit closes it.
  EXPECT_TRUE(driver().hasWindow(kSh01Title));
  driver().press(w, SH_EXIT);
  driver().settle();
}

// The return of the fixture's allotments, built as a value with no window and
// no work file, gives the body the window sends.
TEST_F(Sh01WindowTest, AReturnBuiltDirectlyGivesTheBodyTheWindowSends) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  ASSERT_NE(w, 0);
  driver().press(w, SH_FILE);
  for (int round = 0; round < 1000 && driver().hasWindow(kSh01Title); ++round) {
    rt::net::waitTransfersIdle();
    driver().settle();
    auto pending = driver().pendingMessages();
    if (!pending.empty()) driver().answer(pending[0].text, rt::BUTTON_OK);
  }
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u) << shown();
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  // Cuts out the FormSubmission element, so the envelope and the filing date cannot differ between
  // the two bodies.
  const size_t from = sent.find("<FormSubmission"), to = sent.find("</FormSubmission>");
  ASSERT_NE(to, std::string::npos);

  using rt::Decimal;
  // The request repeats what the window should have read from the fixture's company, presenter and
  // share class. Any field that reaches the FormSubmission element must match for the comparison
  // to hold.
  tq::filing::FilingRequest r;
  r.form = companyforms::sh01Form();
  r.company.number = "01234567";
  r.company.name = "Acme Ltd";
  r.company.authenticationCode = "AB12CD";
  r.presenter.name = "Presenter 1";
  r.presenter.telephone = "01234 567890";
  r.packageReference = "0000";
  tq::filing::ReturnParticulars p;
  p.periodFrom = day(5, 4, 2024);
  p.periodTo = day(2, 5, 2024);
  // One currency holds all 250 shares (100 + 50 + 100) at a nominal value of 1 each, so the
  // aggregate is also 250.
  tq::filing::CapitalCurrency gbp;
  gbp.totals.NUMBERSHARES = Decimal(250);
  gbp.totals.AGGREGATENOMVAL = Decimal(250);
  SHARETYPECAPITAL_RECORD ordinary{};
  ordinary.SHARETYPEDESCRIPTION = "Ordinary (A)";
  ordinary.RIGHTS = "Full rights";
  ordinary.NOSHARES = Decimal(250);
  ordinary.PAID_PER_SHARE = Decimal(1);
  ordinary.AGGREGATE_NOMINAL_VALUE = Decimal(250);
  gbp.classes = {ordinary};
  p.statementOfCapital = std::vector<tq::filing::CapitalCurrency>{gbp};
  // Only the 150 shares allotted within the period (50 + 100) are listed as allotted.
  SHARETYPEALLOTMENTS_RECORD allotted{};
  allotted.SHARETYPEDESCRIPTION = "Ordinary (A)";
  allotted.NOSHARES = Decimal(150);
  allotted.PAID_PER_SHARE = Decimal(1);
  allotted.NOMINALVALUE_PERSHARE = Decimal(1);
  p.allotments = {allotted};
  r.particulars = p;
  // Reuses the logged envelope and today's date, as the window did when it filed.
  const std::string direct = tq::filing::formBody(r, log[0].envelope, rt::today());
  const size_t dFrom = direct.find("<FormSubmission"), dTo = direct.find("</FormSubmission>");
  // Compares from the opening tag up to, but not including, the closing tag in both bodies.
  EXPECT_EQ(direct.substr(dFrom, dTo - dFrom), sent.substr(from, to - from));
}

}  // namespace
