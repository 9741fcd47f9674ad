// The statement of capital: lines per currency, class and amounts paid and
// unpaid, parcels per member matched first in, first out, and the totals.
#include <gtest/gtest.h>

#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypecapitalmember.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/person.h"
#include "functions/capital/POPULATESHARETYPECAPITAL.h"
#include "rules_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace {

// Every test gets three classes: Ordinary at 1.00 GBP, Preference at 0.50 USD, and Deferred at
// 1.00 with no currency and 0 rounding places. It also gets two members, 1 (Smith, John) and 2
// (Jones), so the tests differ only in the movements they add.
class Capital : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&SHARETYPES, &MEMBERS, &PERSON, &MOVEMENTS, &SHARETYPECAPITAL, &SHARETYPECAPITALMEMBER, &STC_CURRENCIES});
    tq::COID = "1";
    addClass(1, "Ordinary", "1.00", "GBP", 2);
    addClass(2, "Preference", "0.50", "USD", 2);
    addClass(3, "Deferred", "1.00", "", 0);
    addMember("1-1", "1", 11, "Smith", "John");
    addMember("1-2", "2", 12, "Jones", "");
  }

  // The nominal value goes in S_1 and the currency in S_2. places is the rounding used for
  // per-share amounts; 0 gives six places in FullyPaidTreatmentAndRoundingPlaces.
  void addClass(int32_t id, const char* description, const char* nominal, const char* currency, uint8_t places) {
    rt::TableUse use(SHARETYPES);
    SHARETYPES.clear();
    SHA.SHARETYPEID = id;
    SHA.COMPANYID = 1;
    SHA.DESCRIPTION = description;
    SHA.S_1 = nominal;
    SHA.S_2 = currency;
    SHA.ROUNDINGPLACES = places;
    SHA.VOTINGRIGHTS = std::string("Votes of ") + description;
    ASSERT_EQ(SHARETYPES.add(), 0);
  }

  // Adds the member and the person it points to. The statement's trace names a member from this
  // person's surname and forenames.
  void addMember(const char* memberCoid, const char* memberId, int32_t personId, const char* surname,
                 const char* forenames) {
    rt::TableUse members(MEMBERS), persons(PERSON);
    MEMBERS.clear();
    MEM.COMPANYID = 1;
    MEM.MEMBER_COMPANYID = memberCoid;
    MEM.MEMBERID = memberId;
    MEM.PERSONID = personId;
    ASSERT_EQ(MEMBERS.add(), 0);
    PERSON.clear();
    PER.PERSONID = personId;
    PER.SURNAME = surname;
    PER.FORENAMES = forenames;
    ASSERT_EQ(PERSON.add(), 0);
  }

  // Each call takes the next MOVEMENTID, from 1 upward. shares is signed and is negative for the
  // giving side of a transfer or for a disposal. The amount strings must parse, because the parse
  // result is dereferenced without a check.
  void move(int32_t date, const char* type, const char* ref, const char* member, int32_t shareType, long long shares,
            const char* payableTotal, const char* credited) {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = ++lastMovement_;
    MOV.COMPANYID = 1;
    MOV.DATE = date;
    MOV.TYPE = type;
    MOV.ALLOT_TRANSFER_NUMBER = ref;
    MOV.MEMBE_COMPANYRID = member;
    MOV.SHARETYPEID = shareType;
    MOV.NOSHARES = rt::Decimal(shares);
    MOV.PAYABLE_TOTAL = *rt::Decimal::parse(payableTotal);
    MOV.AMOUNT_CREDITED = *rt::Decimal::parse(credited);
    ASSERT_EQ(MOVEMENTS.add(), 0);
  }

  // Every figure is kept as text, so a mismatch shows the exact digits; inPeriod holds
  // MOVEMENTSINPERIOD.
  struct Line {
    std::string currency, description, paid, unpaid, shares, nominal;
    int inPeriod;
    bool operator==(const Line&) const = default;
  };

  // The statement lines in key order.
  std::vector<Line> lines() {
    std::vector<Line> out;
    SHARETYPECAPITAL.set(STC.BYCURRENCYSHARETYPE);
    while (SHARETYPECAPITAL.next() == 0)
      out.push_back({STC.CURRENCY.clip(), STC.SHARETYPEDESCRIPTION.clip(), STC.PAID_PER_SHARE.value().toString(2),
                     STC.UNPAID_PER_SHARE.value().toString(2), STC.NOSHARES.toString(),
                     STC.AGGREGATE_NOMINAL_VALUE.toString(), STC.MOVEMENTSINPERIOD});
    return out;
  }

  // A member's parcels of one class, oldest first: "shares@paid/unpaid".
  std::vector<std::string> parcels(const char* member, int32_t shareType) {
    std::vector<std::string> out;
    SHARETYPECAPITALMEMBER.clear();
    STCM.MEMBER_COMPANYID = member;
    STCM.SHARETYPEID = shareType;
    SHARETYPECAPITALMEMBER.setAt(STCM.BYMEMBERSHARETYPEID);
    while (SHARETYPECAPITALMEMBER.next() == 0 && STCM.MEMBER_COMPANYID == member && STCM.SHARETYPEID == shareType)
      out.push_back(STCM.NOSHARES.toString() + "@" + STCM.PAID_PER_SHARE.value().toString(2) + "/" +
                    STCM.UNPAID_PER_SHARE.value().toString(2));
    return out;
  }

  std::vector<std::string> currencies() {
    std::vector<std::string> out;
    STC_CURRENCIES.set(STCC.BYSHARECURRENCY);
    while (STC_CURRENCIES.next() == 0)
      out.push_back(STCC.SHARECURRENCY.clip() + " " + STCC.NUMBERSHARES.toString() + " " +
                    STCC.AGGREGATENOMVAL.toString());
    return out;
  }

  // Set afresh with each fixture, so every test's movements are numbered from 1.
  int32_t lastMovement_ = 0;
  const int32_t d1 = rt::makeDate(1, 3, 2010), d2 = rt::makeDate(1, 6, 2010), d3 = rt::makeDate(1, 9, 2010);
};

// Worked figures for Ordinary: A0001 is 100 shares fully paid (100 credited of 100), and A0002 is
// 50 shares at 0.50 paid and 0.50 unpaid (25 credited of 50). T0001 moves 120 shares from member 1
// to member 2, first in first out. Lines group by paid and unpaid per share: 30 + 20 = 50 at
// 0.50/0.50, and 100 + 10 = 110 fully paid.
TEST_F(Capital, TwoClassesTwoCurrenciesAllotmentsAndTransfersAtThreeDates) {
  move(d1, "Allotment", "A0001", "1-1", 1, 100, "100.00", "100.00");
  move(d1, "Allotment", "A0002", "1-1", 1, 50, "50.00", "25.00");
  move(d1, "Allotment", "A0003", "1-2", 2, 200, "100.00", "100.00");
  move(d2, "Transfer", "T0001", "1-1", 1, -120, "0", "0");
  move(d2, "Transfer", "T0001", "1-2", 1, 120, "0", "0");
  move(d3, "Allotment", "A0004", "1-2", 1, 10, "10.00", "10.00");
  move(d3, "Transfer", "T0002", "1-2", 2, -50, "0", "0");
  move(d3, "Transfer", "T0002", "1-1", 2, 50, "0", "0");
  move(d3 + 1, "Allotment", "A0005", "1-1", 1, 999, "999.00", "999.00");  // after the as-at date

  ASSERT_EQ(tq::POPULATESHARETYPECAPITAL(d3, d3, 0, 1), 0);

  EXPECT_EQ(lines(), (std::vector<Line>{
                         {"", "Ordinary", "0.50", "0.50", "50", "50.00", 0},
                         {"", "Ordinary", "1.00", "0.00", "110", "110.00", 1},
                         {"USD", "Preference", "0.50", "0.00", "200", "100.00", 1},
                     }));
  // Preference has 200 shares credited with 100.00, which is 0.50 per share, and its 0.50 nominal
  // gives 100.00. GBP sums both Ordinary lines, 50 + 110.
  EXPECT_EQ(currencies(), (std::vector<std::string>{"GBP 160 160.00", "USD 200 100.00"}));
  // The transfer took the 100-share parcel whole and 20 of the second, first in first out.
  EXPECT_EQ(parcels("1-1", 1), (std::vector<std::string>{"0@1.00/0.00", "30@0.50/0.50"}));
  EXPECT_EQ(parcels("1-2", 1), (std::vector<std::string>{"100@1.00/0.00", "20@0.50/0.50", "10@1.00/0.00"}));
  EXPECT_EQ(parcels("1-2", 2), (std::vector<std::string>{"150@0.50/0.00"}));
  EXPECT_EQ(parcels("1-1", 2), (std::vector<std::string>{"50@0.50/0.00"}));
  // Member 2 has no forenames, so the trace shows the surname alone, without a comma.
  std::string trace = GLO::STC_LOG.str();
  EXPECT_NE(trace.find("Member: 1 (Smith, John)"), std::string::npos);
  EXPECT_NE(trace.find("Member: 2 (Jones)"), std::string::npos);
  EXPECT_NE(trace.find("Transfer T0001: -120 of \"Ordinary\""), std::string::npos);
  EXPECT_EQ(trace.find("WARNING"), std::string::npos);
}

// The two rows of T0007 move -40 and +30, which do not balance. The run therefore returns 1, shows
// one message naming the reference, and writes no lines or parcels.
TEST_F(Capital, MismatchedTransferStopsWithItsReference) {
  move(d1, "Allotment", "A0001", "1-1", 1, 100, "100.00", "100.00");
  move(d2, "Transfer", "T0007", "1-1", 1, -40, "0", "0");
  move(d2, "Transfer", "T0007", "1-2", 1, 30, "0", "0");
  EXPECT_EQ(tq::POPULATESHARETYPECAPITAL(0, d3, 0, 1), 1);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Mismatched Transfers");
  EXPECT_NE(shown[0].text.find("First mismatched transfer reference: T0007"), std::string::npos);
  EXPECT_TRUE(lines().empty());
  EXPECT_TRUE(parcels("1-1", 1).empty());
}

// 10 shares less 15 leaves -5. The line keeps a nominal of -5.00 with 0.00 paid and unpaid per
// share, and the run still returns 0.
TEST_F(Capital, DisposalBeyondTheHoldingLeavesANegativeLineWithAWarning) {
  move(d1, "Allotment", "A0001", "1-1", 1, 10, "10.00", "10.00");
  move(d2, "Other", "X1", "1-1", 1, -15, "0", "0");
  ASSERT_EQ(tq::POPULATESHARETYPECAPITAL(0, d3, 0, 1), 0);
  EXPECT_EQ(lines(), (std::vector<Line>{{"", "Ordinary", "0.00", "0.00", "-5", "-5.00", 1}}));
  EXPECT_NE(GLO::STC_LOG.str().find("  *** WARNING: NEGATIVE NO. SHARES ***"), std::string::npos);
}

// The third argument 1 treats allotments with no amounts as paid at nominal, so A0001 shows 1 per
// share.
TEST_F(Capital, FullyPaidTreatmentAndRoundingPlaces) {
  move(d1, "Allotment", "A0001", "1-1", 1, 100, "0", "0");   // no amounts: paid at nominal when asked
  move(d1, "Allotment", "A0002", "1-2", 1, 3, "10.00", "10.00");  // 3.33 at 2 places
  move(d1, "Allotment", "A0003", "1-2", 3, 3, "10.00", "10.00");  // places 0 rounds to 6
  ASSERT_EQ(tq::POPULATESHARETYPECAPITAL(0, d3, 1, 1), 0);
  SHARETYPECAPITAL.set(STC.BYCURRENCYSHARETYPE);
  std::vector<std::string> paid;
  while (SHARETYPECAPITAL.next() == 0)
    paid.push_back(STC.SHARETYPEDESCRIPTION.clip() + " " + STC.PAID_PER_SHARE.value().toString() + "/" +
                   STC.UNPAID_PER_SHARE.value().toString() + " x" + STC.NOSHARES.toString());
  // 10.00 over 3 shares is 3.33 at Ordinary's 2 places and 3.333333 for Deferred, whose 0 places
  // round to 6. toString() with no places drops trailing zeros, which gives 1 and 0.
  EXPECT_EQ(paid, (std::vector<std::string>{"Deferred 3.333333/0 x3", "Ordinary 1/0 x100", "Ordinary 3.33/0 x3"}));
}

}  // namespace
