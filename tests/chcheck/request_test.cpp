// The company data request: the body element by element, the failures told
// to the user, a missing presenter, the test data file and an answer beyond
// the buffer.
#include <gtest/gtest.h>

#include <fstream>

#include "chcheck_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "main/chcheck/chdata_request.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq::chcheck;

// Each case names pieces the request body must contain or must lack. Short numbers are padded with
// zeros to eight characters ("123456" becomes "00123456"), and letters are upper-cased. An empty
// code leaves out the authentication element, and & and < are escaped. Before2009 switches to the
// v1-0/v1-1 schema path.
TEST(CompanyDataRequest, IsWrittenElementByElement) {
  const int32_t oct = rt::makeDate(31, 10, 2010), june = rt::makeDate(30, 6, 2009);
  struct Case {
    const char *regNo, *code;
    int32_t date;
    Rules rules;
    std::vector<std::string> present, absent;
  } cases[] = {
      {"123456", "AB12CD", oct, Rules::Current,
       {"      <CompanyNumber>00123456</CompanyNumber>\r\n", "<CompanyAuthenticationCode>AB12CD<",
        "<MadeUpDate>2010-10-31</MadeUpDate>", "/v2-1/schema/CompanyData-v2-1.xsd\">\r\n", "    </CompanyDataRequest>"},
       {}},
      {"sc123456", "", oct, Rules::Current, {"<CompanyNumber>SC123456</CompanyNumber>"}, {"CompanyAuthenticationCode"}},
      {"01234567", "", june, Rules::Before2009,
       {"<CompanyNumber>01234567</CompanyNumber>", "/v1-0/schema/CompanyData-v1-1.xsd", "<MadeUpDate>2009-06-30<"},
       {"v2-1"}},
      {"ab-12", "A&B<1", oct, Rules::Current,
       {"<CompanyNumber>AB-12</CompanyNumber>", "<CompanyAuthenticationCode>A&amp;B&lt;1<"}, {}},
  };
  for (const Case& c : cases) {
    const std::string body = WriteCompanyDataRequest(c.regNo, c.code, c.date, c.rules);
    // The whole body is printed when a piece is missing, so the failure shows what was written.
    for (auto& p : c.present) EXPECT_NE(body.find(p), std::string::npos) << c.regNo << " lacks " << p << "\n" << body;
    for (auto& a : c.absent) EXPECT_EQ(body.find(a), std::string::npos) << c.regNo << " has " << a;
  }
}

// Maps a gateway error code and its text to a dialog title, a body and a details flag. For 502 the
// error follows the code after " - " and a hint is added. For 1001 the trailing spaces are trimmed
// and the error goes on its own line.
TEST(CompanyDataRequest, FailuresHaveTheirOwnTitlesAndTexts) {
  struct Case {
    int32_t code;
    const char *error, *title, *text;
    bool details;
  } cases[] = {
      {502, "Authentication Failure", "Problem with XML Communication",
       "The Companies House XML Gateway returned the following error:|Error code: 502 - Authentication Failure||Please "
       "check the Presenter's \"Presenter ID\" and \"Auth Code\".",
       true},
      {999990, "", "Problem with XML Communication", "The XML communication was cancelled by the user.", true},
      {999991, "", "Problem with XML Communication",
       "The Transaction ID received from the Companies House XML Gateway did not match the Transaction ID submitted.",
       true},
      {999993, "", "Problem with XML communication",
       "The response to the XML request was totally blank.||This may be due to firewall or proxy settings.|NB: This "
       "process is performing an http post to: ",
       false},
      {999999, "", "Problem with XML Communication",
       "There was a problem communicating with the Companies House XML Gateway.||This may be caused by a problem "
       "connecting to the Internet, your security settings, incorrect XML parameter settings.",
       true},
      {1001, "Invalid company number  ", "Problem with XML Communication",
       "The Companies House XML Gateway returned the following error:|Error code: 1001|Invalid company number", true},
  };
  for (const Case& c : cases) {
    const RequestFailure f = requestFailure(c.code, c.error);
    EXPECT_EQ(f.title, c.title) << c.code;
    // rfind(text, 0) == 0 is a starts-with test, so text after the expected opening is not
    // checked.
    EXPECT_EQ(f.text.rfind(c.text, 0), 0u) << c.code << ": " << f.text;
    EXPECT_EQ(f.details, c.details) << c.code;
  }
}

class RequestTest : public ChCheckTest {
 protected:
  // FetchCHData on a thread of its own, so that its messages can be answered.
  std::string fetch(int32_t date = 0, uint8_t silent = 0) {
    // FetchCHData runs on its own thread because it may show message boxes that wait for an
    // answer. The test thread polls up to 400 times at 50 ms each (about 20 seconds). Each round
    // it settles the driver, records every pending message in `shown` and answers it with button
    // 1. COMPANY and PRESENTERS are held open on the worker for the call. `result` is captured by
    // reference and read only after the final waitThread.
    std::string result;
    int t = rt::start([&](const rt::ThreadParameters&) {
      rt::TableUse c(COMPANY), p(PRESENTERS);
      result = FetchCHData(7, date, "AB12CD", silent, rulesOf(date));
    });
    for (int i = 0; i < 400 && !rt::waitThread(t, std::chrono::milliseconds(50)); ++i) {
      driver().settle();
      for (auto& m : driver().pendingMessages()) {
        shown.push_back(m);
        driver().answer(m.text, 1);
      }
    }
    EXPECT_TRUE(rt::waitThread(t));
    return result;
  }
  // Collects messages across fetch calls; tests clear it between runs.
  std::vector<rt::MessageBox> shown;
};

TEST_F(RequestTest, TheRequestGoesInTheEnvelopeAndTheAnswerComesBack) {
  startGateway();
  gateway->answer([](const std::string& body) { return companyDataAnswer(transactionIdOf(body), matchingCompany()); });
  // Silent is 1 here, so any message shown would be unexpected. The answer is checked to come back
  // as the full text, starting with the XML declaration and CRLF.
  const std::string answer = fetch(rt::makeDate(31, 10, 2010), 1);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  const std::string sent = gateway->bodies()[0];
  EXPECT_NE(sent.find("<Class>CompanyDataRequest</Class>"), std::string::npos);
  EXPECT_NE(sent.find("<CompanyNumber>00123456</CompanyNumber>"), std::string::npos);
  EXPECT_NE(sent.find("<MadeUpDate>2010-10-31</MadeUpDate>"), std::string::npos);
  EXPECT_NE(answer.find("<CompanyName>ACME LTD</CompanyName>"), std::string::npos);
  EXPECT_NE(answer.find("?>\r\n<GovTalkMessage xmlns="), std::string::npos);
}

// Each gateway reply must give an empty result and exactly one message whose title and opening
// text match. The cases are an authentication error, a data error, a blank reply, a transaction id
// of "12345" that differs from the one sent, and a reply that is not XML.
TEST_F(RequestTest, EachFailureIsToldAndGivesNothing) {
  startGateway();
  struct Case {
    std::function<std::string(const std::string&)> reply;
    const char *title, *start;
  } cases[] = {
      {[](const std::string& id) { return govTalkError(id, "502", "Authentication Failure"); },
       "Problem with XML Communication", "The Companies House XML Gateway returned the following error:|Error code: 502 - Authentication Failure||"},
      {[](const std::string& id) { return govTalkError(id, "1001", "Invalid data"); }, "Problem with XML Communication",
       "The Companies House XML Gateway returned the following error:|Error code: 1001|Invalid data"},
      {[](const std::string&) { return std::string(); }, "Problem with XML communication",
       "The response to the XML request was totally blank."},
      {[](const std::string&) { return companyDataAnswer("12345", matchingCompany()); },
       "Problem with XML Communication", "The Transaction ID received"},
      {[](const std::string&) { return std::string("<html>Service unavailable</html>"); },
       "Problem with XML Communication", "The Companies House XML Gateway response contains text"},
  };
  for (const Case& c : cases) {
    shown.clear();
    // The reply gets the real transaction id of each request, so only the case that ignores it
    // gives a mismatch.
    gateway->answer([&c](const std::string& body) { return c.reply(transactionIdOf(body)); });
    EXPECT_EQ(fetch(), "");
    ASSERT_EQ(shown.size(), 1u) << c.start;
    EXPECT_EQ(shown[0].title, c.title);
    EXPECT_EQ(shown[0].text.rfind(c.start, 0), 0u) << shown[0].text;
  }
  shown.clear();
  // With silent set, even a 502 error shows nothing.
  gateway->answer([](const std::string& body) { return govTalkError(transactionIdOf(body), "502", "x"); });
  EXPECT_EQ(fetch(0, 1), "");
  EXPECT_TRUE(shown.empty()) << "a silent request tells nothing";
}

TEST_F(RequestTest, AMissingPresenterStopsBeforeAnythingIsSent) {
  startGateway();
  gateway->answer([](const std::string& body) { return companyDataAnswer(transactionIdOf(body), matchingCompany()); });
  // Presenter 99 is one the fixture has not made, so the fetch must stop before the gateway gets
  // any body.
  COM.PRESENTER_ID = 99;
  ASSERT_EQ(COMPANY.put(), 0);
  EXPECT_EQ(fetch(), "");
  EXPECT_TRUE(gateway->bodies().empty());
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Presenter Not Found");
  // The message names the company by its own recorded name and gives the missing presenter number.
  EXPECT_NE(shown[0].text.find("The presenter of Acme Ltd (presenter number 99) could not be found"),
            std::string::npos);
}

// In the default mode the file is ignored and the gateway answer comes back. With XML_MODE 3 a
// presenter named XMLTestAccount is needed; without one the fetch returns "" and the second
// message reports it missing. With the presenter, the file's answer is used after two messages,
// and it comes back with CRLF after the company name element. A file without the answer envelope
// is refused with a third message.
TEST_F(RequestTest, TheTestDataFileIsUsedOnlyInDebugMode) {
  startGateway();
  gateway->answer([](const std::string& body) { return companyDataAnswer(transactionIdOf(body), matchingCompany()); });
  std::ofstream(folder() + "/data/_chd_xml.txt") << companyDataAnswer("1", "<CompanyName>FROM FILE</CompanyName>   ");
  EXPECT_NE(fetch().find("ACME LTD"), std::string::npos) << "live mode ignores the file";

  GLO::XML_MODE = 3;
  EXPECT_EQ(fetch(), "");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "XMLTestAccount not found!");
  shown.clear();
  addPresenter(2);
  PRE.NAME = "XMLTestAccount";
  ASSERT_EQ(PRESENTERS.put(), 0);
  const std::string fromFile = fetch();
  EXPECT_NE(fromFile.find("<CompanyName>FROM FILE</CompanyName>\r\n"), std::string::npos) << fromFile;
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "Using XMLTestAccount");
  EXPECT_EQ(shown[1].text, "_chd_xml.txt found - using Test Data");
  std::ofstream(folder() + "/data/_chd_xml.txt") << "<CompanyData>\n<CompanyName>FROM FILE</CompanyName>\n";
  shown.clear();
  EXPECT_EQ(fetch(), "") << "a file that is no company data answer";
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[2].text.rfind("The test data file is not a company data answer and was not used.||", 0), 0u);
  // A check date of 1/9/2009 must not use the file's data.
  EXPECT_EQ(fetch(rt::makeDate(1, 9, 2009)).find("FROM FILE"), std::string::npos) << "not before October 2009";
}

// 600000 spaces push the answer past the 500000-character limit, so the result is "" with one
// message rather than a shortened answer.
TEST_F(RequestTest, AnAnswerBeyondTheBufferIsRefusedNotCut) {
  startGateway();
  gateway->answer([](const std::string& body) {
    return companyDataAnswer(transactionIdOf(body), matchingCompany() + std::string(600000, ' ') + "<X/>");
  });
  EXPECT_EQ(fetch(rt::makeDate(1, 9, 2009)), "");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].text.find("longer than 500000 characters and was not used"), std::string::npos);
}

}  // namespace
