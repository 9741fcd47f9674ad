// The reorganisation of a share class: holdings, pro-rating, allocation,
// buttons, postings and the run that writes them.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/reorganisation.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/share_capital/reorganisation_rules.h"
#include "main/share_capital/reorganisation_run.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;

namespace {

// Turns a decimal literal into an rt::Decimal so that each expectation compares exact values
// rather than floating-point ones.
rt::Decimal reorgDec(const char* s) { return *rt::Decimal::parse(s); }

}  // namespace

// reorganiseHolding(h, n, k1, k2) splits a holding of h old shares into whole units of n. Each
// unit becomes k1 shares of the first new class and k2 of the second. For h=7, n=3 there are 2
// whole units, so 6 old shares are reorganised (shown as -6, a reduction), 1 is left as remainder
// and new1 is 2×2=4. A negative holding such as -5 is reported with the negative flag and its
// reorganised figure reversed to +5, with no new shares.
TEST(Reorganisation, HoldingsBecomeReorganisedRemainderAndNewShares) {
  struct Case {
    int32_t h, n, k1, k2;
    int32_t reorganised, remainder, new1, new2;
    bool negative;
  } cases[] = {
      {7, 3, 2, 0, -6, 1, 4, 0, false},    // 2 units, remainder 1
      {2, 3, 2, 0, 0, 2, 0, 0, false},     // holding below n: all remainder
      {9, 3, 2, 1, -9, 0, 6, 3, false},    // exact division
      {-5, 3, 2, 0, 5, 0, 0, 0, true},     // negative holding
      {100, 1, 3, 4, -100, 0, 300, 400, false},
  };
  for (const Case& c : cases) {
    // Each failure is tagged with the holding, so a broken case can be told apart from the others.
    sc::ReorganisedHolding r = sc::reorganiseHolding(c.h, c.n, c.k1, c.k2);
    EXPECT_EQ(r.reorganised, c.reorganised) << c.h;
    EXPECT_EQ(r.remainder, c.remainder) << c.h;
    EXPECT_EQ(r.new1, c.new1) << c.h;
    EXPECT_EQ(r.new2, c.new2) << c.h;
    EXPECT_EQ(r.negative, c.negative) << c.h;
  }
}

// proRate scales a total by part/whole and rounds to two places, half away from zero. For example,
// 10.00×1/3 = 3.333 gives 3.33, and 0.05×1/2 = 0.025 gives 0.03, while -0.025 gives -0.03.
TEST(Reorganisation, TotalsAreProRatedToTheSharesReorganisedHalfAwayFromZero) {
  EXPECT_EQ(sc::proRate(reorgDec("100.00"), 90, 100), reorgDec("90.00"));
  EXPECT_EQ(sc::proRate(reorgDec("10.00"), 1, 3), reorgDec("3.33"));
  EXPECT_EQ(sc::proRate(reorgDec("0.05"), 1, 2), reorgDec("0.03"));    // 0.025 rounds up
  EXPECT_EQ(sc::proRate(reorgDec("-0.05"), 1, 2), reorgDec("-0.03"));  // and away from zero below
}

// With only one class receiving new shares (40 and 0, or 0 and 5), that class gets the whole paid
// and unpaid totals. With both classes in use, the last argument carries the figures already
// entered. A class given the whole paid total (90 of 90) is expected to be reset to 0 there, while
// the unpaid split of 4 and 6 is kept.
TEST(Reorganisation, AllocationGivesOneClassEverythingAndResetsAWholeTotalForTwo) {
  sc::Allocation one = sc::allocate(reorgDec("90"), reorgDec("10"), 40, 0, {});
  EXPECT_EQ(one.paid1, reorgDec("90"));
  EXPECT_EQ(one.unpaid1, reorgDec("10"));
  EXPECT_EQ(one.paid2, rt::Decimal(0));
  sc::Allocation onlySecond = sc::allocate(reorgDec("90"), reorgDec("10"), 0, 5, {});
  EXPECT_EQ(onlySecond.paid2, reorgDec("90"));
  EXPECT_EQ(onlySecond.paid1, rt::Decimal(0));
  sc::Allocation both = sc::allocate(reorgDec("90"), reorgDec("10"), 40, 5, {reorgDec("90"), reorgDec("4"), reorgDec("0"), reorgDec("6")});
  EXPECT_EQ(both.paid1, rt::Decimal(0));
  EXPECT_EQ(both.paid2, rt::Decimal(0));
  EXPECT_EQ(both.unpaid1, reorgDec("4"));
  EXPECT_EQ(both.unpaid2, reorgDec("6"));
}

// The baseline is n=3 and k1=2 with both classes chosen, and a paid total of 90 allocated wholly
// to paid1 over 2 rows; it enables Proceed. Each later check changes one input and expects Proceed
// to be refused.
TEST(Reorganisation, ReportAndProceedNeedABalancedAllocationAndNoNegativeHolding) {
  sc::ProceedInputs ok;
  ok.n = 3;
  ok.k1 = 2;
  ok.oldChosen = ok.class1Chosen = true;
  ok.oldPaid = reorgDec("90");
  ok.allocation.paid1 = reorgDec("90");
  ok.rows = 2;
  EXPECT_TRUE(sc::proceedEnabled(ok));
  // Copies the baseline before each change, so every refusal is caused by that single change
  // alone.
  auto with = [&](auto change) {
    sc::ProceedInputs in = ok;
    change(in);
    return sc::proceedEnabled(in);
  };
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.negative = true; }));
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.rows = 0; }));
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.allocation.paid1 = reorgDec("80"); }));
  // The comma operator sets both fields. This proves that a balanced allocation of zero still
  // blocks Proceed.
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.oldPaid = rt::Decimal(0), in.allocation.paid1 = rt::Decimal(0); }));
  // k2=1 asks for second-class shares while no second class is chosen.
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.k2 = 1; }));  // new shares without their class
  EXPECT_FALSE(with([](sc::ProceedInputs& in) { in.class1Chosen = false; }));
  EXPECT_EQ(sc::remainderPrompt(false), "\"Remainders\" will be left as shareholdings in the \"old\" shares");
}

// For a holding of 7 with n=3 and k1=2, the postings are -6 of the old class and +4 of class 2,
// followed by the redeemed remainder of -1. The +4 carries paid 6.00 spread as 6.00/4 = 1.5 per
// share. The remainder is at the redemption price 1.25 and is flagged as a redemption.
TEST(Reorganisation, PostingsOfAHoldingWithRemainderRedeemed) {
  sc::PostingInputs in;
  in.oldClass = 1;
  in.class1 = 2;
  in.totalNew1 = 4;
  in.allocation.paid1 = reorgDec("6.00");
  in.allocation.unpaid1 = reorgDec("0.00");
  in.redeem = true;
  in.redemptionPrice = reorgDec("1.25");
  auto posts = sc::postingsFor(sc::reorganiseHolding(7, 3, 2, 0), in);
  ASSERT_EQ(posts.size(), 3u);
  EXPECT_EQ(posts[0].shares, -6);
  EXPECT_EQ(posts[0].shareTypeId, 1);
  EXPECT_EQ(posts[1].shares, 4);
  EXPECT_EQ(posts[1].payablePerShare, reorgDec("1.5"));
  EXPECT_EQ(posts[1].credited, reorgDec("6.00"));
  EXPECT_EQ(posts[2].shares, -1);
  EXPECT_EQ(posts[2].payableTotal, reorgDec("1.25"));
  EXPECT_TRUE(posts[2].redemption);
  in.redeem = false;
  // Without redemption the remainder stays as an old-class holding, so only the two reorganisation
  // postings are made.
  EXPECT_EQ(sc::postingsFor(sc::reorganiseHolding(7, 3, 2, 0), in).size(), 2u);
  // The trailing spaces of "Ordinary  " are expected to be trimmed in the comment text.
  EXPECT_EQ(sc::standardComment(1, "Ordinary  ", 3, "A Ordinary", 4, "B Ordinary", 30, 40),
            "1 Ordinary -> 3 A Ordinary & 4 B Ordinary");
}

// Uses the members fixture, which provides the tables and the mfix helpers for companies, people,
// members, classes and movements.
class ReorganisationRun : public MembersTest {};

// Of the six movements, only member 0001's allotment of 7 counts. The +5 is after the date, the
// other allotment is of class 2, member 0002's movement is unregistered (last argument 1), and
// member 0003's 3 is cancelled by a -3 transfer. So one member holds 7, giving -6 reorganised,
// remainder 1 and 4 new shares.
TEST_F(ReorganisationRun, HoldingsAtTheDateCountOnlyRegisteredMovementsOfTheOldClass) {
  const int32_t d = rt::makeDate(1, 6, 2020);
  mfix::addCompany(5, "Acme Ltd");
  for (int p = 1; p <= 3; ++p) mfix::addPerson(p, "Person" + std::to_string(p), "A");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addMember(5, 3, "0003");
  mfix::addClass(1, 5, "Ordinary");
  mfix::addClass(2, 5, "A Ordinary");
  mfix::addMovement(5, "0001", 1, "Allotment", 7, d - 10);
  mfix::addMovement(5, "0001", 1, "Allotment", 5, d + 1);        // after the date
  mfix::addMovement(5, "0001", 2, "Allotment", 5, d - 10);       // another class
  mfix::addMovement(5, "0002", 1, "Allotment", 9, d - 10, 1);    // unregistered
  mfix::addMovement(5, "0003", 1, "Allotment", 3, d - 10);
  mfix::addMovement(5, "0003", 1, "Transfer", -3, d - 5);        // all gone
  // The tables are kept open for the duration of fillHoldings, which writes its rows to
  // REORGANISATION.
  rt::TableUse m(MEMBERS), mv(MOVEMENTS), reo(REORGANISATION);
  sc::ReorganisationTotals t = sc::fillHoldings(5, 1, d, 3, 2, 0);
  EXPECT_EQ(t.members, 1);
  EXPECT_EQ(t.old, 7);
  EXPECT_EQ(t.reorganised, -6);
  EXPECT_EQ(t.remainder, 1);
  EXPECT_EQ(t.new1, 4);
}

// Able holds 7 and Baker holds 6. With n=3 and k1=2 that is 4 new shares each, so totalNew1 is 8
// and the paid 12.00 splits as 6.00 each. Only Able has a remainder, of 1, to redeem.
TEST_F(ReorganisationRun, PostingsAreWrittenAllOrNone) {
  const int32_t d = rt::makeDate(1, 6, 2020);
  // Sets the current company code that the posting run reads as a global.
  tq::COID = "5";
  mfix::addCompany(5, "Acme Ltd");
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002", 1);  // an employee
  mfix::addClass(1, 5, "Ordinary");
  mfix::addClass(2, 5, "A Ordinary");
  mfix::addMovement(5, "0001", 1, "Allotment", 7, d - 10);
  mfix::addMovement(5, "0002", 1, "Allotment", 6, d - 10);
  rt::TableUse m(MEMBERS), mv(MOVEMENTS), reo(REORGANISATION);
  sc::fillHoldings(5, 1, d, 3, 2, 0);
  sc::PostingInputs in;
  in.oldClass = 1;
  in.class1 = 2;
  in.totalNew1 = 8;
  in.allocation.paid1 = reorgDec("12.00");
  in.redeem = true;
  in.redemptionPrice = reorgDec("1");
  const std::size_t before = mfix::movements().size();
  {
    mfix::RefusedWrites refused([]() -> rt::Table& { return MOVEMENTS; }, -1);
    sc::PostingResult failed = sc::postReorganisation(5, d, in, "3 Ordinary -> 2 A Ordinary", "N");
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.failure.find("could not be written"), std::string::npos);
  }
  // The failed run must leave the movement count as it was: nothing is written unless everything
  // is.
  EXPECT_EQ(mfix::movements().size(), before);
  sc::PostingResult ok = sc::postReorganisation(5, d, in, "3 Ordinary -> 2 A Ordinary", "N");
  ASSERT_TRUE(ok.ok) << ok.failure;
  // The five postings are written member by member in folio order. Index before+3 is therefore
  // Baker's -6 and before+4 is Baker's +4.
  EXPECT_EQ(ok.postings, 5);  // -6, +4, -1 for Able; -6, +4 for Baker
  auto all = mfix::movements();
  ASSERT_EQ(all.size(), before + 5);
  const MOVEMENTS_RECORD& able = all[before];
  // Transaction numbers are built as "R" followed by the member's folio.
  EXPECT_EQ(able.ALLOT_TRANSFER_NUMBER.clip(), "R0001");
  const MOVEMENTS_RECORD& bakerNew = all[before + 4];
  EXPECT_EQ(bakerNew.ALLOT_TRANSFER_NUMBER.clip(), "R0002");
  // Baker is the employee member, so his positive posting is marked with Form 42 applying, and its
  // conversion flag carries the "N" passed to the run.
  EXPECT_EQ(bakerNew.FORM42APPLIES, 1);
  EXPECT_EQ(bakerNew.FORM42CONVERSIONFLAG.clip(), "N");
  EXPECT_EQ(rt::Decimal(bakerNew.AMOUNT_CREDITED), reorgDec("6.00"));
  EXPECT_EQ(all[before + 3].FORM42APPLIES, 0);  // the negative posting never
  EXPECT_EQ(all[before + 3].FORM42CONVERSIONFLAG.clip(), "A");
}
