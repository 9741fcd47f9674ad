// Polling the gateway for submission statuses: pages of 20, a repeated page,
// the four status codes, unknown envelopes, failures and the log line.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "efiling_fixture.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/xml_text.h"
#include "gateway_standin.h"
#include "main/efiling/status_poll.h"
#include "main/efiling/status_poll_rules.h"
#include "runtime/core/date.h"

namespace {

std::string statusXml(int envelope, const std::string& code, const std::string& extra = "") {
  return "<Status><SubmissionNumber>" + tq::envelopeText(envelope) + "</SubmissionNumber><StatusCode>" + code +
         "</StatusCode>" + extra + "</Status>";
}

// Tells acknowledgements from status requests by the StatusAck start tag followed by a space. The
// answering lambdas and requests() both rely on this split.
bool isAck(const std::string& body) { return body.find("<StatusAck ") != std::string::npos; }

class StatusPollTest : public EfilingTest {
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
  // Stores one header in the submitted-awaiting state. clear() comes first so that fields from an
  // earlier record do not carry into this one. ASSERT in a void helper returns only from the
  // helper, so a failed add does not stop the calling test.
  void addInstruction(int id, int envelope, const std::string& form = "AP01") {
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EFL.ENVELOPENUMBER = envelope;
    EFL.FORMNUMBER = form;
    EFL.FILINGSTATUS = tq::efiling::kSubmittedAwaiting;
    EFL.EFILEMETHOD = "XML";
    ASSERT_EQ(EF_LOG_HEADER.add(), 0) << EF_LOG_HEADER.errorText();
  }
  // Looks the header up through the envelope key. On success, EFL holds that row for the checks
  // that follow.
  bool readInstruction(int envelope) {
    EF_LOG_HEADER.clear();
    EFL.ENVELOPENUMBER = envelope;
    return EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) == 0;
  }
  // Counts transaction rows; each recorded status adds one.
  int rows() { return EF_LOG_TRANS.records(); }
  // Answers status requests with the pages given, one after another (the
  // last again when asked more often), and acknowledges acknowledgements.
  void pages(std::vector<std::string> statuses) {
    // The counter sits behind a shared_ptr so that the lambda stored by the gateway keeps one
    // count across calls.
    auto n = std::make_shared<std::atomic<size_t>>(0);
    gateway->answer([statuses, n](const std::string& body) {
      const std::string id = transactionIdOf(body);
      if (isAck(body)) return acknowledgement(id);
      // fetch_add returns the old count, and min clamps it to the last index. With three pages,
      // the fourth and later requests get the third page again. The statuses vector must not be
      // empty, because size() - 1 would then wrap.
      const std::string& page = statuses[std::min(n->fetch_add(1), statuses.size() - 1)];
      return statusAnswer(id, page);
    });
  }
  // Counts acknowledgement bodies when acks is true and status requests when it is false. The bool
  // comparison adds 0 or 1 for each body.
  int requests(bool acks) {
    int n = 0;
    for (auto& b : gateway->bodies()) n += isAck(b) == acks;
    return n;
  }
  std::unique_ptr<GatewayStandIn> gateway;
};

// Joins count PENDING statuses for consecutive envelopes; for example, (100, 20) covers envelopes
// 100 to 119.
std::string manyStatuses(int from, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += statusXml(from + i, "PENDING");
  return s;
}

// Envelopes 100 to 138 are known. The first page is a full 20, so the poll asks again. The second
// page has 19 (120 to 138), which ends the poll, so the third page (envelope 200) is never
// fetched. Both pages are acknowledged, giving two requests, two acks and 39 rows.
TEST_F(StatusPollTest, TwentyStatusesAskForTheNextPageAndNineteenEndThePoll) {
  for (int i = 0; i < 39; ++i) addInstruction(i + 1, 100 + i);
  pages({manyStatuses(100, 20), manyStatuses(120, 19), manyStatuses(200, 1)});
  EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 1);
  EXPECT_EQ(requests(false), 2);
  EXPECT_EQ(requests(true), 2);
  EXPECT_EQ(rows(), 39);
  const std::string log = GLO::XML_COMMSLOG.str();
  EXPECT_NE(log.find(": 20 new results. (Transaction ID = "), std::string::npos);
  EXPECT_NE(log.find(": 19 new results. (Transaction ID = "), std::string::npos);
}

// Only one page exists, so the second request gets the same 20 statuses again. That page is still
// acknowledged and still ends the poll, but no further rows are added. The log must then hold a
// line for exactly one new result.
TEST_F(StatusPollTest, ARepeatedPageIsAcknowledgedButNotRecordedAgainAndEndsThePoll) {
  for (int i = 0; i < 20; ++i) addInstruction(i + 1, 100 + i);
  pages({manyStatuses(100, 20)});
  EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 1);
  EXPECT_EQ(requests(false), 2);
  EXPECT_EQ(requests(true), 2);
  EXPECT_EQ(rows(), 20);
  EXPECT_NE(GLO::XML_COMMSLOG.str().find(": 1 new result. (Transaction ID = "), std::string::npos);
}

// One envelope for each known code, plus "ODD", which the poll does not recognise.
TEST_F(StatusPollTest, EachStatusCodeMovesTheInstructionAndAddsItsRow) {
  addInstruction(1, 101);
  addInstruction(2, 102);
  addInstruction(3, 103);
  addInstruction(4, 104);
  addInstruction(5, 105);
  pages({statusXml(101, "ACCEPT", "<Telephone>0303 1234</Telephone><Comment>Fine</Comment>") +
         statusXml(102, "REJECT",
                   "<RejectCode>9001</RejectCode><Description>Bad &amp; wrong</Description>"
                   "<InstanceNumber>3</InstanceNumber>") +
         statusXml(103, "PENDING") + statusXml(104, "PARKED") + statusXml(105, "ODD")});
  ASSERT_EQ(tq::RequestSubmissionStatus("", 1), 1);

  struct Expect {
    int envelope;
    std::string status, entry;
    int processing;
  };
  // For each envelope, the expected header status, transaction entry text and processing number.
  // ODD still gets a row, with an empty entry and -1, while its header stays awaiting. The parked
  // status is the 50-character form that parkedStatus() returns.
  const Expect expected[] = {
      {101, "Accepted", "Accepted by Companies House", 0},
      {102, "Rejected", "Rejected by Companies House", 1},
      {103, "Document processing pending at Companies House", "Document processing pending at Companies House", 3},
      {104, "Document \"parked\" pending supply of supporting inf",
       "Document \"parked\" at Companies House pending supply of supporting information", 5},
      {105, "Submitted - awaiting response", "", -1},
  };
  for (const auto& e : expected) {
    ASSERT_TRUE(readInstruction(e.envelope));
    EXPECT_EQ(EFL.FILINGSTATUS.str(), e.status) << e.envelope;
    EXPECT_EQ(tq::efiling::parkedStatus().size(), 50u);
    EF_LOG_TRANS.clear();
    EFLTRAN.ENVELOPENUMBER = e.envelope;
    ASSERT_EQ(EF_LOG_TRANS.get(EFLTRAN.ENVELOPENUMBERKEY), 0) << e.envelope;
    EXPECT_EQ(EFLTRAN.TYPEENTRY.str(), e.entry);
    EXPECT_EQ(EFLTRAN.DOCPROCESSINGSTATUS, e.processing);
    EXPECT_EQ(EFLTRAN.EF_LOG_HEADERID, EFL.EF_LOG_HEADERID);
    EXPECT_EQ(EFLTRAN.FORMNUMBER.str(), "AP01");
    // Each row body starts with the 28-character request banner: 24 characters of text plus two
    // CRLF pairs.
    EXPECT_EQ(EFLTRAN.BODYTEXTBLOB.view().substr(0, 28), "-----Status Request-----\r\n\r\n");
    if (e.envelope == 101) {
      EXPECT_NE(EFL.DATEACCEPTED, 0);
      EXPECT_EQ(EFLTRAN.REJECTEXAMINERCONTACT.str(), "0303 1234");
      EXPECT_EQ(EFLTRAN.REJECTEXAMINERCOMMENT.str(), "Fine");
    }
    if (e.envelope == 102) {
      EXPECT_EQ(EFLTRAN.REJECTCODE.str(), "9001");
      // The &amp; in the answer's description is stored decoded as a single ampersand.
      EXPECT_EQ(EFLTRAN.REJECTTEXT.str(), "Bad & wrong");
      EXPECT_EQ(EFLTRAN.REJECTDATAITERATION, 3);
    }
  }
  // A completed poll stamps the presenter's last-poll date with today.
  PRESENTERS.clear();
  PRE.ID = 1;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  EXPECT_EQ(PRE.DATELAST_GETSUBMISSIONSTATUS, rt::today());
}

// The row keeps the request as sent, its gateway credential starred.
TEST_F(StatusPollTest, TheStoredRequestKeepsNoCredential) {
  addInstruction(1, 101);
  pages({statusXml(101, "ACCEPT")});
  ASSERT_EQ(tq::RequestSubmissionStatus("", 1), 1);
  const std::string posted = gateway->bodies().at(0);
  // Adding 7 skips "<Value>", so at points at the first character of the credential. The
  // credential must be 32 characters long.
  const size_t at = posted.find("<Value>") + 7;
  const std::string credential = posted.substr(at, posted.find("</Value>", at) - at);
  ASSERT_EQ(credential.size(), 32u);
  // kept is the posted request with the credential overwritten by the same number of asterisks.
  // This is what the stored row must contain.
  std::string kept = posted;
  kept.replace(at, credential.size(), std::string(credential.size(), '*'));
  ASSERT_TRUE(readInstruction(101));
  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = 101;
  ASSERT_EQ(EF_LOG_TRANS.get(EFLTRAN.ENVELOPENUMBERKEY), 0);
  const std::string row(EFLTRAN.BODYTEXTBLOB.view());
  EXPECT_EQ(row.find(credential), std::string::npos);
  // rfind with position 0 matches only at the start. The row must therefore begin with the banner,
  // the starred request, a blank line, and then the response banner.
  EXPECT_EQ(row.rfind("-----Status Request-----\r\n\r\n" + kept + "\r\n\r\n-----Companies House XML Response", 0), 0u)
      << row;
}

// Neither 555 nor 556 has a header. 555's company number matches company 7, so its new header
// takes that id and name. 556's number matches no company, so its header gets id 0 and an empty
// name. The count of two shows that nothing else was created.
TEST_F(StatusPollTest, AStatusForAnUnknownEnvelopeMakesAnInstructionForIt) {
  addCompany(7, "Known Ltd", "01234567");
  pages({statusXml(555, "ACCEPT", "<CompanyNumber>01234567</CompanyNumber>") +
         statusXml(556, "REJECT", "<CompanyNumber>99999999</CompanyNumber>")});
  ASSERT_EQ(tq::RequestSubmissionStatus("", 1), 1);
  ASSERT_TRUE(readInstruction(555));
  EXPECT_EQ(EFL.COMPANYID, 7);
  EXPECT_EQ(EFL.COMPANYNAME.str(), "Known Ltd");
  EXPECT_EQ(EFL.EFILEMETHOD.str(), "XML");
  EXPECT_EQ(EFL.FILINGSTATUS.str(), "Accepted");
  EXPECT_EQ(EFL.USERMEMO.str(),
            "This entry has been automatically created for a response received from Companies House for a "
            "Submission/Envelope Number that did not exist.");
  ASSERT_TRUE(readInstruction(556));
  EXPECT_EQ(EFL.COMPANYID, 0);
  EXPECT_EQ(EFL.COMPANYNAME.str(), "");
  EXPECT_EQ(EF_LOG_HEADER.records(), 2);
}

// The single envelope number is sent in the request. An empty page means no status, so nothing is
// acknowledged. Unlike a general poll, the log line names the envelope and writes "0 new results"
// without a full stop.
TEST_F(StatusPollTest, ASingleSubmissionSendsItsNumberAndNamesItInTheLogLine) {
  addInstruction(1, 123);
  pages({""});
  ASSERT_EQ(tq::RequestSubmissionStatus("000123", 1), 1);
  ASSERT_EQ(gateway->bodies().size(), 1u);  // no status: no acknowledgement
  EXPECT_NE(gateway->bodies()[0].find("<SubmissionNumber>000123</SubmissionNumber>"), std::string::npos);
  const std::string log = GLO::XML_COMMSLOG.str();
  EXPECT_NE(log.find("(XML: GetSubmissionStatus - Envelope No.000123) CH Presenter ID 12345678901: 0 new results "
                     "(Transaction ID = "),
            std::string::npos)
      << log;
  PRESENTERS.clear();
  PRE.ID = 1;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  EXPECT_EQ(PRE.DATELAST_GETSUBMISSIONSTATUS, rt::today());
}

// The status is recorded, but the acknowledgement is answered with a GovTalk error. The poll
// therefore returns 0 and the presenter's last-poll date stays 0.
TEST_F(StatusPollTest, AFailedExchangeEndsThePollAndLeavesTheLastPollAlone) {
  addInstruction(1, 101);
  gateway->answer([](const std::string& body) {
    const std::string id = transactionIdOf(body);
    if (isAck(body)) return govTalkError(id, "1001", "Ack refused");
    return statusAnswer(id, statusXml(101, "ACCEPT"));
  });
  EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 0);
  ASSERT_TRUE(readInstruction(101));
  EXPECT_EQ(EFL.FILINGSTATUS.str(), "Accepted");  // recorded before the failure
  PRESENTERS.clear();
  PRE.ID = 1;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  EXPECT_EQ(PRE.DATELAST_GETSUBMISSIONSTATUS, 0);

  // An empty answer also makes the poll return 0.
  gateway->answer([](const std::string&) { return std::string(); });
  EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 0);
}

// With an envelope number, the line names it and drops the full stop. Without one, the line ends
// "result." for a count of 1 and "results." for any other count.
TEST(StatusPollRules, TheLogLineCountsResults) {
  EXPECT_EQ(tq::efiling::statusPageLine("000123", "12345678901", 0, "T"),
            "(XML: GetSubmissionStatus - Envelope No.000123) CH Presenter ID 12345678901: 0 new results "
            "(Transaction ID = T)");
  EXPECT_EQ(tq::efiling::statusPageLine("", "P", 1, "T"),
            "(XML: GetSubmissionStatus) CH Presenter ID P: 1 new result. (Transaction ID = T)");
  EXPECT_EQ(tq::efiling::statusPageLine("", "P", 7, "T"),
            "(XML: GetSubmissionStatus) CH Presenter ID P: 7 new results. (Transaction ID = T)");
}

}  // namespace

namespace {

// The status answer cut at every tag boundary, in another namespace or with
// its body of a foreign prefix: the poll fails and writes nothing.
TEST_F(StatusPollTest, ADamagedStatusAnswerRecordsNothingAndAcknowledgesNothing) {
  addInstruction(1, 101);
  addInstruction(2, 102);
  // The real-shaped answer echoing the identifier of the request it answers.
  const std::string whole = answerFixture("status_answer.xml");
  auto answering = [&whole](const std::string& body) {
    std::string answer = whole;
    // Swaps the fixture's fixed 16-character identifier for the one taken from the request, so
    // each answer matches the request it answers.
    answer.replace(answer.find("2026031509300512"), 16, transactionIdOf(body));
    return answer;
  };
  std::vector<std::function<std::string(std::string)>> damages;
  // end excludes trailing blanks and line breaks, so every cut falls inside the content.
  const size_t end = whole.find_last_not_of(" \r\n") + 1;
  // Adds one cut for each position that is just before a '<' or just after a '>'. The loop starts
  // at 1, so the empty prefix is never tried.
  for (size_t i = 1; i < end; ++i)
    if (whole[i] == '<' || whole[i - 1] == '>') damages.push_back([i](std::string a) { return a.substr(0, i); });
  // Replaces the envelope namespace URI; 37 is the length of the URI being replaced.
  damages.push_back([](std::string a) {
    return a.replace(a.find("http://www.govtalk.gov.uk/CM/envelope"), 37, "http://www.govtalk.gov.uk/CM/other");
  });
  // Moves SubmissionStatus into a foreign namespace. 18 and 19 are the lengths of the start-tag
  // opening and the end tag that are replaced.
  damages.push_back([](std::string a) {
    a.replace(a.find("<SubmissionStatus "), 18, "<f:SubmissionStatus xmlns:f=\"urn:elsewhere\" ");
    return a.replace(a.find("</SubmissionStatus>"), 19, "</f:SubmissionStatus>");
  });
  // Makes sure the fixture yields enough cut points for the loop to cover many shapes.
  ASSERT_GT(damages.size(), 60u);
  for (size_t d = 0; d < damages.size(); ++d) {
    // d is captured by reference, but the lambda is used only by the call that follows within the
    // same iteration.
    gateway->answer([&](const std::string& body) {
      return isAck(body) ? acknowledgement(transactionIdOf(body)) : damages[d](answering(body));
    });
    EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 0) << d;
  }
  // After every damaged answer, there are still no rows, both headers are still awaiting, nothing
  // has been acknowledged and the last-poll date is unset.
  EXPECT_EQ(rows(), 0);
  for (int envelope : {101, 102}) {
    ASSERT_TRUE(readInstruction(envelope));
    EXPECT_EQ(EFL.FILINGSTATUS.str(), tq::efiling::kSubmittedAwaiting);
  }
  EXPECT_EQ(requests(true), 0) << "nothing is acknowledged";
  PRESENTERS.clear();
  PRE.ID = 1;
  ASSERT_EQ(PRESENTERS.get(PRE.IDKEY), 0);
  EXPECT_EQ(PRE.DATELAST_GETSUBMISSIONSTATUS, 0);

  // The whole answer is recorded, every field in its place.
  gateway->answer([&](const std::string& body) {
    return isAck(body) ? acknowledgement(transactionIdOf(body)) : answering(body);
  });
  EXPECT_EQ(tq::RequestSubmissionStatus("", 1), 1);
  EXPECT_EQ(rows(), 2);
  ASSERT_TRUE(readInstruction(102));
  EXPECT_EQ(EFL.FILINGSTATUS.str(), "Rejected");
  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = 102;
  ASSERT_EQ(EF_LOG_TRANS.get(EFLTRAN.ENVELOPENUMBERKEY), 0);
  EXPECT_EQ(EFLTRAN.REJECTCODE.str(), "9001");
  EXPECT_EQ(EFLTRAN.REJECTDATAITERATION, 2);
  EXPECT_EQ(EFLTRAN.REJECTEXAMINERCONTACT.str(), "0303 123 4501");
}

}  // namespace
