// The GovTalk envelope: class and schema by form code, the header in Test
// mode, with "/EFTEST" and live, compared element by element with fixtures;
// the envelope counter.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <regex>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "efiling_fixture.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "main/efiling/status_poll_rules.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"

namespace {

// Walks both trees: names, attributes and texts must agree; a fixture text of
// "*" stands for a transaction identifier (16 digits).
void expectSameTree(const pugi::xml_node& want, const pugi::xml_node& got, const std::string& path) {
  // An ASSERT inside this helper returns from this call only, so a wrong name skips the subtree
  // below it while the caller goes on to the next sibling.
  ASSERT_STREQ(got.name(), want.name()) << path;
  // The path grows by one element per level and labels every failure below it; for example, "" and
  // GovTalkMessage give "/GovTalkMessage".
  const std::string at = path + "/" + want.name();
  // Attributes are compared as ordered lists of name/value pairs, so both their count and their
  // order must match the fixture.
  std::vector<std::pair<std::string, std::string>> wa, ga;
  for (auto a : want.attributes()) wa.emplace_back(a.name(), a.value());
  for (auto a : got.attributes()) ga.emplace_back(a.name(), a.value());
  EXPECT_EQ(ga, wa) << at;
  const std::string wantText = want.text().get(), gotText = got.text().get();
  // regex_match needs the whole text to be 16 digits, so "*" accepts any clock-made identifier but
  // not a shorter or padded one.
  if (wantText == "*") EXPECT_TRUE(std::regex_match(gotText, std::regex("[0-9]{16}"))) << at << ": " << gotText;
  else EXPECT_EQ(gotText, wantText) << at;
  // Only element children are paired, with other node kinds dropped first. The counts must agree
  // before the pairs are walked by position.
  auto w = want.children(), g = got.children();
  std::vector<pugi::xml_node> wc, gc;
  for (auto n : w)
    if (n.type() == pugi::node_element) wc.push_back(n);
  for (auto n : g)
    if (n.type() == pugi::node_element) gc.push_back(n);
  ASSERT_EQ(gc.size(), wc.size()) << at;
  for (size_t i = 0; i < wc.size(); ++i) expectSameTree(wc[i], gc[i], at);
}

void expectMatchesFixture(const std::string& envelope, const std::string& fixture) {
  pugi::xml_document want, got;
  // Fixtures are read from the EFILING_FIXTURES directory; a missing or unreadable one stops the
  // test and names the file.
  ASSERT_TRUE(want.load_file((std::string(EFILING_FIXTURES) + "/" + fixture).c_str())) << fixture;
  auto parsed = got.load_string(envelope.c_str());
  // On a parse failure, the pugixml description and the whole envelope are printed.
  ASSERT_TRUE(parsed) << parsed.description() << "\n" << envelope;
  // The comparison starts at the root element, so the XML declaration is not compared; the CR LF
  // check below works on the raw text instead.
  expectSameTree(want.document_element(), got.document_element(), "");
  // Every line ends with CR LF.
  for (size_t p = envelope.find('\n'); p != std::string::npos; p = envelope.find('\n', p + 1))
    ASSERT_TRUE(p > 0 && envelope[p - 1] == '\r') << "line end at " << p;
}

// One row of the class table: a form code, the class name it must give, and the envelope schema
// path its schema version must give.
struct ClassCase {
  const char* code;
  const char* name;
  const char* schemaPath;
};

TEST(GovTalkClass, FollowsTheFormCodeAndForOtherCodesTheDate) {
  // makeDate takes day, month, year. The early date shows where the date and the third argument
  // change the schema version.
  const int32_t today = rt::makeDate(17, 12, 2026), early = rt::makeDate(30, 9, 2009);
  const ClassCase cases[] = {
      {"LL AR01", "AnnualReturn", "/v2-1/schema/Egov_ch-v2-0.xsd"},
      {"363a", "AnnualReturn", "/v1-1/schema/Egov_ch-v2-0.xsd"},
      {"GetSubmissionStatus", "GetSubmissionStatus", "/v2-1/schema/Egov_ch-v2-0.xsd"},
      {"88(2)", "ReturnOfAllotmentShares", "/v1-1/schema/Egov_ch-v2-0.xsd"},
      {"LL CH04", "OfficerChangeDetails", "/v2-1/schema/Egov_ch-v2-0.xsd"},
      {"AD04", "RecordChangeOfLocation", "/v2-1/schema/Egov_ch-v2-0.xsd"},
  };
  for (const auto& c : cases) {
    auto mc = tq::efiling::messageClassOf(c.code, today, false);
    EXPECT_EQ(mc.name, c.name) << c.code;
    // The path depends only on the schema version: "LL AR01" and "363a" both give AnnualReturn,
    // yet the v2-1 and v1-1 paths respectively.
    EXPECT_EQ(tq::efiling::envelopeSchemaPath(mc.schemaVersion), c.schemaPath) << c.code;
  }
  // On the early date, StatusAck follows the third argument, giving version 1 without it and 2
  // with it, while AR01 gets version 2 even without it.
  EXPECT_EQ(tq::efiling::messageClassOf("StatusAck", early, false).schemaVersion, 1);
  EXPECT_EQ(tq::efiling::messageClassOf("StatusAck", early, true).schemaVersion, 2);
  EXPECT_EQ(tq::efiling::messageClassOf("AR01", early, false).schemaVersion, 2);
}

TEST(TransactionId, IsTheClockReadingInSixteenDigits) {
  // The digits are the year in four places, then month, day, hour, minute, second and the last
  // argument in two each: 2026, 12, 17, 14, 30, 05, 12 gives 2026121714300512.
  EXPECT_EQ(tq::efiling::transactionIdOf(2026, 12, 17, 14, 30, 5, 12), "2026121714300512");
  // An identifier read from the clock can only be checked for its shape.
  EXPECT_TRUE(std::regex_match(tq::efiling::newTransactionId(), std::regex("[0-9]{16}")));
}

class EnvelopeTest : public EfilingTest {
 protected:
  // The command line is reset to the program name alone and the XML mode to 1, so one test's
  // /eftest switch or Test mode never reaches the next test.
  void TearDown() override {
    rt::setCommandLine(std::vector<std::string>{"tessalon"});
    GLO::XML_MODE = 1;
    EfilingTest::TearDown();
  }
  // Writes the header with today's date, then whatever `body` adds, then the footer. The header
  // call fills transactionId, which the tests read back.
  std::string envelope(const std::string& code, const std::function<void(tq::XmlBuffer&)>& body = {}) {
    tq::XmlBuffer xml;
    xml.append(tq::WriteGovTalkHeader(code, rt::today(), transactionId));
    if (body) body(xml);
    xml.append(tq::WriteGovTalkFooter());
    return xml.text;
  }
  // Empty until envelope() runs; after that, the identifier the last header carries.
  std::string transactionId;
};

TEST_F(EnvelopeTest, InTestModeCarriesTheTestCredentialsTheMarkerAndNoEmail) {
  addPresenter();
  // Mode 2 is the Test mode that the fixture expects.
  GLO::XML_MODE = 2;
  std::string env = envelope("GetSubmissionStatus", [](tq::XmlBuffer& xml) {
    // "000123" is the six-digit envelope text, the same form that envelopeText(123) gives below.
    tq::efiling::writeStatusRequestBody(xml, "000123", "12345678901",
                                        tq::efiling::statusRequestSchema(rt::today(), true));
  });
  expectMatchesFixture(env, "status_request_test_mode.xml");
  // The fixture's "*" checks only the shape, so this line ties the envelope's identifier to the
  // one handed back.
  EXPECT_NE(env.find("<TransactionID>" + transactionId + "</TransactionID>"), std::string::npos);
}

TEST_F(EnvelopeTest, LiveWithTheTestSwitchCarriesTheMarkerAndThePresentersOwnCredentials) {
  addPresenter();
  // The switch is given in lower case here.
  rt::setCommandLine(std::vector<std::string>{"tessalon", "/eftest"});
  expectMatchesFixture(envelope("LL AR01"), "header_eftest_live.xml");
}

TEST_F(EnvelopeTest, LiveWithoutAnEmailAddressLeavesItOut) {
  addPresenter();
  // Clearing the presenter's sender address after addPresenter makes the live header leave out the
  // email element.
  PRE.CHEF_SMTP_FROMEMAIL = "";
  expectMatchesFixture(envelope("363a"), "header_live_no_email.xml");
}

// What the e-filing log keeps of an envelope: the gateway credential starred
// in place, the rest (the company's authentication code among it) as sent;
// made whole again only for the sender the envelope names.
TEST(KeptEnvelope, HidesOnlyTheCredentialAndIsMadeWholeForItsSender) {
  using tq::efiling::Credentials;
  tq::efiling::HeaderInput in;
  in.formCode = "AD01";
  in.transactionId = "2026121714300512";
  in.presenterId = "12345678901";
  in.authenticationCode = "AB12CD34EF5";
  tq::XmlBuffer xml;
  tq::efiling::writeHeader(xml, in);
  // An authentication code element after the header shows that masking touches only the
  // credential.
  const std::string sent = xml.text + "<CompanyAuthenticationCode>XY12Z</CompanyAuthenticationCode>";
  const std::string digest = tq::GetMD5("AB12CD34EF5");
  // The header carries the MD5 digest of the authentication code as the credential's Value.
  ASSERT_NE(sent.find("<Value>" + digest + "</Value>"), std::string::npos);

  const std::string kept = tq::efiling::maskCredential(sent);
  std::string expected = sent;
  // Only the digest is swapped, for the same number of stars, so the kept text has the same length
  // and layout as the sent one.
  expected.replace(expected.find(digest), digest.size(), std::string(digest.size(), '*'));
  EXPECT_EQ(kept, expected) << "the layout stays";
  EXPECT_NE(kept.find("<CompanyAuthenticationCode>XY12Z<"), std::string::npos);
  // SenderID holds the digest of the presenter ID and is kept as sent.
  EXPECT_NE(kept.find("<SenderID>" + tq::GetMD5("12345678901") + "</SenderID>"), std::string::npos);

  // The sender's own pair, another presenter's pair, and the Test mode's pair.
  const Credentials mine{"12345678901", "AB12CD34EF5"}, other{"99999999999", "ZZ99ZZ99ZZ9"},
      test{"TESTPRESENTER", "TESTCODE"};
  // With the matching presenter, the kept text comes back byte for byte as sent.
  EXPECT_EQ(tq::efiling::withPresenterCredential(kept, mine, test), sent);
  EXPECT_EQ(tq::efiling::withPresenterCredential(kept, other, test), kept) << "another sender's code is never used";
  EXPECT_EQ(tq::efiling::withPresenterCredential(sent, other, test), sent) << "a whole envelope goes as it is";
  // An envelope of the Test mode gets the Test mode's code.
  in.presenterId = test.presenterId;
  in.authenticationCode = test.authenticationCode;
  tq::XmlBuffer testXml;
  tq::efiling::writeHeader(testXml, in);
  EXPECT_EQ(tq::efiling::withPresenterCredential(tq::efiling::maskCredential(testXml.text), mine, test),
            testXml.text);
  // A starred Value outside the credential is left alone.
  const std::string other_value = "<Body><Value>****</Value></Body>";
  EXPECT_EQ(tq::efiling::withPresenterCredential(other_value, mine, test), other_value);
}

TEST_F(EnvelopeTest, EnvelopeNumbersRiseByOneFromTheSettingsRecord) {
  // Each call returns one more than the last. After two calls the stored last number is 124, so
  // the record started at 122.
  EXPECT_EQ(tq::GetNextEnvelopeNumber(), 123);
  EXPECT_EQ(tq::GetNextEnvelopeNumber(), 124);
  // Rereads the first settings record; a return of 0 from next() is required before the stored
  // number is checked.
  SUBSCRIPTION.set();
  ASSERT_EQ(SUBSCRIPTION.next(), 0);
  EXPECT_EQ(SUB.EF_LASTENVNO, 124);
  // Envelope numbers are written as six digits with leading zeros.
  EXPECT_EQ(tq::envelopeText(123), "000123");
}

}  // namespace
