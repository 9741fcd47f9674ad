// The company form's rules that need no screen: registration numbers, the
// Companies House response, reminder form numbers, the presenter's office,
// overdue dates, the annual-return messages and the e-mail copy text.
#include <gtest/gtest.h>

#include "dictionary/globals/ch_data.h"
#include "gateway_standin.h"
#include "main/company/ch_details.h"
#include "main/company/company_rules.h"
#include "main/company/forms_reports.h"
#include "main/company/member_holdings.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::coform;

// Traced cases: "12345" is zero-padded to eight characters. "sc123456" is upper-cased. "SC12345"
// is neither padded nor valid, so a letter prefix stops padding. "12-34567" comes back unchanged
// and invalid. Outer spaces are trimmed. Empty input stays empty and invalid.
TEST(CompanyRegNo, IsPaddedUpperCasedAndCheckedForFormat) {
  struct Case {
    const char* in;
    const char* number;
    bool valid;
  } cases[] = {{"12345", "00012345", true},   {"sc123456", "SC123456", true}, {"SC12345", "SC12345", false},
               {"12-34567", "12-34567", false}, {"  01234567 ", "01234567", true}, {"", "", false}};
  for (const Case& c : cases) {
    RegNoCheck r = checkRegNo(c.in);
    EXPECT_EQ(r.number, c.number) << c.in;
    EXPECT_EQ(r.valid, c.valid) << c.in;
  }
}

TEST(CompanyDetailsResponse, FillsTheSharedGroupByTheRules) {
  // The tags are wrapped in the helper's data-service envelope, which carries its own timestamp.
  std::string xml = dataServiceAnswer(
      "1", "CompanyDetails",
      "<CompanyName>A &amp; B LIMITED</CompanyName>"
      "<CompanyNumber>01234567</CompanyNumber><RegAddress><AddressLine>1 High Street</AddressLine>"
      "<AddressLine>London</AddressLine><AddressLine>ENGLAND</AddressLine><AddressLine>W1 1AA</AddressLine>"
      "</RegAddress><CompanyStatus>Dissolved</CompanyStatus><DissolutionDate>2010-06-01</DissolutionDate>"
      "<IncorporationDate>2001-02-03</IncorporationDate><Accounts><AccountRefDate>05-04</AccountRefDate>"
      "<NextDueDate>2011-01-31</NextDueDate><LastMadeUpDate>2010-04-05</LastMadeUpDate></Accounts>"
      "<Returns><NextDueDate>2011-03-01</NextDueDate></Returns><SICCodes><SicText>7499 - Other</SicText>"
      "<SicText>7020 - Letting</SicText></SICCodes><InLiquidation>1</InLiquidation>");
  // Swaps the envelope's timestamp for a fixed one so CHTIMESTAMP can be checked. If that text
  // were absent, find would give npos and std::string::replace would throw.
  xml.replace(xml.find("2026-03-15T09:30:06"), 19, "2010-03-15T09:30:05");
  ASSERT_TRUE(parseCompanyDetails(xml));
  const auto& d = GLO::CH_DATA;
  // The "&amp;" entity is decoded to "&".
  EXPECT_EQ(d.COMPANYNAME.clip(), "A & B LIMITED");
  EXPECT_EQ(d.ADDRESSLINE1.clip(), "1 High Street");
  EXPECT_EQ(d.ADDRESSLINE2.clip(), "London");
  EXPECT_EQ(d.ADDRESSLINE3.clip(), "W1 1AA");
  EXPECT_TRUE(d.ADDRESSLINE4.blank());
  EXPECT_EQ(d.ADDRESSCOUNTRY.clip(), "ENGLAND");
  // Status and dissolution date are joined into one field, with the date turned from 2010-06-01
  // into 01/06/2010.
  EXPECT_EQ(d.COMPANYSTATUS.clip(), "Dissolved 01/06/2010");
  // makeDate takes day, month, year in that order.
  EXPECT_EQ(d.INCORPORATIONDATE, rt::makeDate(3, 2, 2001));
  // AccountRefDate "05-04" is read as day 05 and month 04, which gives day 5 and "April".
  EXPECT_EQ(d.ACCOUNTSACCOUNTREFDATE_DAY, 5);
  EXPECT_EQ(d.ACCOUNTSACCOUNTREFDATE_MONTH.clip(), "April");
  EXPECT_EQ(d.ACCOUNTSNEXTDUEDATE, rt::makeDate(31, 1, 2011));
  EXPECT_EQ(d.RETURNSNEXTDUEDATE, rt::makeDate(1, 3, 2011));  // not the accounts' date of the same name
  EXPECT_EQ(d.SICCODESSICTEXT2.clip(), "7020 - Letting");
  EXPECT_EQ(d.INLIQUIDATION, 1);
  EXPECT_EQ(d.CHTIMESTAMP.clip(), "15/03/2010 @ 09:30:05");

  ASSERT_TRUE(parseCompanyDetails(
      dataServiceAnswer("1", "CompanyDetails", "<Accounts><AccountRefDate>31-00</AccountRefDate></Accounts>")));
  // Month "00" is taken as "December".
  EXPECT_EQ(GLO::CH_DATA.ACCOUNTSACCOUNTREFDATE_MONTH.clip(), "December");
  EXPECT_TRUE(GLO::CH_DATA.COMPANYNAME.blank());  // the group is cleared first

  GLO::CH_DATA.COMPANYNAME = "KEPT";
  // Bare XML with no data-service envelope is refused with false.
  EXPECT_FALSE(parseCompanyDetails("<Accounts><AccountRefDate>31-00</AccountRefDate></Accounts>"));
  EXPECT_EQ(GLO::CH_DATA.COMPANYNAME.clip(), "KEPT") << "an answer that is no company details changes nothing";
}

TEST(CompanyChangeReminders, FormNumbersFollowTheDateModeAndType) {
  // The two dates are the day before and the day of 1 October 2009.
  int32_t before = rt::makeDate(30, 9, 2009), after = rt::makeDate(1, 10, 2009);
  // Traced cases: registered office with mode 1 before the date gives the old numbers "287" and
  // "LLP287". Mode 2 gives "AD01" even before the date. Mode 0 after the date gives "LL AD01" for
  // an LLP. Accounting reference date with mode 0 follows the date alone: "225"/"LLP225" before,
  // "AA01"/"LL AA01" after.
  EXPECT_EQ(changeFormNumber(ChangeKind::RegisteredOffice, false, before, 1), "287");
  EXPECT_EQ(changeFormNumber(ChangeKind::RegisteredOffice, true, before, 1), "LLP287");
  EXPECT_EQ(changeFormNumber(ChangeKind::RegisteredOffice, false, before, 2), "AD01");
  EXPECT_EQ(changeFormNumber(ChangeKind::RegisteredOffice, true, after, 0), "LL AD01");
  EXPECT_EQ(changeFormNumber(ChangeKind::AccountingReferenceDate, false, before, 0), "225");
  EXPECT_EQ(changeFormNumber(ChangeKind::AccountingReferenceDate, true, before, 0), "LLP225");
  EXPECT_EQ(changeFormNumber(ChangeKind::AccountingReferenceDate, false, after, 0), "AA01");
  EXPECT_EQ(changeFormNumber(ChangeKind::AccountingReferenceDate, true, after, 0), "LL AA01");
}

TEST(CompanyTypes, DecideTabsAndColumns) {
  // Without LLP, companyTypes gives eight entries ending in a blank one. With LLP, entry 7 (the
  // eighth) is "LLP".
  EXPECT_EQ(companyTypes(false).back(), "");
  EXPECT_EQ(companyTypes(false).size(), 8u);
  EXPECT_EQ(companyTypes(true)[7], "LLP");
  TypeRules llp = typeRules("LLP"), guarantee = typeRules("Private Company Limited by Guarantee (exempt)"),
            shares = typeRules("Private Company Limited by Shares (exempt)");
  // An LLP gets none of the three tabs and a designated column 50 wide. A guarantee company has no
  // share types tab and a zero total-holding width.
  EXPECT_FALSE(llp.directorsTab || llp.certificatesTab || llp.shareTypesTab);
  EXPECT_EQ(llp.designatedWidth, 50);
  EXPECT_TRUE(guarantee.directorsTab && guarantee.certificatesTab);
  EXPECT_FALSE(guarantee.shareTypesTab);
  EXPECT_EQ(guarantee.totalHoldingWidth, 0);
  EXPECT_TRUE(shares.shareTypesTab);
  EXPECT_EQ(typeGroup("llp"), TypeGroup::Other);  // exact, case-sensitive
}

TEST(CompanyPresenterOffice, SplitsTheFirstLineAtItsFirstComma) {
  // Only the first comma splits. The space after it is dropped, and later commas stay in add2.
  // With no comma, all of the text goes to add1 and add2 is empty.
  OfficeLines a = splitPresenterLine("Suite 4, 10 High Street, Floor 2");
  EXPECT_EQ(a.add1, "Suite 4");
  EXPECT_EQ(a.add2, "10 High Street, Floor 2");
  OfficeLines b = splitPresenterLine("10 High Street");
  EXPECT_EQ(b.add1, "10 High Street");
  EXPECT_EQ(b.add2, "");
}

TEST(CompanyDates, OverdueColouringBoundaries) {
  int32_t today = rt::makeDate(1, 6, 2012);
  struct Case {
    DateRule rule;
    int32_t date;
    int threshold;
    bool red;
  } cases[] = {
      {DateRule::LastMadeUp, today - 366, 365, true}, {DateRule::LastMadeUp, today - 365, 365, false},
      {DateRule::LastMadeUp, 0, 365, false},          {DateRule::NextDue, today + 29, 30, true},
      {DateRule::NextDue, today + 30, 30, false},     {DateRule::NextDue, 0, 30, false},
      {DateRule::NextReturnDue, 0, 30, true},         {DateRule::UserDate, today + 13, -14, true},
      {DateRule::UserDate, today + 14, -14, false},
  };
  for (const Case& c : cases) EXPECT_EQ(dateOverdue(c.rule, c.date, today, c.threshold), c.red) << c.date - today;
  // A negative threshold reads as days ahead and a positive one as days ago.
  EXPECT_EQ(userDateText(-14), "Within 14 days of today");
  EXPECT_EQ(userDateText(30), "Over 30 days ago");
}

TEST(CompanyDates, NextAnnualReturnMessages) {
  int32_t today = rt::makeDate(1, 6, 2012);
  // Traced cases: a zero first date, or a future first date with a past second one, gives NowDue.
  // A past first date with a zero second one gives NoLongerDue. Both dates past gives None.
  EXPECT_EQ(nextArMessage(0, today, today), NextArMessage::NowDue);
  EXPECT_EQ(nextArMessage(today + 5, today - 1, today), NextArMessage::NowDue);
  EXPECT_EQ(nextArMessage(today - 1, 0, today), NextArMessage::NoLongerDue);
  EXPECT_EQ(nextArMessage(today - 1, today - 2, today), NextArMessage::None);
  // A year after 29 February 2012 falls on 28 February 2013, since 2013 has no 29th.
  EXPECT_EQ(oneYearAfter(rt::makeDate(29, 2, 2012)), rt::makeDate(28, 2, 2013));
}

TEST(CompanyEmails, JoinsNonBlankAddressesLineByLine) {
  // Blank and space-only addresses are dropped. The rest are joined with CRLF and no trailing
  // separator.
  EXPECT_EQ(joinEmails({"a@x.com", "", "c@x.com"}), "a@x.com\r\nc@x.com");
  EXPECT_EQ(joinEmails({"  ", "b@x.com"}), "b@x.com");
  EXPECT_EQ(joinEmails({}), "");
  // 3000 twenty-character addresses would join to 3000×20 + 2999×2 = 65998 characters. The result
  // is 50000, so the text is cut to that length.
  EXPECT_EQ(joinEmails(std::vector<std::string>(3000, std::string(20, 'a'))).size(), 50000u);
}

TEST(CompanyReportsList, DependsOnWhetherTheCompanyIsAnLlp) {
  std::vector<std::string> llp;
  // Entries with id 0 are separators, recorded here as "-".
  for (auto& e : reportEntries(true)) llp.push_back(e.id ? e.name : "-");
  EXPECT_EQ(llp, (std::vector<std::string>{"Statutory Forms", "Print Registers etc.", "-", "Members Details",
                                           "Members Address Labels", "Overprint Members Addresses", "-",
                                           "Mailmerge Members", "Share/Membership Certificates"}));
  auto other = reportEntries(false);
  EXPECT_EQ(other.back().name, "Share Reorganisation Wizard");
  EXPECT_EQ(other.size(), 17u);
  // "Ordinary" gives a class column 33 wide, and an empty class name still gives 5.
  EXPECT_EQ(classColumnWidth("Ordinary"), 33);
  EXPECT_EQ(classColumnWidth(""), 5);
}

}  // namespace
