// The rules of the annual return without tables: dates and their move, the
// form set of a date, company types, continuation slots, other
// directorships, the lines of the bulk list and the 363a checks.
#include <gtest/gtest.h>

#include "main/annual_return/efile_checks.h"
#include "main/annual_return/return_rules.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::annual_return;
// Tests the annual-return rules as plain functions, with no tables. The areas are proposed dates
// and the move of the dates after a return with its message, the form set for a date and company
// type, the mapping of company type text to printed box and e-filing type, officer birth parts and
// other directorships, the lines and file name of the bulk shareholder list, and the 363a checks.
// For the checks, cleanInput passes every one, and each case edits one field so that exactly that
// problem shows. d is short for rt::makeDate.
int32_t d(int day, int month, int year) { return rt::makeDate(day, month, year); }

// A return date equal to the next made-up-to date moves on a year. A later next date is kept as it
// stands. 29/2/2008 moves to 28/2/2009. Movements run from the day after the last return, or from
// the second date when there is no last return.
TEST(ReturnDates, ProposalsAndTheMoveAfterAReturn) {
  EXPECT_EQ(proposedReturnDate(d(31, 3, 2012), d(31, 3, 2012)), d(31, 3, 2013));
  EXPECT_EQ(proposedReturnDate(d(14, 5, 2008), 0), d(14, 5, 2009));
  EXPECT_EQ(proposedReturnDate(d(31, 3, 2012), d(30, 6, 2012)), d(30, 6, 2012));
  EXPECT_EQ(proposedReturnDate(0, 0), 0);
  EXPECT_EQ(proposedReturnDate(d(29, 2, 2008), 0), d(28, 2, 2009));
  EXPECT_EQ(proposedMovementsFrom(d(31, 3, 2012), d(1, 1, 2000)), d(1, 4, 2012));
  EXPECT_EQ(proposedMovementsFrom(0, d(1, 1, 2000)), d(1, 1, 2000));
  EXPECT_EQ(proposedMovementsFrom(0, 0), 0);

  // The next made-up-to date is the given one if any, else the return date plus a year. The due
  // date is 28 days later, so 28/2/2010 gives 28/3/2010. The last full list date is set only when
  // a full list was sent.
  struct Case {
    int32_t date, next;
    bool fullList;
    int32_t wantNext, wantDue, wantFull;
  } cases[] = {
      {d(31, 3, 2013), 0, true, d(31, 3, 2014), d(28, 4, 2014), d(31, 3, 2013)},
      {d(31, 3, 2009), d(28, 2, 2010), false, d(28, 2, 2010), d(28, 3, 2010), 0},
      {d(29, 2, 2012), 0, false, d(28, 2, 2013), d(28, 3, 2013), 0},
      {d(31, 3, 2009), 0, true, d(31, 3, 2010), d(28, 4, 2010), d(31, 3, 2009)},
  };
  for (const Case& c : cases) {
    const DateMove m = moveDates(c.date, c.next, c.fullList);
    EXPECT_EQ(m.lastReturn, c.date);
    EXPECT_EQ(m.nextMadeUpTo, c.wantNext) << dmy(c.date);
    EXPECT_EQ(m.nextDue, c.wantDue) << dmy(c.date);
    EXPECT_EQ(m.lastFullList, c.wantFull) << dmy(c.date);
  }
  // The lines are joined with "|". The full-list line is present only when fullList is true.
  EXPECT_EQ(dateMoveText(moveDates(d(31, 3, 2013), 0, true)),
            "The following dates have been changed:|\"Last Annual Return\" is now 31/03/2013|\"Next Annual Return "
            "made up to\" is now 31/03/2014|\"Next Annual Return Due\" is now 28/04/2014|\"Last Full Members List "
            "Sent\" is now 31/03/2013");
  EXPECT_EQ(dateMoveText(moveDates(d(31, 3, 2013), 0, false)).find("Last Full Members"), std::string::npos);
}

// Companies get the old 363a before 1/10/2008, the revised 363a from then until 30/9/2009, and
// AR01 from 1/10/2009. LLPs switch from LLP363 to LLAR01 on the same 1/10/2009.
TEST(ReturnDates, TheFormSetOfEachDate) {
  struct Case {
    int32_t date;
    bool llp;
    FormSet set;
    const char* firstPart;
  } cases[] = {
      {d(30, 9, 2008), false, FormSet::Form363a, "F363A_1_PDF"},
      {d(1, 10, 2008), false, FormSet::Form363aRevised, "F363A_1_NEW_PDF"},
      {d(30, 9, 2009), false, FormSet::Form363aRevised, "F363A_1_NEW_PDF"},
      {d(1, 10, 2009), false, FormSet::AR01, "FORM_AR01_PART1"},
      {d(30, 9, 2009), true, FormSet::LLP363, "F363A_1_LLP_PDF"},
      {d(1, 10, 2009), true, FormSet::LLAR01, "FORM_LLAR01_PART1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formSet(c.date, c.llp), c.set) << dmy(c.date);
    EXPECT_EQ(printedParts(c.set).front(), c.firstPart);
  }
  EXPECT_EQ(printedParts(FormSet::Form363a).back(), "F363A_ISSUEDSHARES_PDF");
  EXPECT_EQ(printedParts(FormSet::AR01).size(), 9u);
  EXPECT_EQ(printedParts(FormSet::LLP363).size(), 4u);
}

// A return counts as traded only for the exact text "PLC" with the flag set: "plc" and "Public
// Limited Company" are not traded. Guarantee companies get e-filing type 5, or 3 when marked "(no
// share cap)". Unknown text falls to box 2 and type 2.
TEST(CompanyTypes, PrintedBoxesAndTheFormType) {
  struct Case {
    const char* text;
    bool tradedFlag;
    int box;
    bool traded;
    int efile;
  } cases[] = {
      {"PLC", true, 1, true, 1},
      {"Public Limited Company", true, 1, false, 1},
      {"Public Company", false, 1, false, 1},
      {"Private Company Limited by Guarantee", false, 3, false, 5},
      {"Private Unlimited Company With Share Capital", false, 6, false, 6},
      {"Private Company Limited by Guarantee (no share cap)", false, 3, false, 3},
      {"private company limited by shares (exempt)", false, 4, false, 4},
      {"Private Unlimited Company without Share Capital", false, 7, false, 7},
      {"LLP", false, 8, false, 2},
      {"Something else", false, 2, false, 2},
  };
  for (const Case& c : cases) {
    const TypeBox b = printedCompanyType(c.text, c.tradedFlag);
    EXPECT_EQ(b.box, c.box) << c.text;
    EXPECT_EQ(b.traded, c.traded) << c.text;
    EXPECT_EQ(efileCompanyType(c.text), c.efile) << c.text;
  }
  EXPECT_TRUE(tradedPlc("PLC", true));
  EXPECT_FALSE(tradedPlc("plc", true));
  EXPECT_FALSE(tradedPlc("PLC", false));
}

// Birth parts carry no leading zero, and a missing date gives "__".
TEST(Officers, BirthPartsAndOtherDirectorships) {
  EXPECT_EQ(dobParts(d(5, 3, 1960)).day, "5");
  EXPECT_EQ(dobParts(d(5, 3, 1960)).month, "3");
  EXPECT_EQ(dobParts(d(5, 3, 1960)).year, "1960");
  EXPECT_EQ(dobParts(0).day, "__");
  EXPECT_EQ(dobParts(0).year, "__");
  const int32_t ret = d(31, 3, 2009);
  // A directorship ended exactly five years before the 31/3/2009 return, on 31/3/2004, no longer
  // counts, but one ended on 1/4/2004 does. Open ones count unless they began after the return.
  EXPECT_FALSE(otherDirectorshipCounts(d(1, 1, 2000), d(31, 3, 2004), ret)) << "ended exactly five years before";
  EXPECT_TRUE(otherDirectorshipCounts(d(1, 1, 2000), d(1, 4, 2004), ret)) << "ended the next day";
  EXPECT_TRUE(otherDirectorshipCounts(d(1, 1, 2000), 0, ret));
  EXPECT_FALSE(otherDirectorshipCounts(d(1, 4, 2009), 0, ret)) << "begun after the return";
  // No directorships prints "* None *". Up to two fill one line each, and three or more point to
  // an attached schedule.
  EXPECT_EQ(otherDirectorshipLines({}), std::make_pair(std::string("* None *"), std::string()));
  EXPECT_EQ(otherDirectorshipLines({"A Ltd", "B Ltd"}), std::make_pair(std::string("A Ltd"), std::string("B Ltd")));
  EXPECT_EQ(otherDirectorshipLines({"A Ltd", "B Ltd", "C Ltd"}),
            std::make_pair(std::string("* Per schedule attached *"), std::string()));
}

// The balance line is 43 characters wide. In the transfer line the amount fills the 16 columns
// from index 45, right-aligned, and the date starts at index 69.
TEST(BulkList, LinesAndFileName) {
  const std::string balance = bulkBalanceLine(d(31, 3, 2009), 1234567);
  EXPECT_EQ(balance, "        Balance at 31/03/2009:    1,234,567");
  EXPECT_EQ(balance.size(), 43u) << "the holding ends in column 43";
  const std::string transfer = bulkTransferLine(-2500, d(3, 4, 2009));
  EXPECT_EQ(transfer.substr(45, 16), "          -2,500");
  EXPECT_EQ(transfer.substr(69), "03/04/2009");
  EXPECT_EQ(groupedNumber(-1234567, 0), "-1,234,567");
  // Trailing spaces are dropped and every other character that is not a letter or digit becomes
  // '_'. "(UK)" with the space before it gives "__UK_", and "../x" gives "___x".
  EXPECT_EQ(bulkFileName("Acme Holdings (UK) Limited  "), "Bulk_Shareholder_Acme_Holdings__UK__Limited.txt");
  EXPECT_EQ(bulkFileName("A/B & C"), "Bulk_Shareholder_A_B___C.txt");
  EXPECT_EQ(bulkFileName("../x"), "Bulk_Shareholder____x.txt");
}

// Eleven-digit presenter ID, an auth code, and a return date of 31/3/2009 before today's 1/5/2009,
// with one director, secretary, member and share class.
CheckInput cleanInput() {
  CheckInput in;
  in.companyName = "Acme Ltd";
  in.presenterName = "Presenter 1";
  in.presenterAdd1 = "1 Firm St";
  in.presenterId = "12345678901";
  in.presenterAuthCode = "AB12CD34EF5";
  in.efileMethod = "XM";
  in.xmlEfiling = true;
  in.returnDate = d(31, 3, 2009);
  in.today = d(1, 5, 2009);
  in.companyNumber = "1234";
  in.directors = 1;
  in.secretaries = 1;
  in.typeText = "Private Company Limited by Shares";
  in.companyType = 2;
  in.members = 1;
  in.shareTypes = 1;
  in.currencies = rt::Decimal(1);
  in.totalShares = rt::Decimal(100);
  return in;
}

TEST(Checks363a, EachProblemAndItsFlag) {
  EXPECT_EQ(returnChecks(cleanInput()).problems, "");
  struct Case {
    const char* name;
    void (*edit)(CheckInput&);
    const char* line;
    bool presenterProblem;
  } cases[] = {
      {"no presenter", [](CheckInput& i) { i.presenterName = ""; }, "Company Acme Ltd has no Presenter.", true},
      {"ID of 10 digits", [](CheckInput& i) { i.presenterId = "1234567890"; },
       "Presenter ID \"1234567890\" format invalid - must be exactly 11 characters, all numeric.", false},
      {"no auth code", [](CheckInput& i) { i.presenterAuthCode = ""; },
       "Presenter Presenter 1 has no Companies House \"Auth Code\".", true},
      {"four transfers", [](CheckInput& i) { i.maxTransfers = 4; },
       "One or more shareholders has exceeded the limit of 3 share transfer disposals for a single share type.",
       false},
      {"01/10/2009", [](CheckInput& i) { i.returnDate = d(1, 10, 2009), i.today = d(1, 11, 2009); },
       "Please use a \"Post Oct 09\" Form AR01.", false},
      {"future", [](CheckInput& i) { i.returnDate = d(2, 5, 2009); }, "The Annual Return Date cannot be in the future.",
       false},
      {"next equal to return", [](CheckInput& i) { i.nextReturnDate = i.returnDate; },
       "The Next Annual Return Date cannot be before", false},
      {"next equal to today", [](CheckInput& i) { i.nextReturnDate = i.today; },
       "The Next Annual Return Date cannot be before", false},
      {"from equal to return", [](CheckInput& i) { i.movementsFrom = i.returnDate; },
       "You must enter a \"from\" date for share transactions", false},
      {"no return date", [](CheckInput& i) { i.returnDate = 0; }, "Annual Return Date not entered.", true},
      {"no director", [](CheckInput& i) { i.directors = 0; }, "No directors as at Date of Return.", false},
      {"PLC without secretary", [](CheckInput& i) { i.secretaries = 0, i.typeText = "PLC"; },
       "No secretary as at Date of Return.", false},
      {"negative", [](CheckInput& i) { i.negativeHolding = true; }, "One or more members have negative holdings.",
       false},
      {"no members", [](CheckInput& i) { i.members = 0; }, "No members at Date of Return.", false},
      {"guarantee with shares", [](CheckInput& i) { i.companyType = 3; },
       "Shares Issued for Company without Share Capital.", false},
      {"address problems", [](CheckInput& i) { i.addressProblems = "Member: Smith, John - Address must have\r\n"; },
       "Member: Smith, John - Address must have", false},
  };
  for (const Case& c : cases) {
    CheckInput in = cleanInput();
    c.edit(in);
    const CheckResult r = returnChecks(in);
    // The match is on a substring, so a case may give only the start of a longer line, as the two
    // next-date cases do.
    EXPECT_NE(r.problems.find(c.line), std::string::npos) << c.name << ": " << r.problems;
    // Only a missing presenter, a missing auth code and a missing return date set the presenter
    // flag.
    EXPECT_EQ(r.presenterProblem, c.presenterProblem) << c.name;
  }
  // A traded PLC may have no members listed.
  CheckInput traded = cleanInput();
  traded.typeText = "PLC", traded.traded = true, traded.companyType = 1, traded.members = 0;
  EXPECT_EQ(returnChecks(traded).problems.find("No members"), std::string::npos) << "traded PLC after Oct 2008";
  // Dropping the secretary of a private company raises no problem.
  CheckInput private2 = cleanInput();
  private2.secretaries = 0;
  EXPECT_EQ(returnChecks(private2).problems, "") << "a private company needs no secretary from April 2008";
  // A guarantee company with no shares and no members is flagged as having no share capital.
  CheckInput guarantee = cleanInput();
  guarantee.companyType = 3, guarantee.totalShares = rt::Decimal(0), guarantee.members = 0;
  EXPECT_TRUE(returnChecks(guarantee).noShareCapital);
}

TEST(Checks363a, OfficerLinesAndRegisterTexts) {
  // Each fact set gives role, corporate flag, surname, forenames, two empty text items, a birth
  // date of 0, and six address lines.
  OfficerFacts corporate{"Director", true, "Acme Nominees", "", "", "", 0, {"1 Road", "", "", "Leeds", "", "LS1"}};
  EXPECT_EQ(officerProblems(corporate), "") << "no personal items asked of a corporate director";
  OfficerFacts bare{"Director", false, "Jones", "Ann", "", "", 0, {"1 Road", "", "", "", "", "LS1"}};
  // The bare director has only two address lines, "1 Road" and "LS1", so besides the three missing
  // personal items it gets the address line. Each problem ends with "\r\n".
  EXPECT_EQ(officerProblems(bare),
            "Director: Jones, Ann - missing Date of Birth\r\nDirector: Jones, Ann - missing Nationality\r\n"
            "Director: Jones, Ann - missing Occupation\r\nDirector/Secretary: Jones, Ann - Address must have at "
            "least 3 lines, including first line\r\n");
  OfficerFacts secretary{"Company Secretary", false, "Lee", "Bo", "", "", 0, {"1 Road", "", "", "Leeds", "", "LS1"}};
  // The secretary has three address lines and no birth date, nationality or occupation, and gets
  // no problem.
  EXPECT_EQ(officerProblems(secretary), "");
  // An all-empty register address with the flag set reads as the registered office. Giving a town
  // without a first line produces the warning text instead.
  EXPECT_EQ(registerText({"", "", "", "", ""}, true), "* At Registered Office *");
  EXPECT_EQ(registerText({"", "", "York", "", ""}, true),
            "*** Address specified for Register of Members but first line omitted - Form 363a cannot be filed ***");
  EXPECT_EQ(registerText({"2 Quay", "", "York", "", "YO1"}, false), "At: 2 Quay, , York, , YO1");
  // Codes are joined with two spaces, and each empty code adds nothing but a trailing space, as
  // the expected "7487 " shows.
  EXPECT_EQ(sicText({"7415", "", "7487", ""}), "SIC Codes: 7415  7487 ");
  // These three calls pin which pairs of changed and filed dates count as an unfiled change.
  EXPECT_TRUE(unfiledChange(d(1, 3, 2009), 0, 0, 0, 0, 0));
  EXPECT_TRUE(unfiledChange(d(1, 3, 2008), d(1, 3, 2008), d(2, 4, 2009), d(1, 1, 2009), 0, 0));
  EXPECT_FALSE(unfiledChange(d(1, 3, 2008), d(1, 3, 2008), 0, 0, 0, 0));
}

}  // namespace
