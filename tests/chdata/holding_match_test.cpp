// Holdings of the detailed check: the own holdings at the check date matched
// with the Companies House shareholdings, and whether each pair agrees.
#include <gtest/gtest.h>

#include <functional>

#include "chcheck_fixture.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "holding_fixture.h"
#include "main/chdata/holding_match.h"
#include "runtime/core/date.h"

namespace {

using namespace tq;
using namespace tq::chdata;
using chcheck::Rules;



// Each case starts from a Companies House row and a person that agree, changes one thing, and
// reads MATCHED. Forename case and a blank Companies House address are passed over. A differing
// forename, share count, postcode, country code or given country name is not. The earlier rules
// also pass over UK and England and a blank own address.
TEST(HoldingAgreement, ForenameSharesAndAddress) {
  struct Case {
    const char* what;
    Rules rules;
    std::function<void()> change;
    uint8_t matched;
  } cases[] = {
      {"agreeing", Rules::Current, [] {}, 1},
      {"forename case", Rules::Current, [] { CHDSH.FORENAME = "JOHN"; }, 1},
      {"forename", Rules::Current, [] { CHDSH.FORENAME = "Jon"; }, 0},
      {"shares", Rules::Current, [] { CHDSH.NUMSHARES = rt::Decimal(99LL); }, 0},
      {"address", Rules::Current, [] { CHDSH.POSTCODE = "LS2 2BB"; }, 0},
      {"blank Companies House address", Rules::Current,
       [] { CHDSH.PREMISE = ""; CHDSH.STREET = ""; CHDSH.POSTTOWN = ""; CHDSH.POSTCODE = ""; CHDSH.COUNTRYISO = ""; }, 1},
      {"country codes compared", Rules::Current, [] { CHDSH.COUNTRYISO = "FRA"; }, 0},
      {"names compared when given", Rules::Current, [] { CHDSH.COUNTRY = "France"; }, 0},
      {"earlier rules: UK and England left out", Rules::Before2009,
       [] { CHDSH.COUNTRY = "ENGLAND"; PER.ADDRESSCOUNTRY = "United Kingdom"; }, 1},
      {"earlier rules: blank own address", Rules::Before2009,
       [] { PER.ADDRESS1 = ""; PER.ADDRESSTOWN = ""; PER.ADDRESSPOSTCODE = ""; }, 1},
  };
  for (const Case& c : cases) {
    // Both records are emptied each time, so no case's change reaches the next.
    CHDSH = {};
    PER = {};
    CHDSH.FORENAME = "John";
    CHDSH.NUMSHARES = rt::Decimal(100LL);
    CHDSH.PREMISE = "1";
    CHDSH.STREET = "Main Road";
    CHDSH.POSTTOWN = "Leeds";
    CHDSH.POSTCODE = "LS1 1AA";
    CHDSH.COUNTRYISO = "GB-ENG";
    PER.FORENAMES = "John";
    PER.ADDRESS1 = "1 Main Road";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSPOSTCODE = "ls1 1aa";
    PER.COUNTRYISO = "GB-ENG";
    c.change();
    // 100 is the own share count, so the case setting 99 at Companies House disagrees.
    SetShareholdingMatched(c.rules, 100);
    EXPECT_EQ(CHDSH.MATCHED, c.matched) << c.what;
  }
}

// Smith's ordinary holding is 60 + 40 = 100, since the later 500 and the unregistered 1000 are
// left out. Lou entered after the check date and pairs with nothing. Gray's only movement is
// later, so his row shows 0. Companies House rows keep their order, and the own-only row follows
// them.
TEST_F(HoldingMatchTest, HoldingsAtTheCheckDateMatchByNameClassAddressAndShares) {
  member("1", 11, "Smith", "John");
  movement("1", 1, 60);
  movement("1", 1, 40, d(1, 1, 2009));
  movement("1", 1, 500, d(1, 1, 2012));  // after the check date
  movement("1", 2, 10);
  movement("1", 2, 1000, 0, true);  // unregistered
  member("2", 12, "Brown", "Ann");  // no registered movements
  member("3", 13, "Late", "Lou", d(1, 1, 2012));
  movement("3", 1, 5);
  member("4", 14, "Doe", "Jane", 0, "Bob", "Doe");
  movement("4", 1, 7);
  member("5", 15, "Green", "Jonathan");
  movement("5", 1, 3);
  member("6", 16, "Gray", "Gil");
  movement("6", 2, 9, d(1, 1, 2012));  // only later movements
  chHolding("SMITH", "John", "PREFERENCE", 10);
  chHolding("Smith", "J.ohn", "ORDINARY GBP1", 100);  // punctuation alone differs
  chHolding("Brown", "Ann", "ORDINARY GBP1", 20);
  chHolding("JANE DOE & BOB DOE (JOINTLY)", "", "ORDINARY GBP1", 7);
  chHolding("Green", "Jonathon", "ORDINARY GBP1", 3);
  chHolding("Green Jonathan", "", "ORDINARY GBP1", 3);  // a one-piece name: never an individual's
  chHolding("Late", "Lou", "ORDINARY GBP1", 5);
  match();
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        "SMITH/John PREFERENCE: 1111 10 1C7",
                        "Smith/J.ohn ORDINARY GBP1: 1110 100 1C7",  // forename differs as written
                        "Brown/Ann ORDINARY GBP1: 1010 0 2C7",      // member known, holding not
                        "JANE DOE & BOB DOE (JOINTLY)/ ORDINARY GBP1: 1110 7 4C7",
                        "Green/Jonathon ORDINARY GBP1: 1110 3 5C7",  // the last pass
                        "Green Jonathan/ ORDINARY GBP1: 1000 0 ",
                        "Late/Lou ORDINARY GBP1: 1000 0 ",
                        "Gray/Gil PREFERENCE: 0100 0 6C7",  // own only, no shares at the date
                    }));
  // Getting eight rows again shows the second run replaced the first run's rows instead of adding
  // to them.
  match();  // a second run starts afresh
  EXPECT_EQ(rows().size(), 8u);
}

// Two members are both named Brown Ann, and only the second holds shares, so the single row goes
// to it with 15 own shares. White Wendy, who has no Companies House row, gets her own row with no
// class, flagged 0100.
TEST_F(HoldingMatchTest, AMemberWithoutHoldingsNeverTakesARowAndOtherwiseStandsAlone) {
  member("1", 11, "Brown", "Ann");
  member("2", 12, "Brown", "Ann");
  movement("2", 1, 15);
  chHolding("Brown", "Ann", "ORDINARY GBP1", 20);
  match();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Brown/Ann ORDINARY GBP1: 1110 15 2C7"}));
  member("3", 13, "White", "Wendy");
  match();
  EXPECT_EQ(rows().back(), "White/Wendy : 0100 0 3C7");
}

}  // namespace
