// "e-FILE Form 363a" driven headless: the proposed dates, the await box and
// the change-dates box, problems that block filing, and the outcomes of a
// filing against the loopback gateway.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/presenters.h"
#include "main/annual_return/efile_363a_controls.h"
#include "main/annual_return/return_setup.h"
#include "main/filing/submission.h"
#include "return_fixture.h"
#include "runtime/core/message.h"
#include "runtime/net/async_transfer.h"
#include "runtime/ui/keys.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq;
// Windows are looked up by this title, both to get the handle and to see whether the window has
// closed.
constexpr const char* kEfileTitle = "e-FILE Form 363a";

// Each test starts with company 01234567 with a presenter, a last return on 31/3/2008, one
// director appointed in 2000, and one member holding 100 Ordinary shares.
class EfileWindowTest : public ReturnTest {
 protected:
  void SetUp() override {
    ReturnTest::SetUp();
    VERNO = "1.0.7";
    USERLOGNAME = "";
    addCompanyWithPresenter("", "01234567");
    COM.DATE_LAST_AR = day(31, 3, 2008);
    COM.SICODE = "7415";
    ASSERT_EQ(COMPANY.put(), 0);
    person(1, "Jones", "Peter", day(5, 3, 1960));
    officer(1, 1, "Director", day(1, 1, 2000));
    person(2, "Smith", "John");
    member("1", 2, day(1, 1, 2005));
    shareClass(10, "Ordinary", "1");
    movement(1, "1", 10, day(1, 1, 2005), 100);
  }
  // Starts the procedure and settles the driver before looking up the window, because the window
  // exists only after pending work has run.
  int open() {
    startProcedure(proc::Efile_363a);
    driver().settle();
    return driver().window(kEfileTitle);
  }
  // Presses e-FILE and answers every message with its first button until the window closed.
  void file(int w) {
    driver().press(w, E363_EFILE);
    // The loop is capped at 1000 rounds, so a window that never closes ends the loop and fails the
    // check below instead of hanging. Transfers are drained before each settle, so gateway replies
    // get processed.
    for (int round = 0; round < 1000 && driver().hasWindow(kEfileTitle); ++round) {
      rt::net::waitTransfersIdle();
      driver().settle();
      auto pending = driver().pendingMessages();
      if (!pending.empty())
        driver().answer(pending[0].text, pending[0].captions.empty() ? unsigned(rt::BUTTON_OK) : 1u);
    }
    driver().settle();
    EXPECT_FALSE(driver().hasWindow(kEfileTitle));
  }
  // Re-reads company 7 from the table, so the checks see the stored dates and not the record
  // buffer that was in memory.
  void reload() {
    COMPANY.clear();
    COM.COMPANYID = 7;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  }
};

TEST_F(EfileWindowTest, OpensWithTheProposedDatesAndCounts) {
  // A last return of 14/5/2008 proposes a return date one year on (14/05/2009) and a period
  // starting the next day (15/05/2008).
  COM.DATE_LAST_AR = day(14, 5, 2008);
  ASSERT_EQ(COMPANY.put(), 0);
  const int w = open();
  EXPECT_EQ(driver().read(w, E363_DATE), "14/05/2009");
  EXPECT_EQ(driver().read(w, E363_FROM), "15/05/2008");
  EXPECT_EQ(driver().read(w, E363_NEXT), "");
  EXPECT_EQ(driver().read(w, E363_DIRECTORS), "1");
  EXPECT_EQ(driver().read(w, E363_MEMBERS), "1");
  EXPECT_EQ(driver().read(w, E363_SHARES), "100");
  EXPECT_EQ(driver().read(w, E363_SIC), "SIC Codes: 7415   ");
  EXPECT_EQ(driver().read(w, E363_CHANGE_DATES), "1");
  EXPECT_FALSE(driver().visible(w, E363_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, E363_EFILE));
  EXPECT_EQ(driver().read(w, E363_EFILE), "eFile above Document");
  driver().press(w, E363_EXIT);
  driver().settle();
  EXPECT_FALSE(driver().hasWindow(kEfileTitle));
}

TEST_F(EfileWindowTest, TheAwaitBoxTakesTheChangeDatesBox) {
  // The USECONSENTRY flag on the presenter enables the await-authority box.
  PRE.USECONSENTRY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  const int w = open();
  driver().check(w, E363_AWAIT, true);
  driver().settle();
  // While await is ticked, the button reads "Request Authority" and change-dates is unticked and
  // disabled; unticking await restores both.
  EXPECT_EQ(driver().read(w, E363_EFILE), "Request Authority");
  EXPECT_EQ(driver().read(w, E363_CHANGE_DATES), "0");
  EXPECT_FALSE(driver().enabled(w, E363_CHANGE_DATES));
  driver().check(w, E363_AWAIT, false);
  driver().settle();
  EXPECT_EQ(driver().read(w, E363_EFILE), "eFile above Document");
  EXPECT_EQ(driver().read(w, E363_CHANGE_DATES), "1");
  EXPECT_TRUE(driver().enabled(w, E363_CHANGE_DATES));
  driver().press(w, E363_EXIT);
  driver().settle();
}

TEST_F(EfileWindowTest, WithoutTheClientAuthorityFeatureTheBoxStaysUnticked) {
  const int w = open();
  driver().check(w, E363_AWAIT, true);
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  // Without the USECONSENTRY flag, ticking await brings up this message, and after OK the box
  // reads unticked again.
  EXPECT_EQ(pending[0].title, "Consentry Not Available");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  EXPECT_EQ(driver().read(w, E363_AWAIT), "0");
  EXPECT_EQ(driver().read(w, E363_CHANGE_DATES), "1");
  EXPECT_TRUE(driver().enabled(w, E363_CHANGE_DATES));
  driver().press(w, E363_EXIT);
  driver().settle();
}

TEST_F(EfileWindowTest, ProblemsBlockFilingUntilARecalculationFindsNone) {
  const int w = open();
  // A next return date equal to the return date counts as a problem; blanking it and settling
  // recalculates and clears the problem.
  driver().type(w, E363_NEXT, "31/03/2009");  // the return date itself
  driver().settle();
  EXPECT_TRUE(driver().visible(w, E363_PROBLEMS));
  EXPECT_FALSE(driver().enabled(w, E363_EFILE));
  EXPECT_FALSE(driver().enabled(w, E363_PRINT));
  driver().type(w, E363_NEXT, "");
  driver().settle();
  EXPECT_FALSE(driver().visible(w, E363_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, E363_EFILE));
  driver().press(w, E363_EXIT);
  driver().settle();
}

TEST_F(EfileWindowTest, AnAcceptedFilingIsLoggedAndMovesTheDates) {
  startGateway();
  // The loopback gateway answers each body with an acknowledgement that carries the same
  // transaction id.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  const int w = open();
  driver().type(w, E363_CONTACT, "Job 7");
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  EXPECT_EQ(log[0].form, "363a");
  EXPECT_EQ(log[0].memo, "Contact/Ref. Job 7");
  EXPECT_EQ(log[0].authCode, "");
  // Envelope 123 is sent as the six-digit SubmissionNumber 000123.
  EXPECT_EQ(log[0].envelope, 123);
  EXPECT_NE(log[0].details.find("No. Directors: 1\r\n\r\nNo. Secretaries: 0"), std::string::npos);
  // E363_NEXT was left blank, and the details hold no next-return-date line.
  EXPECT_EQ(log[0].details.find("Next Return Date"), std::string::npos);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  EXPECT_NE(sent.find("<FormIdentifier>AnnualReturn</FormIdentifier>"), std::string::npos);
  EXPECT_NE(sent.find("<SubmissionNumber>000123</SubmissionNumber>"), std::string::npos);
  EXPECT_NE(sent.find("<MadeUpDate>2009-03-31</MadeUpDate>"), std::string::npos);
  EXPECT_EQ(workRow().formRef, "363a");
  reload();
  // An accepted return moves the last return to 31/3/2009, the next made-up date a year on to
  // 31/3/2010, and the due date 28 days after that to 28/4/2010.
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2009));
  EXPECT_EQ(COM.NEXTARTODATE, day(31, 3, 2010));
  EXPECT_EQ(COM.NEXTARDUEDATE, day(28, 4, 2010));
  EXPECT_EQ(COM.LASTFULLMEMDATE, day(31, 3, 2009));
  const std::string messages = shown();
  // The success message must appear before the dates message.
  EXPECT_LT(messages.find("was sent successfully"), messages.find("Annual Return Dates"));
}

TEST_F(EfileWindowTest, AGatewayErrorRejectsTheInstruction) {
  startGateway();
  // A GovTalk error with code 9999 makes the logged instruction "Rejected".
  gateway->answer(
      [](const std::string& body) { return govTalkError(transactionIdOf(body), "9999", "Bad company number"); });
  const int w = open();
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Rejected");
  EXPECT_NE(shown().find("Error code: 9999"), std::string::npos);
  // Change-dates is ticked, but a refused return moves no date.
  EXPECT_EQ(shown().find("The following dates have been changed"), std::string::npos);
  reload();
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2008));
  // ARDATE stays at the old date as well as the stored company date.
  EXPECT_EQ(ARDATE, day(31, 3, 2008));
}

TEST_F(EfileWindowTest, ACancelledPinFilesNothingAndChangesNoDate) {
  // A presenter PIN makes the eFiling PIN window appear when e-FILE is pressed; closing that
  // window cancels the filing.
  PRE.CHEF_PIN = "4321";
  ASSERT_EQ(PRESENTERS.put(), 0);
  const int w = open();
  driver().press(w, E363_EFILE);
  driver().settle();
  const int pin = driver().window("Companies House eFiling");
  driver().closeWindow(pin);
  driver().settle();
  EXPECT_FALSE(driver().hasWindow(kEfileTitle));
  EXPECT_TRUE(loggedInstructions().empty());
  {
    rt::TableUse use(EFILE_INSTRUCTIONID);
    EFILE_INSTRUCTIONID.clear();
    ASSERT_EQ(EFILE_INSTRUCTIONID.set(), 0);
    ASSERT_EQ(EFILE_INSTRUCTIONID.next(), 0);
    // After the cancelled run, the instruction-id counter holds 1 and no instruction has been
    // logged.
    EXPECT_EQ(EFI.LASTINSTRUCTIONID, 1);
  }
  reload();
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2008));
}

TEST_F(EfileWindowTest, AwaitingAuthorityQueuesTheBodyAloneAndKeepsTheDates) {
  PRE.USECONSENTRY = 1;
  PRE.ASKFORAUTHORITY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  // The hooks are saved and restored before the checks, so a failing assertion cannot leave the
  // recording requestAuthority in place for later tests.
  const auto saved = filing::submissionHooks();
  std::vector<std::string> asked;
  filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view title,
                                                          std::string_view, int32_t, uint8_t) {
    asked.push_back(std::string(title));
  };
  const int w = open();
  EXPECT_EQ(driver().read(w, E363_EFILE), "Request Authority");
  file(w);
  filing::submissionHooks() = saved;
  EXPECT_EQ(asked, (std::vector<std::string>{"363a (Annual Return)"}));
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  // An instruction awaiting authority is stored as "Preparing CSQ" with envelope 0 and no
  // transaction id, and its body has an empty SubmissionNumber and no GovTalkMessage wrapper.
  EXPECT_EQ(log[0].status, "Preparing CSQ");
  EXPECT_EQ(log[0].envelope, 0);
  EXPECT_EQ(log[0].transactionId, "");
  EXPECT_NE(log[0].body.find("<SubmissionNumber />"), std::string::npos);
  EXPECT_EQ(log[0].body.find("<GovTalkMessage"), std::string::npos);
  reload();
  EXPECT_EQ(COM.DATE_LAST_AR, day(31, 3, 2008));
}

TEST_F(EfileWindowTest, AnOfflineWorkstationLeavesTheInstructionForTheServer) {
  // A workstation that cannot send leaves the instruction as "Not Submitted", still numbered 123
  // and with its full GovTalk envelope body.
  GLO::WORKSTATIONCANEMAIL = 0;
  const int w = open();
  file(w);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  EXPECT_EQ(log[0].envelope, 123);
  EXPECT_NE(log[0].body.find("<GovTalkMessage"), std::string::npos);
}

TEST_F(EfileWindowTest, UnfiledOfficerChangesAreMarkedFiledOnUpdate) {
  person(3, "Late", "Lou", day(1, 1, 1970));
  officer(3, 3, "Director", day(1, 3, 2009));
  person(4, "Sec", "Sue");
  officer(4, 4, "Company Secretary", day(1, 1, 2000));
  {
    rt::TableUse use(DIRECTORS);
    for (int id : {3, 4}) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
      // Director 3 has an appointment that was never filed (filed date 0). Secretary 4 has a
      // change on 2/4/2008, but the last filed change is dated 1/1/2005, so that change is unfiled
      // too.
      if (id == 3) DIR.DATE_APP_FILED = 0;
      else DIR.DATE_CHANGED = day(2, 4, 2008), DIR.DATE_CHANGE_FILED = day(1, 1, 2005);
      ASSERT_EQ(DIRECTORS.put(), 0);
    }
  }
  startProcedure(proc::Efile_363a);
  driver().settle();
  const int problem = driver().window("Problem");
  // Control 8 of the Problem window lists each unfiled officer as "First Surname (role)" followed
  // by CRLF.
  EXPECT_EQ(driver().read(problem, 8), "Lou Late (Director)\r\nSue Sec (Company Secretary)\r\n");
  driver().press(problem, 6);  // Update
  driver().settle();
  EXPECT_FALSE(driver().hasWindow("Problem")) << "nothing left unfiled";
  const int w = driver().window(kEfileTitle);
  // Peter Jones and Lou Late are counted as directors; the secretary is not.
  EXPECT_EQ(driver().read(w, E363_DIRECTORS), "2");
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = 3;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // Update sets the filed appointment date to the appointment date, and the filed change date to
  // the change date (2/4/2008).
  EXPECT_EQ(DIR.DATE_APP_FILED, day(1, 3, 2009));
  DIR.DIRECTORID = 4;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.DATE_CHANGE_FILED, day(2, 4, 2008));
  driver().press(w, E363_EXIT);
  driver().settle();
}

TEST_F(EfileWindowTest, EscapeInTheProblemWindowEndsTheFiling) {
  person(3, "Late", "Lou", day(1, 1, 1970));
  officer(3, 3, "Director", day(1, 3, 2009));
  {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 3;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    DIR.DATE_APP_FILED = 0;
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  startProcedure(proc::Efile_363a);
  driver().settle();
  // Closing the Problem window ends the filing, so no e-FILE window opens and nothing is logged.
  driver().closeWindow(driver().window("Problem"));
  driver().settle();
  EXPECT_FALSE(driver().hasWindow(kEfileTitle));
  EXPECT_TRUE(loggedInstructions().empty());
}

TEST_F(EfileWindowTest, PrintDetailsJoinsTheDataPrintOuts) {
  std::vector<std::string> handed;
  // The hook records the PDF filename and the noSave flag; it is reset to nullptr after the press
  // so later tests do not call it.
  annual_return::hooks().printOptions = [&](int32_t, uint8_t noSave) {
    handed.push_back(PDF_FILENAME.clip() + "|" + std::to_string(noSave));
  };
  const int w = open();
  driver().press(w, E363_PRINT);
  driver().settle();
  annual_return::hooks().printOptions = nullptr;
  ASSERT_EQ(handed.size(), 1u);
  const std::string pdf = handed[0].substr(0, handed[0].find('|'));
  // The data print-out is handed over with noSave set to 1.
  EXPECT_EQ(handed[0].substr(handed[0].find('|')), "|1");
  const std::string text = pdfText(pdf);
  EXPECT_NE(text.find("Jones"), std::string::npos);
  EXPECT_NE(text.find("Smith"), std::string::npos);
  EXPECT_EQ(PDF_EMAILSUBJECT.clip(), "363a eFiling Report");
  EXPECT_EQ(PDF_LONGDESCRIPTION.clip(), "Form 363a eFile Data.");
  driver().press(w, E363_EXIT);
  driver().settle();
}

}  // namespace
