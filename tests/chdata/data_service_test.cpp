// Requests to the Companies House data services: the envelope, the
// transaction identifier of either account, and the result of an answer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <memory>
#include <sstream>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "functions/efiling/xml_text.h"
#include "gateway_standin.h"
#include "main/chdata/data_service.h"
#include "main/chdata/data_service_wait_controls.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq;
using namespace tq::chdata;
using tq::efiling::dataServiceAuthentication;
using tq::efiling::dataServiceEnvelope;
using tq::efiling::ownAccountTransactionId;

// Splits text at each CR LF, so "a\r\nb\r\n" gives {"a", "b"}. A tail after the last CR LF is left
// out of the result and fails the check below.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t p; (p = text.find("\r\n", from)) != std::string::npos; from = p + 2) out.push_back(text.substr(from, p - from));
  EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
  return out;
}

TEST(DataServiceEnvelope, KindsDifferOnlyWhereTheyShould) {
  const std::string id = "100000000001000000000042";
  // Trailing spaces of the sender and password are dropped before the MD5 is taken of sender,
  // password and identifier run together.
  const std::string value = dataServiceAuthentication("SENDER  ", "s3cret ", id);
  EXPECT_EQ(value, GetMD5("SENDERs3cret" + id));
  auto details = linesOf(dataServiceEnvelope(kCompanyDetails, id, "SENDER", value, "00123456"));
  auto history = linesOf(dataServiceEnvelope(kFilingHistory, id, "SENDER", value, "00123456"));
  ASSERT_EQ(details.size(), history.size());
  // The two kinds differ in the spacing of the XML declaration and in how the opening line ends,
  // and both are pinned as they stand.
  EXPECT_EQ(details[0], "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(history[0], "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
  EXPECT_EQ(details[1].substr(details[1].size() - 2), " >");
  EXPECT_EQ(history[1].substr(history[1].size() - 2), "\">");
  const std::vector<std::string> shared = {
      "<EnvelopeVersion>1.0</EnvelopeVersion>", "<Header>", "<MessageDetails>", "", "<Qualifier>request</Qualifier>",
      "<TransactionID>" + id + "</TransactionID>", "</MessageDetails>", "<SenderDetails>", "<IDAuthentication>",
      "<SenderID>SENDER</SenderID>", "<Authentication>", "<Method>MD5SIGN</Method>", "<Value>" + value + "</Value>",
      "</Authentication>", "</IDAuthentication>", "", "</SenderDetails>", "</Header><GovTalkDetails>", "<Keys/>",
      "</GovTalkDetails>", "<Body>"};
  for (size_t i = 0; i < shared.size(); ++i) {
    if (shared[i].empty()) continue;
    EXPECT_EQ(details[i + 2], shared[i]);
    EXPECT_EQ(history[i + 2], shared[i]);
  }
  EXPECT_EQ(details[5], "<Class>CompanyDetails</Class>");
  EXPECT_EQ(history[5], "<Class>FilingHistory</Class>");
  EXPECT_EQ(details[17], "<EmailAddress></EmailAddress>");
  EXPECT_EQ(history[17], "<EmailAddress />");
  const std::string ns = "http://xmlgw.companieshouse.gov.uk/v1-0/schema";
  EXPECT_NE(details[1].find(" xmlns:gt=\"http://www.govtalk.gov.uk/schemas/govtalk/core\""), std::string::npos);
  EXPECT_EQ(details[23], "<CompanyDetailsRequest xmlns=\"" + ns +
                             "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns +
                             " http://xmlgw.companieshouse.gov.uk/v1-0/schema/CompanyDetails.xsd\">");
  EXPECT_EQ(history[23], "<FilingHistoryRequest xmlns=\"" + ns +
                             "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" + ns +
                             " http://xmlgw.companieshouse.gov.uk/v1-0/schema/FilingHistory.xsd\">");
  EXPECT_EQ(details[24], "<CompanyNumber>00123456</CompanyNumber>");
  EXPECT_EQ(details[25], "<GiveMortTotals>1</GiveMortTotals>");
  EXPECT_EQ(details[26], "</CompanyDetailsRequest>");
  EXPECT_EQ(history[25], "<CapitalDocInd>1</CapitalDocInd>");
  EXPECT_EQ(history[26], "</FilingHistoryRequest>");
  EXPECT_EQ(details.back(), "</GovTalkMessage>");
  // Only the MD5 value goes into the envelope, never the password itself.
  EXPECT_EQ(dataServiceEnvelope(kCompanyDetails, id, "SENDER", value, "00123456").find("s3cret"), std::string::npos);

  auto continued = linesOf(dataServiceEnvelope(kFilingHistory, id, "S", value, "1<2", "K&1"));
  EXPECT_EQ(continued[24], "<CompanyNumber>1&lt;2</CompanyNumber>");
  EXPECT_EQ(continued[26], "<ContinuationKey>K&amp;1</ContinuationKey>");
  EXPECT_EQ(continued[27], "</FilingHistoryRequest>");
}

TEST(DataServiceEnvelope, TransactionIdentifiers) {
  // For number 42 the own account's identifier is "100000000001" followed by 42 padded with zeros
  // to twelve digits.
  EXPECT_EQ(ownAccountTransactionId(42), "100000000001000000000042");
  // A prefix line is read as two 12-character numbers, each trimmed of spaces and padded with
  // zeros, so the spaced line gives the same identifier as the padded one. A half with letters, a
  // zero second number, or a line shorter than 24 characters gives "".
  struct {
    const char *line, *id;
  } cases[] = {{"000000001234000000000077", "000000001234000000000077"},
               {"1234        77          ", "000000001234000000000077"},
               {"00000000ABCD000000000077", ""},
               {"000000001234000000000000", ""},
               {"000000001234", ""},
               {"", ""}};
  for (auto& c : cases) EXPECT_EQ(prefixTransactionId(c.line), c.id) << c.line;
}

class DataServiceTest : public EfilingTest {
 protected:
  // The own account is set with a sender, a password and last instruction number 41, so the first
  // request of each test sends number 42. Messages are cleared so that each test sees only its
  // own.
  void SetUp() override {
    EfilingTest::SetUp();
    SUBSCRIPTION.set(-1);
    SUBSCRIPTION.next();
    SUB.USEOWNXMLACCOUNT = 1;
    SUB.XMLUSERID = "SENDER";
    SUB.XMLPASSWORD = "s3cret";
    SUB.XMLLASTINSTRUCTIONID = 41;
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
    gateway = std::make_unique<GatewayStandIn>(folder());
    rt::headless::clearMessages();
  }
  std::unique_ptr<GatewayStandIn> gateway;
};

// Gives a CompanyDetails answer holding "ACME LTD", or an error answer with the given code when
// one is passed.
std::string answer(const std::string& id, const std::string& error = {}) {
  return error.empty() ? dataServiceAnswer(id, "CompanyDetails", "<CompanyName>ACME LTD</CompanyName>")
                       : dataServiceError(id, "CompanyDetails", error);
}

TEST_F(DataServiceTest, OwnAccountAdvancesItsNumberAndReadsTheResult) {
  // The gateway echoes back the identifier it received, so the answer matches the request.
  gateway->answer([](const std::string& body) { return answer(transactionIdOf(body)); });
  std::string response;
  EXPECT_EQ(RequestCompanyData(kCompanyDetails, response, 100000, "00123456"), "");
  EXPECT_NE(response.find("ACME LTD"), std::string::npos);
  ASSERT_EQ(gateway->bodies().size(), 1u);
  EXPECT_EQ(transactionIdOf(gateway->bodies()[0]), "100000000001000000000042");
  // TEMPSTRING is left holding the identifier that was sent, and the subscription record keeps the
  // number used.
  EXPECT_EQ(TEMPSTRING.clip(), "100000000001000000000042");
  EXPECT_EQ(gateway->bodies()[0].find("s3cret"), std::string::npos) << "the password is never sent";
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  EXPECT_EQ(SUB.XMLLASTINSTRUCTIONID, 42);

  // Each case returns a code in place of "". An answer's own error code is handed back as it
  // stands ("600"). An answer with no matching lower-case identifier tag, of another class, or
  // with no identifier at all gives "999998", and one with a different identifier gives "999997".
  struct Case {
    const char* what;
    GatewayStandIn::Script script;
    std::string result;
  } cases[] = {
      {"not found", [](const std::string& b) { return answer(transactionIdOf(b), "600"); }, "600"},
      {"only a tag in capitals",
       [](const std::string& b) { return "<TRANSACTIONID>" + transactionIdOf(b) + "</TRANSACTIONID>"; }, "999998"},
      {"the details of another request",
       [](const std::string& b) { return dataServiceAnswer(transactionIdOf(b), "FilingHistory", ""); }, "999998"},
      {"another identifier", [](const std::string&) { return answer("100000000001000000000001"); }, "999997"},
      {"no identifier", [](const std::string&) { return std::string("<html>busy</html>"); }, "999998"},
      {"beyond the buffer",
       [](const std::string& b) { return answer(transactionIdOf(b)) + std::string(2000, ' '); }, "999992"},
  };
  for (auto& c : cases) {
    gateway->answer(c.script);
    std::string kept = "kept";
    // The limit here is 1500, so an answer padded with 2000 spaces is refused with "999992" and
    // the caller's string stays as it was.
    EXPECT_EQ(RequestCompanyData(kCompanyDetails, kept, 1500, "00123456"), c.result) << c.what;
    if (c.result == "999992") {
      EXPECT_EQ(kept, "kept") << "a refused answer is not handed on";
    }
  }
}

// With USEOWNXMLACCOUNT 0, the sender and password come from the environment and the identifier
// from a prefix page fetched first. The gateway therefore sees a GET with an empty body before the
// POST.
TEST_F(DataServiceTest, MakersAccountTakesItsIdentifierFromThePrefixPage) {
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  SUB.USEOWNXMLACCOUNT = 0;
  ASSERT_EQ(SUBSCRIPTION.put(), 0);
  setenv("TESSALON_CH_DATA_SENDER_ID", "MAKER", 1);
  setenv("TESSALON_CH_DATA_PASSWORD", "m4ker", 1);
  // The stand-in answers the prefix page (a GET, no body) and the request (a POST).
  std::string prefix = "000000001234000000000077\r\n";
  gateway->answer([&prefix](const std::string& body) { return body.empty() ? prefix : answer(transactionIdOf(body)); });
  const std::string page = "https://localhost:" + std::to_string(gateway->port()) + "/getprefix_tran.asp";
  setenv("TESSALON_CH_PREFIX_ADDRESS", page.c_str(), 1);
  std::string response;
  EXPECT_EQ(RequestCompanyData(kCompanyDetails, response, 100000, "00123456"), "");
  ASSERT_EQ(gateway->bodies().size(), 2u);
  // The POST carries the identifier read from the prefix page and the environment's sender, but
  // not its password.
  EXPECT_EQ(transactionIdOf(gateway->bodies()[1]), "000000001234000000000077");
  EXPECT_NE(gateway->bodies()[1].find("<SenderID>MAKER</SenderID>"), std::string::npos);
  EXPECT_EQ(gateway->bodies()[1].find("m4ker"), std::string::npos);

  // Each case breaks the prefix step a different way: letters in the prefix, a port where nothing
  // listens, and no page address at all.
  struct Case {
    const char* what;
    std::string line, address;
  } cases[] = {
      {"a prefix that is not a number", "00000000ABCD000000000077\r\n", page},
      {"a page that cannot be reached", prefix, "https://localhost:1/getprefix_tran.asp"},
      {"no page set", prefix, ""},
  };
  for (const Case& c : cases) {
    prefix = c.line;
    setenv("TESSALON_CH_PREFIX_ADDRESS", c.address.c_str(), 1);
    const size_t before = gateway->bodies().size();
    std::string result;
    // The request runs on its own thread because it stops at a message box that the loop below
    // must answer.
    int t = rt::start([&](const rt::ThreadParameters&) {
      std::string kept;
      result = RequestCompanyData(kCompanyDetails, kept, 100000, "00123456");
    });
    // The request waits for the prefix page before it tells the user: each
    // round waits for the transfers in hand, then for the threads.
    bool answered = false;
    // Ten rounds bound the wait, so a message that never appears fails the test instead of hanging
    // it.
    for (int round = 0; round < 10 && !answered; ++round) {
      driver().settle();
      rt::net::waitTransfersIdle();
      driver().settle();
      for (const auto& m : driver().pendingMessages())
        if (m.text == "There was a problem obtaining the next Companies House \"Transaction ID\" - please try "
                      "again later") {
          driver().answer(m.text, rt::BUTTON_OK);
          answered = true;
        }
    }
    EXPECT_TRUE(answered) << c.what << ": \"Transaction ID Problem\" shown";
    EXPECT_TRUE(threadEnds(t));
    // Every failure of the prefix step gives "999996".
    EXPECT_EQ(result, "999996") << c.what;
    size_t posts = 0;
    // Only non-empty bodies count, since the prefix GET is recorded with an empty body.
    for (size_t i = before; i < gateway->bodies().size(); ++i) posts += gateway->bodies()[i].empty() ? 0 : 1;
    EXPECT_EQ(posts, 0u) << c.what << ": nothing posted";
  }
  // The environment is put back so these accounts do not reach later tests.
  unsetenv("TESSALON_CH_PREFIX_ADDRESS");
  unsetenv("TESSALON_CH_DATA_SENDER_ID");
  unsetenv("TESSALON_CH_DATA_PASSWORD");
}

// A request on a thread of its own whose answer the stand-in holds back
// until released, so that the wait window can be looked at meanwhile.
class HeldRequest {
 public:
  HeldRequest(GatewayStandIn& gateway, std::string& buffer) {
    std::shared_future<void> released = release_.get_future().share();
    // The script blocks until releaseAnswer sets the promise, or for at most 20 seconds, so a test
    // that never releases still ends. It captures a copy of the shared future rather than this
    // object.
    gateway.answer([released](const std::string& body) {
      released.wait_for(std::chrono::seconds(20));
      return answer(transactionIdOf(body));
    });
    // result_ is written by the request thread and read only after result() has waited for that
    // thread.
    thread_ = rt::start([this, &buffer](const rt::ThreadParameters&) {
      result_ = RequestCompanyData(kCompanyDetails, buffer, 100000, "00123456");
    });
  }
  ~HeldRequest() {
    // Releasing first lets the held answer go out, so the thread can end before it is checked.
    releaseAnswer();
    EXPECT_TRUE(threadEnds(thread_));
  }
  void releaseAnswer() {
    // A promise's value can be set only once, since a second set_value throws std::future_error.
    // The flag makes repeated calls harmless, which the destructor relies on after a test has
    // released.
    if (!released_) release_.set_value();
    released_ = true;
  }
  // The result once the request has ended.
  std::string result() {
    EXPECT_TRUE(rt::waitThread(thread_));
    return result_;
  }

 private:
  std::promise<void> release_;
  bool released_ = false;
  int thread_ = 0;
  std::string result_;
};

// The window is read while the answer is still held. Once it is released, the request returns ""
// and the window is gone.
TEST_F(DataServiceTest, TheWaitWindowShowsUntilTheAnswerArrives) {
  std::string response;
  HeldRequest request(*gateway, response);
  driver().settle();
  const int w = driver().window(kDataServiceWaitTitle);
  EXPECT_EQ(driver().read(w, DSWAIT_PICTURE), "wait.gif");
  EXPECT_EQ(driver().read(w, DSWAIT_HEADING), "Companies House Data Check");
  EXPECT_EQ(driver().read(w, DSWAIT_TEXT), "Requesting data - please wait ...");
  EXPECT_EQ(driver().read(w, DSWAIT_CANCEL), "Cancel");
  request.releaseAnswer();
  // Waiting for idle transfers lets the answer arrive before the window is settled and looked for.
  ASSERT_TRUE(rt::net::waitTransfersIdle());
  driver().settle();
  EXPECT_EQ(request.result(), "");
  EXPECT_FALSE(driver().hasWindow(kDataServiceWaitTitle));
  EXPECT_NE(response.find("ACME LTD"), std::string::npos);
}

TEST_F(DataServiceTest, CancelEndsTheWaitAndKeepsTheBuffer) {
  // "Cancel" and closing the window alike; the own account's number was
  // taken before the post, so it stays advanced.
  for (const bool closeIt : {false, true}) {
    // The log is cleared each round so the check below sees only this round's request.
    GLO::OUTPUT_COMMSLOG.clear();
    std::string kept = "kept";
    HeldRequest request(*gateway, kept);
    driver().settle();
    const int w = driver().window(kDataServiceWaitTitle);
    if (closeIt)
      driver().closeWindow(w);
    else
      driver().press(w, DSWAIT_CANCEL);
    // The request ends with kResultCancelled as soon as the window is dismissed, before the held
    // answer is released.
    EXPECT_EQ(request.result(), kResultCancelled) << closeIt;
    request.releaseAnswer();
    EXPECT_EQ(kept, "kept") << closeIt;
    EXPECT_FALSE(driver().hasWindow(kDataServiceWaitTitle)) << closeIt;
    EXPECT_EQ(GLO::OUTPUT_COMMSLOG.str().find("(Output Service: CompanyDetails)"), std::string::npos)
        << "an answer after Cancel is never read";
  }
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  // Each of the two rounds took a number before posting, so 41 becomes 43 although neither answer
  // was read.
  EXPECT_EQ(SUB.XMLLASTINSTRUCTIONID, 43);
}

// Code "600" is titled with its code and has its own text, while "999990" is shown as a
// cancellation.
TEST(ShowCHError, TitlesByCode) {
  rt::headless::clearMessages();
  ShowCHError("600");
  ShowCHError("999990");
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, "XML Gateway Errorcode 600");
  EXPECT_EQ(shown[0].text, "Company not found at Companies House.");
  EXPECT_EQ(shown[1].title, "Cancelled");
  EXPECT_EQ(shown[1].text, "Request cancelled by user.");
}

}  // namespace
