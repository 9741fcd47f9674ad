// "eFile Annual Return" driven headless: the proposed date and the tab titles,
// the three answers of the unfiled-changes question, a filing against the
// loopback gateway that moves the company's dates on, and a presenter on a
// workstation without XML e-filing that leaves them as they were.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/date.h"
#include "dictionary/tables/person/presenters.h"
#include "main/companyforms/ar01_body.h"
#include "main/companyforms/ar01_controls.h"
#include "main/companyforms/ar01_recalc.h"
#include "main/companyforms/return_rules.h"
#include "main/companyforms/return_submission.h"
#include "return_fixture.h"
#include "runtime/core/decimal.h"
#include "runtime/core/message.h"
#include "runtime/net/async_transfer.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;
using namespace tq::companyforms;
// The same title both finds the window and tells when it has closed.
constexpr const char* kAr01Title = "eFile Annual Return";

class Ar01WindowTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    VERNO = "1.0.7";
    USERLOGNAME = "";
    addCompanyWithPresenter("", "01234567");
    // The last return was made up on 1 June 2023. The window therefore proposes the anniversary,
    // 01/06/2024, and a period starting 02/06/2023.
    COM.DATE_LAST_AR = day(1, 6, 2023);
    COM.SICODE = "7415";
    COM.COUNTRYISO = "GB-ENG";
    ASSERT_EQ(COMPANY.put(), 0);
    person(1, "Jones", "Peter", day(5, 3, 1960));
    {
      rt::TableUse people(PERSON);
      PER.PERSONID = 1;
      ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
      // Person 1 is given an England address country and GB-ENG, which the sent body repeats as
      // the country of residence.
      PER.ADDRESSCOUNTRY = "England";
      PER.COUNTRYISO = "GB-ENG";
      ASSERT_EQ(PERSON.put(), 0);
    }
    officer(1, 1, "Director", day(1, 1, 2000));
    person(2, "Smith", "John");
    member("1", 2, day(1, 1, 2005));
    shareClass(10, "Ordinary", "1");
    {
      rt::TableUse types(SHARETYPES);
      SHA.SHARETYPEID = 10;
      ASSERT_EQ(SHARETYPES.get(SHA.SHARETYOEIDKEY), 0);
      SHA.VOTINGRIGHTS = "One vote per share";
      SHA.RIGHTS = "Full rights";
      SHA.ROUNDINGPLACES = 2;
      ASSERT_EQ(SHARETYPES.put(), 0);
    }
    // One movement of 100 class-10 shares to member 1, payable and paid 1 each. This gives the
    // capital tab's single entry of 100 shares.
    movement(1, "1", 10, day(1, 1, 2005), 100);
    {
      rt::TableUse moves(MOVEMENTS);
      MOV.MOVEMENTID = 1;
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      MOV.PAYABLE_PER_SHARE = rt::Decimal(1);
      MOV.PAYABLE_TOTAL = rt::Decimal(100);
      MOV.AMOUNT_CREDITED = rt::Decimal(100);
      ASSERT_EQ(MOVEMENTS.put(), 0);
    }
    // The hooks are copied here and restored in TearDown, so a hook replaced by one test does not
    // carry into the next.
    saved = ar01Hooks();
  }
  void TearDown() override {
    ar01Hooks() = saved;
    ReturnTest::TearDown();
  }
  int open() {
    GLO::STATFORMTHREADRUNNING = 1;
    startProcedure(proc::Efile_AR01);
    driver().settle();
    // Returns 0 when the window did not stay open, as when the unfiled-changes question is
    // cancelled.
    return driver().hasWindow(kAr01Title) ? driver().window(kAr01Title) : 0;
  }
  void file(int w) {
    driver().press(w, AR_EFILE);
    // Runs at most 1000 rounds while the window is open. Each round waits for network transfers,
    // settles, and answers the first pending message: OK if it has no captions, otherwise button
    // 1.
    for (int round = 0; round < 1000 && driver().hasWindow(kAr01Title); ++round) {
      rt::net::waitTransfersIdle();
      driver().settle();
      auto pending = driver().pendingMessages();
      if (!pending.empty())
        driver().answer(pending[0].text, pending[0].captions.empty() ? unsigned(rt::BUTTON_OK) : 1u);
    }
    driver().settle();
    EXPECT_FALSE(driver().hasWindow(kAr01Title));
  }
  // Rereads company 7 into COM, so the checks see the dates the filing stored and not the test's
  // own buffer.
  void reload() {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  }
  Ar01Hooks saved;
};

TEST_F(Ar01WindowTest, OpensOnTheAnniversaryWithItsCountsAndTabTitles) {
  const int w = open();
  ASSERT_NE(w, 0);
  // The proposed date is the anniversary of DATE_LAST_AR, and the period starts the day after the
  // last return.
  EXPECT_EQ(driver().read(w, AR_DATE), "01/06/2024");
  EXPECT_EQ(driver().read(w, AR_FROM), "02/06/2023");
  EXPECT_EQ(driver().read(w, AR_TAB_CAPITAL), "Statement of Capital (1 entry, 100 shares)");
  EXPECT_EQ(driver().read(w, AR_TAB_MEMBERS), "Shareholders/Share Classes (1)");
  EXPECT_EQ(driver().read(w, AR_TAB_DIRECTORS), "Directors (1)");
  EXPECT_EQ(driver().read(w, AR_TAB_SECRETARIES), "Secretaries (0)");
  EXPECT_EQ(driver().read(w, AR_SIC), "SIC Codes: 7415");
  EXPECT_EQ(driver().cell(w, AR_CAP_LIST, 1, 2), "Ordinary");
  EXPECT_EQ(driver().cell(w, AR_CAP_LIST, 1, 4), "1.00");
  EXPECT_EQ(driver().cell(w, AR_MEM_LIST, 1, 1), "Smith");
  EXPECT_FALSE(driver().visible(w, AR_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, AR_EFILE));
  // A made-up date before the last return brings up the problems panel and disables eFile.
  driver().type(w, AR_DATE, "30/09/2009");
  driver().settle();
  EXPECT_TRUE(driver().visible(w, AR_PROBLEMS));
  EXPECT_FALSE(driver().enabled(w, AR_EFILE));
  driver().press(w, AR_EXIT);
  driver().settle();
  EXPECT_FALSE(driver().hasWindow(kAr01Title));
}

TEST_F(Ar01WindowTest, TheUnfiledChangesQuestionAndItsThreeAnswers) {
  {
    rt::TableUse dirs(DIRECTORS);
    DIR.DIRECTORID = 1;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    // Clearing the appointment's filed date turns director 1 into an unfiled change, listed as
    // "Peter Jones (Director)".
    DIR.DATE_APP_FILED = 0;
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  std::vector<std::string> asked;
  // The window reads the hook's return as the chosen answer: 1 cancels, 2 updates and 3 ignores,
  // as the three steps below show.
  uint8_t answer = 1;
  ar01Hooks().unfiledChoice = [&](const std::string& list, bool) {
    asked.push_back(list);
    return answer;
  };
  // Cancel closes the window.
  EXPECT_EQ(open(), 0);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], "Peter Jones (Director)\r\n");
  // Ignore keeps it open and is not asked again.
  answer = 3;
  int w = open();
  ASSERT_NE(w, 0);
  driver().press(w, AR_RECALCULATE);
  driver().settle();
  EXPECT_EQ(asked.size(), 2u);
  driver().press(w, AR_EXIT);
  driver().settle();
  // Update marks the filed date and recalculates; filed today, the recent-filing question follows.
  answer = 2;
  bool warned = false;
  ar01Hooks().continueAfterRecentFiling = [&](bool) {
    warned = true;
    return true;
  };
  {
    rt::TableUse dirs(DIRECTORS);
    DIR.DIRECTORID = 1;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    DIR.DATE_CHANGED = rt::today();
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  w = open();
  EXPECT_EQ(asked.size(), 3u);
  rt::TableUse dirs(DIRECTORS);
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // Update copies the appointment date, 1 January 2000, into DATE_APP_FILED and today's change
  // date into DATE_CHANGE_FILED.
  EXPECT_EQ(DIR.DATE_APP_FILED, day(1, 1, 2000));
  EXPECT_EQ(DIR.DATE_CHANGE_FILED, rt::today());
  EXPECT_TRUE(warned);
  // open returns 0 when the window is not showing, so Exit is pressed only when it is.
  if (w) {
    driver().press(w, AR_EXIT);
    driver().settle();
  }
}

TEST_F(Ar01WindowTest, AnAcceptedFilingIsLoggedAndMovesTheDates) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  ASSERT_NE(w, 0);
  driver().type(w, AR_CONTACT, "Job 7");
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  EXPECT_EQ(log[0].form, "AR01");
  // The contact typed into AR_CONTACT reaches the log memo after a "Contact/Ref. " prefix.
  EXPECT_EQ(log[0].memo, "Contact/Ref. Job 7");
  EXPECT_NE(log[0].details.find("Annual Return:\r\n\r\n\r\n\r\nNo. Directors: 1\r\n\r\n"), std::string::npos);
  EXPECT_NE(log[0].details.find("No. Shares Issued: 100"), std::string::npos);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  EXPECT_NE(sent.find("<MadeUpDate>2024-06-01</MadeUpDate>"), std::string::npos);
  // A blank company type gives the category BYSHR in the sent XML.
  EXPECT_NE(sent.find("<CompanyCategory>BYSHR</CompanyCategory>"), std::string::npos);
  EXPECT_EQ(workRow().formRef, "AR01");
  reload();
  // On acceptance the made-up date, 1 June 2024, becomes the last return. The next return moves a
  // year on to 1 June 2025 and falls due 28 days later, on 29 June 2025.
  EXPECT_EQ(COM.DATE_LAST_AR, day(1, 6, 2024));
  EXPECT_EQ(COM.NEXTARTODATE, day(1, 6, 2025));
  EXPECT_EQ(COM.NEXTARDUEDATE, day(29, 6, 2025));
  EXPECT_EQ(COM.LASTFULLMEMDATE, day(1, 6, 2024));
  const std::string messages = shown();
  // The success message must be shown before the list of changed dates.
  EXPECT_LT(messages.find("was sent successfully"), messages.find("The following dates have been changed:||"));
}

TEST_F(Ar01WindowTest, AnOfficerStoredBeforeTheServiceAddressOptionIsFiledWithThePersonsAddress) {
  // The fixture's director was stored with the option 0, as appointments
  // made before the option existed are: the officer's form shows it as the
  // person's own address, and so does the return.
  {
    rt::TableUse dirs(DIRECTORS);
    DIR.DIRECTORID = 1;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    ASSERT_EQ(DIR.SERVICEADDRESSOPTION, 0);
  }
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  ASSERT_NE(w, 0);
  file(w);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  const size_t service = sent.find("<ServiceAddress>"), end = sent.find("</ServiceAddress>");
  ASSERT_NE(service, std::string::npos) << sent;
  // Only the text up to the first closing ServiceAddress tag is searched. The premise, town and
  // country checked therefore belong to the officer's service address.
  const std::string address = sent.substr(service, end - service);
  EXPECT_NE(address.find("<Premise>1 Mill Lane</Premise>"), std::string::npos) << address;
  EXPECT_NE(address.find("<PostTown>York</PostTown>"), std::string::npos) << address;
  EXPECT_NE(address.find("<Country>GB-ENG</Country>"), std::string::npos) << address;
  EXPECT_NE(sent.find("<CountryOfResidence>GB-ENG</CountryOfResidence>"), std::string::npos);
}

TEST(Ar01Rules, AnOfficerStoredBeforeTheServiceAddressOptionIsCheckedAsItsOwnAddress) {
  EXPECT_EQ(serviceAddressOption(0), 1);
  for (int option : {1, 2, 3}) EXPECT_EQ(serviceAddressOption(option), option);
  OfficerFacts o;
  o.flag = "Director";
  o.surname = "Jones";
  o.forenames = "Peter";
  o.dateOfBirth = 1;
  o.nationality = "British";
  o.occupation = "Engineer";
  o.country = "England";
  o.countryIso = "GB-ENG";
  o.serviceOption = serviceAddressOption(0);
  EXPECT_EQ(officerCheckLines(o),
            "Director/Secretary: Jones, Peter - Residential Address line 1 is blank.\r\n"
            "Director/Secretary: Jones, Peter - Residential Address \"Town\" is blank.\r\n");
}

TEST_F(Ar01WindowTest, ARefusedFilingKeepsTheDates) {
  startGateway();
  gateway->answer(
      [](const std::string& body) { return govTalkError(transactionIdOf(body), "9999", "Bad company number"); });
  const int w = open();
  ASSERT_NE(w, 0);
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Rejected");
  EXPECT_EQ(shown().find("The following dates have been changed"), std::string::npos);
  reload();
  // The refusal leaves the last return date at its fixture value of 1 June 2023.
  EXPECT_EQ(COM.DATE_LAST_AR, day(1, 6, 2023));
}

TEST_F(Ar01WindowTest, ABodyOverTheLimitIsRefusedAndNothingIsSentOrLogged) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  bool sent = true;
  // submitReturn runs on its own thread with company 7 loaded into COM, while the test thread
  // answers its messages.
  const int t = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse companies(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 7;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) return;
    ReturnFiling f;
    f.code = "AR01";
    // The body is 100000 x characters plus the 13 characters of the Body tags, which exceeds the
    // capacity of 100000.
    f.capacity = 100000;
    f.body = [](BodyInput&) { return "<Body>" + std::string(100000, 'x') + "</Body>"; };
    sent = submitReturn(f, 0);
  });
  // Waits in 10 ms steps for at most 1000 rounds, answering any pending message with OK so the
  // thread is not left waiting on it.
  for (int round = 0; round < 1000 && !rt::waitThread(t, std::chrono::milliseconds(10)); ++round) {
    driver().settle();
    auto pending = driver().pendingMessages();
    if (!pending.empty()) driver().answer(pending[0].text, rt::BUTTON_OK);
  }
  EXPECT_FALSE(sent);
  EXPECT_NE(shown().find("The document of Form AR01 is longer than"), std::string::npos);
  EXPECT_TRUE(gateway->bodies().empty());
  EXPECT_TRUE(loggedInstructions().empty());
}

TEST_F(Ar01WindowTest, XmlFilingSwitchedOffFilesNothingAndKeepsTheDates) {
  // With XML e-filing off on the workstation, a presenter set to file by XML files nothing, no log
  // row is written and the dates stay.
  GLO::XMLEFILING = 0;
  const int w = open();
  ASSERT_NE(w, 0);
  file(w);
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_NE(shown().find("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been "
                         "eFiled."),
            std::string::npos);
  reload();
  EXPECT_EQ(COM.DATE_LAST_AR, day(1, 6, 2023));
}

// The return of the fixture's company, built as a value with no window and
// no work file, gives the body the window sends.
TEST_F(Ar01WindowTest, AReturnBuiltDirectlyGivesTheBodyTheWindowSends) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  ASSERT_NE(w, 0);
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  // The comparison runs from the opening of FormSubmission to its closing tag, leaving out
  // whatever surrounds it in the sent document.
  const size_t from = sent.find("<FormSubmission"), to = sent.find("</FormSubmission>");
  ASSERT_NE(to, std::string::npos);

  using rt::Decimal;
  tq::filing::FilingRequest r;
  r.form = companyforms::ar01Form();
  r.company.number = "01234567";
  r.company.name = "Acme Ltd";
  r.company.authenticationCode = "AB12CD";
  r.presenter.name = "Presenter 1";
  r.presenter.telephone = "01234 567890";
  r.packageReference = "0000";
  tq::filing::ReturnParticulars p;
  // TYPECOMPANY "2" is the code the body tests also pair with the category BYSHR.
  p.annualReturn.TYPECOMPANY = "2";
  p.annualReturn.ANNUALRETDATE = "01/06/2024";
  p.annualReturn.SIC1 = "7415";
  const char* office[5] = {"5 High St", "", "Leeds", "", "LS1 1AA"};
  for (int i = 0; i < 5; ++i) r.company.office[i] = office[i];
  p.officeCountryIso = "GB-ENG";
  EFILE_363A_DIR_CSV_RECORD director{};
  director.FORENAMES = "Peter";
  director.SURNAME = "Jones";
  director.SERVICEADDRESS1 = "1 Mill Lane";
  director.SERVICEADDRESSTOWN = "York";
  director.SERVICEADDRESSCOUNTRYISO = "GB-ENG";
  director.SERVICEADDRESSPOSTCODE = "YO1 1AA";
  director.DOB = "05/03/1960";
  director.NATIONALITY = "British";
  director.OCCUPATION = "Engineer";
  director.ADDCOUNTRYISO = "GB-ENG";
  p.directors = {director};
  tq::filing::CapitalCurrency gbp;
  gbp.totals.NUMBERSHARES = Decimal(100);
  gbp.totals.AGGREGATENOMVAL = Decimal(100);
  SHARETYPECAPITAL_RECORD ordinary{};
  ordinary.SHARETYPEDESCRIPTION = "Ordinary";
  ordinary.RIGHTS = "One vote per share";
  ordinary.NOSHARES = Decimal(100);
  ordinary.PAID_PER_SHARE = Decimal(1);
  ordinary.AGGREGATE_NOMINAL_VALUE = Decimal(100);
  gbp.classes = {ordinary};
  p.statementOfCapital = std::vector<tq::filing::CapitalCurrency>{gbp};
  p.issuedClasses.resize(1);
  tq::filing::Holding holding;
  holding.line.SHARECLASS = "Ordinary";
  holding.line.NUMBERSHARES = "100";
  holding.line.SURNAME = "Smith";
  holding.line.FORENAMES = "John";
  p.holdings = {holding};
  r.particulars = p;
  // The envelope number comes from the logged instruction and the date is today, so the header
  // values agree with the window's filing.
  const std::string direct = tq::filing::formBody(r, log[0].envelope, rt::today());
  const size_t dFrom = direct.find("<FormSubmission"), dTo = direct.find("</FormSubmission>");
  EXPECT_EQ(direct.substr(dFrom, dTo - dFrom), sent.substr(from, to - from));
}

}  // namespace
