// Certificates: the rules of numbering, signatories, names and addresses as
// tables; the certificate runs over a small company; the certificate
// mail-merge file byte for byte; the automatic certificates window and the
// certificate log form driven headless.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/shcerts.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_mailmerge.h"
#include "main/members/certificate_rules.h"
#include "main/members/certificate_runs.h"
#include "main/members/certificate_windows.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"

namespace {

using rt::Decimal;
using rt::ui::TestDriver;
using namespace tq::members;

int32_t d(int day, int month, int year) { return rt::makeDate(day, month, year); }

TEST(CertificateRules, NumbersSignatoriesNamesAndAddresses) {
  // With 0 as the second value the number follows the first value, 41 giving 42. With 57 it
  // follows 57, giving 58.
  EXPECT_EQ(proposedCertificateNumber(41, 0), 42);
  EXPECT_EQ(proposedCertificateNumber(41, 57), 58);
  EXPECT_EQ(proposedCertificateNumber(0, 0), 1);

  EXPECT_TRUE(hasNoShareCapital("Private Company Limited by Guarantee (no share cap)"));
  EXPECT_TRUE(hasNoShareCapital("Private Unlimited Company without Share Capital"));
  EXPECT_FALSE(hasNoShareCapital("Private Company Limited by Shares"));

  // Without the seal a single signatory becomes "Director and Secretary".
  EXPECT_EQ(signatoriesAfterSeal(false, 3), 1);
  EXPECT_EQ(signatoriesAfterSeal(false, 4), 1);
  // Without the seal, 3 and 4 become 1 while 5 stays. With the seal, 4 stays.
  EXPECT_EQ(signatoriesAfterSeal(false, 5), 5);
  EXPECT_EQ(signatoriesAfterSeal(true, 4), 4);
  // A witness signs from 6 April 2008; a blank date counts as earlier.
  EXPECT_EQ(signatoriesAfterDate(d(5, 4, 2008), 5), 1);
  EXPECT_EQ(signatoriesAfterDate(d(6, 4, 2008), 5), 5);
  EXPECT_EQ(signatoriesAfterDate(0, 5), 1);

  // Title, forenames and surname are joined by blanks with blank parts skipped. A second holder
  // follows on a new line after CRLF and "& ".
  EXPECT_EQ(certificateHolderName("Mr", "John", "Smith", "", "", ""), "Mr John Smith");
  EXPECT_EQ(certificateHolderName("", "", "Acme Ltd", "", "", ""), "Acme Ltd");
  EXPECT_EQ(certificateHolderName("Mr", "John", "Smith", "Mrs", "Jo", "Smith"), "Mr John Smith\r\n& Mrs Jo Smith");

  const AddressParts a{"1 High St", "", "Flat 2", "Leeds", "", "LS1 1AA", ""};
  EXPECT_EQ(shareCertificateAddress(a, true), "of 1 High St, Flat 2, Leeds, LS1 1AA");
  EXPECT_EQ(shareCertificateAddress(a, false), "of 1 High St Flat 2 Leeds LS1 1AA");
  EXPECT_EQ(membershipCertificateAddress(a, true), "of 1 High St, Flat 2, Leeds, LS1 1AA");
  // The membership form without commas keeps a blank for each empty part. That gives two blanks
  // before "Flat 2" and before the postcode, and a trailing blank for the empty last part.
  EXPECT_EQ(membershipCertificateAddress(a, false), "of 1 High St  Flat 2 Leeds  LS1 1AA ");
}

// Amounts add up per folio in the order given, and numbering starts at 101. Folio 0002 nets to 0
// and gets neither a row nor a number. finish() flushes folio 0004, the last one. The rows are
// 0001 with 60 (101), 0003 with 10 (102) and 0004 with 1 (103). certNo is the text and certNumber
// the integer of the same number.
TEST(CertificateRules, ABatchNumbersEachMemberWithSharesInTurn) {
  CertificateBatch b(101);
  CertificateRow v;
  b.add("0001", Decimal(100), v);
  b.add("0001", Decimal(-40), v);  // a transfer away in the period
  b.add("0002", Decimal(50), v);
  b.add("0002", Decimal(-50), v);  // nothing left: no certificate, no number used
  b.add("0003", Decimal(10), v);
  b.add("0004", Decimal(1), v);  // the last member gets one too
  auto rows = b.finish();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].shares, Decimal(60));
  EXPECT_EQ(rows[0].certNo, "101");
  EXPECT_EQ(rows[1].certNumber, 102);
  EXPECT_EQ(rows[1].shares, Decimal(10));
  EXPECT_EQ(rows[2].certNo, "103");
}

class Certificates : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(45, "A & B (Holdings) Ltd.");
    mfix::addPerson(1, "Smith", "John");
    mfix::addPerson(2, "Jones", "Bob");
    mfix::addPerson(3, "Brown", "Mary");
    mfix::addMember(45, 1, "0001");
    mfix::addMember(45, 2, "0002");
    mfix::addMember(45, 3, "0003");
    mfix::addClass(7, 45, "Ordinary");
    mfix::addClass(8, 45, "Preference");
    // writeCertificateRows writes to the file named here, inside the scratch folder.
    FIL::SHCERT = folder() + "/shcert.tps";
    tq::COID = "45";
    tq::COMP_NAME = "A & B (Holdings) Ltd.";
  }
  static std::vector<CertificateRow> shareRun(ShareCertificateSelection s) {
    // The four tables are opened for the run and stay open until the helper returns.
    rt::TableUse m(MEMBERS), mv(MOVEMENTS), p(PERSON), t(SHARETYPES);
    return selectShareCertificates(s);
  }
};

TEST_F(Certificates, ShareRunsTakeTheClassThePeriodAndTheRegisteredMovements) {
  mfix::addMovement(45, "0001", 7, "Allotment", 50, d(1, 1, 2009));
  mfix::addMovement(45, "0001", 7, "Allotment", 100, d(1, 3, 2010));
  mfix::addMovement(45, "0002", 7, "Allotment", 30, d(1, 3, 2010), 1);  // unregistered
  mfix::addMovement(45, "0002", 8, "Allotment", 70, d(1, 3, 2010));     // another class
  mfix::addMovement(45, "0003", 7, "Allotment", 20, d(2, 3, 2010));     // a later day

  // Class 7 on 1 March 2010 only, with unregistered movements left out and numbering from 42. Only
  // 0001's 100 qualifies: its 50 is earlier, 0002's 30 is unregistered or of class 8, and 0003's
  // 20 is a day later.
  ShareCertificateSelection day{45, 7, d(1, 3, 2010), d(1, 3, 2010), false, "", 42, false};
  auto rows = shareRun(day);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].shares, Decimal(100));
  EXPECT_EQ(rows[0].certNumber, 42);
  // The link is the folio, "C" and the company number.
  EXPECT_EQ(rows[0].memberLink, "0001C45");
  EXPECT_EQ(rows[0].shareType, "Ordinary");

  day.includeUnregistered = true;
  // Taking unregistered movements in adds 0002's 30 of class 7 as a second row.
  EXPECT_EQ(shareRun(day).size(), 2u);

  // One member: the shares of the day, or the balance at the day.
  ShareCertificateSelection one{45, 7, d(1, 3, 2010), d(1, 3, 2010), false, "0001", 1, false};
  EXPECT_EQ(shareRun(one).at(0).shares, Decimal(100));
  one.from = INT32_MIN;
  // With the start at INT32_MIN the run gives the member's balance at the day: 50 + 100 = 150.
  EXPECT_EQ(shareRun(one).at(0).shares, Decimal(150));
}

TEST_F(Certificates, MembershipRunsTakeMembersWhoJoinedAndHadNotCeased) {
  // Fetches the member by folio and company, sets both dates, and writes the record back.
  auto setDates = [](const char* folio, int32_t entered, int32_t ceased) {
    rt::TableUse use(MEMBERS);
    MEMBERS.clear();
    MEM.MEMBERID = folio;
    MEM.COMPANYID = 45;
    ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
    MEM.DATE_ENTERED = entered;
    MEM.DATE_CEASED = ceased;
    ASSERT_EQ(MEMBERS.put(), 0);
  };
  const int32_t certDate = d(31, 12, 2020);
  setDates("0001", certDate, 0);               // joined on the certificate date: in
  setDates("0002", d(1, 1, 2015), certDate);   // ceased on it: out
  setDates("0003", d(1, 1, 2015), certDate + 1);  // ceased the day after: in
  rt::TableUse m(MEMBERS), p(PERSON);
  auto rows = selectMembershipCertificates(45, d(1, 1, 1900), certDate, false);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].certNo, "0001");  // numbered by folio, in folio order
  // Both certNo and paidPerShare carry the folio in a membership run. The shares are 0.
  EXPECT_EQ(rows[0].paidPerShare, "0001");
  EXPECT_EQ(rows[1].certNo, "0003");
  EXPECT_EQ(rows[0].shares, Decimal(0));
}

TEST_F(Certificates, TheShareCertificateMailmergeFileIsWrittenByteForByte) {
  {
    rt::TableUse c(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 45;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  }
  CertificateRow r;
  // The second surname holds a comma and quotes. In the file they sit inside one quoted field with
  // each quote doubled, and the CRLF between the holders stays inside the field.
  r.memberName = certificateHolderName("Mr", "John", "Smith", "Mrs", "Jo", "Smith, \"Jo\"");
  r.address = "of 1 High St, Leeds";
  r.shareType = "Ordinary";
  // Non-ASCII bytes are copied into the file unchanged.
  r.paidPerShare = "\xC2\xA3" "1";
  r.shares = Decimal(1000);
  r.certNo = "101";
  r.certNumber = 101;
  r.memberLink = "0001C45";
  ASSERT_TRUE(writeCertificateRows({r}));
  tq::SHCERTPREFIX = "AB";
  tq::MERGEFILE = folder() + "/sharecerts.csv";
  // The company record is loaded before the merge lines are written, and its fields fill the first
  // columns.
  rt::TableUse c(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 45;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  EXPECT_EQ(writeCertificateMergeLines(false), 1);
  std::ifstream in(folder() + "/sharecerts.csv", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // Six empty quoted columns follow Address on both the heading line and the data line. Each line
  // ends in CRLF, and the address loses its leading "of ".
  const std::string blanks = ",\"\",\"\",\"\",\"\",\"\",\"\"";
  EXPECT_EQ(s.str(),
            "\"Company Name\",\"Co. reg No.\",\"Cert. Prefix\",\"Cert. No.\",\"No. Shares\",\"Paid per Share\","
            "\"Share Type\",\"Member Name\",\"Address\"" + blanks + "\r\n"
            "\"A & B (Holdings) Ltd.\",\"000000045\",\"AB\",\"101\",\"1000\",\"\xC2\xA3" "1\",\"Ordinary\","
            "\"Mr John Smith\r\n& Mrs Jo Smith, \"\"Jo\"\"\",\"1 High St, Leeds\"" + blanks + "\r\n");
  // Blanks and '&' in the company name each become '_', while parentheses and the dot stay. So "A
  // & B" gives "A___B".
  EXPECT_EQ(certificateMergeFile("/m", "A & B (Holdings) Ltd."), "/m/companies/A___B_(Holdings)_Ltd./sharecerts.csv");
}

TEST_F(Certificates, TheAutomaticWindowAsksForItsCriteriaAndShowsMembershipForAGuaranteeCompany) {
  tq::SHID = 0;
  run([] { tq::AutoShareCertScreen(); },
      [](TestDriver& dr) {
        int w = dr.window("Automatic Share Certificates/Certificates of Membership");
        EXPECT_EQ(dr.read(w, CC_NUMBER), "1");
        // Produce without criteria only shows the message, and the window stays open.
        dr.press(w, AC_PRODUCE);
        EXPECT_TRUE(dr.hasWindow("Automatic Share Certificates/Certificates of Membership"));
        dr.press(w, AC_EXIT);
      });
  ASSERT_FALSE(shown().empty());
  EXPECT_EQ(shown()[0], "Selection Criteria: You must first enter Share Type, Date Range etc.");

  mfix::addCompany(46, "Guarantee Ltd", "Private Company Limited by Guarantee (no share cap)");
  tq::COID = "46";
  run([] { tq::AutoShareCertScreen(); },
      [](TestDriver& dr) {
        int w = dr.window("Automatic Share Certificates/Certificates of Membership");
        // For a company without share capital the number shows 0, is disabled, and the notice
        // names the company type.
        EXPECT_EQ(dr.read(w, CC_NUMBER), "0");
        EXPECT_FALSE(dr.enabled(w, CC_NUMBER));
        EXPECT_EQ(dr.read(w, AC_NOTICE), "This is a Private Company Limited by Guarantee (no share cap)");
        dr.press(w, AC_EXIT);
      });
}

TEST_F(Certificates, TheLogFormSavesTheCancelledMarkAndRefusesAnInsert) {
  {
    rt::TableUse use(CERTLOG);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    CERTLOG.COID = 45;
    CERTLOG.CERTIFICATENUMBER = "AB 101";
    CERTLOG.PERSONID = 1;
    ASSERT_EQ(CERTLOG.add(), 0);
  }
  // Loads log record 1 and sets the request before opening the form. 2 opens it for amending and 1
  // asks for an insert.
  auto open = [](int request) {
    rt::TableUse use(CERTLOG);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    ASSERT_EQ(CERTLOG.get(CERTLOG.IDKEY), 0);
    tq::GLOBALREQUEST = request;
    tq::UpdateCertlog();
  };
  run([&] { open(2); },
      [](TestDriver& dr) {
        int w = dr.window("Amend Record");
        // The forename comes from person 1, the record's PERSONID.
        EXPECT_EQ(dr.read(w, CL_FORENAMES), "John");
        dr.type(w, CL_CANCELLED, "1");
        dr.press(w, CL_OK);
      });
  {
    rt::TableUse use(CERTLOG);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    ASSERT_EQ(CERTLOG.get(CERTLOG.IDKEY), 0);
    EXPECT_EQ(CERTLOG.CANCELLEDFLAG, 1);
  }
  run([&] { open(1); }, [](TestDriver&) {});
  ASSERT_EQ(shown().size(), 1u);
  // The insert request shows only the refusal message, so the driver has nothing to press.
  EXPECT_EQ(shown()[0].rfind("Invalid Request: This procedure was called to insert a record", 0), 0u);
}

}  // namespace

namespace {

using rt::ui::TestDriver;
using namespace tq::members;

class CertificateSettings : public MembersTest {};

TEST_F(CertificateSettings, FontsAreWrittenOnOkOnlyAndTheBorderCanBeNoneOrTheDefault) {
  // Reset and Cancel: nothing written.
  run([] { tq::Cert_Font(); },
      [](TestDriver& dr) {
        int w = dr.window("Set Certificate Fonts");
        // CF_DETAIL + 5 is the member name's style field. Reset followed by Cancel writes nothing,
        // so Typeface1 stays unset.
        EXPECT_EQ(dr.read(w, CF_DETAIL + 5), "Arial 20 bold");  // the member name's style
        dr.press(w, CF_RESET);
        dr.press(w, CF_CANCEL_BUTTON);
      });
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Typeface1", "", "tessalon.ini"), "");

  // A new font for the company name, every colour from a cancelled colour dialog (black), OK.
  run([] { tq::Cert_Font(); },
      [](TestDriver& dr) {
        int w = dr.window("Set Certificate Fonts");
        // The answer is given before the press because the font dialog opens on the press. The
        // same holds for the colour answer.
        dr.answerFontInAdvance(rt::ui::FontChoice{"Liberation Serif", 24, rt::ui::rgb(0, 0, 128), 700});
        dr.press(w, CF_BUTTON + 3);  // the company name's button
        dr.answerColourInAdvance(std::nullopt);
        dr.press(w, CF_SET_COLOURS);
        dr.press(w, CF_OK_BUTTON);
      });
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Typeface3", "", "tessalon.ini"), "Liberation Serif");
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Size3", "", "tessalon.ini"), "24");
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Style3", "", "tessalon.ini"), "700");
  // The cancelled colour dialog sets every colour to 0, so the company name's colour is 0 rather
  // than the font's own colour.
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Colour3", "", "tessalon.ini"), "0");
  EXPECT_EQ(rt::getIni("Certificate Fonts", "Style4", "", "tessalon.ini"), "4796");

  run([] { tq::ChooseBorder(); },
      [](TestDriver& dr) {
        int w = dr.window("Share Certificate Border Selection");
        dr.press(w, CB_NO_BORDER);
        EXPECT_EQ(dr.read(w, CB_NONE_TEXT), "No Border");
        dr.press(w, CB_OK);
      });
  // No Border is stored as "None", and Default as "border.gif".
  EXPECT_EQ(rt::getIni("Certificate Border", "Filename", "", "tessalon.ini"), "None");
  run([] { tq::ChooseBorder(); },
      [](TestDriver& dr) {
        int w = dr.window("Share Certificate Border Selection");
        dr.press(w, CB_DEFAULT);
        dr.press(w, CB_OK);
      });
  EXPECT_EQ(rt::getIni("Certificate Border", "Filename", "", "tessalon.ini"), "border.gif");
}

}  // namespace
