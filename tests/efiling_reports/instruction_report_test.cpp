// One instruction of the e-filing log: summary against full detail, the
// sections by entry type, secrets hidden, and the authority PDF appended.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "efiling_fixture.h"
#include "tests/pdf/run_program.h"
#include "reports/efiling/efiling_print_rules.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;

namespace {

// Transactions fall on DAY, DAY + 1 and DAY + 2, so their dates also fix the print order.
const int32_t DAY = rt::makeDate(14, 4, 2026);

// A message shaped as GovTalk whose sender id, authentication value and both company codes are
// expected masked in print, while the Method element stays readable.
const char* kXml =
    "<GovTalkMessage>\r\n"
    "  <Header>\r\n"
    "    <SenderDetails>\r\n"
    "      <IDAuthentication>\r\n"
    "        <SenderID>0fabf4db4fc9e28984e52b5d08b5f9df</SenderID>\r\n"
    "        <Authentication>\r\n"
    "          <Method>clear</Method>\r\n"
    "          <Value>aa11a886dbf74f83fb346f69651755e6</Value>\r\n"
    "        </Authentication>\r\n"
    "      </IDAuthentication>\r\n"
    "    </SenderDetails>\r\n"
    "  </Header>\r\n"
    "  <Body>\r\n"
    "    <CompanyAuthenticationCode>ABC123</CompanyAuthenticationCode>\r\n"
    "    <CompanyAuthenticationCode>OLD999</CompanyAuthenticationCode>\r\n"
    "    <SubmissionNumber />\r\n"
    "  </Body>\r\n"
    "</GovTalkMessage>\r\n";

// Presenter 3, company 5 and instruction 9 with three transactions; SetUp ends with instruction 9
// in the header record, which the report reads.
class InstructionReportTest : public EfilingTest {
 protected:
  void SetUp() override {
    EfilingTest::SetUp();
    addPresenter(3, "Smith & Co");
    {
      // Presenter 3 is read back by key and its presenter id set, since the summary is expected to
      // print it.
      rt::TableUse p(PRESENTERS);
      PRE.ID = 3;
      ASSERT_EQ(PRESENTERS.get(PRESENTERS_RECORD::IDKEY), 0);
      PRE.CHEF_PRESENTERID = "PRES0001";
      ASSERT_EQ(PRESENTERS.put(), 0);
    }
    addCompany(5, "Gamma Ltd", [] {
      COM.PRESENTER_ID = 3;
      // The same code is in the XML and the authority body; SecretsAreHidden expects it nowhere in
      // the text, so this field must not print it either.
      COM.EF_TAG = "ABC123";
    });
    addInstruction(9, 5, 421, "Accepted", DAY, [] {
      EFL.BODYTEXTBLOB = kXml;
      EFL.DETAILSOFINSTRUCTION = "Annual return made up to 14/04/2026";
      EFL.USERMEMO = "Header note";
      EFL.TIMECREATED = rt::makeTime(8, 30, 0);
    });
    // Added out of order: the report reads them by date and time.
    addTransaction(2, 9, DAY, rt::makeTime(14, 0, 0), "Consentry Received from Client", [] {
      EFLTRAN.BODYTEXTBLOB = "<Authority><CompanyAuthenticationCode>ABC123</CompanyAuthenticationCode></Authority>";
      // Only e-mail steps print their To address, so this one must stay out of the text.
      EFLTRAN.TOADDRESS = "never@printed.example";
    });
    addTransaction(1, 9, DAY, rt::makeTime(9, 0, 0), "Consentry Request to Client Pending", [] {
      EFLTRAN.TOADDRESS = "client@example.com";
      EFLTRAN.SUBJECT = "Please authorise";
      EFLTRAN.SENTEMAILTEXT = "Dear client";
      EFLTRAN.BODYTEXTBLOB = "body-not-printed";
    });
    addTransaction(3, 9, DAY + 1, rt::makeTime(7, 0, 0), "Accepted", [] { EFLTRAN.USERMEMO = "Tx note"; });
    tq::COID = "5";
    tq::ARLONGCONAME = "Gamma Holdings Limited";
    // The authority folder is looked up under DATAPATH, as the attachment test builds
    // data/Consentry.
    GLO::DATAPATH = root() + "/data";
    loadInstruction();
  }
  static void loadInstruction() {
    rt::TableUse use(EF_LOG_HEADER);
    EFL.EF_LOG_HEADERID = 9;
    ASSERT_EQ(EF_LOG_HEADER.get(EF_LOG_HEADER_RECORD::BYEF_LOG_HEADERID), 0);
  }
  // Only the detail, data and pdf flags vary between tests; every other flag stays as fixed here.
  void print(const char* type, uint8_t detailed, uint8_t data, uint8_t pdf = 0) {
    rt::TableUse keep(EF_LOG_HEADER), keepTrans(EF_LOG_TRANS);
    tq::EF_PRINT_LOG_HEADER(type, 0, 0, 1, data, 0, 0, detailed, 1, 1, 0, 1, 1, pdf);
  }
  // Returns npos when absent, so ordering checks must first make sure both texts were found.
  static size_t at(const std::string& text, const std::string& what) { return text.find(what); }
};

TEST_F(InstructionReportTest, SummaryAgainstDetail) {
  print("Instruction", 0, 0);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].companyId, 5);
  EXPECT_EQ(handed[0].defaultNoSave, 1);
  std::string summary = lastText();
  for (const char* s : {"Gamma Holdings Limited", "Efiling Report", "Company Reg. No.", "Smith & Co", "PRES0001",
                        "Companies House \"Envelope No.\"", "000421", "Instruction Details:", "Header note",
                        "Detail Created", "Entry Type", "End of Report"})
    EXPECT_NE(at(summary, s), std::string::npos) << s << "\n" << summary;
  // The summary gives one line per transaction, with no numbered detail blocks and no transaction
  // data.
  EXPECT_EQ(at(summary, "Detail (1) Created:"), std::string::npos);
  EXPECT_EQ(at(summary, "Transaction Data:"), std::string::npos);
  // One line a transaction, in date and time order.
  size_t t1 = at(summary, "Consentry Request to Client Pending"), t2 = at(summary, "Consentry Received from Client"),
         t3 = at(summary, "Tx note");
  EXPECT_LT(t1, t2);
  EXPECT_LT(t2, t3);

  print("Instruction", 1, 1);
  std::string detail = lastText();
  size_t d1 = at(detail, "Detail (1) Created:"), d2 = at(detail, "Detail (2) Created:"),
         d3 = at(detail, "Detail (3) Created:");
  ASSERT_NE(d1, std::string::npos) << detail;
  ASSERT_NE(d2, std::string::npos);
  ASSERT_NE(d3, std::string::npos);
  EXPECT_LT(d1, d2);
  EXPECT_LT(d2, d3);
  // Transactions 2 and 1 were added in that order, yet the 09:00 step numbers first, so detail
  // numbering follows time, not insertion.
  EXPECT_LT(at(detail, "09:00:00"), d2);
  EXPECT_GT(at(detail, "14:00:00"), d2);
  // An e-mail step prints To and Subject; the client's answer prints its data.
  size_t to = at(detail, "client@example.com"), data = at(detail, "Transaction Data:");
  EXPECT_TRUE(to > d1 && to < d2) << detail;
  EXPECT_NE(at(detail, "Please authorise"), std::string::npos);
  // The client's answer prints its data between its own detail heading and the next.
  EXPECT_TRUE(data > d2 && data < d3);
  EXPECT_EQ(at(detail, "never@printed.example"), std::string::npos);
  EXPECT_EQ(at(detail, "body-not-printed"), std::string::npos);
  EXPECT_NE(at(detail, "Companies House Codes"), std::string::npos);
  EXPECT_NE(at(detail, "End of Report"), std::string::npos);
}

TEST_F(InstructionReportTest, SecretsAreHidden) {
  print("Instruction", 1, 1);
  std::string text = lastText();
  ASSERT_NE(at(text, "Instruction Data:"), std::string::npos);
  for (const char* secret : {"ABC123", "OLD999", "0fabf4db4fc9e28984e52b5d08b5f9df", "aa11a886dbf74f83fb346f69651755e6"})
    EXPECT_EQ(at(text, secret), std::string::npos) << secret;
  // A mask keeps the length of the secret: six characters give six stars, and each 32-character
  // value gives 32.
  EXPECT_NE(at(text, "<CompanyAuthenticationCode>******</CompanyAuthenticationCode>"), std::string::npos) << text;
  EXPECT_NE(at(text, "<SenderID>********************************</SenderID>"), std::string::npos);
  EXPECT_NE(at(text, "<Value>********************************</Value>"), std::string::npos);
  EXPECT_NE(at(text, "<Method>clear</Method>"), std::string::npos);
}

// Tag names match in any case and must match exactly (an extra letter leaves the text alone), an
// open tag alone is enough, and a Value is masked only inside IDAuthentication.
TEST_F(InstructionReportTest, MaskingRules) {
  using tq::efiling_reports::maskPrintedSecrets;
  EXPECT_EQ(maskPrintedSecrets("<CompanyAuthenticationCode>XY1</CompanyAuthenticationCode>"),
            "<CompanyAuthenticationCode>***</CompanyAuthenticationCode>");
  EXPECT_EQ(maskPrintedSecrets("<companyauthenticationcode>XY1"), "<companyauthenticationcode>***");
  EXPECT_EQ(maskPrintedSecrets("<CompanyAuthenticationCodeX>keep</CompanyAuthenticationCodeX>"),
            "<CompanyAuthenticationCodeX>keep</CompanyAuthenticationCodeX>");
  // A Value outside IDAuthentication is data, not a secret.
  EXPECT_EQ(maskPrintedSecrets("<Value>12</Value>"), "<Value>12</Value>");
}

// With one transaction in the record, the report prints its unnumbered detail and none of the
// other steps.
TEST_F(InstructionReportTest, SingleTransaction) {
  {
    rt::TableUse t(EF_LOG_TRANS);
    EFLTRAN.EF_LOG_TRANSID = 1;
    ASSERT_EQ(EF_LOG_TRANS.get(EF_LOG_TRANS_RECORD::BYEF_LOG_TRANSID), 0);
    print("Transaction", 0, 0);
  }
  std::string text = lastText();
  EXPECT_NE(at(text, "Detail Created:"), std::string::npos) << text;
  EXPECT_EQ(at(text, "Detail (1)"), std::string::npos);
  EXPECT_NE(at(text, "client@example.com"), std::string::npos);
  EXPECT_EQ(at(text, "Consentry Received from Client"), std::string::npos);
}

// Of four transactions only this one has received headers, so the section must print exactly once;
// the attachment name prints with the pdf flag off.
TEST_F(InstructionReportTest, ReceivedHeadersOnlyWhereThereAreAnyAndAttachmentAlwaysNamed) {
  addTransaction(4, 9, DAY + 2, rt::makeTime(8, 0, 0), "Received Email",
                 [] { EFLTRAN.RECEIVEDEMAILHEADERS = "X-Mailer: client mail 2.0"; });
  {
    rt::TableUse use(EF_LOG_HEADER);
    EFL.PDF_FILENAME = "authority.pdf";
    rt::TableUse keep(EF_LOG_TRANS);
    tq::EF_PRINT_LOG_HEADER("Instruction", 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0);
  }
  std::string t = lastText();
  size_t headers = 0;
  for (size_t p = t.find("Received Email Headers:"); p != std::string::npos; p = t.find("Received Email Headers:", p + 1))
    ++headers;
  EXPECT_EQ(headers, 1u) << t;
  EXPECT_NE(t.find("X-Mailer: client mail 2.0"), std::string::npos);
  EXPECT_NE(t.find("Attachment Filename:"), std::string::npos);
  EXPECT_NE(t.find("authority.pdf"), std::string::npos);
}

// Only a plain name that resolves inside data/Consentry, in any letter case, adds pages; parent,
// subfolder, backslash and absent names add none, while the name and the checksum padded to twelve
// digits (4711 gives 000000004711) always print.
TEST_F(InstructionReportTest, AttachmentAppendedOnlyFromTheConsentryFolder) {
  print("Instruction", 1, 1);
  const int reportPages = pageCount(handed[0].pdf);
  ASSERT_GT(reportPages, 0);
  // The authority: a two-page PDF stored under another letter case.
  fs::create_directories(root() + "/data/Consentry");
  const std::string authority = root() + "/data/Consentry/Authority.PDF";
  // A two-page authority made from page 1 of the report twice, saved under a different case from
  // the name stored later.
  auto r = tqtest::runProgram({"qpdf", "--empty", "--pages", handed[0].pdf, "1", handed[0].pdf, "1", "--", authority});
  ASSERT_EQ(r.status, 0);
  fs::create_directories(root() + "/data/sub");
  // Copies exist at the rejected paths, so a rejection there comes from the name rule and not from
  // a missing file.
  fs::copy_file(authority, root() + "/data/sub/a.pdf");
  fs::copy_file(authority, root() + "/data/outside.pdf");

  struct Case {
    const char* name;
    int extraPages;
  } cases[] = {{"authority.pdf", 2}, {"../outside.pdf", 0}, {"sub/a.pdf", 0}, {"..\\outside.pdf", 0}, {"none.pdf", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      rt::TableUse use(EF_LOG_HEADER);
      EFL.EF_LOG_HEADERID = 9;
      ASSERT_EQ(EF_LOG_HEADER.get(EF_LOG_HEADER_RECORD::BYEF_LOG_HEADERID), 0);
      EFL.PDF_FILENAME = c.name;
      EFL.ATTACHMENTCHECKSUM = 4711;
      ASSERT_EQ(EF_LOG_HEADER.put(), 0);
    }
    handed.clear();
    print("Instruction", 1, 1, 1);
    ASSERT_EQ(handed.size(), 1u);
    std::string text = pdfText(handed[0].pdf);
    EXPECT_NE(at(text, c.name), std::string::npos) << "the name always prints";
    EXPECT_NE(at(text, "000000004711"), std::string::npos);
    EXPECT_EQ(pageCount(handed[0].pdf), reportPages + c.extraPages);
  }
}

}  // namespace
