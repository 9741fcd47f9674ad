// One exchange with the gateway stand-in: the outcome per answer, the log
// line, the checked certificate, the refusal to post a cut envelope, and the
// communications logs.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "efiling_fixture.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/net/desktop_services.h"
#include "gateway_standin.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"

#include <future>

namespace {

class GatewayTest : public EfilingTest {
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
  // Builds an envelope for `code` with a company authentication code of AB12CD and posts it. It
  // keeps the identifier, answer and error text for the checks; `hidden` defaults to 1.
  int32_t post(const std::string& code = "AP01", uint8_t hidden = 1) {
    tq::XmlBuffer xml;
    std::string id, received, error;
    xml.append(tq::WriteGovTalkHeader(code, rt::today(), id));
    // Putting this code in the envelope lets each test check that logs and transcripts never show
    // "AB12CD".
    tq::WriteXMLElement(xml, 6, 0, "AB12CD", "CompanyAuthenticationCode", 0, 2);
    xml.append(tq::WriteGovTalkFooter());
    // The header call filled id, and this is the identifier the answer must echo.
    int32_t outcome = tq::CommunicateWithCH("Submitting", id, xml.text, received, error, hidden);
    sentId = id, answer = received, errorText = error;
    return outcome;
  }
  std::unique_ptr<GatewayStandIn> gateway;
  std::string sentId, answer, errorText;
};

struct AnswerCase {
  const char* what;
  std::function<std::string(const std::string& id)> reply;
  int32_t outcome;
  const char* logged;  // part of the log line; "" for none
};

TEST_F(GatewayTest, EachKindOfAnswerGivesItsOutcomeAndLogLine) {
  const AnswerCase cases[] = {
      {"acknowledgement", [](const std::string& id) { return acknowledgement(id); }, 0, "]: OK (Transaction ID = "},
      {"error with the right ID", [](const std::string& id) { return govTalkError(id, "502", "Bad auth"); }, 502,
       "Error Description: Bad auth"},
      {"8026 from the status request",
       [](const std::string& id) { return govTalkError(id, "8026", "No new", "GetSubmissionStatus"); }, 0, ""},
      {"8026 raised by another", [](const std::string& id) { return govTalkError(id, "8026", "x", "Gateway"); }, 8026,
       "8026"},
      {"an error without a number", [](const std::string& id) { return govTalkError(id, "", "Unknown"); }, 999992,
       "was not understood: The answer is a GovTalk error without a valid error number"},
      {"empty body", [](const std::string&) { return std::string(); }, 999993, "was totally blank"},
      {"CR LF only", [](const std::string&) { return std::string("\r\n"); }, 999994,
       "does not contain a valid \"TransactionID\" section"},
      {"echo without an ID",
       [](const std::string&) {
         // This answer echoes the authentication code but has no TransactionID. The log line shows
         // the code starred, six stars for six characters.
         return std::string("<Body><CompanyAuthenticationCode>AB12CD</CompanyAuthenticationCode></Body>");
       },
       999994, "<CompanyAuthenticationCode>******</CompanyAuthenticationCode>"},
      {"ID only in text", [](const std::string&) { return std::string("<a>no TransactionID here</a>"); }, 999991,
       "Transaction ID does not match request.\r\n(Sent "},
      {"another ID", [](const std::string&) { return acknowledgement("2001010100000000"); }, 999991,
       ", Received 2001010100000000"},
  };
  for (const auto& c : cases) {
    // The script passes the request's own identifier to c.reply, so the "right ID" cases match and
    // only the mismatch cases differ.
    gateway->answer([&](const std::string& body) { return c.reply(transactionIdOf(body)); });
    // The log is cleared for each case so each case checks only the lines it wrote.
    GLO::XML_COMMSLOG.clear();
    EXPECT_EQ(post(), c.outcome) << c.what;
    const std::string log = GLO::XML_COMMSLOG.str();
    // An empty `logged` means nothing may be written. Error 8026 raised by GetSubmissionStatus
    // gives outcome 0 and no log line, while 8026 raised by the Gateway is logged with its number.
    if (*c.logged) {
      // Every logged case names the class for AP01 and the presenter ID that addPresenter set.
      EXPECT_NE(log.find("(XML: OfficerAppointment) CH Presenter ID 12345678901: "), std::string::npos) << c.what;
      EXPECT_NE(log.find(c.logged), std::string::npos) << c.what << "\n" << log;
    } else {
      EXPECT_EQ(log, "") << c.what;
    }
    // Whatever the answer, neither the authentication code nor the digest of the presenter's code
    // may reach the log.
    EXPECT_EQ(log.find("AB12CD"), std::string::npos) << c.what;
    EXPECT_EQ(log.find(tq::GetMD5("AB12CD34EF5")), std::string::npos) << c.what;
  }
  EXPECT_EQ(gateway->paths().back(), "POST /v1-0/xmlgw/Gateway HTTP/1.1");
}

TEST_F(GatewayTest, AGatewayWithAnUntrustedCertificateIsACommunicationError) {
  rt::putIni("Downloads", "CA File", "", "tessalon.ini");
  EXPECT_EQ(post(), 999999);
  EXPECT_TRUE(gateway->bodies().empty());
  EXPECT_NE(GLO::XML_COMMSLOG.str().find("Error communicating with CH XML eFiling Gateway [IP Address: 127.0.0.1]"),
            std::string::npos)
      << GLO::XML_COMMSLOG.str();
}

TEST_F(GatewayTest, AnEnvelopeCutAtItsCapacityIsNeverPosted) {
  // A capacity of 200 characters is too small for the header, so the buffer marks itself as cut
  // off.
  tq::XmlBuffer xml(200);
  xml.append(tq::WriteGovTalkHeader("AP01", rt::today(), sentId));
  ASSERT_TRUE(xml.cutOff);
  // This overload takes the cut-off flag and refuses to post, logging that the envelope was cut
  // off.
  EXPECT_EQ(tq::CommunicateWithCH("x", sentId, xml.text, xml.cutOff, answer, errorText, 1), 999999);
  EXPECT_TRUE(gateway->bodies().empty());
  EXPECT_NE(GLO::XML_COMMSLOG.str().find("was cut off"), std::string::npos);
}

TEST_F(GatewayTest, AFormWithoutAPackageReferenceIsNeverPosted) {
  // Each case gives the FormHeader's content and whether the form must be refused.
  struct Case {
    const char* what;
    std::string header;  // the FormHeader's content
    bool refused;
  } cases[] = {
      {"no package reference", "<CompanyNumber>01234567</CompanyNumber>", true},
      {"a blank one", "<PackageReference>   </PackageReference>", true},
      {"a package reference", "<PackageReference>0012</PackageReference>", false},
  };
  for (const Case& c : cases) {
    GLO::XML_COMMSLOG.clear();
    rt::headless::clearMessages();
    // Bodies accumulate across the cases, so the count is compared with its value before this
    // case.
    const size_t before = gateway->bodies().size();
    tq::XmlBuffer xml;
    xml.append(tq::WriteGovTalkHeader("AP01", rt::today(), sentId));
    xml.append("<FormSubmission xmlns=\"" + tq::efiling::formsNamespace() + "\"><FormHeader>" + c.header +
               "</FormHeader></FormSubmission>\r\n");
    xml.append(tq::WriteGovTalkFooter());
    // The refusal message is answered in advance so the headless driver does not wait on it.
    if (c.refused) driver().answerInAdvance(tq::efiling::kNoPackageReferenceText, rt::BUTTON_OK);
    // Shown when not hidden; a refused form opens no wait window.
    const int32_t outcome =
        tq::CommunicateWithCH("Submitting", sentId, xml.text, answer, errorText, c.refused ? 0 : 1);
    EXPECT_EQ(outcome, c.refused ? 999999 : 0) << c.what;
    EXPECT_EQ(gateway->bodies().size(), before + (c.refused ? 0 : 1)) << c.what;
    if (c.refused) {
      // No pending messages left shows that the refusal was shown and took the answer given in
      // advance.
      EXPECT_TRUE(driver().pendingMessages().empty()) << c.what << ": the message was shown and answered";
      EXPECT_EQ(errorText, tq::efiling::kNoPackageReferenceText) << c.what;
      EXPECT_NE(GLO::XML_COMMSLOG.str().find("The form carries no e-filing package reference; it was not sent"),
                std::string::npos)
          << c.what;
    }
  }
}

TEST_F(GatewayTest, TheDebugTranscriptHidesTheCodeAndTheDigest) {
  std::string clipboard;
  // The clipboard hook catches the transcript that the eFilingDebug setting sends there.
  tq::desktop::services().copyToClipboard = [&](const std::string& t) { clipboard = t; };
  rt::putIni("preferences", "eFilingDebug", 1, "tessalon.ini");
  ASSERT_EQ(post(), 0);
  EXPECT_NE(clipboard.find("Presenter ID:12345678901\r\n"), std::string::npos);
  EXPECT_NE(clipboard.find("--- XML Response ---"), std::string::npos);
  EXPECT_NE(clipboard.find("<CompanyAuthenticationCode>******</CompanyAuthenticationCode>"), std::string::npos);
  EXPECT_EQ(clipboard.find("AB12CD"), std::string::npos);
  EXPECT_EQ(clipboard.find(tq::GetMD5("AB12CD34EF5")), std::string::npos);
  // The credential digest is starred in place, one star per character.
  EXPECT_NE(clipboard.find("<Value>********************************</Value>"), std::string::npos);
  // What was posted still carries them.
  EXPECT_NE(gateway->bodies().back().find("AB12CD"), std::string::npos);
  // The hook is cleared because it captures this test's local `clipboard`.
  tq::desktop::services().copyToClipboard = nullptr;
}

TEST_F(GatewayTest, CancelInTheWaitWindowAbandonsTheExchange) {
  std::string clipboard;
  tq::desktop::services().copyToClipboard = [&](const std::string& t) { clipboard = t; };
  rt::putIni("preferences", "eFilingDebug", 1, "tessalon.ini");
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  // The answer is held until `release` is set, for at most 20 seconds, so the request is still
  // open when Cancel is pressed.
  gateway->answer([released](const std::string& body) {
    released.wait_for(std::chrono::seconds(20));
    return acknowledgement(transactionIdOf(body));
  });
  std::atomic<int32_t> outcome{-1};
  // post() runs on its own thread with hidden set to 0 so its wait window shows. That thread opens
  // PRESENTERS itself and loads record 1 before posting.
  int t = rt::start([&](const rt::ThreadParameters&) {
    rt::TableUse use(PRESENTERS);
    PRESENTERS.clear();
    PRE.ID = 1;
    PRESENTERS.get(PRE.IDKEY);
    outcome = post("AP01", 0);
  });
  // Lets the worker thread open its wait window before the window is looked up.
  driver().settle();
  int w = driver().window("Communicating with Companies House");
  ASSERT_NE(w, 0);
  EXPECT_EQ(driver().read(w, tq::GATEWAYWAIT_PROMPT), "Submitting");
  driver().press(w, tq::GATEWAYWAIT_CANCEL);
  ASSERT_TRUE(rt::waitThread(t));
  release->set_value();
  // An abandoned exchange must give 999990. Its transcript then holds the submission but no
  // response.
  EXPECT_EQ(outcome, 999990);
  EXPECT_NE(clipboard.find("--- XML Submission ---"), std::string::npos);
  EXPECT_EQ(clipboard.find("--- XML Response ---"), std::string::npos);
  tq::desktop::services().copyToClipboard = nullptr;
}

TEST(CommsLog, RoutesByTheLetterAfterTheParenthesis) {
  struct Case {
    const char* text;
    rt::Text<10000>* other;
  };
  // Each line goes to SENDRECEIVELOG and to at most one other log, picked by the letter after the
  // parenthesis. A lower-case "send" still reaches the mail-out log, and "Zebra" reaches none.
  const Case cases[] = {{"(Receive Email) got one", &GLO::RECEIVEEMAILLOG},
                        {"(send Email) sent", &GLO::MAILOUTLOG},
                        {"(XML: AP01) posted", &GLO::XML_COMMSLOG},
                        {"(Output Service: x)", &GLO::OUTPUT_COMMSLOG},
                        {"(Zebra) other", nullptr}};
  for (const auto& c : cases) {
    for (auto* log : {&GLO::SENDRECEIVELOG, &GLO::MAILOUTLOG, &GLO::RECEIVEEMAILLOG, &GLO::XML_COMMSLOG,
                      &GLO::OUTPUT_COMMSLOG})
      log->clear();
    tq::WriteCommsLog(c.text);
    EXPECT_NE(GLO::SENDRECEIVELOG.str().find(std::string(" - ") + c.text + "\r\n"), std::string::npos) << c.text;
    for (auto* log : {&GLO::MAILOUTLOG, &GLO::RECEIVEEMAILLOG, &GLO::XML_COMMSLOG, &GLO::OUTPUT_COMMSLOG})
      EXPECT_EQ(log->blank(), log != c.other) << c.text;
  }
}

TEST(CommsLog, KeepsTheLast8800CharactersOnceALogPasses9000) {
  // The log is 190 + 8800 = 8990 characters; with the 50-character line it reaches 9040, past
  // 9000. The last 8800 are kept, so the a's and the first 50 b's go, leaving "... " followed by
  // 8750 b's and the line.
  const std::string log = std::string(190, 'a') + std::string(8800, 'b');
  const std::string line = std::string(48, 'c') + "\r\n";
  const std::string out = tq::efiling::appendToLog(log, line);
  EXPECT_EQ(out, "... " + std::string(8750, 'b') + line);
  // A short log just gets the line appended.
  EXPECT_EQ(tq::efiling::appendToLog("short", line), "short" + line);
  // The line is the date as dd/mm/yyyy, two spaces, the time, " - " and the text with trailing
  // spaces removed, ending in CR LF.
  EXPECT_EQ(tq::efiling::commsLogLine("(XML: x) y   ", rt::makeDate(3, 4, 2026), rt::makeTime(9, 5, 7)),
            "03/04/2026  09:05:07 - (XML: x) y\r\n");
}

TEST(CommsLog, TakesLinesFromManyThreadsWithoutLosingAny) {
  GLO::SENDRECEIVELOG.clear();
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      // Four threads of 25 lines each must leave exactly 100 CR LF line ends in the shared log.
      for (int i = 0; i < 25; ++i) tq::WriteCommsLog("(Z) t" + std::to_string(t) + "-" + std::to_string(i));
    });
  for (auto& th : threads) th.join();
  const std::string log = GLO::SENDRECEIVELOG.str();
  size_t lines = 0;
  for (size_t p = log.find("\r\n"); p != std::string::npos; p = log.find("\r\n", p + 1)) ++lines;
  EXPECT_EQ(lines, 100u);
}

}  // namespace
