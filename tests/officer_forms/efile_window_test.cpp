// The appointment and termination e-filing windows driven headless: the
// problems listed in order with filing disabled, a clean filing with its date
// stamped, authority mode, a refused PIN, and two windows filing at once.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <thread>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "runtime/net/async_transfer.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/officer_forms/efile_window_rules.h"
#include "main/officer_forms/efile_windows.h"
#include "main/filing/handover.h"
#include "main/filing/submission.h"
#include "main/officer_forms/view_problems_window.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
// Tests the officer appointment and termination e-filing windows headless against a stub gateway
// that acknowledges each transaction. The fixture hands director 21 of the first company to a
// window started by procedure name; filing then goes through the problems check, an optional PIN
// or authority request, the gateway send, the log row and the stamped filed date. The
// instruction-id counter is read back to show how many numbers were used, including one taken by a
// cancelled PIN. kOk is the success message, answered in advance because it appears while the
// press is still running.
const char* kOk =
    "The electronic filing instruction was sent successfully, and will initially be|shown in the eFiling Log as "
    "\"Submitted - Awaiting Response\".||Please check the eFiling Log in due course to monitor whether Companies|"
    "House has Accepted or Rejected this instruction.";

class EfileWindowTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addCompanyWithPresenter();
    addDirector();
    handOverDirector();
  }
  // The window title follows the procedure: Efile_AP01 gives the appointment window, and any other
  // procedure is assumed to give the termination window.
  int open(const char* procedure = "Efile_AP01") {
    filing::startWithHandOver(*findProcedureName(procedure));
    driver().settle();
    return driver().window(std::string(procedure) == "Efile_AP01" ? "eFile Officer Appointment"
                                                                  : "eFile Officer Termination");
  }
  // The director row is read fresh by id 21, so the filed date is the one the window wrote, not a
  // stale buffer value.
  int32_t filedDate(bool appointment = true) {
    DIRECTORS.clear();
    DIR.DIRECTORID = 21;
    EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    return appointment ? DIR.DATE_APP_FILED : DIR.DATE_LEFT_FILED;
  }
};

TEST_F(EfileWindowTest, ACleanDirectorIsFiledAndTheDateStamped) {
  startGateway();
  // The stub acknowledges each body with that body's own transaction id.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  int w = open();
  EXPECT_FALSE(driver().visible(w, EFO_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, EFO_EFILE));
  EXPECT_EQ(driver().read(w, EFO_FORMNO), "Form AP01");
  EXPECT_EQ(driver().read(w, EFO_FORMDESCR), "Appointment of director");
  EXPECT_EQ(driver().read(w, EFO_TYPE), "Director");
  EXPECT_EQ(driver().read(w, EFO_EFILE), "eFile above Document");
  driver().type(w, EFO_CONTACT, "Job 7");
  driver().answerInAdvance(kOk, rt::BUTTON_OK);
  driver().press(w, EFO_EFILE);
  // Sending is asynchronous, so the test waits for transfers to finish and then for the UI to
  // settle before checking anything.
  rt::net::waitTransfersIdle();
  driver().settle();
  EXPECT_FALSE(driver().hasWindow("eFile Officer Appointment"));
  // A successful send closes the window and stamps today as the appointment's filed date.
  EXPECT_EQ(filedDate(), rt::today());
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  // The contact text typed in the window is stored in the memo after "Contact/Ref. ".
  EXPECT_EQ(log[0].memo, "Contact/Ref. Job 7");
  EXPECT_EQ(log[0].directorMember, "21");
  ASSERT_EQ(gateway->bodies().size(), 1u);
  // The body carries the director's authentication data and a service address given as the
  // registered office.
  EXPECT_NE(gateway->bodies()[0].find("<PersonalAttribute>BIRTOWN</PersonalAttribute>"), std::string::npos);
  EXPECT_NE(gateway->bodies()[0].find("<SameAsRegisteredOffice>true</SameAsRegisteredOffice>"), std::string::npos);
  EFILE_INSTRUCTIONID.clear();
  ASSERT_EQ(EFILE_INSTRUCTIONID.set(), 0);
  ASSERT_EQ(EFILE_INSTRUCTIONID.next(), 0);
  // A single filing used a single instruction number.
  EXPECT_EQ(EFI.LASTINSTRUCTIONID, 1);
}

TEST_F(EfileWindowTest, EveryProblemIsListedInOrderAndFilingStaysDisabled) {
  // The auth code is one character short, and the presenter id has a letter in it.
  PRE.CHEF_AUTHCODE = "AB12CD34EF";  // 10 characters
  PRE.CHEF_PRESENTERID = "1234567890X";
  ASSERT_EQ(PRESENTERS.put(), 0);
  PER.NATIONAILTY = "";
  ASSERT_EQ(PERSON.put(), 0);
  // "L0N" has a zero in it, so the town of birth is not letters only. "12" is two characters.
  DIR.PAD_1 = "L0N";
  DIR.PAD_3 = "12";
  ASSERT_EQ(DIRECTORS.put(), 0);
  int w = open();
  EXPECT_TRUE(driver().visible(w, EFO_PROBLEMS));
  EXPECT_FALSE(driver().enabled(w, EFO_EFILE));
  driver().press(w, EFO_PROBLEMS);
  int p = driver().window("Problems");
  const std::string text = driver().read(p, PROBLEMS_TEXT);
  // Problems are listed in a fixed order: the presenter's first, then the director's nationality,
  // then the authentication-data checks, each line ending with CRLF.
  EXPECT_EQ(rt::clip(text),
            "Presenter ID \"1234567890X\" format invalid - must be exactly 11 characters, all numeric.\r\n"
            "Presenter Auth Code format invalid - must be exactly 11 characters.\r\n"
            "Director John Smith does not have a Nationality entered.\r\n"
            "Director/Secretary John Smith Personal Authentication Data \"Town of Birth\" must be letters only.\r\n"
            "Director/Secretary John Smith has Personal Authentication Data entries that are not 3 characters.\r\n");
  // The problems text control is padded to 10000 characters, which is why the compare above clips
  // it.
  EXPECT_EQ(text.size(), 10000u);
  driver().press(p, PROBLEMS_CLOSE);
  EXPECT_TRUE(driver().hasWindow("eFile Officer Appointment"));
  driver().press(w, EFO_CLOSE);
  // Closing a window that had problems logs nothing.
  EXPECT_TRUE(loggedInstructions().empty());
}

TEST(PadChecks, EachCountAndCharacterCase) {
  struct Case {
    officer_forms::PadItems items;
    const char* lines;
  } cases[] = {
      {{"LON", "123", "", "", "", "", "", "1"}, " has less than 3 Personal Authentication Data entries.\r\n"},
      {{"LON", "123", "AB1", "456", "", "", "", "1"}, " has more than 3 Personal Authentication Data entries.\r\n"},
      {{"LON", "123", "A1", "", "", "", "", "1"},
       " has Personal Authentication Data entries that are not 3 characters.\r\n"},
      {{"L0N", "123", "AB1", "", "", "", "", "0"},
       " Personal Authentication Data \"Town of Birth\" must be letters only.\r\n"
       " does not have Personal Authentication Data enabled.\r\n"},
      {{"lon", "123", "AB1", "", "", "", "", "1"}, ""},
      {{"", "", "", "12a", "Mu5", "", "", "1"},
       " Personal Authentication Data \"Passport Number\" must be numbers only.\r\n"
       " Personal Authentication Data \"Mother's Maiden Name\" must be letters only.\r\n"
       " has less than 3 Personal Authentication Data entries.\r\n"},
  };
  // The name passed in is empty, so each line starts with a blank. The cases show that exactly
  // three filled entries are needed, each three characters long, lower case is accepted, and a
  // last item of "0" adds the not-enabled line. For example, an empty town with "12a" and "Mu5"
  // gives three lines.
  for (auto& c : cases) EXPECT_EQ(officer_forms::padChecks("", c.items), c.lines);
}

TEST_F(EfileWindowTest, AuthorityModeRendersTheFormAndLeavesTheDateUnset) {
  // With both flags set, the button asks for client authority instead of filing.
  PRE.USECONSENTRY = 1;
  PRE.ASKFORAUTHORITY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  std::vector<std::string> rendered;
  registerProcedure("FORM_AP01", [&](const rt::ThreadParameters& p) {
    rendered.push_back(p.p1);
    PDF_FILENAME = folder() + "/form.pdf";
    std::ofstream(PDF_FILENAME.str()) << "%PDF-1.4\n%%EOF\n";
  });
  std::string title;
  filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view t,
                                                          std::string_view, int32_t, uint8_t) { title = t; };
  int w = open();
  EXPECT_EQ(driver().read(w, EFO_EFILE), "Request Authority");
  driver().press(w, EFO_EFILE);
  // The hook is cleared at once so that no later test calls into this test's captures.
  filing::submissionHooks() = {};
  EXPECT_EQ(rendered, std::vector<std::string>{"NO INPUT"});
  EXPECT_EQ(title, "AP01 (Appointment of a Director or Secretary)");
  // A request for authority sends nothing, so no filed date is stamped. The log row waits in
  // "Preparing CSQ" with envelope 0.
  EXPECT_EQ(filedDate(), 0);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Preparing CSQ");
  EXPECT_EQ(log[0].envelope, 0);
}

TEST_F(EfileWindowTest, ARefusedPinFilesNothingButUsesTheNumber) {
  // A stored PIN makes the window ask for it before filing.
  PRE.CHEF_PIN = "4321";
  ASSERT_EQ(PRESENTERS.put(), 0);
  int w = open();
  driver().press(w, EFO_EFILE);
  int pin = driver().window("Companies House eFiling");
  driver().press(pin, EFILEPIN_CANCEL);
  EXPECT_TRUE(driver().hasWindow("eFile Officer Appointment"));
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_EQ(filedDate(), 0);
  EFILE_INSTRUCTIONID.clear();
  ASSERT_EQ(EFILE_INSTRUCTIONID.set(), 0);
  ASSERT_EQ(EFILE_INSTRUCTIONID.next(), 0);
  // Cancelling the PIN logs nothing, but the counter shows that an instruction number was already
  // taken.
  EXPECT_EQ(EFI.LASTINSTRUCTIONID, 1);
  driver().press(w, EFO_CLOSE);
}

TEST_F(EfileWindowTest, ATerminationOfASecretaryLeavingTomorrowIsRefused) {
  DIR.DIRECTORFLAG = "Company Secretary";
  DIR.DATE_LEFT = rt::today() + 1;
  ASSERT_EQ(DIRECTORS.put(), 0);
  // The hand-over is rebuilt so the window sees the secretary flag and the new date left.
  handOverDirector();
  int w = open("Efile_TM01");
  // A secretary's termination uses TM02.
  EXPECT_EQ(driver().read(w, EFO_FORMNO), "Form TM02");
  EXPECT_FALSE(driver().enabled(w, EFO_EFILE));
  driver().press(w, EFO_PROBLEMS);
  EXPECT_EQ(rt::clip(driver().read(driver().window("Problems"), PROBLEMS_TEXT)),
            "Director/Secretary John Smith has a future Date of Termination of Appointment.\r\n");
  driver().press(driver().window("Problems"), PROBLEMS_CLOSE);
  driver().press(w, EFO_CLOSE);
}

TEST_F(EfileWindowTest, ATerminationLeavingTodayIsFiledAndStamped) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  // A termination dated today is not in the future, so it may be filed.
  DIR.DATE_LEFT = rt::today();
  ASSERT_EQ(DIRECTORS.put(), 0);
  handOverDirector();
  int w = open("Efile_TM01");
  EXPECT_TRUE(driver().enabled(w, EFO_EFILE));
  driver().answerInAdvance(kOk, rt::BUTTON_OK);
  driver().press(w, EFO_EFILE);
  rt::net::waitTransfersIdle();
  driver().settle();
  // A termination stamps DATE_LEFT_FILED rather than the appointment's filed date.
  EXPECT_EQ(filedDate(false), rt::today());
  ASSERT_EQ(loggedInstructions().size(), 1u);
  EXPECT_EQ(loggedInstructions()[0].form, "TM01");
}

TEST_F(EfileWindowTest, TwoWindowsFilingAtOnceEachFileTheirOwnRow) {
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  // A second director of another company, handed to a second window.
  addCompany(8, "Beta Ltd", "5678", 1, "CD34EF");
  COM.EF_TAG_ACCEPTED = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  // The first window is opened before the second officer is added, so it keeps director 21's
  // hand-over.
  int first = open();
  PERSON.clear();
  PER.PERSONID = 12;
  PER.TITLE = "Ms";
  PER.FORENAMES = "Ann";
  PER.SURNAME = "Jones";
  PER.NATIONAILTY = "Irish";
  PER.BUSINESS_OCCUPATION = "Chemist";
  PER.DATE_BIRTH = rt::makeDate(1, 1, 1970);
  PER.ADDRESS1 = "3 Mill Lane";
  PER.ADDRESSTOWN = "Hull";
  PER.ADDRESSCOUNTRY = "United Kingdom";
  ASSERT_EQ(PERSON.add(), 0);
  DIR.DIRECTORID = 22;
  DIR.COMPANYID = 8;
  DIR.PERSONID = 12;
  ASSERT_EQ(DIRECTORS.add(), 0);
  handOverDirector();
  // The company globals are switched to Beta Ltd before the second window opens, so each window
  // files for its own company.
  COID = "8";
  EFILE_CONUMBER = "5678";
  EFILE_CONAME = "Beta Ltd";
  int second = open();
  ASSERT_NE(first, second);
  // Both windows succeed, and each success shows the same message.
  driver().answerInAdvance(kOk, rt::BUTTON_OK);
  // The two presses run on separate threads so the filings overlap.
  std::thread a([&] { driver().press(first, EFO_EFILE); });
  std::thread b([&] { driver().press(second, EFO_EFILE); });
  a.join();
  b.join();
  rt::net::waitTransfersIdle();
  driver().settle();
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 2u);
  std::set<std::string> filed;
  // Each log row is paired with the company in its body, which shows that neither window filed the
  // other's officer.
  for (auto& h : log) filed.insert(h.directorMember + ":" + (h.body.find("Beta Ltd") != std::string::npos ? "Beta" : "Acme"));
  EXPECT_EQ(filed, (std::set<std::string>{"21:Acme", "22:Beta"}));
  std::set<std::string> references;
  for (auto& b : gateway->bodies()) references.insert(b.find("Jones") != std::string::npos ? "Jones" : "Smith");
  // One body names Jones and the other does not, so each officer was sent once.
  EXPECT_EQ(references.size(), 2u);
  EFILE_INSTRUCTIONID.clear();
  ASSERT_EQ(EFILE_INSTRUCTIONID.set(), 0);
  ASSERT_EQ(EFILE_INSTRUCTIONID.next(), 0);
  // The overlapping filings took two separate instruction numbers.
  EXPECT_EQ(EFI.LASTINSTRUCTIONID, 2);
}

}  // namespace
