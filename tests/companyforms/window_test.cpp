// The company form windows driven headless against the gateway stand-in: a
// clean filing and its log row, the LLP variant's codes, problems rebuilt as
// the user types, the "eFiling Problem" path, the client-authority request,
// the year-end update of AA01, the marks of AD03 and AD04, and Form 123.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_log/efile_instructionid.h"
#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/person/presenters.h"
#include "companyforms_fixture.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "main/companyforms/efile_form_window.h"
#include "main/companyforms/form_start.h"
#include "main/filing/submission.h"
#include "main/officer_forms/view_problems_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq;
using companyforms::Form;

// The form window is started directly, as "Select Form" would start it. The fixture takes the
// statutory-form flag first, then files and reads back the instruction counter.
class FormWindowTest : public CompanyFormsTest {
 protected:
  void SetUp() override {
    CompanyFormsTest::SetUp();
    VERNO = "1.0.7";
    USERLOGNAME = "";
  }
  // Starts the form's window as "Select Form" does and returns it.
  int open(Form form, const std::string& mode = "") {
    // Each test expects to take the flag, so it must be free when open runs. The tests check it is
    // back at 0 after the window closes.
    EXPECT_TRUE(companyforms::takeStatutoryForm());
    companyforms::startFormWindow(form, mode);
    driver().settle();
    return driver().window(companyforms::traits(form).title);
  }
  // Presses the filing button and answers every message with its first
  // button until the window has closed.
  void file(int w, Form form) {
    driver().press(w, ECF_EFILE);
    // At most 1000 rounds while the form's window is open. Each round waits for network transfers
    // to go idle, so gateway replies are handled before the pending messages are checked.
    for (int round = 0; round < 1000 && driver().hasWindow(companyforms::traits(form).title); ++round) {
      rt::net::waitTransfersIdle();
      driver().settle();
      auto pending = driver().pendingMessages();
      // Messages without captions get OK. Those with captions get button 1, the first caption.
      if (!pending.empty()) driver().answer(pending[0].text, pending[0].captions.empty() ? unsigned(rt::BUTTON_OK) : 1u);
    }
    driver().settle();
    // Every path through file must end with the window closed.
    EXPECT_FALSE(driver().hasWindow(companyforms::traits(form).title));
  }
  // Reads the first row of EFILE_INSTRUCTIONID. The tests expect 1 both after a completed filing
  // and after one stopped by a cancelled PIN or disabled XML, so the id is taken before sending.
  int32_t lastInstruction() {
    EFILE_INSTRUCTIONID.clear();
    EXPECT_EQ(EFILE_INSTRUCTIONID.set(), 0);
    EXPECT_EQ(EFILE_INSTRUCTIONID.next(), 0);
    return EFI.LASTINSTRUCTIONID;
  }
};

TEST_F(FormWindowTest, ACleanAD01IsSentLoggedAndTheFormFlagGivenBack) {
  addCompanyWithPresenter();
  startGateway();
  // Each request is answered with an acknowledgement carrying that request's own transaction id.
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  int w = open(Form::AD01);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
  EXPECT_EQ(driver().read(w, ECF_FORMNO), "Form AD01");
  EXPECT_FALSE(driver().visible(w, ECF_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, ECF_EFILE));
  EXPECT_EQ(driver().read(w, ECF_EFILE), "eFile above Document");
  driver().type(w, ECF_ADD2, "Old Town");
  driver().type(w, ECF_CONTACT, "Job 7");
  file(w, Form::AD01);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  EXPECT_EQ(lastInstruction(), 1);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  EXPECT_EQ(log[0].form, "AD01");
  EXPECT_EQ(log[0].memo, "Contact/Ref. Job 7");
  // The log row keeps no authentication code.
  EXPECT_EQ(log[0].authCode, "");  // the credential stays in the presenter record
  EXPECT_EQ(log[0].details,
            "eFile Form AD01 (XML) direct with Companies House\r\n\r\nContact Name/Reference: Job 7\r\n\r\n"
            "Change in situation of Registered Office to:\r\n\r\n5 High St\r\nOld Town\r\nLeeds\r\n\r\nLS1 1AA\r\n"
            "England");
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  EXPECT_NE(sent.find("<Class>ChangeRegisteredOfficeAddress</Class>"), std::string::npos);
  EXPECT_NE(sent.find("<Street>Old Town</Street>"), std::string::npos);
  EXPECT_NE(sent.find("<Country>GB-ENG</Country>"), std::string::npos);
  // The gateway got the credential; the log keeps the document with it starred.
  const size_t at = sent.find("<Value>") + 7;
  const std::string credential = sent.substr(at, sent.find("</Value>", at) - at);
  ASSERT_EQ(credential.size(), 32u);
  EXPECT_EQ(credential.find('*'), std::string::npos);
  std::string kept = sent;
  // Replaces the credential with the same number of asterisks, giving exactly what the log must
  // keep.
  kept.replace(at, credential.size(), std::string(credential.size(), '*'));
  EXPECT_EQ(log[0].body, kept);
  EXPECT_EQ(workRow().formRef, "AD01");
  EXPECT_NE(shown().find("was sent successfully"), std::string::npos);
}

TEST_F(FormWindowTest, ACancelledPinFilesNothingAndKeepsTheWindowOpen) {
  addCompanyWithPresenter();
  // A presenter PIN makes the eFile button ask for it in the "Companies House eFiling" window
  // first.
  PRE.CHEF_PIN = "4321";
  ASSERT_EQ(PRESENTERS.put(), 0);
  int w = open(Form::AD01);
  driver().press(w, ECF_EFILE);
  int pin = driver().window("Companies House eFiling");
  driver().press(pin, EFILEPIN_CANCEL);
  EXPECT_TRUE(driver().hasWindow(companyforms::traits(Form::AD01).title));
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 1);
  // Even though the PIN was cancelled, the instruction id and work row already exist, but no log
  // row is written.
  EXPECT_EQ(lastInstruction(), 1);
  EXPECT_EQ(workRow().formRef, "AD01");
  EXPECT_TRUE(loggedInstructions().empty());
  driver().press(w, ECF_EXIT);
  driver().settle();
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

TEST_F(FormWindowTest, AGatewayErrorRejectsTheInstruction) {
  addCompanyWithPresenter();
  startGateway();
  // The error reply gives code 502 and text "Bad auth". The message shows them joined as "Error
  // code: 502|Bad auth".
  gateway->answer([](const std::string& body) { return govTalkError(transactionIdOf(body), "502", "Bad auth"); });
  file(open(Form::AD01), Form::AD01);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Rejected");
  EXPECT_NE(shown().find("Error code: 502|Bad auth"), std::string::npos);
}

TEST_F(FormWindowTest, AnLlpFilesUnderItsOwnCodeAndTheWorkRowKeepsThePlainOne) {
  addCompanyWithPresenter("LLP");
  // With WORKSTATIONCANEMAIL at 0, this path logs the instruction as "Not Submitted" and warns
  // that it has not been submitted.
  GLO::WORKSTATIONCANEMAIL = 0;
  int w = open(Form::AD01);
  EXPECT_EQ(driver().read(w, ECF_FORMNO), "Form LL AD01");
  EFILE_ADD1 = "Changed meanwhile";  // the window files its own copy of the hand-over values
  file(w, Form::AD01);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  EXPECT_EQ(log[0].form, "LL AD01");
  // Envelope 123 appears in the body as six digits, 000123.
  EXPECT_EQ(log[0].envelope, 123);
  EXPECT_NE(log[0].body.find("<SubmissionNumber>000123</SubmissionNumber>"), std::string::npos);
  EXPECT_NE(log[0].details.find("eFile Form LL AD01 (XML) direct with Companies House"), std::string::npos);
  EXPECT_EQ(workRow().formRef, "AD01");
  // The work row keeps the address read when the window opened, not the later EFILE_ADD1.
  EXPECT_EQ(workRow().add1, "5 High St");
  EXPECT_NE(shown().find("HAS NOT YET BEEN SUBMITTED"), std::string::npos);
}

TEST_F(FormWindowTest, ProblemsAreRebuiltAsTheUserTypes) {
  addCompanyWithPresenter();
  // Blanking ADD5 and the country leaves the Registered Office with fewer than three lines.
  EFILE_ADD5 = "";
  EFILE_ADDCOUNTRY = "";
  int w = open(Form::F287);
  EXPECT_TRUE(driver().visible(w, ECF_PROBLEMS));
  EXPECT_FALSE(driver().enabled(w, ECF_EFILE));
  driver().press(w, ECF_PROBLEMS);
  int p = driver().window("Problems");
  EXPECT_EQ(rt::clip(driver().read(p, PROBLEMS_TEXT)),
            "The Registered Office Address must have at least 3 lines, including first line.\r\n");
  driver().press(p, PROBLEMS_CLOSE);
  // Typing a postcode alone removes the problem, so the postcode counts towards the three lines
  // and the list is rebuilt on typing.
  driver().type(w, ECF_POSTCODE, "LS1 1AA");
  EXPECT_FALSE(driver().visible(w, ECF_PROBLEMS));
  EXPECT_TRUE(driver().enabled(w, ECF_EFILE));
  driver().press(w, ECF_EXIT);
  driver().settle();
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
  EXPECT_TRUE(loggedInstructions().empty());
}

TEST_F(FormWindowTest, WithXmlFilingOffTheEarlierFormsFileNothing) {
  addCompanyWithPresenter();
  COM.EF_AUTHORISERDESIGNATION = "Secretary";
  ASSERT_EQ(COMPANY.put(), 0);
  // With XML eFiling off and the presenter set to XML, filing stops with the "eFiling Problem"
  // message. No log row is written, yet the instruction id is still taken.
  GLO::XMLEFILING = 0;
  int w = open(Form::F287);
  // The designation box is filled from the company's EF_AUTHORISERDESIGNATION.
  EXPECT_EQ(driver().read(w, ECF_DESIGNATION), "Secretary");
  file(w, Form::F287);
  EXPECT_NE(shown().find("eFiling Problem: The Presenter is set to eFile using XML but XML eFiling is "
                                 "disabled.||Nothing has been eFiled."),
            std::string::npos);
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_EQ(lastInstruction(), 1);
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

TEST_F(FormWindowTest, AnAuthorityRequestStoresTheBodyAloneWithThePrintedForm) {
  addCompanyWithPresenter("LLP");
  // USECONSENTRY together with ASKFORAUTHORITY turns the eFile button into "Request Authority".
  PRE.USECONSENTRY = 1;
  PRE.ASKFORAUTHORITY = 1;
  ASSERT_EQ(PRESENTERS.put(), 0);
  REGISTERS.clear();
  REG.SAIL_ADD1 = "2 Mill Lane";
  REG.SAIL_TOWN = "Cardiff";
  REG.SAIL_COUNTRYISO = "GB-WLS";
  REG.SAIL_COUNTRY = "Wales";
  saveRegisters();
  standInPrintedForms({"FORM_LLAD02"});
  // The hooks are saved and restored after filing, so the capturing requestAuthority does not
  // outlast this test.
  const auto saved = filing::submissionHooks();
  std::string description, document;
  filing::submissionHooks().requestAuthority = [&](std::string_view, std::string_view, std::string_view t,
                                                          std::string_view d, int32_t, uint8_t) {
    description = t;
    document = d;
  };
  int w = open(Form::AD02);
  EXPECT_EQ(driver().read(w, ECF_EFILE), "Request Authority");
  EXPECT_EQ(driver().read(w, ECF_FORMNO), "Form LL AD02");
  // The country ISO code comes from the SAIL address stored in REGISTERS.
  EXPECT_EQ(driver().read(w, ECF_COUNTRYISO), "GB-WLS");
  file(w, Form::AD02);
  filing::submissionHooks() = saved;
  // The printed form is called with "NO INPUT".
  EXPECT_EQ(printedCalls(), std::vector<std::string>{"FORM_LLAD02(||NO INPUT)"});
  EXPECT_EQ(description, "LL AD02 (Notification of single alternative inspection location (SAIL))");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Preparing CSQ");
  // An authority request logs status "Preparing CSQ", envelope 0, an empty SubmissionNumber, and
  // no GovTalkMessage wrapper.
  EXPECT_EQ(log[0].envelope, 0);
  EXPECT_EQ(log[0].form, "LL AD02");
  EXPECT_EQ(log[0].body, rt::clip(document));
  EXPECT_EQ(log[0].body.find("GovTalkMessage"), std::string::npos);
  EXPECT_NE(log[0].body.find("<SubmissionNumber />"), std::string::npos);
  EXPECT_NE(log[0].body.find("<Country>GB-WLS</Country>"), std::string::npos);
  EXPECT_EQ(workRow().formRef, "AD02");
}

TEST_F(FormWindowTest, AA01UpdatesTheYearEndWhateverTheOutcome) {
  addCompanyWithPresenter();
  GLO::WORKSTATIONCANEMAIL = 0;
  int w = open(Form::AA01);
  const std::string current = driver().read(w, ECF_ACCREF);
  EXPECT_EQ(current.substr(0, 6), "31/03/");
  // A new date equal to the current one counts as a problem.
  EXPECT_TRUE(driver().visible(w, ECF_PROBLEMS));  // the new date equals the current one
  EXPECT_FALSE(driver().enabled(w, ECF_AUTHCODE));
  // The new date keeps the current year and moves to 30 June, so the expected NEXTACSTODATE can be
  // built from the same year.
  const int year = std::stoi(current.substr(6));
  const std::string newDate = "30/06/" + std::to_string(year);
  driver().type(w, ECF_ACCNEW, newDate);
  driver().chooseValue(w, ECF_PROVISION, "c2");
  // The authorisation code box is enabled only for provision c2.
  EXPECT_TRUE(driver().enabled(w, ECF_AUTHCODE));
  driver().type(w, ECF_AUTHCODE, "AB12");
  // Switching to c1 empties the code, so the body carries ExtensionReason ADMIN with no
  // ExtensionAuthorisedCode.
  driver().chooseValue(w, ECF_PROVISION, "c1");  // clears the code
  EXPECT_EQ(driver().read(w, ECF_AUTHCODE), "");
  EXPECT_FALSE(driver().enabled(w, ECF_PROVISION_C4));
  // With this box ticked, the company record is rewritten after filing.
  driver().check(w, ECF_UPDATE_COMPANY, true);
  EXPECT_FALSE(driver().visible(w, ECF_PROBLEMS));
  file(w, Form::AA01);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].status, "Not Submitted");
  EXPECT_NE(log[0].body.find("<ExtensionReason>ADMIN</ExtensionReason>"), std::string::npos);
  EXPECT_EQ(log[0].body.find("ExtensionAuthorisedCode"), std::string::npos);
  EXPECT_NE(log[0].details.find("Change of accounting reference date from: " + current + " to:" + newDate),
            std::string::npos);
  const WorkRow row = workRow();
  EXPECT_EQ(row.otherChange, "ADMIN");
  EXPECT_EQ(row.dateTo, newDate);
  COMPANY.clear();
  COM.COMPANYID = 7;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  // The status is "Not Submitted", yet the company's year end, next accounts date and N1 are still
  // updated.
  EXPECT_EQ(COM.YEAR_END_DAY, 30);
  EXPECT_EQ(COM.YEAR_END_MONTH.clip(), "June");
  EXPECT_EQ(COM.NEXTACSTODATE, rt::makeDate(30, 6, year));
  EXPECT_EQ(COM.N1, 0);
}

TEST_F(FormWindowTest, ADateThatIsNoneIsRefusedWithTheMessageOfEveryDateBox) {
  addCompanyWithPresenter();
  GLO::WORKSTATIONCANEMAIL = 0;
  int w = open(Form::AA01);
  // 31/02 passes the day-and-month pattern but is no real date, so the box raises "Invalid Entry".
  driver().type(w, ECF_ACCNEW, "31/02/2012");
  driver().settle();
  auto pending = driver().pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Invalid Entry");
  EXPECT_EQ(pending[0].text, "\"31/02/2012\" is not a valid date.||Please type the date as in 31/12/2024.");
  driver().answer(pending[0].text, rt::BUTTON_OK);
  driver().settle();
  // After the message, focus goes back to the date box. The date stays as before, so the problem
  // remains.
  EXPECT_EQ(driver().focused(w), ECF_ACCNEW);
  EXPECT_TRUE(driver().visible(w, ECF_PROBLEMS));  // the new date still equals the current one
  driver().closeWindow(w);
}

TEST_F(FormWindowTest, AD03FilesTheRecordsKeptAtTheSailAndMarksThem) {
  addCompanyWithPresenter();
  GLO::WORKSTATIONCANEMAIL = 0;
  REGISTERS.clear();
  // DIR, DEB and SEC are kept at the SAIL, and SEC is already marked as filed on AD03.
  REG.SAIL_REGDIR = 1;
  REG.SAIL_REGDEB = 1;
  REG.SAIL_REGSEC = 1;
  REG.SAIL_REGSEC_AD03_FILED = 1;
  saveRegisters();
  int w = open(Form::AD03);
  // Record box +1 shows 1 and is locked, while box +4 shows 0.
  EXPECT_EQ(driver().read(w, ECF_RECORD + 1), "1");
  EXPECT_EQ(driver().read(w, ECF_RECORD + 4), "0");
  EXPECT_FALSE(driver().enabled(w, ECF_RECORD + 1));
  file(w, Form::AD03);
  // The work row's mark string is compared as a whole.
  EXPECT_EQ(workRow().otherChange, "0100000010000");
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].form, "AD03");
  EXPECT_NE(log[0].body.find("<RecordType>DIR</RecordType>"), std::string::npos);
  // DIR must come before DEB in the body.
  EXPECT_LT(log[0].body.find("<RecordType>DIR</RecordType>"), log[0].body.find("<RecordType>DEB</RecordType>"));
  REGISTERS.clear();
  REG.COMPANYID = 7;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  // Filing marks DIR and DEB as filed on AD03 and leaves MEM unmarked.
  EXPECT_EQ(REG.SAIL_REGDIR_AD03_FILED, 1);
  EXPECT_EQ(REG.SAIL_REGDEB_AD03_FILED, 1);
  EXPECT_EQ(REG.SAIL_REGMEM_AD03_FILED, 0);
}

TEST_F(FormWindowTest, AD04ProducedMarksTheRecordsWithoutFiling) {
  addCompanyWithPresenter();
  REGISTERS.clear();
  REG.SAIL_REGMEM_AD03_FILED = 1;  // notified, no longer kept there
  saveRegisters();
  standInPrintedForms({"FORM_AD04"});
  // Mode "1" turns the button into "Produce Form" and hides the await box, so file prints instead
  // of sending.
  int w = open(Form::AD04, "1");
  EXPECT_EQ(driver().read(w, ECF_EFILE), "Produce Form");
  EXPECT_FALSE(driver().visible(w, ECF_AWAIT));
  file(w, Form::AD04);
  EXPECT_EQ(printedCalls(), std::vector<std::string>{"FORM_AD04(||)"});
  EXPECT_TRUE(loggedInstructions().empty());
  EXPECT_EQ(workRow().otherChange, "1000000000000");
  REGISTERS.clear();
  REG.COMPANYID = 7;
  ASSERT_EQ(REGISTERS.get(REG.COMPANYIDKEY), 0);
  EXPECT_EQ(REG.SAIL_REGMEM_AD04_FILED, 1);
  // The AD04 mark is added, and the existing AD03 mark is kept.
  EXPECT_EQ(REG.SAIL_REGMEM_AD03_FILED, 1);
}

TEST_F(FormWindowTest, Form190WithoutRegistersCannotBeFiled) {
  addCompanyWithPresenter();
  // No Register of Debentures address was saved, so two problems block eFile.
  int w = open(Form::F190);
  EXPECT_FALSE(driver().enabled(w, ECF_EFILE));
  driver().press(w, ECF_PROBLEMS);
  int p = driver().window("Problems");
  EXPECT_EQ(rt::clip(driver().read(p, PROBLEMS_TEXT)),
            "The Register of Debentures Address does not have address line 1.\r\n"
            "The Register of Debentures Address must have at least 3 lines, including first line.\r\n");
  driver().press(p, PROBLEMS_CLOSE);
  driver().press(w, ECF_EXIT);
  driver().settle();
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

TEST_F(FormWindowTest, Form123WritesItsWorkFileAndSendsTheChosenCurrency) {
  addCompanyWithPresenter();
  COM.EF_AUTHORISERDESIGNATION = "Receiver Manager";
  ASSERT_EQ(COMPANY.put(), 0);
  CURRENCY.clear();
  CUR.CODE = "EUR";
  CUR.DESCRIPTION = "Euro";
  ASSERT_EQ(CURRENCY.add(), 0);
  GLO::WORKSTATIONCANEMAIL = 0;
  int w = open(Form::F123);
  EXPECT_EQ(driver().read(w, ECF_DESIGNATION), "Receiver Manager");
  EXPECT_TRUE(driver().visible(w, ECF_PROBLEMS));  // amounts and conditions missing
  // The increase box has a different background from the plain white contact box.
  EXPECT_EQ(driver().background(w, ECF_INCREASE), rt::ui::rgb(238, 241, 255));
  EXPECT_EQ(driver().background(w, ECF_CONTACT), rt::ui::rgb(255, 255, 255));
  // The currency list shows the code with its description. Only the code EUR is sent and stored.
  driver().chooseValue(w, ECF_CURRENCY, "EUR  Euro");
  driver().chooseValue(w, ECF_MEETING, "Annual");
  driver().type(w, ECF_VALUE, "1");
  // "1,000" is read as 1000. The increase 500.50 goes out as 500.5, and the total nominal value is
  // 1000 + 500.5 = 1500.5.
  driver().type(w, ECF_CURRENT, "1,000");
  driver().type(w, ECF_INCREASE, "500.50");
  driver().type(w, ECF_SHARES, "1500");
  driver().type(w, ECF_CONDITIONS, "Ranking pari passu");
  EXPECT_FALSE(driver().visible(w, ECF_PROBLEMS));
  file(w, Form::F123);
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].form, "123");
  EXPECT_NE(log[0].body.find("<AmountOfIncrease>500.5</AmountOfIncrease>"), std::string::npos);
  EXPECT_NE(log[0].body.find("<TotalNominalValue>1500.5</TotalNominalValue>"), std::string::npos);
  EXPECT_NE(log[0].body.find("<Currency>EUR</Currency>"), std::string::npos);
  EXPECT_NE(log[0].body.find("<MeetingType>ANNUAL</MeetingType>"), std::string::npos);
  // "Receiver Manager" is sent as RECMGR, and the details show it as "Authorised By: 4".
  EXPECT_NE(log[0].body.find("<Designation>RECMGR</Designation>"), std::string::npos);
  EXPECT_NE(log[0].details.find("Authorised By: 4\r\n"), std::string::npos);
  // The form also writes its first EFILE_123_CSV row, which keeps the original capital without the
  // comma.
  rt::TableUse use(EFILE_123_CSV);
  EFILE_123_CSV.clear();
  ASSERT_EQ(EFILE_123_CSV.set(), 0);
  ASSERT_EQ(EFILE_123_CSV.next(), 0);
  EXPECT_EQ(EF123.ORIGINAL_CAPITAL.clip(), "1000");
  EXPECT_EQ(EF123.CURRENCY.clip(), "EUR");
}

}  // namespace
