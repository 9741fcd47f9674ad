// "Select Form" and the LLP member screens driven headless: a form that does
// not suit the company, one asked form, the buttons and problems of a
// company not ready to e-file, the statutory-form flag while a form is
// open, the reminder families asked at close, and the choice screens.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "companyforms_fixture.h"
#include "main/companyforms/efile_form_controls.h"
#include "main/companyforms/forms_select_window.h"
#include "main/companyforms/llp_screens_window.h"
#include "main/officer_forms/view_problems_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq;

class SelectFormTest : public CompanyFormsTest {
 protected:
  // Adds one Filing Action reminder for whichever company is in the COM buffer, so a company must
  // be added first. Ids come from ++reminders_ and so run 1, 2, … within a test. The ASSERT ends
  // only this helper on failure, not the test.
  void reminder(const std::string& form) {
    // Holds FILINGACTION open only for this add, so the row is stored before "Select Form" reads
    // it on its own thread.
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = ++reminders_;
    FIA.COMPANYREGNO = COM.REGNO.view();
    FIA.FORMNO = form;
    ASSERT_EQ(FILINGACTION.add(), 0) << FILINGACTION.errorText();
  }
  // Opens "Select Form" on a thread of its own as the company form would.
  int open(const std::string& form = "") {
    // An empty form name asks for no particular form, which gives the full list. A named form
    // shows only that form, or refuses it.
    thread_ = startProcedure(proc::StatFormsSelect_Company, form);
    driver().settle();
    // Returns 0 when the procedure put up no window, as when the asked form is refused and the
    // thread only asks questions before ending.
    return driver().hasWindow("Select Form") ? driver().window("Select Form") : 0;
  }
  // Closes it, answering its reminder questions with No; the questions asked.
  std::vector<std::string> close(int w) {
    // Pressing Close starts the reminder questions on the procedure thread, so they must be
    // answered before the thread can end.
    driver().press(w, SFS_CLOSE);
    return answerQuestions();
  }
  // Polls for at most 200 rounds while the procedure thread runs, and records the first pending
  // message text of each round. The cap keeps a stuck thread from hanging the test. Quiet rounds
  // use up the cap too.
  std::vector<std::string> answerQuestions() {
    std::vector<std::string> asked;
    for (int round = 0; round < 200 && rt::threadRunning(thread_); ++round) {
      driver().settle();
      auto pending = driver().pendingMessages();
      if (pending.empty()) continue;
      asked.push_back(pending[0].text);
      // Answers No wherever No is offered, so every removal question is declined and the reminders
      // stay. Plain notices get OK.
      driver().answer(pending[0].text, pending[0].buttons & rt::BUTTON_NO ? rt::BUTTON_NO : rt::BUTTON_OK);
    }
    // The thread must have ended by now; a failure here means the 200 rounds ran out with the
    // procedure still running.
    EXPECT_TRUE(rt::waitThread(thread_));
    return asked;
  }
  // List rows are numbered from 1; column 1 holds each row's label.
  std::vector<std::string> labels(int w) {
    std::vector<std::string> out;
    for (size_t i = 1; i <= driver().rows(w, SFS_LIST).size(); ++i) out.push_back(driver().cell(w, SFS_LIST, int(i), 1));
    return out;
  }
  // Procedure thread id; 0 until open or a test starts one.
  int thread_ = 0;
  int reminders_ = 0;
};

// An LLP with an AD01 reminder, asked for AD01: no window stays up, and exactly two questions
// come, the refusal and the removal offer.
TEST_F(SelectFormTest, AFormThatDoesNotSuitTheCompanyIsRefused) {
  addCompanyWithPresenter("LLP");
  reminder("AD01");
  open("AD01");
  auto asked = answerQuestions();
  EXPECT_FALSE(driver().hasWindow("Select Form"));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0],
            "The form AD01 is not valid for this type of company|(LLP).||The company type may have changed since|the "
            "Filing Action Reminder was created.");
  EXPECT_EQ(asked[1], "Do you want to remove the Filing Action reminders for Form AD01 for this company?");
}

TEST_F(SelectFormTest, AnAskedFormIsShownAloneAndEfilingItHoldsTheFlagUntilItsWindowCloses) {
  addCompanyWithPresenter("LLP");
  reminder("AD01");
  reminder("LL AD01");
  int w = open("LL AD01");
  ASSERT_NE(w, 0);
  EXPECT_EQ(labels(w), std::vector<std::string>{"Form LL AD01"});
  // With a single asked form, the series chooser is hidden.
  EXPECT_FALSE(driver().visible(w, SFS_SERIES));
  EXPECT_TRUE(driver().enabled(w, SFS_EFILE));
  driver().press(w, SFS_EFILE);
  driver().settle();
  const int form = driver().window("eFile Change of Registered Office Address");
  EXPECT_EQ(driver().read(form, ECF_FORMNO), "Form LL AD01");
  // The open form window holds the statutory-form flag at 1.
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
  // A tick makes "Select Form" recheck the flag. Its eFile and Produce buttons stay enabled until
  // it does.
  driver().tick(w);
  EXPECT_FALSE(driver().enabled(w, SFS_EFILE));
  EXPECT_FALSE(driver().enabled(w, SFS_PRODUCE));
  driver().press(form, ECF_EXIT);
  driver().settle();
  // Leaving the form window gives the flag back, and the next tick re-enables eFile.
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  driver().tick(w);
  EXPECT_TRUE(driver().enabled(w, SFS_EFILE));
  // e-filing LL AD01 settles the company's AD01 reminders, not LL AD01's.
  EXPECT_EQ(close(w),
            std::vector<std::string>{"Do you want to remove the Filing Action reminders for Form AD01 for this company?"});
}

TEST_F(SelectFormTest, ProducingTheLlpFormSettlesItsOwnReminders) {
  addCompanyWithPresenter("LLP");
  reminder("AD01");
  reminder("LL AD01");
  standInPrintedForms({"FORM_LLAD01"});
  int w = open("LL AD01");
  driver().press(w, SFS_PRODUCE);
  driver().settle();
  // Producing runs on its own thread. Settle for at most 100 rounds until that thread clears the
  // flag.
  for (int round = 0; round < 100 && GLO::STATFORMTHREADRUNNING; ++round) driver().settle();
  EXPECT_EQ(printedCalls(), std::vector<std::string>{"FORM_LLAD01(||)"});
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  // Unlike e-filing, producing LL AD01 asks about the LL AD01 reminders.
  EXPECT_EQ(close(w), std::vector<std::string>{
                          "Do you want to remove the Filing Action reminders for Form LL AD01 for this company?"});
}

TEST_F(SelectFormTest, ACompanyNotReadyToEfileIsToldWhyAndMayStillPrint) {
  addCompanyWithPresenter();
  PRE.ADD1 = "";
  ASSERT_EQ(PRESENTERS.put(), 0);
  COM.EF_TAG_ACCEPTED = 0;
  ASSERT_EQ(COMPANY.put(), 0);
  int w = open();
  ASSERT_NE(w, 0);
  EXPECT_EQ(labels(w).front(), "Test");
  EXPECT_EQ(labels(w)[1], "Form AA01");  // today is after October 2009
  driver().chooseRow(w, SFS_LIST, 3);    // Form AD01
  EXPECT_FALSE(driver().visible(w, SFS_EFILE));
  // A form that could be e-filed shows the Info button instead of eFile while the company is not
  // ready, and printing stays available.
  EXPECT_TRUE(driver().visible(w, SFS_INFO));
  EXPECT_TRUE(driver().enabled(w, SFS_PRODUCE));
  driver().press(w, SFS_INFO);
  int p = driver().window("Problems");
  EXPECT_EQ(rt::clip(driver().read(p, PROBLEMS_TEXT)),
            "Presenter Presenter 1 does not have address line 1.\r\n"
            "Company Acme Ltd Authentication Code not marked as accepted.\r\n");
  driver().press(p, PROBLEMS_CLOSE);
  driver().chooseRow(w, SFS_LIST, 9);  // Stock T/F: printed only
  // For a printed-only form, eFile is shown but disabled, with no Info button.
  EXPECT_TRUE(driver().visible(w, SFS_EFILE));
  EXPECT_FALSE(driver().enabled(w, SFS_EFILE));
  driver().chooseValue(w, SFS_SERIES, "0");
  // Series "0" rebuilds the list, so the second row changes to Form 123.
  EXPECT_EQ(labels(w)[1], "Form 123");
  // No reminders were added, so closing asks nothing.
  EXPECT_TRUE(close(w).empty());
}

// Every test here starts with an LLP, person 11 (Ann Lee, previously Jones) and a designated
// member linking person 11 to company 7, the id the fixture's company is read back under
// elsewhere.
class LlpScreenTest : public CompanyFormsTest {
 protected:
  void SetUp() override {
    CompanyFormsTest::SetUp();
    // held_ keeps MEMBERS and PERSON open for the whole test, beyond the rows added here.
    held_.push_back(std::make_unique<rt::TableUse>(MEMBERS));
    held_.push_back(std::make_unique<rt::TableUse>(PERSON));
    addCompanyWithPresenter("LLP");
    PERSON.clear();
    PER.PERSONID = 11;
    PER.UNIQUEREF = "PER-11";
    PER.FORENAMES = "Ann";
    PER.SURNAME = "Lee";
    PER.PREVIOUS_NAME = "Jones";
    PER.PREVIOUS_FORENAME = "Ann";
    ASSERT_EQ(PERSON.add(), 0);
    MEMBERS.clear();
    MEM.COMPANYID = 7;
    MEM.PERSONID = 11;
    MEM.MEMBER_COMPANYID = "M1C7";
    MEM.UNIQUEREF = "MEM-1";
    MEM.LLP_DESIGNATEDMEMBER = 1;
    ASSERT_EQ(MEMBERS.add(), 0);
    standInPrintedForms({"FORM_LLAP01", "FORM_LLAP02", "FORM_LLTM01", "FORM_LLCH01", "MARGINS"});
  }
  // Runs a screen on a thread of its own with the buffers of this thread's records.
  int run(std::function<uint8_t()> screen, uint8_t& result) {
    // The record buffers are copied here and assigned again inside the new thread, because the
    // screen reads PER, MEM and COM on that thread.
    const PERSON_RECORD person = PER;
    const MEMBERS_RECORD member = MEM;
    const COMPANY_RECORD company = COM;
    // result is captured by reference, so it is written only when the screen returns. Read it
    // after finish has waited for the thread.
    thread_ = rt::start([=, &result](const rt::ThreadParameters&) {
      PER = person;
      MEM = member;
      COM = company;
      result = screen();
    });
    driver().settle();
    return thread_;
  }
  // Same polling as answerQuestions: up to 200 rounds, No where offered, otherwise OK, but the
  // question texts are not kept. Tests read them afterwards through shown().
  void finish() {
    for (int round = 0; round < 200 && rt::threadRunning(thread_); ++round) {
      driver().settle();
      auto pending = driver().pendingMessages();
      if (!pending.empty()) driver().answer(pending[0].text, pending[0].buttons & rt::BUTTON_NO ? rt::BUTTON_NO : rt::BUTTON_OK);
    }
    EXPECT_TRUE(rt::waitThread(thread_));
  }
  int thread_ = 0;
  // Each TableUse stays alive until the fixture is destroyed.
  std::vector<std::unique_ptr<rt::TableUse>> held_;
};

TEST_F(LlpScreenTest, TheAppointmentScreenPrintsTheMembersFormAndOffersItsReminders) {
  {
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 1;
    FIA.COMPANYREGNO = "1234";
    // The reminder is tied to the member by MEM-1, so the screen offers it "for this Member".
    FIA.MEMBERUNIQUEREF = "MEM-1";
    FIA.FORMNO = "LL AP01";
    ASSERT_EQ(FILINGACTION.add(), 0);
  }
  uint8_t result = 0;
  run(Screen_LLP_Appoint, result);
  int w = driver().window("Appointment Form (LL AP01-02)");
  EXPECT_EQ(driver().read(w, LLS_HEADING), "Ann Lee");
  driver().press(w, LLS_PRODUCE);
  driver().press(w, LLS_CLOSE);
  finish();
  EXPECT_EQ(result, 1);
  // Only LLAP01 is printed, although the screen covers LL AP01-02.
  EXPECT_EQ(printedCalls(), std::vector<std::string>{"FORM_LLAP01(||)"});
  EXPECT_NE(shown().find("Do you want to remove the Filing Action reminders for Form LL AP01-02 for this Member?"),
            std::string::npos);
}

TEST_F(LlpScreenTest, ClosingWithoutChoosingOffersNothing) {
  // Starting result at 9 shows that the screen really returns 0 when nothing was produced.
  uint8_t result = 9;
  run(Screen_LLP_Resign, result);
  int w = driver().window("Termination Form (LL TM01)");
  driver().press(w, LLS_CLOSE);
  finish();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(printedCalls().empty());
  // With nothing produced, not even the reminder question is shown.
  EXPECT_TRUE(driver().shownMessages().empty());
}

TEST_F(LlpScreenTest, TheChangeScreenNeedsAChangeAndThePreviousNameThenStoresIt) {
  // With DATE_CHANGE at 0, the date box shows today in @d06 form.
  DATE_CHANGE = 0;
  uint8_t result = 0;
  // run takes a function with no arguments, so the empty argument is wrapped in a lambda.
  run([] { return Screen_LLP_Chnge(""); }, result);
  int w = driver().window("Change of Details (LL CH01-02)");
  EXPECT_EQ(driver().read(w, LLS_DATE), rt::format(int64_t(rt::today()), "@d06"));
  EXPECT_EQ(driver().read(w, LLS_HEADING2), "Designated Member of Acme Ltd");
  // Produce stays disabled until some change is ticked.
  EXPECT_FALSE(driver().enabled(w, LLS_PRODUCE));
  // The PLACEREG box stays disabled for a member who is a person.
  EXPECT_FALSE(driver().enabled(w, LLS_PLACEREG));  // a person: no company details
  driver().check(w, LLS_NAME, true);
  EXPECT_EQ(driver().read(w, LLS_OLD_NAME), "Jones");  // the person's previous name proposed
  EXPECT_TRUE(driver().enabled(w, LLS_PRODUCE));
  // An empty previous forename disables Produce again, even with a previous surname present.
  driver().type(w, LLS_OLD_FORENAME, "");
  EXPECT_FALSE(driver().enabled(w, LLS_PRODUCE));  // a person needs the previous forename
  driver().type(w, LLS_OLD_FORENAME, "Anne");
  driver().press(w, LLS_PRODUCE);
  // Producing fills the hand-over values: REASON names the change, and NEW_NAME takes the current
  // surname Lee.
  EXPECT_EQ(REASON.clip(), "Change of Name");
  EXPECT_EQ(NEW_NAME.clip(), "Lee");
  driver().press(w, LLS_CLOSE);
  finish();
  EXPECT_EQ(result, 1);
  // MARGINS is printed before FORM_LLCH01.
  EXPECT_EQ(printedCalls(), (std::vector<std::string>{"MARGINS(||)", "FORM_LLCH01(||)"}));
  PERSON.clear();
  PER.PERSONID = 11;
  // The typed previous forename is written back to person 11's record.
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.PREVIOUS_FORENAME.clip(), "Anne");
  EXPECT_EQ(F288_CHANGE_NAME, 0);  // the change flags are cleared on closing
  EXPECT_EQ(OLD_NAME.clip(), "");
}

TEST_F(LlpScreenTest, ClosingTheChangeScreenUnprintedResetsTheDate) {
  // A change date set before opening is cleared when the screen closes without printing, and the
  // result is 0.
  DATE_CHANGE = rt::makeDate(1, 4, 2024);
  uint8_t result = 9;
  run([] { return Screen_LLP_Chnge(""); }, result);
  int w = driver().window("Change of Details (LL CH01-02)");
  driver().press(w, LLS_CLOSE);
  finish();
  EXPECT_EQ(result, 0);
  EXPECT_EQ(DATE_CHANGE, 0);
}

}  // namespace
