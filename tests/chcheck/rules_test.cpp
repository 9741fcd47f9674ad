// The comparison rules of the detailed check: grades of the company details,
// the inspection location, officers and holdings, and the whole.
#include <gtest/gtest.h>

#include "chcheck_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "main/chcheck/chcheck_rules.h"
#include "main/chcheck/chcheck_run.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::chcheck;

// Both sides agree on every field compared here, so each case changes only what it names.
CompanySides agreeing() {
  CompanySides s;
  s.ownName = s.chName = "Acme Ltd";
  s.ownCategory = s.chCategory = "PLC";
  s.ownNextReturn = s.chNextReturn = 100;
  s.ownSic = s.chSic = {"1111", "2222", "", ""};
  s.ownRegOffice = s.chRegOffice = "1 High St\r\nYork";
  s.ownCountryCode = s.chCountryCode = "GB-ENG";
  s.ownCountry = s.chCountry = "England (GB-ENG)";
  return s;
}

// Expected grades: a name differing only in case, SIC codes in another order, and punctuation or
// case in the address all match. A different next return date or an extra SIC code at Companies
// House is advisory. Name, category, office text, and the countries FRA against GBR differ. GB-SCT
// against GBR matches.
TEST(CompareCompany, EachDifferenceHasItsGrade) {
  struct Case {
    const char* what;
    std::function<void(CompanySides&)> change;
    uint8_t state;
  } cases[] = {
      {"nothing", [](CompanySides&) {}, kMatches},
      {"name differs only in case", [](CompanySides& s) { s.chName = "ACME LTD"; }, kMatches},
      {"name", [](CompanySides& s) { s.chName = "Acme Limited"; }, kDiffers},
      {"category", [](CompanySides& s) { s.chCategory = "Private Company Limited by Shares"; }, kDiffers},
      {"next return date only", [](CompanySides& s) { s.chNextReturn = 101; }, kAdvisory},
      {"same SIC codes in another order",
       [](CompanySides& s) { s.chSic = sortedSic({"2222", "1111", "", ""}); }, kMatches},
      {"a fourth SIC code at Companies House", [](CompanySides& s) { s.chSic = {"1111", "2222", "3333", ""}; },
       kAdvisory},
      {"registered office", [](CompanySides& s) { s.chRegOffice = "2 High St\r\nYork"; }, kDiffers},
      {"punctuation of the address", [](CompanySides& s) { s.chRegOffice = "1, HIGH ST.\r\nYORK"; }, kMatches},
      {"GB-SCT against GBR",
       [](CompanySides& s) {
         // The comma operator lets one statement set both the code and the country text.
         s.ownCountryCode = "GB-SCT", s.ownCountry = "Scotland (GB-SCT)";
         s.chCountryCode = "GBR", s.chCountry = "United Kingdom (GBR)";
       },
       kMatches},
      {"FRA against GBR",
       [](CompanySides& s) {
         s.ownCountryCode = "FRA", s.ownCountry = "(FRA)";
         s.chCountryCode = "GBR", s.chCountry = "United Kingdom (GBR)";
       },
       kDiffers},
  };
  for (const Case& c : cases) {
    CompanySides s = agreeing();
    c.change(s);
    // The third argument true is used for the detailed check; the fourth stays false.
    EXPECT_EQ(compareCompany(s, ruleSet(Rules::Current), true, false).state, c.state) << c.what;
  }
  // Blanks go last: {"9", "", "1", "5"} becomes {"1", "5", "9", ""}.
  EXPECT_EQ(sortedSic({"9", "", "1", "5"}), (std::array<std::string, 4>{"1", "5", "9", ""}));
  CompanySides s = agreeing();
  // regOfficeDiffers is expected to be set by the country alone, FRA against GB-ENG, while the
  // address text is the same.
  EXPECT_TRUE(compareCompany(agreeing(), ruleSet(Rules::Current), true, false).regOfficeDiffers == false);
  s.chCountryCode = "FRA", s.chCountry = "(FRA)";
  EXPECT_TRUE(compareCompany(s, ruleSet(Rules::Current), true, false).regOfficeDiffers);
  // With the third argument false the agreeing sides still grade advisory, unless the fourth
  // argument is true.
  EXPECT_EQ(compareCompany(agreeing(), ruleSet(Rules::Current), false, false).state, kAdvisory)
      << "batch check, details not found in agreement";
  EXPECT_EQ(compareCompany(agreeing(), ruleSet(Rules::Current), false, true).state, kMatches);
}

// Before2009 compares country names. A UK name against another UK name, or against a blank or
// UNDEF, is advisory; names equal apart from case match; France against England differs.
TEST(CompareCompany, EarlierRulesCompareCountriesAsNames) {
  struct Case {
    const char *own, *ch;
    uint8_t state;
  } cases[] = {{"England", "UNITED KINGDOM", kAdvisory}, {"", "UK", kAdvisory},  {"France", "UNDEF", kAdvisory},
               {"France", "England", kDiffers},          {"england", "ENGLAND", kMatches}};
  for (const Case& c : cases) {
    CompanySides s = agreeing();
    s.ownCountry = c.own;
    s.chCountry = c.ch;
    EXPECT_EQ(compareCompany(s, ruleSet(Rules::Before2009), true, false).state, c.state) << c.own << "/" << c.ch;
  }
}

// The expected results: blank, England, United Kingdom, U.K. and uk count as UK, ignoring case and
// outer spaces. UNDEF counts only when the second argument is true. "U K", Scotland and Great
// Britain never count.
TEST(UkName, NamesOfTheUnitedKingdom) {
  struct Case {
    const char* name;
    bool uk, ukOrUndef;
  } cases[] = {{"", true, true},         {"   ", true, true},         {"England", true, true},
               {" united kingdom ", true, true}, {"U.K.", true, true},  {"uk", true, true},
               {"UNDEF", false, true},    {"Scotland", false, false}, {"U K", false, false},
               {"Great Britain", false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(ukName(c.name, false), c.uk) << c.name;
    EXPECT_EQ(ukName(c.name, true), c.ukOrUndef) << c.name;
  }
}

TEST(CompareSail, ARegisterFlagOnOneSideIsCritical) {
  CompanySides s = agreeing();
  EXPECT_EQ(compareSail(s, ruleSet(Rules::Current)).state, kMatches);
  // Only the Companies House side has register flag 8 set, which is expected to make that flag
  // critical and the overall result critical.
  s.chFlags[8] = true;
  const SailComparison c = compareSail(s, ruleSet(Rules::Current));
  EXPECT_EQ(c.state, kDiffers);
  EXPECT_EQ(c.flags[8], Shade::Critical);
  EXPECT_EQ(overallResult(kMatches, c.state, kMatches, kMatches).code, kResultCritical);
}

// With the raw grades in the table, all 1 gives code 1. Members 0 with the rest 1, or any 2, gives
// 20. A 0 in company, registers or officers gives 2; {2, 1, 2, 0} still gives 20, so members alone
// never reach 2.
TEST(Overall, HoldingsAloneAreNeverCritical) {
  struct Case {
    uint8_t company, registers, officers, members, code;
  } cases[] = {
      {1, 1, 1, 1, 1}, {1, 1, 1, 0, 20}, {2, 1, 1, 1, 20}, {1, 1, 2, 1, 20},
      {0, 1, 1, 1, 2}, {1, 0, 1, 1, 2},  {1, 1, 0, 1, 2},  {2, 1, 2, 0, 20},
  };
  for (const Case& c : cases)
    EXPECT_EQ(overallResult(c.company, c.registers, c.officers, c.members).code, c.code)
        << int(c.company) << int(c.registers) << int(c.officers) << int(c.members);
  // The worst grade decides: one kAdvisory among matches gives kAdvisory, and any kDiffers gives
  // kDiffers.
  EXPECT_EQ(summariseOfficers({1, 2, 1}), kAdvisory);
  EXPECT_EQ(summariseOfficers({1, 2, 0, 2}), kDiffers);
  const int32_t day = 1000;
  // The test's own messages read the second and third values as entry and ceasing days, so a
  // holding ceased on the check day no longer counts.
  EXPECT_EQ(summariseMembers({{0, day - 5, day}}, day), kMatches) << "ceased on the check date: not current";
  EXPECT_EQ(summariseMembers({{0, day + 1, 0}}, day), kMatches) << "entered after the check date";
  // Holdings with zero days are current, so the one graded 0 makes the members differ.
  EXPECT_EQ(summariseMembers({{1, 0, 0}, {0, 0, 0}}, day), kDiffers);
}

TEST(OfficerShades, TitlesAndTheRegisteredOffice) {
  OfficerSide own, ch;
  own.present = ch.present = true;
  own.kind = ch.kind = "Director";
  own.typeText = ch.typeText = "Person";
  own.surname = ch.surname = "Smith";
  own.title = "Mr";
  own.registeredOffice = true;
  own.address = "The Company's Registered Office";
  ch.registeredOffice = true;
  ch.address = "The Company's Registered Office";
  const RuleSet& set = ruleSet(Rules::Current);
  // Own title "Mr" against none is advisory, and both at the registered office agree on address
  // and country; with that one advisory, gradeOf gives kAdvisory.
  OfficerShades x = shadeOfficer(own, ch, "1 High St", set, 0, 0);
  EXPECT_EQ(x.title, Shade::Advisory);
  EXPECT_EQ(x.address, Shade::Agree);
  EXPECT_EQ(x.country, Shade::Agree);
  EXPECT_EQ(gradeOf(x), kAdvisory);
  // Two different titles are critical, not advisory.
  ch.title = "Dr";
  EXPECT_EQ(shadeOfficer(own, ch, "1 High St", set, 0, 0).title, Shade::Critical);
  ch.registeredOffice = false;
  ch.address = "9 Elsewhere";
  EXPECT_EQ(shadeOfficer(own, ch, "1 High St", set, 0, 0).address, Shade::Critical);
  // A Companies House address equal to the company's registered office, "1 High St", ignoring
  // case, agrees with an own officer at the registered office.
  ch.address = "1 HIGH ST";
  EXPECT_EQ(shadeOfficer(own, ch, "1 High St", set, 0, 0).address, Shade::Agree);
}

class CheckRunTest : public ChCheckTest {
 protected:
  // Runs the detailed check on an answer built in place, for company 7 as at 1/11/2010, with the
  // company tab shown.
  CheckRun run(const std::string& body) {
    CheckRun r;
    r.companyId = 7;
    r.checkDate = rt::makeDate(1, 11, 2010);
    r.showCompanyTab = true;
    r.response = companyDataAnswer("1", body);
    RunCHDetailedCheck(r, false);
    return r;
  }
};

// A matching director gives kMatches throughout. Jones, recorded only in own data, makes the
// officers differ and the result critical. Gone left in 2008, before the check date, and adds no
// row, leaving rows for Smith and Jones only.
TEST_F(CheckRunTest, AnOwnDirectorMissingAtCompaniesHouseIsCritical) {
  addOfficer(21, 11, "Smith", "John");
  CheckRun r = run(matchingCompany() + directorElement("SMITH", "John"));
  EXPECT_EQ(r.company.state, kMatches);
  EXPECT_EQ(r.officersState, kMatches);
  EXPECT_EQ(r.resultCode, kResultMatch);

  addOfficer(22, 12, "Jones", "Ann");
  addOfficer(23, 13, "Gone", "Before", "Director", rt::makeDate(1, 1, 2000), rt::makeDate(1, 1, 2008));
  r = run(matchingCompany() + directorElement("SMITH", "John"));
  EXPECT_EQ(r.officersState, kDiffers);
  EXPECT_EQ(r.resultCode, kResultCritical);
  EXPECT_EQ(CHDATA_OFFICERS.records(), 2) << "a director who left before the date has no row";
}

TEST_F(CheckRunTest, OnlyTheNextReturnDateDifferingGivesTwenty) {
  // Only the own next return date is changed, so the company grades advisory and the result is
  // kResultAdvisory.
  COM.NEXTARTODATE = rt::makeDate(2, 6, 2011);
  ASSERT_EQ(COMPANY.put(), 0);
  CheckRun r = run(matchingCompany());
  EXPECT_EQ(r.company.state, kAdvisory);
  EXPECT_EQ(r.resultCode, kResultAdvisory);
}

}  // namespace
