// The batch check of all companies driven headless against the gateway
// stand-in: skip rules, a company Companies House does not know, a number
// never sent, statuses and the detailed check stored, one request number per
// request.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/subscription.h"
#include "main/chcheck/batch_check_rules.h"
#include "main/chcheck/batch_check_window.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq::chcheck;

// The fourth value of each company is a date tested against a window 30 days back: ten days ago is
// skipped by default, thirty-one days ago is not; the first two values each cause a skip by
// default and the third only under the option that sets it.
TEST(BatchRules, SkipsAndNumbers) {
  const int32_t today = rt::today();
  BatchOptions defaults;
  defaults.skipCheckedFrom = today - 30;
  struct Case {
    BatchCompany company;
    BatchOptions options;
    bool skipped;
  } cases[] = {
      {{0, 0, 0, today - 10}, defaults, true},
      {{0, 0, 0, today - 10}, {true, false, false, true, 0}, false},
      {{0, 0, 0, today - 31}, defaults, false},
      {{1, 0, 0, 0}, defaults, true},
      {{1, 0, 0, 0}, {true, true, false, true, 0}, false},
      {{0, 1, 0, 0}, defaults, true},
      {{0, 0, 1, 0}, defaults, false},
      {{0, 0, 1, 0}, {true, false, true, true, 0}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(skipCompany(c.company, c.options), c.skipped) << &c - cases;
  // Numbers shorter than eight characters are padded with zeros on the left, and letters are made
  // capital.
  EXPECT_EQ(batchCompanyNumber("1234"), "00001234");
  EXPECT_EQ(batchCompanyNumber("sc123456"), "SC123456");
  EXPECT_TRUE(validCompanyNumber("SC123456"));
  EXPECT_FALSE(validCompanyNumber("ABC1234"));
  EXPECT_FALSE(validCompanyNumber("AB-12345"));
  // The transaction id is 24 characters, with the sequence number 42 at its right end under a
  // fixed prefix.
  EXPECT_EQ(batchTransactionId(42), "100000000001000000000042");
  // 600 lets the run go on, 503 asks whether to retry, 502 stops as unexpected and the four-digit
  // 1234 stops as unavailable.
  EXPECT_EQ(errorStep("600"), ErrorStep::Continue);
  EXPECT_EQ(errorStep("503"), ErrorStep::AskRetry);
  EXPECT_EQ(errorStep("502"), ErrorStep::StopUnexpected);
  EXPECT_EQ(errorStep("1234"), ErrorStep::StopUnavailable);
  EXPECT_TRUE(notFoundCode("600"));
  EXPECT_FALSE(notFoundCode("703"));
}

TEST(BatchRules, TheRequestIsSignedNotSentWithThePassword) {
  const std::string body = companyDetailsRequest("00123456", "100000000001000000000001", "SENDER", "s3cret");
  // The password never appears in the body; the request carries the MD5SIGN method instead.
  EXPECT_EQ(body.find("s3cret"), std::string::npos);
  EXPECT_NE(body.find("<Method>MD5SIGN</Method>"), std::string::npos);
  EXPECT_NE(body.find("<CompanyNumber>00123456</CompanyNumber>"), std::string::npos);
  EXPECT_NE(body.find("<GiveMortTotals>1</GiveMortTotals>"), std::string::npos);
  const std::string details = dataServiceAnswer("1", "CompanyDetails", "<CompanyName>ACME LTD</CompanyName>");
  EXPECT_EQ(judgeBatchAnswer(details, "1").errorCode, "");
  // An answer whose transaction id differs from the one expected gets error 999997 and reports the
  // id it did carry.
  const BatchAnswer other = judgeBatchAnswer(details, "9");
  EXPECT_EQ(other.errorCode, "999997");
  EXPECT_EQ(other.receivedId, "1");
  // Text that is no GovTalk answer gets 999998.
  EXPECT_EQ(judgeBatchAnswer("<html/>", "1").errorCode, "999998");
  EXPECT_EQ(judgeBatchAnswer(dataServiceError("1", "CompanyDetails", "600"), "1").errorCode, "600");
  EXPECT_EQ(judgeBatchAnswer("<TransactionID>1</TransactionID><Error><Number>600</Number></Error>", "1").errorCode,
            "999998")
      << "no GovTalk message";
}

class BatchTest : public ChCheckTest {
 protected:
  // The subscription uses the own XML account with last instruction id 0, so the first request of
  // a run carries sequence number 1.
  void SetUp() override {
    ChCheckTest::SetUp();
    SUBSCRIPTION.set(-1);
    SUBSCRIPTION.next();
    SUB.USEOWNXMLACCOUNT = 1;
    SUB.XMLUSERID = "SENDER";
    SUB.XMLPASSWORD = "s3cret";
    SUB.XMLLASTINSTRUCTIONID = 0;
    ASSERT_EQ(SUBSCRIPTION.put(), 0);
    setLiveGrade([] { return 0; });
    startGateway();
    // Requests that are not details requests are detailed checks and get a matching company;
    // number 00654321 gets error 600; any other details request gets an active ACME LTD.
    gateway->answer([](const std::string& body) {
      const std::string id = transactionIdOf(body);
      if (body.find("CompanyDetailsRequest") == std::string::npos)
        return companyDataAnswer(id, matchingCompany());
      if (body.find("<CompanyNumber>00654321</CompanyNumber>") != std::string::npos)
        return dataServiceError(id, "CompanyDetails", "600");
      return dataServiceAnswer(id, "CompanyDetails",
                               "<CompanyName>ACME LTD</CompanyName><CompanyStatus>Active</CompanyStatus>");
    });
  }
  void TearDown() override {
    setLiveGrade({});
    ChCheckTest::TearDown();
  }
  // Adds a company, lets the caller change its record in COM, then writes it back.
  void company(int id, const std::string& name, const std::string& regNo, const std::function<void()>& set = {}) {
    addCompany(id, name, regNo);
    if (set) set();
    ASSERT_EQ(COMPANY.put(), 0);
  }
  // Reads a company by id and returns a copy of the record buffer.
  COMPANY_RECORD read(int id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    EXPECT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    return COM;
  }
};

TEST_F(BatchTest, ARunChecksEachCompanyOnceAndStoresItsStatus) {
  const int32_t today = rt::today();
  // Beta was checked ten days ago, Gamma is marked not to check and Delta is archived: the three
  // skipped companies.
  company(8, "Beta Ltd", "222222", [&] { COM.DATECHECKED = today - 10, COM.CHDATAFLAG = 20; });
  company(9, "Gamma Ltd", "333333", [] { COM.CHDATA_DONTCHECK = 1; });
  company(10, "Delta Ltd", "444444", [] { COM.ARCHIVE_FLAG = 1; });
  company(11, "Epsilon Ltd", "654321");
  // Zeta's number is no valid company number, so no request is sent for it and it counts as not
  // found along with Epsilon.
  company(12, "Zeta Ltd", "abc1234");

  // The batch window runs on its own thread, and the running flag is 1 while it is open.
  int t = rt::start([](const rt::ThreadParameters&) { CHDataCheckAll(); });
  driver().settle();
  int w = driver().window("Companies House Data Check");
  ASSERT_NE(w, 0);
  EXPECT_EQ(GLO::BULKDATACHECKRUNNING, 1);
  driver().press(w, BCK_START);
  bool finished = false;
  // Each round ticks the window's timer, waits for network transfers to go quiet and settles,
  // until the finished message is answered or 300 rounds pass.
  for (int i = 0; i < 300 && !finished; ++i) {
    driver().tick(w);
    rt::net::waitTransfersIdle();
    driver().settle();
    for (auto& m : driver().pendingMessages()) {
      ASSERT_EQ(m.text, "Companies House Data Check has finished.");
      driver().answer(m.text, rt::BUTTON_OK);
      finished = true;
    }
  }
  ASSERT_TRUE(finished);
  const std::string log = driver().read(w, BCK_LOG);
  EXPECT_EQ(driver().read(w, BCK_SKIPPED), "3");
  EXPECT_EQ(driver().read(w, BCK_NOTFOUND), "2");
  driver().press(w, BCK_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  EXPECT_EQ(GLO::BULKDATACHECKRUNNING, 0);

  // Acme matches, so the plain and the detailed check both store status 1 dated today.
  COMPANY_RECORD acme = read(7);
  EXPECT_EQ(acme.CHDATAFLAG, 1);
  EXPECT_EQ(acme.DATECHECKED, today);
  EXPECT_EQ(acme.CHDATAFLAG_DETAILED, 1);
  EXPECT_EQ(acme.DATECHECKED_DETAILED, today);
  EXPECT_EQ(read(8).CHDATAFLAG, 20) << "checked ten days ago: skipped";
  EXPECT_EQ(read(9).DATECHECKED, 0);
  EXPECT_EQ(read(10).DATECHECKED, 0);
  EXPECT_EQ(read(11).CHDATAFLAG, 3) << "error 600 and the run went on";
  EXPECT_EQ(read(12).CHDATAFLAG, 3) << "a number that is no number";
  EXPECT_NE(log.find("Epsilon Ltd\r\n   - Company Number 654321 NOT FOUND"), std::string::npos) << log;
  EXPECT_NE(log.find("   - Detailed Data Check: Companies House Data Matches Own Data"), std::string::npos) << log;

  // Two details requests (Acme, Epsilon) and Acme's detailed check; none for Zeta.
  auto bodies = gateway->bodies();
  ASSERT_EQ(bodies.size(), 3u);
  // The first request carries sequence number 1, following the instruction id of 0 set up above.
  EXPECT_NE(bodies[0].find("<TransactionID>100000000001000000000001</TransactionID>"), std::string::npos);
  for (auto& b : bodies) EXPECT_EQ(b.find("s3cret"), std::string::npos);
  SUBSCRIPTION.set(-1);
  SUBSCRIPTION.next();
  EXPECT_EQ(SUB.XMLLASTINSTRUCTIONID, 2);
}

}  // namespace

namespace {

// A second CHDataCheckAll finds the window open, raises it and returns at once, while the flag
// stays set until the first window closes.
TEST_F(BatchTest, ASecondStartBringsTheOpenWindowForwardAndLeavesItRunning) {
  int first = rt::start([](const rt::ThreadParameters&) { CHDataCheckAll(); });
  driver().settle();
  int w = driver().window("Companies House Data Check");
  ASSERT_NE(w, 0);
  int second = rt::start([](const rt::ThreadParameters&) { CHDataCheckAll(); });
  ASSERT_TRUE(rt::waitThread(second));
  driver().settle();
  EXPECT_EQ(driver().openedCount("Companies House Data Check"), 1u);
  EXPECT_EQ(GLO::BULKDATACHECKRUNNING, 1);
  driver().press(w, BCK_CLOSE);
  ASSERT_TRUE(rt::waitThread(first));
  EXPECT_EQ(GLO::BULKDATACHECKRUNNING, 0);
}

}  // namespace

namespace {

// A company details answer cut short is no answer: the run asks whether to
// try again and the company's status is not touched.
TEST_F(BatchTest, ACutAnswerChangesNoCompany) {
  // Each answer is cut just before the closing SICCodes tag, so it is never a whole GovTalk
  // message.
  gateway->answer([](const std::string& body) {
    const std::string whole = answerFixture("company_details.xml", transactionIdOf(body));
    return whole.substr(0, whole.find("</SICCodes>"));
  });
  // CH_DATA is cleared and marked so the test can show the cut answer was never loaded into it.
  GLO::CH_DATA = {};
  GLO::CH_DATA.COMPANYNAME = "KEPT";
  int t = rt::start([](const rt::ThreadParameters&) { CHDataCheckAll(); });
  driver().settle();
  const int w = driver().window("Companies House Data Check");
  ASSERT_NE(w, 0);
  driver().press(w, BCK_START);
  bool asked = false;
  for (int i = 0; i < 300 && !asked; ++i) {
    driver().tick(w);
    rt::net::waitTransfersIdle();
    driver().settle();
    for (auto& m : driver().pendingMessages()) {
      ASSERT_EQ(m.text, "A problem occurred communicating with Companies House (error code 999998)");
      driver().answer(m.text, 1);  // Cancel
      asked = true;
    }
  }
  ASSERT_TRUE(asked);
  driver().settle();
  driver().press(w, BCK_CLOSE);
  ASSERT_TRUE(rt::waitThread(t));
  const COMPANY_RECORD acme = read(7);
  // Acme's status and checked date both stay 0.
  EXPECT_EQ(acme.CHDATAFLAG, 0);
  EXPECT_EQ(acme.DATECHECKED, 0);
  EXPECT_EQ(GLO::CH_DATA.COMPANYNAME.clip(), "KEPT");
  // The comms log records the answer as an unknown response.
  EXPECT_NE(GLO::OUTPUT_COMMSLOG.str().find("Unknown Response from Companies House \"Output Service\""),
            std::string::npos)
      << GLO::OUTPUT_COMMSLOG.str();
}

}  // namespace
