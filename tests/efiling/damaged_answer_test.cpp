// Answers of Companies House as a careful peer reads them: real-shaped
// answers (fixtures written from the registry's schemas) read with every
// field, and damaged ones (cut at every tag boundary, in another namespace,
// with a foreign prefix, the TransactionID in a comment, an HTML page, empty,
// hostile) never read as success, each with a clear error and nothing taken
// from them.
#include <gtest/gtest.h>

#include <chrono>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "functions/efiling/data_service_answer.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "gateway_standin.h"
#include "main/efiling/status_poll_rules.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
using namespace tq::efiling;

// Header TransactionIDs that the judging functions are told to expect: kFilingId for gateway
// answers, kDataId for data-service answers.
const std::string kFilingId = "2026031509300512";
const std::string kDataId = "100000000001000000000042";

// The text cut just before every "<" and just after every ">" (the whole
// answer and its trailing line break left out).
std::vector<std::string> cutsAtTagBoundaries(const std::string& text) {
  std::vector<std::string> out;
  // end excludes trailing whitespace, and i starts at 1, so neither the whole answer nor an empty
  // text is produced. For "<a></a>", i = 3 yields "<a>" twice: once because text[3] is '<' and
  // once because text[2] is '>'.
  const size_t end = text.find_last_not_of(" \r\n\t") + 1;
  for (size_t i = 1; i < end; ++i) {
    if (text[i] == '<') out.push_back(text.substr(0, i));
    if (text[i - 1] == '>') out.push_back(text.substr(0, i));
  }
  return out;
}

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  // A missing piece fails the test through EXPECT_NE and returns s unchanged, so a fixture without
  // the expected text is noticed.
  const size_t p = s.find(from);
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) s.replace(p, from.size(), to);
  return s;
}

struct Damaged {
  std::string what, text;
  // These forms keep the body intact, so the loop over company details skips readCompanyDetails
  // for them and relies on the verdict alone.
  bool idOnly = false;  // only the header's TransactionID is damaged
};

// The answer with its qualifier made "request", as our own request would come back.
std::string echoed(std::string s) {
  // 11 is the length of "<Qualifier>"; the answer must contain both tags.
  const size_t open = s.find("<Qualifier>") + 11, close = s.find("</Qualifier>");
  return s.replace(open, close - open, "request");
}

// Every damaged form of an answer whose header carries `id`.
std::vector<Damaged> damagedForms(const std::string& answer, const std::string& id, const std::string& bodyElement) {
  std::vector<Damaged> out;
  for (const std::string& cut : cutsAtTagBoundaries(answer)) out.push_back({"cut at " + std::to_string(cut.size()), cut});
  const std::string idElement = "<TransactionID>" + id + "</TransactionID>";
  // Same local names in another namespace, so matching on names alone would wrongly accept it.
  out.push_back({"envelope in another namespace",
                 replaced(answer, "xmlns=\"http://www.govtalk.gov.uk/CM/envelope\"",
                          "xmlns=\"http://www.govtalk.gov.uk/CM/envelope/other\"")});
  // The element is named TransactionID but sits in another namespace, so it is not the envelope's
  // ID.
  out.push_back({"TransactionID of a foreign prefix",
                 replaced(answer, idElement, "<x:TransactionID xmlns:x=\"urn:elsewhere\">" + id + "</x:TransactionID>"),
                 true});
  // The ID text is still present, but only inside a comment or CDATA, not as an element.
  out.push_back({"TransactionID in a comment", replaced(answer, idElement, "<!-- " + idElement + " -->"), true});
  out.push_back({"TransactionID in CDATA", replaced(answer, idElement, "<![CDATA[" + idElement + "]]>"), true});
  const std::string withoutId = replaced(answer, idElement, "");
  // Handles both an empty <Body/> and a body with content, moving the ID out of the header into
  // the body.
  out.push_back({"TransactionID in the body",
                 withoutId.find("<Body/>") != std::string::npos
                     ? replaced(withoutId, "<Body/>", "<Body>" + idElement + "</Body>")
                     : replaced(withoutId, "</Body>", idElement + "</Body>"),
                 true});
  // Left with idOnly false, so readCompanyDetails is also run on this text.
  out.push_back({"TransactionID of an undeclared prefix",
                 replaced(answer, idElement, "<y:TransactionID>" + id + "</y:TransactionID>")});
  // Only the Qualifier is changed, to "request", so the answer looks like the outgoing request.
  out.push_back({"our own request echoed", echoed(answer)});
  if (!bodyElement.empty()) {
    // Needs the body element's start tag to be followed by a space; its end tag is renamed to the
    // matching prefix.
    std::string foreign = replaced(answer, "<" + bodyElement + " ", "<z:" + bodyElement + " xmlns:z=\"urn:elsewhere\" ");
    out.push_back({"body of a foreign prefix", replaced(foreign, "</" + bodyElement + ">", "</z:" + bodyElement + ">")});
  }
  // Non-XML answers that still contain the ID as text, plus empty and blank ones.
  out.push_back({"an HTML page", "<!DOCTYPE html>\n<html><head><title>503 Service Unavailable</title></head><body>"
                                 "<p>TransactionID " + id + "</p></body></html>"});
  out.push_back({"HTML without a doctype", "<html><body><TransactionID>" + id + "</TransactionID></body></html>"});
  out.push_back({"empty", ""});
  out.push_back({"blank lines", "\r\n\r\n"});
  return out;
}

AnswerVerdict judge(const std::string& answer) {
  // Every call judges against the same expected ID, request label, address and gateway URL; an
  // outcome of 0 is acceptance.
  return judgeAnswer(answer, kFilingId, "(XML: OfficerAppointment) CH Presenter ID 12345678901", "127.0.0.1",
                     "https://gateway/v1-0/xmlgw/Gateway", false);
}

TEST(DamagedAnswers, NoDamagedGatewayAnswerIsReadAsSuccess) {
  struct Source {
    const char* fixture;
    int32_t whole;  // the outcome of the undamaged answer
  } sources[] = {{"acknowledgement.xml", 0}, {"status_answer.xml", 0}, {"error_answer.xml", 502}};
  for (const Source& s : sources) {
    const std::string answer = answerFixture(s.fixture);
    ASSERT_EQ(judge(answer).outcome, s.whole) << s.fixture;
    const auto damaged = damagedForms(answer, kFilingId, s.fixture == std::string("status_answer.xml")
                                                             ? "SubmissionStatus"
                                                             : "");
    // More than 30 forms shows that the tag-boundary cuts were generated.
    ASSERT_GT(damaged.size(), 30u);
    for (const Damaged& d : damaged) {
      const AnswerVerdict v = judge(d.text);
      // Acceptance is tolerated only for the status answer with a damaged body; readStatusPage
      // must then find no status and give a problem.
      if (v.outcome == 0) {
        // Taken by the exchange, the envelope being sound: the poll still reads no status from its body.
        const StatusPage page = readStatusPage(d.text);
        EXPECT_EQ(s.fixture, std::string("status_answer.xml")) << d.what << "\n" << d.text;
        EXPECT_TRUE(page.statuses.empty()) << d.what;
        EXPECT_FALSE(page.problem.empty()) << d.what;
        continue;
      }
      EXPECT_FALSE(v.logLine.empty()) << s.fixture << ": " << d.what;
      // Every refusal must produce a log line; an unrecognised answer, or a non-empty one without
      // an ID, must also say why.
      if (v.outcome == kOutcomeUnrecognised || (v.outcome == kOutcomeNoTransactionId && !d.text.empty())) {
        EXPECT_FALSE(v.errorText.empty()) << s.fixture << ": " << d.what << ": the reason is given";
      }
    }
  }
}

TEST(DamagedAnswers, NoDamagedCompanyDetailsAnswerIsTakenAndNothingIsFilled) {
  const std::string answer = answerFixture("company_details.xml");
  // An empty code means the undamaged answer is accepted.
  ASSERT_EQ(judgeDataServiceAnswer(XmlAnswer(answer), kDataId, expectationOf("CompanyDetails")).code, "");
  for (const Damaged& d : damagedForms(answer, kDataId, "CompanyDetails")) {
    const DataServiceVerdict v = judgeDataServiceAnswer(XmlAnswer(d.text), kDataId, expectationOf("CompanyDetails"));
    EXPECT_FALSE(v.code.empty()) << d.what << "\n" << d.text;
    EXPECT_FALSE(v.problem.empty()) << d.what << ": the reason is given";
    EXPECT_EQ(v.content, XmlAnswer::kNone) << d.what;
    if (d.idOnly) continue;  // the request's verdict keeps these from being read
    GLO::CH_DATA = {};
    // Seeding COMPANYNAME shows whether a refused read wrote anything, even partly.
    GLO::CH_DATA.COMPANYNAME = "KEPT";
    EXPECT_FALSE(readCompanyDetails(d.text, GLO::CH_DATA, true)) << d.what;
    EXPECT_EQ(GLO::CH_DATA.COMPANYNAME.clip(), "KEPT") << d.what << ": nothing is filled";
    EXPECT_EQ(GLO::CH_DATA.COMPANYNUMBER.clip(), "") << d.what;
  }
  // The details of another answer, and an answer for another request.
  EXPECT_EQ(judgeDataServiceAnswer(XmlAnswer(answer), "100000000001000000000041", expectationOf("CompanyDetails")).code,
            kDataOtherTransaction);
  EXPECT_EQ(judgeDataServiceAnswer(XmlAnswer(answer), kDataId, expectationOf("FilingHistory")).code,
            kDataUnknownAnswer);
  // A numbered error passes its number through as the code; error "0" counts as an unknown answer,
  // not success.
  EXPECT_EQ(judgeDataServiceAnswer(XmlAnswer(dataServiceError(kDataId, "CompanyDetails", "600")), kDataId,
                                   expectationOf("CompanyDetails"))
                .code,
            "600");
  EXPECT_EQ(judgeDataServiceAnswer(XmlAnswer(dataServiceError(kDataId, "CompanyDetails", "0")), kDataId,
                                   expectationOf("CompanyDetails"))
                .code,
            kDataUnknownAnswer)
      << "an error without a number is no success";
}

TEST(RealShapedAnswers, CompanyDetailsFillEveryFieldTheCompanyFormUses) {
  GLO::CH_DATA = {};
  ASSERT_TRUE(readCompanyDetails(answerFixture("company_details.xml"), GLO::CH_DATA, true));
  const CH_DATA_GROUP& d = GLO::CH_DATA;
  // The escaped entity and the character reference in the fixture are decoded into the stored
  // name.
  EXPECT_EQ(d.COMPANYNAME.clip(), "SMITH & JONES CAF\u00c9 LLP") << "entities and character references decoded";
  EXPECT_EQ(d.COMPANYNUMBER.clip(), "SO301234");
  EXPECT_EQ(d.ADDRESSLINE1.clip(), "1 HIGH STREET") << "the care-of name is no address line";
  EXPECT_EQ(d.ADDRESSLINE2.clip(), "EDINBURGH");
  EXPECT_EQ(d.ADDRESSLINE3.clip(), "EH1 1AA");
  EXPECT_TRUE(d.ADDRESSLINE4.blank());
  EXPECT_EQ(d.ADDRESSCOUNTRY.clip(), "SCOTLAND");
  EXPECT_EQ(d.COMPANYCATEGORY.clip(), "Limited Liability Partnership");
  EXPECT_EQ(d.COMPANYSTATUS.clip(), "Active");
  EXPECT_EQ(d.INCORPORATIONDATE, rt::makeDate(3, 2, 2004));
  EXPECT_EQ(d.ACCOUNTSACCOUNTREFDATE_DAY, 5);
  EXPECT_EQ(d.ACCOUNTSACCOUNTREFDATE_MONTH.clip(), "April");
  EXPECT_EQ(d.ACCOUNTSNEXTDUEDATE, rt::makeDate(5, 1, 2027));
  EXPECT_EQ(d.ACCOUNTSOVERDUE.clip(), "NO");
  EXPECT_EQ(d.ACCOUNTSLASTMADEUPDATE, rt::makeDate(5, 4, 2025));
  EXPECT_EQ(d.ACCOUNTCATEGORY.clip(), "FULL");
  EXPECT_EQ(d.RETURNSNEXTDUEDATE, rt::makeDate(1, 3, 2026));
  EXPECT_EQ(d.RETURNSOVERDUE.clip(), "NO");
  EXPECT_EQ(d.RETURNSLASTMADEUPDATE, rt::makeDate(1, 2, 2025));
  EXPECT_EQ(d.SICCODESSICTEXT1.clip(), "69201 - Accounting and auditing activities");
  EXPECT_EQ(d.SICCODESSICTEXT2.clip(),
            "70229 - Management consultancy activities other than financial management");
  EXPECT_TRUE(d.SICCODESSICTEXT3.blank());
  EXPECT_EQ(d.LASTFULLMEMDATE, rt::makeDate(1, 2, 2025));
  // The schema's "true" is stored as 1.
  EXPECT_EQ(d.INLIQUIDATION, 1) << "\"true\" as the schema's boolean";
  EXPECT_EQ(d.CHTIMESTAMP.clip(), "15/03/2026 @ 09:30:06");

  // A dissolved company: its status with the date, as the company form reads it.
  std::string dissolved = answerFixture("company_details.xml", {},
                                        {{"<CompanyStatus>Active</CompanyStatus>",
                                          "<CompanyStatus>Dissolved</CompanyStatus><DissolutionDate>2010-06-01"
                                          "</DissolutionDate>"},
                                         {"<AccountRefDate>05-04</AccountRefDate>",
                                          "<AccountRefDate>2010-03-31</AccountRefDate>"}});
  // The status swap adds a dissolution date, and AccountRefDate becomes a whole date instead of
  // day and month.
  ASSERT_TRUE(readCompanyDetails(dissolved, GLO::CH_DATA, true));
  EXPECT_EQ(GLO::CH_DATA.COMPANYSTATUS.clip(), "Dissolved 01/06/2010");
  // Day and month are taken from the whole date: 31 and "March".
  EXPECT_EQ(GLO::CH_DATA.ACCOUNTSACCOUNTREFDATE_DAY, 31) << "a whole date, as the schema types it";
  EXPECT_EQ(GLO::CH_DATA.ACCOUNTSACCOUNTREFDATE_MONTH.clip(), "March");
  // With false as the third argument, the status is kept without the date appended.
  ASSERT_TRUE(readCompanyDetails(dissolved, GLO::CH_DATA, false));
  EXPECT_EQ(GLO::CH_DATA.COMPANYSTATUS.clip(), "Dissolved") << "the batch check keeps the status as received";
}

TEST(RealShapedAnswers, StatusAnswersGiveEveryStatusWithItsDetails) {
  const StatusPage page = readStatusPage(answerFixture("status_answer.xml"));
  EXPECT_EQ(page.problem, "");
  EXPECT_EQ(page.transactionId, kFilingId);
  // The fixture has two statuses: one accepted, one rejected with its reject code, description and
  // instance number.
  ASSERT_EQ(page.statuses.size(), 2u);
  const ReportedStatus& a = page.statuses[0];
  EXPECT_EQ(a.submissionNumber, "000101");
  EXPECT_EQ(a.statusCode, "ACCEPT");
  EXPECT_EQ(a.companyNumber, "SO301234");
  EXPECT_EQ(a.telephone, "0303 123 4500");
  EXPECT_EQ(a.comment, "Filed & registered");
  const ReportedStatus& r = page.statuses[1];
  EXPECT_EQ(r.statusCode, "REJECT");
  EXPECT_EQ(r.rejectCode, "9001");
  EXPECT_EQ(r.description, "The date of appointment is after the date of filing \u2013 please check");
  EXPECT_EQ(r.instanceNumber, "2");
  EXPECT_EQ(r.companyNumber, "NC000123");

  // The "no new statuses" error of the poll reports nothing; a body of
  // another kind is no status answer.
  EXPECT_TRUE(readStatusPage(govTalkError(kFilingId, "8026", "No new", "GetSubmissionStatus")).problem.empty());
  EXPECT_FALSE(
      readStatusPage(dataServiceAnswer(kFilingId, "CompanyDetails", "<CompanyName>X</CompanyName>")).problem.empty());
}

TEST(RealShapedAnswers, TheHeaderIsReadWhereTheEnvelopePlacesIt) {
  const XmlAnswer answer(answerFixture("document.xml"));
  // readGovTalk takes the kind, class, ID, response endpoint and gateway timestamp from the
  // header, and points content at the body's element.
  const GovTalkReading r = readGovTalk(answer);
  EXPECT_EQ(r.kind, GovTalkReading::Kind::Response);
  EXPECT_EQ(r.className, "Document");
  EXPECT_EQ(r.transactionId, kDataId);
  EXPECT_TRUE(r.hasResponseEndPoint);
  EXPECT_EQ(r.responseEndPoint, "ftp://docs.example.gov.uk/folder/IMG+0001.tif");
  EXPECT_EQ(r.gatewayTimestamp, "2026-03-15T09:30:06");
  EXPECT_EQ(answer.localName(r.content), "Document");

  // An error answer gives kind Error, with its number, text and RaisedBy read from the error
  // details.
  const GovTalkReading e = readGovTalk(XmlAnswer(answerFixture("error_answer.xml")));
  EXPECT_EQ(e.kind, GovTalkReading::Kind::Error);
  EXPECT_EQ(e.errorNumber, "502");
  EXPECT_EQ(e.errorText, "Authentication Failure");
  EXPECT_EQ(e.errorRaisedBy, "Gateway");
}

TEST(HostileAnswers, StaySafeAndAreRefusedQuickly) {
  const auto started = std::chrono::steady_clock::now();
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  // Each of nine entities refers to the one before it ten times, so expanding &lol9; would yield
  // 10^9 copies of "lol"; the answer is refused at the DOCTYPE, before any expansion.
  for (int i = 1; i < 10; ++i)
    laughs += "<!ENTITY lol" + std::to_string(i) + " \"" + std::string(10, '&') + "lol" + std::to_string(i - 1) + ";\">";
  laughs += "]><GovTalkMessage xmlns=\"http://www.govtalk.gov.uk/CM/envelope\">&lol9;</GovTalkMessage>";
  const std::string external =
      "<?xml version=\"1.0\"?><!DOCTYPE g [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<GovTalkMessage xmlns=\"http://www.govtalk.gov.uk/CM/envelope\"><Header><MessageDetails>"
      "<TransactionID>&x;</TransactionID></MessageDetails></Header></GovTalkMessage>";
  const std::string undeclared = replaced(answerFixture("acknowledgement.xml"), "<Keys/>", "<Keys>&x;</Keys>");
  std::string deep;
  // 100000 nested elements, far beyond the 256 levels allowed.
  for (int i = 0; i < 100000; ++i) deep += "<a>";
  for (int i = 0; i < 100000; ++i) deep += "</a>";
  const std::string large = replaced(answerFixture("acknowledgement.xml"), "<Keys/>",
                                     "<Keys><Key>" + std::string(5 * 1024 * 1024, 'x') + "</Key></Keys>");
  struct Case {
    const char* what;
    const std::string& text;
    // An empty reason matches any problem, because rfind of "" at 0 always returns 0.
    const char* problem;  // the start of the reason; "" when the answer is well-formed
  } cases[] = {
      {"billion laughs", laughs, "The answer carries a document type declaration"},
      {"an external entity", external, "The answer carries a document type declaration"},
      {"an entity the answer never declares", undeclared, "The answer uses the entity reference \"&x;\""},
      {"deep nesting", deep, "The answer nests its elements more than 256 deep."},
      {"a 5 MB element", large, ""},
  };
  for (const Case& c : cases) {
    const XmlAnswer a(c.text);
    EXPECT_EQ(a.problem().rfind(c.problem, 0), 0u) << c.what << ": " << a.problem();
    // Only answers refused with a reason must also get a non-zero outcome from judge.
    if (*c.problem) { EXPECT_NE(judge(c.text).outcome, 0) << c.what; }
  }
  // A large value is read no further than 500 characters; cut at what the
  // exchange keeps of an answer, it is no answer at all.
  EXPECT_EQ(GetXMLElementValue(XmlAnswer(large), "Key", "Keys", "", "", 1), std::string(500, 'x'));
  EXPECT_EQ(GetXMLElementValue(large, "Key", "Keys", "", "", 1), "") << "beyond the text searched";
  // The first 50000 characters alone cut the answer short, and are judged unrecognised.
  EXPECT_EQ(judge(large.substr(0, 50000)).outcome, kOutcomeUnrecognised);
  // All cases together must finish within 20 seconds, which shows that none of them was fully
  // expanded or walked.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));
}

}  // namespace
