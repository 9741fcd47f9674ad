// Share certificates: the wording, the refusal of an incomplete one, and
// what is recorded once the PDF exists (and nothing when it does not).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "reports/sharedocs/certificate_rules.h"
#include "reports/sharedocs/share_certificate.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "sharedocs_fixture.h"

namespace {

using rt::Decimal;
namespace cert = tq::sharedocs::cert;

// With one share 'shares' becomes 'share', keeping the letter case; a larger count, or a
// description without 'shares', is left alone.
TEST(CertificateWording, SingularHoldingAndNumbers) {
  EXPECT_EQ(cert::singularDescription("Ordinary shares of 1p each", Decimal(1)), "Ordinary share of 1p each");
  EXPECT_EQ(cert::singularDescription("Ordinary SHARES", Decimal(1)), "Ordinary SHARE");
  EXPECT_EQ(cert::singularDescription("Ordinary shares of 1p each", Decimal(100)), "Ordinary shares of 1p each");
  EXPECT_EQ(cert::singularDescription("Ordinary stock", Decimal(1)), "Ordinary stock");
  // The flag picks the joint-holder wording, and the count is grouped in thousands.
  EXPECT_EQ(cert::holdingSentence(Decimal(1000), "Ordinary shares", false),
            "is the registered holder of 1,000 Ordinary shares in the above-named Company");
  EXPECT_EQ(cert::holdingSentence(Decimal(2), "A shares", true),
            "are the registered holders of 2 A shares in the above-named Company");
  // Both numbers set give a range; only one set gives 'numbered', two spaces and that number
  // without grouping; neither set gives an empty string.
  EXPECT_EQ(cert::distinctiveNumbers(Decimal(1), Decimal(1000)), "numbered from 1 to 1,000 inclusive");
  EXPECT_EQ(cert::distinctiveNumbers(Decimal(0), Decimal(1000)), "numbered  1000");
  EXPECT_EQ(cert::distinctiveNumbers(Decimal(5), Decimal(0)), "numbered  5");
  EXPECT_EQ(cert::distinctiveNumbers(Decimal(0), Decimal(0)), "");
  // The width 12 does not cut a longer number: fifteen digits still come out in full.
  EXPECT_EQ(cert::sharesLine(Decimal(1234567), 12), "No. of Shares: 1,234,567");
  EXPECT_EQ(cert::sharesLine(Decimal::fromText("123456789012345"), 12), "No. of Shares: 123,456,789,012,345");
  // With the seal flag the date is written with an ordinal day; without it a dotted line is left
  // to fill in.
  EXPECT_EQ(cert::givenLine(true, rt::makeDate(1, 3, 2024)),
            "Given under the Common Seal of the said Company on 1st March 2024");
  EXPECT_EQ(cert::givenLine(false, 0),
            "Executed by the said Company on . . . . . . . . . . . . . . . . . . . . . . . . . . .");
  // Blank address parts are skipped along with their commas.
  EXPECT_EQ(cert::commaAddress("1 High St", "", "Leeds", "", "LS1 1AA"), "of 1 High St, Leeds, LS1 1AA");
  EXPECT_EQ(cert::registrationLine(""), "");
}

// Each signing choice from 0 to 5 gives the two role labels and whether each signature line is
// drawn; choice 0 draws neither.
TEST(CertificateWording, SigningBlock) {
  struct {
    int choice;
    const char *first, *second;
    bool firstLine, secondLine;
  } cases[] = {{0, "", "", false, false},
               {1, "Director", "Secretary", true, true},
               {2, "Director", "Director", true, true},
               {3, "Secretary", "", true, false},
               {4, "Director", "", true, false},
               {5, "Director", "Witness", true, true}};
  for (const auto& c : cases) {
    cert::Signing s = cert::signing(c.choice);
    EXPECT_EQ(s.first, c.first);
    EXPECT_EQ(s.second, c.second);
    EXPECT_EQ(s.firstLine, c.firstLine);
    EXPECT_EQ(s.secondLine, c.secondLine);
  }
}

// Each test starts from a company and a complete certificate held in the handover globals that
// PRINT_CERTIFICATE reads.
class CertificateTest : public ShareDocsTest {
 protected:
  void SetUp() override {
    ShareDocsTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED");
    fill();
  }
  // A complete certificate of 1,000 shares numbered 1 to 1,000.
  static void fill() {
    tq::CERT_PREFIX = "A";
    // The suffix 12 is what a printed certificate reports back as NEWSHARECERTNO and in COM.N3.
    tq::CERT_SUFFIX = 12;
    tq::CERT_NO = "A 12";
    tq::CERT_DATE = day(1, 3, 2024);
    tq::CERT_NO_SHARES = "1000";
    tq::CERT_SHARE_DESCRIPTION = "Ordinary shares of 1p each";
    tq::CERT_PAID_PER_SHARE = "£1.00";
    tq::CERT_FROM_NO = Decimal(1);
    tq::CERT_TO_NO = Decimal(1000);
    tq::CERT_MEMBER_NAME = "John Smith";
    tq::CERT_MEMBER_ADDRESS = "of 1 High Street, Leeds";
    tq::CERT_CONAME = "FIXTURE HOLDINGS LIMITED";
    // No grouping and a single holder; DIRSEC 1 is the Director and Secretary signing, so
    // 'Director' appears in the printed text.
    tq::USECOMMAS = 0;
    tq::SECOND_MEMBER_FLAG = 0;
    tq::DIRSEC = 1;
    GLO::SEAL = 0;
    // These two come back as the person and member of the print options call.
    GLO::PERSONID = 5;
    GLO::MEMBERCOMPANYID = "M5";
    tq::CREATE_EVENT = 1;
    tq::NEWSHARECERTNO = 0;
    tq::USERLOGNAME = "User: Tester (test)\r\n\r\n";
    tq::USERLOGNAME2 = "User: Tester (test)";
  }
  // The globals outlive the test, so the event flag and the share numbers are reset for the next
  // one.
  void TearDown() override {
    tq::CREATE_EVENT = 0;
    tq::CERT_FROM_NO = tq::CERT_TO_NO = Decimal(0);
    ShareDocsTest::TearDown();
  }
  // Every event row in EVENTID order, as 'id description'.
  static std::vector<std::string> events() {
    std::vector<std::string> out;
    rt::TableUse use(EVENTS);
    if (EVENTS.set(EVE.BYEVENTID) == 0)
      while (EVENTS.next() == 0) out.push_back(std::to_string(EVE.EVENTID) + " " + EVE.DESCRIPTION.clip());
    return out;
  }
  // Every certificate log row in ID order, with the event it points to.
  static std::vector<std::string> logRows() {
    std::vector<std::string> out;
    rt::TableUse use(CERTLOG);
    if (CERTLOG.set(CERTLOG.IDKEY) == 0)
      while (CERTLOG.next() == 0)
        out.push_back(std::to_string(CERTLOG.ID) + " " + CERTLOG.CERTIFICATENUMBER.clip() + " " +
                      CERTLOG.SHARETYPEDESCRIPTION.clip() + " " + CERTLOG.NUMBERSHARES.value().toString() + " event " +
                      std::to_string(CERTLOG.EVENTLOGID));
    return out;
  }
};

TEST_F(CertificateTest, IncompleteCertificateIsRefusedAndRecordsNothing) {
  // Each pass blanks one required field after fill restores the others; a share count of 0 counts
  // as blank.
  for (int missing = 0; missing < 4; ++missing) {
    fill();
    if (missing == 0) tq::CERT_NO = "";
    if (missing == 1) tq::CERT_NO_SHARES = "0";
    if (missing == 2) tq::CERT_SHARE_DESCRIPTION = "";
    if (missing == 3) tq::CERT_PAID_PER_SHARE = "";
    // Messages are cleared each pass so the check sees only this refusal.
    rt::headless::clearMessages();
    tq::PRINT_CERTIFICATE();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"Uncompleted Fields: Please complete all required fields (in blue) "
                                                   "and select share type"});
    EXPECT_TRUE(events().empty());
    EXPECT_TRUE(logRows().empty());
  }
}

TEST_F(CertificateTest, PrintedCertificateIsLoggedWithItsEvents) {
  tq::PRINT_CERTIFICATE();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].person, 5);
  EXPECT_EQ(calls[0].member, "M5");
  EXPECT_EQ(calls[0].saveOption, 1);
  const std::string text = lastText();
  EXPECT_NE(text.find("1st March 2024"), std::string::npos) << text;
  EXPECT_NE(text.find("numbered from 1 to 1,000 inclusive"), std::string::npos);
  EXPECT_NE(text.find("No. of Shares: 1,000"), std::string::npos);
  EXPECT_NE(text.find("Director"), std::string::npos);
  EXPECT_EQ(lastPages(), 1);
  // The print options' entry is 1; the certificate's own entry follows it, and the log row points at the first.
  std::vector<std::string> ev = events();
  ASSERT_EQ(ev.size(), 2u);
  EXPECT_EQ(ev[1].rfind("2 Share Certificate printed: No. A 12 - 1000 Ordinary shares of 1p each (£1.00 pd/share) - "
                        "John Smith",
                        0),
            0u)
      << ev[1];
  EXPECT_EQ(logRows(), std::vector<std::string>{"1 A 12 Ordinary shares of 1p each 1000 event 1"});
  // 12 is the CERT_SUFFIX set in fill.
  EXPECT_EQ(tq::NEWSHARECERTNO, 12);
  EXPECT_EQ(COM.N3, 12) << "the thread's company record, for the company form to save";
}

TEST_F(CertificateTest, OneShareAndTheEventBoxUnticked) {
  tq::CERT_NO_SHARES = "1";
  // distinctiveNumbers gives an empty string for 0 and 0.
  tq::CERT_FROM_NO = tq::CERT_TO_NO = Decimal(0);
  ticksEventBox = 0;
  // The queued No is the answer to the last-number question, the one that sets NEWSHARECERTNO.
  rt::headless::scriptAnswer(rt::BUTTON_NO);
  tq::PRINT_CERTIFICATE();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_NE(lastText().find("is the registered holder of 1 Ordinary share of 1p each"), std::string::npos)
      << lastText();
  EXPECT_TRUE(logRows().empty()) << "no log row without the event box";
  EXPECT_EQ(events().size(), 1u) << "the certificate's own entry";
  EXPECT_EQ(tq::NEWSHARECERTNO, 0) << "answered No";
  EXPECT_EQ(tq::CERT_SHARE_DESCRIPTION.clip(), "Ordinary shares of 1p each") << "the caller's value is kept";
}

TEST_F(CertificateTest, CertificateNotWrittenLeavesNoRecord) {
  // A plain file put where the reports folder should be makes the PDF impossible to write.
  std::filesystem::remove_all(root() + "/temp/Reports");
  std::ofstream(root() + "/temp/Reports") << "a file where the reports folder should be";
  tq::PRINT_CERTIFICATE();
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(logRows().empty());
  EXPECT_EQ(tq::NEWSHARECERTNO, 12) << "the last-number question is still asked";
}

// Two work-file rows: a membership certificate with no share type or count, and a one-share
// certificate for two holders whose names are split by CR LF.
TEST_F(CertificateTest, BatchOfMembershipAndShareCertificates) {
  // The work file is placed in the test's temporary folder.
  FIL::SHCERT = root() + "/temp/shcert.tps";
  {
    rt::TableUse use(SHCERTS);
    SHCERTS.clear();
    SHC.MEMBERNAME = "Ann Jones";
    SHC.CERTNO = "7";
    SHC.CERTNO_NUMERIC = 1;
    SHC.PAIDPERSHARE = "M-7";
    SHC.MEMBERCOID = "M2";
    ASSERT_EQ(SHCERTS.add(), 0);
    SHCERTS.clear();
    SHC.MEMBERNAME = "John Smith\r\nMary Smith";
    SHC.SHARETYPE = "Ordinary shares";
    SHC.NOSHARES = Decimal(1);
    SHC.CERTNO = "21";
    SHC.CERTNO_NUMERIC = 21;
    SHC.MEMBERCOID = "M1";
    ASSERT_EQ(SHCERTS.add(), 0);
  }
  // B is put before each row's CERTNO, so the log shows B 7 and B 21 rather than the A of fill.
  tq::SHCERTPREFIX = "B";
  tq::PRINT_CERT_AUTO();
  ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
  EXPECT_EQ(lastPages(), 2);
  const std::string text = lastText();
  EXPECT_NE(text.find("Certificate of Membership for a Company limited by guarantee"), std::string::npos);
  // Two names give the plural holders wording, while one share keeps 'share' singular.
  EXPECT_NE(text.find("are the registered holders of 1 Ordinary share in the above-named Company"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("will not be registered unless accompanied"), std::string::npos)
      << "a batch that starts with membership hides the transfer notice on every page";
  // Both log rows point at event 1, and the membership row records 0 shares.
  EXPECT_EQ(logRows(), (std::vector<std::string>{"1 B 7 Certificate of Membership 0 event 1",
                                                 "2 B 21 Ordinary share 1 event 1"}));
  // NEWSHARECERTNO takes 21 from the second row's CERTNO_NUMERIC, and SHCERTNO is one past it.
  EXPECT_EQ(tq::NEWSHARECERTNO, 21);
  EXPECT_EQ(tq::SHCERTNO, 22);
}

// With no rows in the work file nothing is handed and only the no-information message is shown.
TEST_F(CertificateTest, EmptyBatchSaysSo) {
  FIL::SHCERT = root() + "/temp/shcert.tps";
  tq::PRINT_CERT_AUTO();
  EXPECT_TRUE(handed.empty());
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "No Report Information: There is no information for this report - nothing will be printed"});
}

}  // namespace
