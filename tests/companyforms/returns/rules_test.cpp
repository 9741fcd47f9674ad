// The rules of the returns without a window: the text forms of amounts, the
// company type of an annual return, the boundaries of the annual return's
// checks, the officer checks, the recent-filing window and the checks of a
// return of allotment.
#include <gtest/gtest.h>

#include "functions/capital/capital_text.h"
#include "main/companyforms/return_rules.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::companyforms;
using rt::Decimal;

// These are short helpers for decimals from text and for dates from day, month and year.
Decimal d(const char* t) { return Decimal::fromText(t); }
int32_t day(int dd, int mm, int yy) { return rt::makeDate(dd, mm, yy); }

// plainNumber drops trailing zeros and keeps every other digit. perShareText keeps at most seven
// decimal places (3.3333333), and sixPlaceText keeps six (3.333333).
TEST(ReturnNumbers, PlainPerShareAndSixPlaceForms) {
  struct Case {
    const char* value;
    std::string plain, perShare, sixPlaces;
  } cases[] = {
      {"1000.00", "1000", "1000", "1000"},
      {"12.50", "12.5", "12.5", "12.5"},
      {"0.0100000", "0.01", "0.01", "0.01"},
      {"1234.50", "1234.5", "1234.5", "1234.5"},
      {"-250", "-250", "-250", "-250"},
      {"0", "0", "0", "0"},
      {"3.333333333", "3.333333333", "3.3333333", "3.333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tq::capital::plainNumber(d(c.value)), c.plain) << c.value;
    EXPECT_EQ(tq::capital::perShareText(d(c.value)), c.perShare) << c.value;
    EXPECT_EQ(tq::capital::sixPlaceText(d(c.value)), c.sixPlaces) << c.value;
  }
  // In both pairs, a seventh decimal place makes the value too long for the gateway.
  EXPECT_FALSE(tq::capital::tooLongForGateway(d("1.234567")));
  EXPECT_TRUE(tq::capital::tooLongForGateway(d("1.2345678")));
  EXPECT_FALSE(tq::capital::tooLongForGateway(d("0.123456")));  // "0.123456": eight characters
  EXPECT_TRUE(tq::capital::tooLongForGateway(d("0.1234567")));
}

// returnCompanyType maps type texts to codes 1 to 8. Empty text gives 2, trailing spaces and "(no
// share cap)" still give 3, and the guarantee "(exempt)" text stays 5 while the shares "(exempt)"
// text gives 4.
TEST(ReturnCompanyType, FirstAndSecondListsAndTexts) {
  struct Case {
    const char* text;
    int16_t code;
  } cases[] = {{"Public Limited Company", 1}, {"PLC", 1}, {"public company", 1}, {"", 2},
               {"Private Company Limited by Shares", 2},
               {"Private Company Limited by Guarantee (no share capital)", 3},
               {"Private Company Limited by Guarantee (no share cap)  ", 3},
               {"Private Company Limited by Shares (exempt)", 4},
               {"Private Company Limited by Guarantee", 5},
               {"Private Company Limited by Guarantee (exempt)", 5},
               {"Private Unlimited Company", 6},
               {"Private Unlimited Company without Share Capital", 7},
               {"llp", 8}};
  for (const auto& c : cases) EXPECT_EQ(returnCompanyType(c.text), c.code) << c.text;
  EXPECT_EQ(returnCompanyTypeText(1, true), "PLC (Traded on a Regulated Market)");
  // A traded PLC gets digit "9" from 1 October 2008 onward, and "1" the day before. An untraded
  // PLC gets "1".
  EXPECT_EQ(returnTypeDigit(1, true, day(1, 10, 2008)), "9");
  EXPECT_EQ(returnTypeDigit(1, true, day(30, 9, 2008)), "1");
  EXPECT_EQ(returnTypeDigit(1, false, day(1, 10, 2010)), "1");
}

// A return that passes every check.
Ar01Input clean() {
  Ar01Input in;
  // The presenter id has exactly 11 digits, which satisfies the format rule checked in the
  // presenter tests.
  in.presenter = {"Presenter 1", "1 Road", "12345678901", "ABCDEFGHIJK", "Acme Ltd"};
  in.xmlFiling = true;
  in.members = 1;
  in.shareTypes = 1;
  in.currencies = 1;
  in.totalShares = 100;
  in.today = day(15, 6, 2024);
  // The return date is before today (15 June 2024) and after 1 October 2009, so neither date check
  // fires.
  in.returnDate = day(1, 6, 2024);
  in.movementsFrom = day(2, 6, 2023);
  in.sic[0] = "7415";
  in.conumber = "01234567";
  in.add1 = "5 High St";
  in.add3 = "Leeds";
  in.addCountry = "England";
  in.countryIso = "GB-ENG";
  in.typeText = "Private Company Limited by Shares";
  in.directors = 1;
  in.capital.push_back({"Ordinary", d("1"), d("1"), d("0"), d("100"), d("100"), "Votes"});
  return in;
}

// Each case is one step across a limit. 200 transfers pass and 201 fail, but only for XML filing.
// 5000 holdings pass and 5001 fail. A seventh paid decimal fails. A future date fails unless in
// test mode.
TEST(Ar01Checks, BoundariesOfTheChecks) {
  EXPECT_EQ(ar01Checks(clean(), "").problems, "");
  struct Case {
    const char* name;
    std::function<void(Ar01Input&)> change;
    std::string expected;  // a line of the problems; empty: none
  } cases[] = {
      {"200 transfers", [](Ar01Input& i) { i.maxTransfers = 200; }, ""},
      {"201 transfers", [](Ar01Input& i) { i.maxTransfers = 201; },
       "One or more shareholders has exceeded the limit of 200 share transfer disposals for a single share type.\r\n"
       "  This is a limit imposed by Companies House for XML eFiling. This Return must be submitted on paper.\r\n"},
      {"201 transfers, no XML", [](Ar01Input& i) { i.maxTransfers = 201, i.xmlFiling = false; }, ""},
      {"5000 holdings", [](Ar01Input& i) { i.members = 5000; }, ""},
      {"5001 holdings", [](Ar01Input& i) { i.members = 5001; },
       "The number of shareholder/share class combinations for this company has exceeded the limit of 5000.\r\n"},
      {"paid 1.234567", [](Ar01Input& i) { i.capital[0].paid = d("1.234567"); }, ""},
      {"paid 1.2345678", [](Ar01Input& i) { i.capital[0].paid = d("1.2345678"); },
       "Share Capital for Ordinary has a \"paid per share\" value of 1.2345678 which is larger than Companies House "
       "will accept electronically. You should file this return on paper.\r\n"},
      {"before October 2009", [](Ar01Input& i) { i.returnDate = day(30, 9, 2009), i.movementsFrom = 0; },
       "You cannot file an Annual Return made up to a date prior to 1st October 2009.  Please use a \"Pre Oct 09\" "
       "Form 363a.\r\n"},
      {"future date", [](Ar01Input& i) { i.returnDate = day(16, 6, 2024); },
       "The Annual Return Date cannot be in the future.\r\n"},
      {"future date in Test mode", [](Ar01Input& i) { i.returnDate = day(16, 6, 2024), i.testMode = true; }, ""},
      {"no secretary of a PLC", [](Ar01Input& i) { i.typeText = "PLC", i.code = 1; },
       "No secretary as at Date of Return.\r\n"},
      {"traded PLC without members",
       [](Ar01Input& i) { i.typeText = "PLC", i.code = 1, i.traded = true, i.secretaries = 1, i.members = 0; }, ""},
      {"shares without share capital", [](Ar01Input& i) { i.code = 3; },
       "Shares Issued for Company without Share Capital.\r\n"},
      {"SAIL records without address", [](Ar01Input& i) { i.anySailRecord = true; },
       "Cannot have records at SAIL address if SAIL address is blank.\r\n"},
  };
  // Every case starts from a fresh clean() so that only its own change applies. Expected lines are
  // matched as substrings because other lines may also appear.
  for (const auto& c : cases) {
    Ar01Input in = clean();
    c.change(in);
    const std::string problems = ar01Checks(in, "").problems;
    if (c.expected.empty()) EXPECT_EQ(problems, "") << c.name;
    else EXPECT_NE(problems.find(c.expected), std::string::npos) << c.name << ": " << problems;
  }
}

// A zero return date sets block and counts both as a date before October 2009 and as a date not
// entered.
TEST(Ar01Checks, NoDateBlocksTheDataCheckAndListsBothLines) {
  Ar01Input in = clean();
  in.returnDate = 0;
  in.movementsFrom = 0;
  const Ar01Result r = ar01Checks(in, "");
  EXPECT_TRUE(r.block);
  EXPECT_NE(r.problems.find("prior to 1st October 2009"), std::string::npos);
  EXPECT_NE(r.problems.find("Annual Return Date not entered.\r\n"), std::string::npos);
}

// An empty presenter id yields exactly two lines: the missing-id line and the format line quoting
// the empty id.
TEST(Ar01Checks, PresenterWithoutIdGetsBothLines) {
  Ar01Input in = clean();
  in.presenter.presenterId = "";
  const Ar01Result r = ar01Checks(in, "");
  EXPECT_TRUE(r.block);
  EXPECT_EQ(r.problems,
            "Presenter Presenter 1 has no Companies House Presenter ID.\r\n"
            "Presenter ID \"\" format invalid - must be exactly 11 characters, all numeric.\r\n");
}

// A company of code 5 with no shares and an empty capital list sets noShareCapitalList. A class
// with zero payable and paid values gets the nil-paid problem lines with instructions, plus a
// warning.
TEST(Ar01Checks, WithoutShareCapitalClearsTheListAndNilPaidExplains) {
  Ar01Input in = clean();
  in.code = 5;
  in.totalShares = 0;
  in.capital.clear();
  EXPECT_TRUE(ar01Checks(in, "").noShareCapitalList);

  in = clean();
  in.capital[0].payable = d("0");
  in.capital[0].paid = d("0");
  const Ar01Result r = ar01Checks(in, "");
  EXPECT_NE(r.problems.find("All share transactions (excluding transfers) for Ordinary must have an \"Amount payable "
                            "per share\" greater than zero.\r\n"),
            std::string::npos);
  EXPECT_NE(r.problems.find("  Open Ordinary\r\n  Click \"Change Payable/Share for Nil-Paid Entries\" button\r\n\r\n"),
            std::string::npos);
  EXPECT_NE(r.warnings.find("has an \"Amount Paid per Share\" of zero"), std::string::npos);
}

// With no forenames the name prints as "Jones,  -". Service option 3 triggers the service-address
// checks, and the two cases with option 2 get none. An LLP member is labelled "Member:" and also
// needs a date of birth.
TEST(OfficerChecks, PersonCorporateAndMemberLines) {
  OfficerFacts o;
  o.flag = "Director";
  o.surname = "Jones";
  o.previousForename = "Pete";
  o.serviceOption = 3;
  o.country = "England";
  o.countryIso = "GB-ENG";
  o.nationality = "British";
  o.occupation = "Engineer";
  o.dateOfBirth = day(1, 1, 1960);
  EXPECT_EQ(officerCheckLines(o),
            "Director: Jones - missing Forenames\r\n"
            "Director: Jones,  - Previous Forename specified without Previous Surname\r\n"
            "Director/Secretary: Jones,  - Service Address line 1 is blank.\r\n"
            "Director/Secretary: Jones,  - Service Address \"Town\" is blank.\r\n"
            "Director/Secretary: Jones,  - Service Address \"Country\" is blank.\r\n");
  OfficerFacts c;
  c.flag = "Company Secretary";
  c.corporate = true;
  c.surname = "Holdco Ltd";
  c.eea = true;
  c.serviceOption = 2;
  EXPECT_EQ(officerCheckLines(c), "Director/Secretary Holdco Ltd is a Company within the EEA, so must have \"Place "
                                  "of Registration\" and \"Registration No.\".\r\n");
  OfficerFacts m;
  m.llpMember = true;
  m.surname = "Brown";
  m.forenames = "Ann";
  m.serviceOption = 2;
  EXPECT_EQ(officerCheckLines(m),
            "Member: Brown, Ann - missing Date of Birth\r\n"
            "Member: Brown, Ann - Residential Address \"Country\" (Country of Residence) is blank.\r\n");
}

// Weekend days are not counted: Friday to Monday is recent and Thursday to Monday is not. A zero
// filing date is never recent.
TEST(OfficerChecks, RecentFilingCountsWorkingDaysOnly) {
  const int32_t monday = day(17, 6, 2024);
  EXPECT_TRUE(filedRecently(monday, monday));
  EXPECT_TRUE(filedRecently(day(14, 6, 2024), monday));   // Friday, weekend between
  EXPECT_FALSE(filedRecently(day(13, 6, 2024), monday));  // Thursday: three working days
  EXPECT_FALSE(filedRecently(0, monday));
}

// A ten-digit presenter id gives a format line but no missing-id line. Missing dates and a zero
// total each add a line. With those filled, the exact text lists the paid-decimal, voting-rights
// and negative-allotment problems in that order.
TEST(Sh01Checks, DatesTotalsAndRows) {
  Sh01Input in;
  in.presenter = {"Presenter 1", "1 Road", "1234567890", "ABCDEFGHIJK", "Acme Ltd"};
  in.conumber = "1";
  const std::string t = sh01Checks(in);
  EXPECT_EQ(t.find("has no Companies House Presenter ID"), std::string::npos);
  EXPECT_NE(t.find("Presenter ID \"1234567890\" format invalid"), std::string::npos);
  EXPECT_NE(t.find("You must enter both From and To dates.\r\n"), std::string::npos);
  EXPECT_NE(t.find("Total number of Share Allotted for the period - cannot be zero.\r\n"), std::string::npos);

  in.from = day(2, 5, 2024);
  in.to = day(10, 5, 2024);
  in.totalShares = 100;
  in.totalAllotted = 100;
  in.presenter.presenterId = "12345678901";
  in.capital.push_back({"Ordinary", d("1"), d("1.2345678"), d("0"), d("100"), d("100"), ""});
  in.allotments.push_back({"Ordinary", d("-5"), d("1"), d("1")});
  EXPECT_EQ(sh01Checks(in),
            "Share Capital after Allotments for Ordinary has a \"paid per share\" value of 1.2345678 which is larger "
            "than Companies House will accept electronically. You should file this return on paper.\r\n"
            "Prescribed Particulars (Voting Rights) for Ordinary cannot be blank.\r\n"
            "Please edit the \"Ordinary\" Share Type on the Share Types tab, and click on the Prescribed Particulars "
            "(Voting Rights) tab.\r\n\r\n"
            "Allotments for Ordinary cannot have negative number of shares .\r\n");
}

// The title uses "entry" and "share" for one and plural forms for zero and more. Share counts get
// thousands separators, as in 1,500.
TEST(ReturnTitles, EntriesAndShares) {
  EXPECT_EQ(countTitle("Statement of Capital", 1, 1), "Statement of Capital (1 entry, 1 share)");
  EXPECT_EQ(countTitle("Shares Allotted", 2, 1500), "Shares Allotted (2 entries, 1,500 shares)");
  EXPECT_EQ(countTitle("Statement of Capital", 0, 0), "Statement of Capital (0 entries, 0 shares)");
}

}  // namespace
