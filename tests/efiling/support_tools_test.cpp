// The communications test, the XML data file for support, and the PIN prompt.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "efiling_fixture.h"
#include "functions/efiling/EnterEfilePIN.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/xml_text.h"
#include "gateway_standin.h"
#include "main/efiling/comms_test.h"
#include "main/efiling/support_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace {

class CommsTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    gateway = std::make_unique<GatewayStandIn>(folder());
    addPresenter();
  }
  void TearDown() override {
    gateway.reset();
    EfilingTest::TearDown();
  }
  std::unique_ptr<GatewayStandIn> gateway;
};

// A successful test returns 0, and the report opens with the presenter heading and an OK line.
// After a 200-dash rule come the submitted request and the response. The digest of the auth code
// appears in the single request sent but never in the report.
TEST_F(CommsTest, ASuccessfulTestReportsOkWithTheExchangeAndNoSecret) {
  std::string report;
  EXPECT_EQ(tq::RunCommsTest(report, 1), 0);
  EXPECT_EQ(report.rfind("XML Comms Test for PresenterID: 12345678901\r\n\r\nResponse: OK (Errorcode: 0)\r\n\r\n", 0),
            0u)
      << report;
  EXPECT_NE(report.find(std::string(200, '-') + "\r\nXML Submitted:\r\n\r\n<?xml"), std::string::npos);
  EXPECT_NE(report.find("GetSubmissionStatus-v1-1.xsd"), std::string::npos);
  EXPECT_NE(report.find("<PresenterID>12345678901</PresenterID>"), std::string::npos);
  EXPECT_NE(report.find("XML Response:\r\n\r\n<?xml"), std::string::npos);
  EXPECT_EQ(report.find(tq::GetMD5("AB12CD34EF5")), std::string::npos);
  EXPECT_EQ(gateway->bodies().size(), 1u);
  EXPECT_NE(gateway->bodies()[0].find(tq::GetMD5("AB12CD34EF5")), std::string::npos);
}

TEST_F(CommsTest, AnAuthenticationErrorAdvisesCheckingTheAccount) {
  // The gateway answers with GovTalk error 502. RunCommsTest returns that number and adds advice
  // to check the account details.
  gateway->answer([](const std::string& b) { return govTalkError(transactionIdOf(b), "502", "Authentication Failure"); });
  std::string report;
  EXPECT_EQ(tq::RunCommsTest(report, 1), 502);
  EXPECT_NE(report.find("Response: Authentication Failure (Errorcode: 502)\r\n\r\nPlease check that your \"Presenter "
                        "ID\" and \"Auth Code\" are entered correctly.\r\n\r\n"),
            std::string::npos)
      << report;
}

TEST_F(CommsTest, NoConnectionGivesTheBlankResponseAdvice) {
  // Pointing the host at port 1 on loopback leaves no one to answer. The test then returns 999999
  // and reports a blank response.
  setenv("TESSALON_CH_GATEWAY_HOST", "127.0.0.1:1", 1);
  std::string report;
  EXPECT_EQ(tq::RunCommsTest(report, 1), 999999);
  EXPECT_NE(report.find("The response to the XML request was totally blank."), std::string::npos);
}

// Adds a header and one submitted transaction whose body holds a presenter digest and a company
// authentication code, so tests can check that both are masked.
class SupportFileTest : public EfilingTest {
 protected:
  void addInstruction(int id, int envelope, const std::string& status, int company) {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = "AR01";
    EFL.FILINGSTATUS = status;
    EFL.COMPANYID = company;
    EFL.DATECREATED = rt::makeDate(1, 12, 2026);
    EFL.TIMECREATED = rt::makeTime(10, 0, 0);
    ASSERT_EQ(EF_LOG_HEADER.add(), 0);
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_TRANSID = id;
    EFLTRAN.EF_LOG_HEADERID = id;
    EFLTRAN.ENVELOPENUMBER = envelope;
    EFLTRAN.TYPEENTRY = tq::efiling::kEntrySubmitted;
    EFLTRAN.DATE = rt::makeDate(2, 12, 2026);
    EFLTRAN.BODYTEXTBLOB =
        "-----XML Submission-----\r\n\r\n<Authentication><Method>clear</Method><Value>" + tq::GetMD5("AB12CD34EF5") +
        "</Value></Authentication><CompanyAuthenticationCode>AB12CD</CompanyAuthenticationCode>";
    ASSERT_EQ(EF_LOG_TRANS.add(), 0);
  }
};

// The full range with true takes only awaiting instructions: 101 and 103 are counted, and 102
// (Accepted) is left out. The company code must appear as six asterisks, and the digest must not
// appear at all.
TEST_F(SupportFileTest, AllTakesOnlySubmittedInstructionsAndMasksTheirSecrets) {
  addPresenter();
  addCompany(1, "Alpha Ltd", "00000001", 1, "AB12CD");
  addInstruction(1, 101, "Submitted - awaiting response", 1);
  addInstruction(2, 102, "Accepted", 1);
  addInstruction(3, 103, "Submitted - awaiting response", 1);
  auto all = tq::efiling::buildSupportFile(0, 999999, true);
  EXPECT_EQ(all.count, 2);
  EXPECT_NE(all.fileText.find("Envelope No:         000101\r\nPresenter Name/ID:   Presenter 1 (12345678901)\r\n"),
            std::string::npos)
      << all.fileText;
  EXPECT_NE(all.fileText.find("Company Name/Number: Alpha Ltd (00000001)"), std::string::npos);
  EXPECT_NE(all.fileText.find("Date/Time Created:   01/12/2026  10:00:00"), std::string::npos);
  EXPECT_EQ(all.fileText.find("000102"), std::string::npos);
  EXPECT_NE(all.fileText.find("=== END OF ENVELOPE 000103 " + std::string(54, '=')), std::string::npos);
  EXPECT_NE(all.fileText.find("=== END OF FILE " + std::string(64, '=')), std::string::npos);
  EXPECT_NE(all.fileText.find("<CompanyAuthenticationCode>******</CompanyAuthenticationCode>"), std::string::npos);
  EXPECT_EQ(all.fileText.find("AB12CD<"), std::string::npos);
  EXPECT_EQ(all.fileText.find(tq::GetMD5("AB12CD34EF5")), std::string::npos);
  EXPECT_NE(all.mailText.find("Date Submitted:                        02/12/2026"), std::string::npos);
  EXPECT_NE(all.mailText.find("\"GetSubmissionStatus\"."), std::string::npos);

  // Envelope range 102 to 102 with false takes that envelope even though it is Accepted.
  auto one = tq::efiling::buildSupportFile(102, 102, false);
  EXPECT_EQ(one.count, 1);
  EXPECT_NE(one.fileText.find("Envelope No:         000102"), std::string::npos);
  // Blanks and slashes become underscores and & is kept. In the second name, ë becomes one
  // underscore before "_XML".
  EXPECT_EQ(tq::efiling::supportFileName("Smith & Co/Ltd", true, 102), "Smith_&_Co_Ltd_XML_EnvNo_000102.txt");
  EXPECT_EQ(tq::efiling::supportFileName("Zoë", false, 0), "Zo__XML_Outstanding_Submissions.txt");
}

// The only instruction is Accepted, so choosing ALL finds nothing to send. After the message is
// answered the thread ends and no mail window opens.
TEST_F(SupportFileTest, NothingToSendIsSaidAndNoMailIsOpened) {
  addInstruction(1, 101, "Accepted", 0);
  driver();  // the screen is in place before the procedure opens its window
  // The procedure runs on its own thread because it waits on its window while the driver acts on
  // the screen.
  int t = rt::start([](const rt::ThreadParameters&) { tq::SendXMLData(); });
  driver().settle();
  int w = driver().window("Send XML Data");
  ASSERT_NE(w, 0);
  driver().press(w, 102);  // "ALL"
  driver().settle();
  driver().answer("There are no eFiling instructions to send.", rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_FALSE(driver().hasWindow("Email XML data"));
}

// Trailing blanks in the entry are ignored, case counts, and an empty entry never matches.
TEST(EnterEfilePIN, ComparesExactlyButIgnoresTrailingBlanks) {
  EXPECT_TRUE(tq::efiling::pinMatches("Ab12  ", "Ab12"));
  EXPECT_FALSE(tq::efiling::pinMatches("ab12", "Ab12"));
  EXPECT_FALSE(tq::efiling::pinMatches("", "Ab12"));
}

// A PIN in the wrong case brings a message naming the company without its trailing blanks, clears
// the field and keeps the window open; Cancel then returns 0. A second run with the right PIN plus
// a trailing blank returns 1.
TEST_F(SupportFileTest, AWrongPinIsToldAndAskedAgainUntilCancelled) {
  std::atomic<int> result{-1};
  driver();  // the screen is in place before the procedure opens its window
  int t = rt::start([&](const rt::ThreadParameters&) { result = tq::EnterEfilePIN("Ab12", "Smith & Co   "); });
  driver().settle();
  int w = driver().window("Companies House eFiling");
  ASSERT_NE(w, 0);
  driver().type(w, tq::EFILEPIN_ENTRY, "ab12");
  driver().press(w, tq::EFILEPIN_OK);
  driver().settle();
  driver().answer("The PIN is not correct. You must enter the correct PIN for Smith & Co before you can eFile.",
                  rt::BUTTON_OK);
  driver().settle();
  EXPECT_EQ(driver().read(w, tq::EFILEPIN_ENTRY), "");
  driver().press(w, tq::EFILEPIN_CANCEL);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(result, 0);

  t = rt::start([&](const rt::ThreadParameters&) { result = tq::EnterEfilePIN("Ab12", "Smith"); });
  driver().settle();
  w = driver().window("Companies House eFiling");
  driver().type(w, tq::EFILEPIN_ENTRY, "Ab12 ");
  driver().press(w, tq::EFILEPIN_OK);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(result, 1);
}

}  // namespace
