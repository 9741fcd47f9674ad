// The change-of-particulars e-filing window driven headless against the
// loopback gateway: a person's appointments filed one company after another,
// one PIN per shared account, the question about rows left out, the summary
// of a run, a cancelled transmission, a failed post, authority mode and a
// member's personal authentication data.
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/efiling/gateway.h"
#include "main/officer_forms/change_efile_rules.h"
#include "main/officer_forms/change_efile_window.h"
#include "main/filing/handover.h"
#include "main/filing/submission.h"
#include "main/filing/work_file.h"
#include "main/officer_forms/body_rules.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;
// This title is how the tests find the change window and check that it has closed.
const char* kChangeTitle = "eFile Change of officers details";

// Fixture: presenters 1 and 2, both with PIN 4321, and three companies. Alpha and Gamma use
// presenter 1 and Beta uses presenter 2. Person 50 is a director at companies 1 and 2 and
// secretary at 3. The change is a name change from Miss Jo Brown.
class ChangeEfileTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    for (int id : {1, 2}) {
      addPresenter(id);
      PRE.ADD1 = "1 Firm St";
      PRE.CHEF_PIN = "4321";
      PRE.EFILE_ACCOUNT = "ACC" + std::to_string(id);
      ASSERT_EQ(PRESENTERS.put(), 0);
    }
    company(1, "Alpha Ltd", "00000001", 1);
    company(2, "Beta Ltd", "00000002", 2);
    company(3, "Gamma Ltd", "SC000003", 1);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.TITLE = "Mrs";
    PER.FORENAMES = "Jo";
    PER.SURNAME = "Bloggs";
    PER.PREVIOUS_NAME = "Brown";
    PER.NATIONAILTY = "British";
    PER.BUSINESS_OCCUPATION = "Baker";
    PER.DATE_BIRTH = rt::makeDate(1, 2, 1970);
    PER.ADDRESS1 = "1 Main St";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSCOUNTRY = "United Kingdom";
    PER.COUNTRYISO = "GB";
    ASSERT_EQ(PERSON.add(), 0);
    appointment(1, 1, "Director");
    appointment(2, 2, "Director");
    appointment(3, 3, "Company Secretary");
    GLO::PERSONID = 50;
    DATE_CHANGE = rt::makeDate(1, 6, 2012);
    F288_CHANGE_NAME = 1;
    // The OLD_* globals give the previous name. The main test looks for "<Surname>Brown</Surname>"
    // in every filed body.
    OLD_TITLE = "Miss";
    OLD_FORENAME = "Jo";
    OLD_NAME = "Brown";
    EFILE_CONTACT_REF = "";
  }
  void TearDown() override {
    // Clears hooks such as requestAuthority, so a lambda capturing a test's locals is not called
    // in a later test.
    tq::filing::submissionHooks() = {};
    GLO::PERSONID = 0;
    F288_CHANGE_NAME = F288_CHANGE_LLP_STATUS = 0;
    OLD_TITLE = OLD_FORENAME = OLD_NAME = "";
    OfficerFormsTest::TearDown();
  }
  void company(int id, const char* name, const char* regno, int presenter) {
    addCompany(id, name, regno, presenter, "AB12CD");
    COM.EF_TAG_ACCEPTED = 1;
    ASSERT_EQ(COMPANY.put(), 0);
  }
  void appointment(int id, int companyId, const char* flag) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = companyId;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
    DIR.SERVICEADDRESSOPTION = 2;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  void setPresenters(const std::function<void()>& change) {
    for (int id : {1, 2}) {
      PRESENTERS.clear();
      PRE.ID = id;
      ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
      change();
      ASSERT_EQ(PRESENTERS.put(), 0);
    }
  }
  // Starts the CH01 handover, lets the driver settle so the window exists, and returns its handle.
  int open() {
    tq::filing::startWithHandOver(proc::Efile_CH01);
    driver().settle();
    return driver().window(kChangeTitle);
  }
  // Types the same PIN that SetUp stores on both presenters.
  void enterPin() {
    int pin = driver().window("Companies House eFiling");
    driver().type(pin, EFILEPIN_ENTRY, "4321");
    driver().press(pin, EFILEPIN_OK);
  }
  // Lets the run end, answering its summary.
  void finish() {
    // Each round waits for network transfers to go idle, settles, and answers every pending
    // message with OK. Those answers are how summaries and errors get dismissed. The 50-round cap
    // keeps a window that never closes from hanging the test.
    for (int round = 0; round < 50 && driver().hasWindow(kChangeTitle); ++round) {
      rt::net::waitTransfersIdle();
      driver().settle();
      for (auto& m : driver().pendingMessages()) driver().answer(m.text, rt::BUTTON_OK);
    }
  }
  // Reads DATE_CHANGE_FILED for one appointment. A 0 means the appointment was not marked as
  // filed.
  int32_t changeFiled(int32_t id) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    return DIR.DATE_CHANGE_FILED;
  }
  // Each message is rendered as "title: text", which is the form the expectations compare.
  std::vector<std::string> shownTexts() {
    std::vector<std::string> out;
    for (auto& m : driver().shownMessages()) out.push_back(m.title + ": " + m.text);
    return out;
  }
};

TEST(ChangeEfileRules, TheQuestionBeforeARunWithRowsLeftOut) {
  // Case trace: with 2 and 2 the text names LLP forms and adds no note. With 1 and 2 it adds the
  // LLP note and the director note. With 1 and 0 it adds only the director note.
  EXPECT_EQ(of::notEfileableQuestion(2, 2),
            "WARNING - 2 LLP Change Form(s) cannot be filed electronically.||Do you wish to eFile the remaining forms?");
  EXPECT_EQ(of::notEfileableQuestion(1, 2),
            "WARNING - 1 Change Form(s) cannot be filed electronically.||NB: Forms LLP Forms are not available to be "
            "eFiled.||Change Form(s) for Directors or Secretaries may not be available|to eFile if, for example, the "
            "presenter is not set up|for eFiling or the Company does not have a valid \"CAC\" code.||Do you wish to "
            "eFile the remaining forms?");
  EXPECT_EQ(of::notEfileableQuestion(1, 0),
            "WARNING - 1 Change Form(s) cannot be filed electronically.||NB: Change Form(s) for Directors or "
            "Secretaries may not be available|to eFile if, for example, the presenter is not set up|for eFiling or the "
            "Company does not have a valid \"CAC\" code.||Do you wish to eFile the remaining forms?");
}

TEST(ChangeEfileRules, EachOutcomeCountsAndTheSummaryFollowsTheCounts) {
  struct Case {
    std::vector<int32_t> outcomes;
    bool stops, maySendAfter;
    const char* summary;  // nullptr: only the warning sound
  } cases[] = {
      {{0, 0}, false, true, "2 electronic filing instruction(s) were sent successfully."},
      {{222222}, false, true,
       "This workstation is set not to send or receive Companies House instructions.||1 instruction(s) have been "
       "added to the eFiling queue to be sent by the eFiling Server or another workstation."},
      {{0, 999999, 222222}, false, false,
       "There was a problem sending the electronic filing instruction||This may be caused by a problem connecting "
       "to the Internet, your security settings or incorrect parameter settings.|For details, see eFiling Log.||1 "
       "instruction(s) were successfully sent.|2 instruction(s) have not been sent."},
      {{0, 502}, false, true, nullptr},
      {{333333, 333333, 333333}, false, true,
       "3 forms have been added to the eFiling queue, and| PDF copies have been sent to the client to "
       "authorise.||Once authority has been received, each form will be eFiled|automatically by the eFiling Server "
       "or the receiving workstation."},
      {{}, false, true, nullptr},
      {{0, 999990}, true, true, nullptr},
  };
  // countOutcome returns false to stop the run and may clear maySend. The third case ends with
  // maySend false and a summary of one sent and two not sent. The last case stops, so its summary
  // is never built.
  for (const auto& c : cases) {
    of::RunCounts counts;
    bool maySend = true, stopped = false;
    for (int32_t o : c.outcomes)
      if (!of::countOutcome(counts, o, maySend)) stopped = true;
    EXPECT_EQ(stopped, c.stops);
    EXPECT_EQ(maySend, c.maySendAfter);
    if (c.stops) continue;
    const of::RunSummary s = of::runSummary(counts);
    if (c.summary) {
      EXPECT_TRUE(s.shown);
      EXPECT_EQ(s.text, c.summary);
    } else if (counts.problems == 0) {
      EXPECT_FALSE(s.shown);
    }
  }
  // A 502 counts as one problem and one unsent instruction, and its summary carries the
  // exclamation icon.
  of::RunCounts gatewayError;
  bool maySend = true;
  of::countOutcome(gatewayError, 502, maySend);
  EXPECT_EQ(gatewayError.problems, 1);
  EXPECT_EQ(gatewayError.notSent, 1);
  EXPECT_EQ(of::runSummary(gatewayError).icon, rt::Icon::Exclamation);
}

TEST(ChangeEfileRules, AMembersAuthenticationDataIsHandedOnlyWhenComplete) {
  struct Case {
    const char *p1, *p3, *p5, *p6, *p9, *enabled;
    std::array<std::string, 3> codes;
  } cases[] = {
      {"LON", "123", "", "456", "", "1", {"1 ", "3 ", "6 "}},
      {"LON", "123", "AB1", "456", "", "1", {"", "", ""}},
      {"LON", "12", "", "456", "", "1", {"", "", ""}},
      {"LON", "123", "", "456", "", "0", {"", "", ""}},
      {"", "", "A1B", "456", "BOB", "1", {"5 ", "6 ", "9 "}},
  };
  // PAD_2 is always "XYZ" yet never appears in codes. Case trace: items 1, 3 and 6 give "1 ", "3
  // ", "6 ". A fourth filled item, a two-character item or enabled "0" each give three blanks.
  // Items 5, 6 and 9 give their own numbers.
  for (const auto& c : cases) {
    MEMBERS_RECORD m{};
    m.PAD_1 = c.p1;
    m.PAD_2 = "XYZ";
    m.PAD_3 = c.p3;
    m.PAD_5 = c.p5;
    m.PAD_6 = c.p6;
    m.PAD_9 = c.p9;
    m.PAD_10 = c.enabled;
    EXPECT_EQ(of::fillPersonalAttributes(m).codes, c.codes) << c.p1 << c.p3 << c.p5;
  }
}

TEST_F(ChangeEfileTest, EveryCompanyIsFiledOnceWithOnePinForTheSharedAccount) {
  startGateway();
  // The loopback gateway acknowledges every post with that post's own transaction id.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  int w = open();
  EXPECT_EQ(driver().read(w, ECH_SURNAME), "Bloggs");
  auto rows = driver().rows(w, ECH_LIST);
  ASSERT_EQ(rows.size(), 3u);
  // Rows start in ascending company name order. Clicking the name heading reverses them, putting
  // Gamma first, and changes the heading's prefix.
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 1), "Alpha Ltd");
  EXPECT_EQ(driver().cell(w, ECH_LIST, 3, 4), "Secretary");
  EXPECT_EQ(driver().cell(w, ECH_LIST, 3, 5), "Yes");
  EXPECT_EQ(driver().heading(w, ECH_LIST, 1), "\xC2\xBB" "Company Name");
  driver().clickHeading(w, ECH_LIST, 1);
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 1), "Gamma Ltd");
  EXPECT_EQ(driver().heading(w, ECH_LIST, 1), "\xC2\xAB" "Company Name");
  EXPECT_FALSE(driver().visible(w, ECH_WARNINGS));
  EXPECT_EQ(driver().read(w, ECH_EFILE), "eFile above Document");

  // Three filings across two presenters open the PIN window only once, as the count below checks.
  driver().press(w, ECH_EFILE);
  enterPin();
  finish();
  EXPECT_FALSE(driver().hasWindow(kChangeTitle));
  EXPECT_EQ(driver().openedCount("Companies House eFiling"), 1u);
  EXPECT_EQ(shownTexts(), (std::vector<std::string>{
                              "eFiling CH01-04: 3 electronic filing instruction(s) were sent successfully."}));
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 3u);
  std::vector<std::string> forms;
  for (auto& h : log) {
    forms.push_back(h.form + ":" + h.directorMember + ":" + h.status);
    EXPECT_NE(h.body.find("<Surname>Brown</Surname>"), std::string::npos);
  }
  // Directors go out as CH01 and the secretary as CH03. directorMember holds the appointment id.
  EXPECT_EQ(forms, (std::vector<std::string>{"CH01:1:Submitted - awaiting response",
                                             "CH01:2:Submitted - awaiting response",
                                             "CH03:3:Submitted - awaiting response"}));
  // Every filed appointment has DATE_CHANGE_FILED set to today.
  for (int id : {1, 2, 3}) EXPECT_EQ(changeFiled(id), rt::today());
  EFILE_INSTRUCTIONID.clear();
  ASSERT_EQ(EFILE_INSTRUCTIONID.set(), 0);
  ASSERT_EQ(EFILE_INSTRUCTIONID.next(), 0);
  // The instruction id counter ends at 3, one per filing.
  EXPECT_EQ(EFI.LASTINSTRUCTIONID, 3);
  EXPECT_EQ(REASON.clip(), "Change of Name");
}

TEST_F(ChangeEfileTest, ACancelledPinOrANoToTheQuestionFilesNothing) {
  // Presenter 3 has no eFiling method, so Delta's row cannot be e-filed. That shows the warnings
  // and puts the (1, 0) question before the PIN.
  addPresenter(3);
  PRE.EFILEMETHOD = "";
  ASSERT_EQ(PRESENTERS.put(), 0);
  company(4, "Delta Ltd", "00000004", 3);
  appointment(4, 4, "Director");
  int w = open();
  EXPECT_TRUE(driver().visible(w, ECH_WARNINGS));
  const std::string question = of::notEfileableQuestion(1, 0);
  driver().answerInAdvance(question, rt::BUTTON_NO);
  driver().press(w, ECH_EFILE);
  EXPECT_TRUE(driver().hasWindow(kChangeTitle));
  EXPECT_EQ(driver().openedCount("Companies House eFiling"), 0u);

  // Answering Yes reaches the PIN window. Cancelling there still logs nothing and marks nothing
  // filed.
  driver().answerInAdvance(question, rt::BUTTON_YES);
  driver().press(w, ECH_EFILE);
  driver().press(driver().window("Companies House eFiling"), EFILEPIN_CANCEL);
  EXPECT_TRUE(driver().hasWindow(kChangeTitle));
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_EQ(changeFiled(1), 0);
  driver().press(w, ECH_CLOSE);
}

TEST_F(ChangeEfileTest, AFailedPostQueuesTheRestOfTheRunOnly) {
  startGateway();
  // With the gateway gone, the first post fails. All three instructions end up logged as "Not
  // Submitted", yet every appointment is marked filed today.
  gateway.reset();  // nothing listens: the first post fails
  int w = open();
  driver().press(w, ECH_EFILE);
  enterPin();
  finish();
  EXPECT_EQ(GLO::WORKSTATIONCANEMAIL, 1);
  auto shown = shownTexts();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find("0 instruction(s) were successfully sent.|3 instruction(s) have not been sent."),
            std::string::npos)
      << shown.back();
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 3u);
  for (auto& h : log) EXPECT_EQ(h.status, "Not Submitted");
  for (int id : {1, 2, 3}) EXPECT_EQ(changeFiled(id), rt::today());
}

TEST_F(ChangeEfileTest, ACancelledTransmissionClosesTheWindowAtOnce) {
  startGateway();
  // The gateway holds each reply until release is set, waiting at most 20 seconds. This keeps the
  // first post in flight while cancel is pressed.
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  gateway->answer([released](const std::string& body) {
    released.wait_for(std::chrono::seconds(20));
    return acknowledgement(transactionIdOf(body));
  });
  // The stored PIN is blanked, and the run goes on without enterPin.
  setPresenters([] { PRE.CHEF_PIN = ""; });
  int w = open();
  driver().press(w, ECH_EFILE);
  // Cancelling while the first post is held closes the window without a message. Only one
  // instruction is logged, as "Not Submitted", and no appointment is marked filed.
  driver().press(driver().window("Communicating with Companies House"), GATEWAYWAIT_CANCEL);
  release->set_value();
  finish();
  EXPECT_FALSE(driver().hasWindow(kChangeTitle));
  EXPECT_TRUE(shownTexts().empty());
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  for (int id : {1, 2, 3}) EXPECT_EQ(changeFiled(id), 0);
}

TEST_F(ChangeEfileTest, AwaitingAuthorityRendersEachFormAndCountsTheFilings) {
  // Authority mode: consent entry and asking for authority turn the button into "Request
  // Authority". Each form is rendered to a PDF instead of being posted.
  setPresenters([] {
    PRE.CHEF_PIN = "";
    PRE.USECONSENTRY = 1;
    PRE.ASKFORAUTHORITY = 1;
  });
  std::vector<std::string> rendered;
  for (const char* form : {"FORM_CH01", "FORM_CH03"})
    registerProcedure(form, [&, form](const rt::ThreadParameters& p) {
      rendered.push_back(std::string(form) + " " + p.p1 + " " + std::to_string(DIRID));
      PDF_FILENAME = folder() + "/" + form + ".pdf";
      std::ofstream(PDF_FILENAME.str()) << "%PDF-1.4\n%%EOF\n";
    });
  std::vector<std::string> asked;
  // Records each form's title with the multi-filing count current at that request. The count runs
  // 1 to 3 and is back at 0 after the run.
  tq::filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view title,
                                               std::string_view, int32_t, uint8_t) {
    asked.push_back(std::string(title) + " #" + std::to_string(GLO::CSQ_MULTIFILINGCOUNT));
  };
  int w = open();
  EXPECT_EQ(driver().read(w, ECH_EFILE), "Request Authority");
  driver().press(w, ECH_EFILE);
  finish();
  // The registered lambdas capture this test's locals by reference. They are replaced with empty
  // ones before those locals go away.
  registerProcedure("FORM_CH01", [](const rt::ThreadParameters&) {});
  registerProcedure("FORM_CH03", [](const rt::ThreadParameters&) {});
  EXPECT_EQ(rendered, (std::vector<std::string>{"FORM_CH01 NO INPUT 1", "FORM_CH01 NO INPUT 2", "FORM_CH03 NO INPUT 3"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"CH01 (Change in Particulars of a Director or Secretary) #1",
                                             "CH01 (Change in Particulars of a Director or Secretary) #2",
                                             "CH03 (Change in Particulars of a Director or Secretary) #3"}));
  EXPECT_EQ(GLO::CSQ_MULTIFILINGCOUNT, 0);
  auto shown = shownTexts();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind("eFiling CH01-04: 3 forms have been added to the eFiling queue", 0), 0u);
  // Queued for authority, no appointment is marked filed, and each log row stays "Preparing CSQ".
  for (int id : {1, 2, 3}) EXPECT_EQ(changeFiled(id), 0);
  for (auto& h : loggedInstructions()) EXPECT_EQ(h.status, "Preparing CSQ");
}

TEST_F(ChangeEfileTest, AMemberBecomingDesignatedCarriesItsAuthenticationItems) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  setPresenters([] { PRE.CHEF_PIN = ""; });
  // Removing all three director appointments leaves the LLP member as the only row. Only the
  // designation change is flagged.
  for (int id : {1, 2, 3}) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    ASSERT_EQ(DIRECTORS.deleteRecord(), 0);
  }
  company(5, "Epsilon LLP", "OC000005", 1);
  COM.TYPECOMPANY = "LLP";
  ASSERT_EQ(COMPANY.put(), 0);
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "M5";
  MEM.COMPANYID = 5;
  MEM.PERSONID = 50;
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2011);
  MEM.LLP_DESIGNATEDMEMBER = 1;
  MEM.SERVICEADDRESSOPTION = 1;
  MEM.PAD_1 = "LON";
  MEM.PAD_3 = "123";
  MEM.PAD_6 = "456";
  MEM.PAD_10 = "1";
  ASSERT_EQ(MEMBERS.add(), 0);
  F288_CHANGE_NAME = 0;
  F288_CHANGE_LLP_STATUS = 1;
  int w = open();
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 4), "Designated Member (LLP)");
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 5), "Yes");
  driver().press(w, ECH_EFILE);
  finish();
  {
    // The TableUse is scoped to reading the first work row. The EFILE buffer keeps that row for
    // the checks below.
    rt::TableUse use(EFILE_COMPANY_CSV);
    EFILE_COMPANY_CSV.clear();
    ASSERT_EQ(EFILE_COMPANY_CSV.set(), 0);
    ASSERT_EQ(EFILE_COMPANY_CSV.next(), 0);
  }
  EXPECT_EQ(EFILE.FORMREF.clip(), "LL CH01");
  // The codes come from items 1, 3 and 6, and the third item's data is item 6's "456".
  EXPECT_EQ(EFILE.PAD_CODE1.clip() + EFILE.PAD_CODE2.clip() + EFILE.PAD_CODE3.clip(), "136");
  EXPECT_EQ(EFILE.PAD_DATA3.clip(), "456");
  EXPECT_EQ(EFILE.CHANGE_LLP_STATUS.clip(), "1");
  EXPECT_EQ(EFILE.DIRECTOR_ADD1.clip(), "<ServAddr>");
  EXPECT_EQ(EFILE.SERVICEADDRESS1.clip(), "1 Main St");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  // Member rows are logged as "M:" followed by the member's company id.
  EXPECT_EQ(log[0].directorMember, "M:M5");
  EXPECT_NE(log[0].body.find("<DesignatedInd>true</DesignatedInd>"), std::string::npos);
  EXPECT_NE(log[0].body.find("<PersonalAttribute>PASSNO</PersonalAttribute>"), std::string::npos);
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "M5";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
  // The member's own filed date is set, not an appointment's.
  EXPECT_EQ(MEM.LLP_DATECHANGEFILED, rt::today());
}

}  // namespace

namespace {

TEST_F(ChangeEfileTest, ARowWhoseAppointmentCannotBeReadIsSkippedAndCountedAsAProblem) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  setPresenters([] { PRE.CHEF_PIN = ""; });
  int w = open();
  DIRECTORS.clear();
  DIR.DIRECTORID = 2;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // The row stays listed while its appointment is gone. The run shows the read error, files 1 and
  // 3, and counts the missing one as not sent.
  ASSERT_EQ(DIRECTORS.deleteRecord(), 0);  // gone after the list was built
  driver().press(w, ECH_EFILE);
  finish();
  auto shown = shownTexts();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].rfind("eFiling CH01-04: Error getting Director/Secretary: ", 0), 0u) << shown[0];
  EXPECT_NE(shown[1].find("2 instruction(s) were successfully sent.|1 instruction(s) have not been sent."),
            std::string::npos)
      << shown[1];
  std::vector<std::string> filed;
  for (auto& h : loggedInstructions()) filed.push_back(h.directorMember);
  EXPECT_EQ(filed, (std::vector<std::string>{"1", "3"}));
}

}  // namespace

namespace {

TEST_F(ChangeEfileTest, OneAppointmentHandedOverByItsScreenIsFiledAlone) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  setPresenters([] { PRE.CHEF_PIN = ""; });
  // With no person selected, the globals name appointment 3 at Gamma alone. Only that row is
  // listed and filed as CH03, and appointment 1 stays unmarked.
  GLO::PERSONID = 0;
  COID = "3";
  F288_DIRECTORID = 3;
  DIRID = 3;
  MEMCOID = "";
  F288_APPTYPE = "1";
  F288_APPDATE = "01/01/2010";
  EFILE_CONUMBER = "SC000003";
  EFILE_CONAME = "Gamma Ltd";
  EFILE_FIRMNAME = "Presenter 1";
  int w = open();
  ASSERT_EQ(driver().rows(w, ECH_LIST).size(), 1u);
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 1), "Gamma Ltd");
  EXPECT_EQ(driver().cell(w, ECH_LIST, 1, 4), "Secretary");
  EXPECT_EQ(driver().read(w, ECH_SURNAME), "Bloggs");
  driver().press(w, ECH_EFILE);
  finish();
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].form, "CH03");
  EXPECT_EQ(log[0].directorMember, "3");
  EXPECT_EQ(changeFiled(3), rt::today());
  EXPECT_EQ(changeFiled(1), 0);
}

// The name change of the first company's director, built as a value with no
// window and no work file, gives the document the window's run files for it.
TEST_F(ChangeEfileTest, AChangeBuiltDirectlyGivesTheBodyTheRunFiles) {
  // Authority mode makes each document reach the requestAuthority hook, so the window's three
  // bodies can be captured.
  setPresenters([] {
    PRE.CHEF_PIN = "";
    PRE.USECONSENTRY = 1;
    PRE.ASKFORAUTHORITY = 1;
  });
  for (const char* form : {"FORM_CH01", "FORM_CH03"})
    registerProcedure(form, [this, form](const rt::ThreadParameters&) {
      PDF_FILENAME = folder() + "/" + form + ".pdf";
      std::ofstream(PDF_FILENAME.str()) << "%PDF-1.4\n%%EOF\n";
    });
  std::vector<std::string> documents;
  tq::filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view,
                                                       std::string_view d, int32_t, uint8_t) {
    documents.emplace_back(d);
  };
  driver().press(open(), ECH_EFILE);
  finish();
  registerProcedure("FORM_CH01", [](const rt::ThreadParameters&) {});
  registerProcedure("FORM_CH03", [](const rt::ThreadParameters&) {});
  // documents[0] is Alpha's CH01, the first of the three filings.
  ASSERT_EQ(documents.size(), 3u);

  // The request is built by hand with the same company, presenter and name change values as
  // director 1's row. Once clipped, its body with reference 0 and today's date must match the
  // window's first document.
  filing::FilingRequest r;
  r.form = of::filedForm(of::Family::Change, "CH01");
  r.company.id = 1;
  r.company.number = "00000001";
  r.company.name = "Alpha Ltd";
  r.company.authenticationCode = "AB12CD";
  r.presenter.name = "Presenter 1";
  r.presenter.telephone = "01234 567890";
  r.packageReference = "0000";
  filing::OfficerParticulars o;
  o.appointmentType = "0";
  o.corporate = "0";
  o.title = "Mrs";
  o.forenames = "Jo";
  o.surname = "Bloggs";
  o.dateOfBirth = "01/02/1970";
  o.changeDate = "01/06/2012";
  o.nameChange = "1";
  o.previousTitle = "Miss";
  o.previousForename = "Jo";
  o.previousName = "Brown";
  r.particulars = o;
  EXPECT_EQ(rt::clip(filing::formBody(r, 0, rt::today())), documents[0]);
}

}  // namespace
