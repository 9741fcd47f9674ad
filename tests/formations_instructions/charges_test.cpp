// The agent's charges for an instruction: agency charge and its surcharges,
// fees by date, stamp duty, printed copies, extras, discount and VAT, and the
// stored charges of a submitted instruction.
#include <gtest/gtest.h>

#include <functional>

#include "formations/instructions/instruction_charges.h"
#include "instructions_fixture.h"
#include "runtime/core/date.h"

using tq::ef::ChargeInputs;
using tq::ef::computeCharges;
using D = rt::Decimal;

namespace {

// Checks computeCharges against a table of cases, each a base price matrix and instruction changed
// by one lambda. The cases cover the agency charge and its surcharges, the fee by start date,
// stamp duty, printed copies, extras, the discount and VAT. Then it checks that a submitted
// instruction shows its stored totals even after the prices change. With the base matrix the
// figures add up as 100 company + 13 fee + 5 stamp duty - 10 discount = 108 net. VAT is 20% of 90,
// so only the company charge less the discount is taxed there.
D d(const char* s) { return D::fromText(s); }

// Each case names itself, changes the matrix, the instruction or the inputs through set, and lists
// the expected figures as text parsed by d.
struct Case {
  const char* what;
  std::function<void(EFPRICE_RECORD&, ECORPATION_RECORD&, ChargeInputs&)> set;
  const char *company, *coHouse, *stampDuty, *memArts, *net, *vat, *total;
};

TEST(Charges, EachOptionPricesAsTheMatrixSays) {
  const int32_t today = rt::makeDate(17, 12, 2026);
  // The same day sets the VAT rate and the fee's start-date comparison in every case, so the
  // "today" and "tomorrow" fee cases differ only by that date.
  const Case cases[] = {
      {"standard articles", [](auto&, auto&, auto&) {}, "100.00", "13.00", "5.00", "0.00", "108.00", "18.00", "126.00"},
      {"express adds both surcharges", [](auto&, auto& o, auto&) { o.SAMEDAYFLAG = 1; },
       "150.00", "43.00", "5.00", "0.00", "188.00", "34.00", "222.00"},
      {"articles multiplier", [](auto&, auto&, auto& in) { in.articlesMultiplier = d("1.5"); },
       "150.00", "13.00", "5.00", "0.00", "158.00", "28.00", "186.00"},
      {"own articles, guarantee, section 60 and express",
       [](auto&, auto& o, auto& in) {
         // The comma operator chains these assignments in one statement. The case expects company
         // 320, no stamp duty and VAT 68, which is 20% of 340.
         o.OWNMEMARTS = 1, o.GUARANTEE = 1, o.S30 = 1, o.SAMEDAYFLAG = 1, in.guarantee = true;
       },
       "320.00", "43.00", "0.00", "0.00", "353.00", "68.00", "421.00"},
      {"standard guarantee articles: no bespoke surcharge, no stamp duty",
       [](auto&, auto& o, auto& in) { o.GUARANTEE = 1, o.S30 = 1, in.guarantee = true; },
       "100.00", "13.00", "0.00", "0.00", "103.00", "18.00", "121.00"},
      {"sensitive name", [](auto&, auto&, auto& in) { in.sensitiveName = true; },
       "125.00", "13.00", "5.00", "0.00", "133.00", "23.00", "156.00"},
      {"own objects", [](auto&, auto& o, auto&) { o.CUSTOMOBJECTSFILE = "objects.doc"; },
       "115.00", "13.00", "5.00", "0.00", "123.00", "21.00", "144.00"},
      {"client subscriber", [](auto&, auto& o, auto&) { o.TYPE_SUBSCRIBERFLAG = 3; },
       "100.00", "13.00", "0.00", "0.00", "103.00", "18.00", "121.00"},
      {"quick entry with the firm", [](auto&, auto& o, auto&) { o.QUICKFLAG = 1; },
       "100.00", "13.00", "0.00", "0.00", "103.00", "18.00", "121.00"},
      {"quick entry with the agent", [](auto&, auto& o, auto&) { o.QUICKFLAG = 1, o.TYPE_SUBSCRIBERFLAG = 1; },
       "100.00", "13.00", "5.00", "0.00", "108.00", "18.00", "126.00"},
      {"second fee from today", [today](auto& m, auto&, auto&) { m.CHFEES2_STARTDATE = today; },
       "100.00", "12.00", "5.00", "0.00", "107.00", "18.00", "125.00"},
      {"second fee from tomorrow", [today](auto& m, auto&, auto&) { m.CHFEES2_STARTDATE = today + 1; },
       "100.00", "13.00", "5.00", "0.00", "108.00", "18.00", "126.00"},
      {"one printed copy", [](auto&, auto& o, auto&) { o.PRINTEDMA = 1; },
       "100.00", "13.00", "5.00", "6.00", "114.00", "19.20", "133.20"},
      {"three printed copies", [](auto&, auto& o, auto&) { o.PRINTEDMA = 3; },
       "100.00", "13.00", "5.00", "15.00", "123.00", "21.00", "144.00"},
      {"six printed copies", [](auto&, auto& o, auto&) { o.PRINTEDMA = 6; },
       "100.00", "13.00", "5.00", "27.00", "135.00", "23.40", "158.40"},
      {"two printed copies charge nothing", [](auto&, auto& o, auto&) { o.PRINTEDMA = 2; },
       "100.00", "13.00", "5.00", "0.00", "108.00", "18.00", "126.00"},
      {"discount suppressed", [](auto&, auto&, auto& in) { in.suppressDiscount = true; },
       "100.00", "13.00", "5.00", "0.00", "118.00", "20.00", "138.00"},
      {"seal, registers, download, certificate and secretary",
       [](auto&, auto& o, auto&) {
         o.SEAL = 1, o.SEALTYPE = "Lever", o.PRINTEDREGISTERS = 1, o.WANT_DISK = 1, o.WANT_CERTIFICATE = 1,
         o.BWA_AS_SECRETARY = 1;
       },
       "100.00", "13.00", "5.00", "0.00", "239.00", "44.20", "283.20"},
  };
  // Each case starts from fresh matrix and instruction copies, so no change carries over from one
  // case to the next.
  for (const Case& c : cases) {
    EFPRICE_RECORD m = eft::matrix();
    ECORPATION_RECORD o = eft::instruction();
    ChargeInputs in;
    in.today = today;
    in.vatRate = d("20.00");
    c.set(m, o, in);
    const auto got = computeCharges(m, o, in);
    EXPECT_EQ(got.company, d(c.company)) << c.what;
    EXPECT_EQ(got.coHouse, d(c.coHouse)) << c.what;
    EXPECT_EQ(got.stampDuty, d(c.stampDuty)) << c.what;
    EXPECT_EQ(got.memArts, d(c.memArts)) << c.what;
    // Net and VAT also print their actual value to two places, because a wrong figure there is the
    // hardest to trace.
    EXPECT_EQ(got.net, d(c.net)) << c.what << " net " << got.net.toString(2);
    EXPECT_EQ(got.vat, d(c.vat)) << c.what << " vat " << got.vat.toString(2);
    EXPECT_EQ(got.total, d(c.total)) << c.what;
    EXPECT_EQ(got.currency, "GBP");
    EXPECT_FALSE(got.noVatRate);
  }
}

// One unit of the second extra costs 3.33, and only the fraction VAT_EXTRA2 of it is taxed. The
// taxed part 1.01 joins the 90 base to give 91.01, and 50% of that is 45.505, which rounds to
// 45.51.
TEST(Charges, ExtrasVatIsSummedAtFourPlacesThenHeldAtTwo) {
  EFPRICE_RECORD m = eft::matrix();
  m.VAT_EXTRA2 = d("0.3018");  // 1 x 3.33 x 0.3018 = 1.004994: 1.0050 at four places, 1.01 at two
  ECORPATION_RECORD o = eft::instruction();
  ChargeInputs in;
  in.today = rt::makeDate(17, 12, 2026);
  in.vatRate = d("50.00");
  in.extras[1] = 1;
  const auto got = computeCharges(m, o, in);
  EXPECT_EQ(got.extras, d("3.33"));
  EXPECT_EQ(got.vatable, d("91.01"));
  EXPECT_EQ(got.net, d("111.33"));
  EXPECT_EQ(got.vat, d("45.51"));
}

// With the discount, fee and stamp duty zeroed, the VAT is 17.5% of 10.05 = 1.75875, rounded to
// 1.76. With no rate at all, the result flags it and charges no VAT.
TEST(Charges, VatIsRoundedToTheNearestPennyAndAMissingRateIsFlagged) {
  EFPRICE_RECORD m = eft::matrix();
  m.COST_COMPANY = d("10.05");
  m.COST_DISCOUNT = D(0);
  m.COST_CHFEES = D(0);
  m.COST_STAMPDUTY = D(0);
  ECORPATION_RECORD o = eft::instruction();
  ChargeInputs in;
  in.today = rt::makeDate(17, 12, 2026);
  in.vatRate = d("17.50");
  auto got = computeCharges(m, o, in);
  EXPECT_EQ(got.vat, d("1.76"));
  // The discount line is hidden because the matrix's discount is zero.
  EXPECT_FALSE(got.showDiscount());

  in.vatRate.reset();
  got = computeCharges(m, o, in);
  EXPECT_TRUE(got.noVatRate);
  EXPECT_EQ(got.vat, D(0));
}

// storeCharges writes the totals before the discount into the instruction, along with the discount
// itself and each extra's count and description. Once SUBMITTED is set, computeCharges returns
// those stored figures, marked stored, instead of repricing.
TEST(Charges, ASubmittedInstructionShowsItsStoredChargesAndStoresTheTotalsBeforeTheDiscount) {
  EFPRICE_RECORD m = eft::matrix();
  ECORPATION_RECORD o = eft::instruction();
  ChargeInputs in;
  in.today = rt::makeDate(17, 12, 2026);
  in.vatRate = d("20.00");
  in.extras[1] = 2;
  const auto priced = computeCharges(m, o, in);
  ASSERT_TRUE(priced.showDiscount());
  tq::ef::storeCharges(priced, m, in.extras, in.vatRate, o);
  // Net 108.00 + 6.66 extras; before the -10.00 discount 124.66, its VAT 2.00 put back.
  EXPECT_EQ(D(o.TOTALNET), d("124.66"));
  // The 2.00 is 20% of the 10.00 discount, added back because the stored VAT is taken before the
  // discount.
  EXPECT_EQ(D(o.TOTALVAT), priced.vat + d("2.00"));
  EXPECT_EQ(D(o.TOTALGROSS), D(o.TOTALNET) + D(o.TOTALVAT));
  EXPECT_EQ(D(o.DISCOUNTCHARGE), d("-10.00"));
  EXPECT_EQ(o.EXTRAS[1], 2);
  EXPECT_EQ(o.EXTRAS_DESCR[1].str(), "Share certificates");

  o.SUBMITTED = in.today;
  m.COST_COMPANY = d("999.00");  // the prices changed since: the stored charges stay
  const auto shown = computeCharges(m, o, in);
  EXPECT_TRUE(shown.stored);
  EXPECT_EQ(shown.company, d("100.00"));
  EXPECT_EQ(shown.net, D(o.TOTALNET));
  EXPECT_EQ(shown.vat, D(o.TOTALVAT));
  EXPECT_EQ(shown.total, D(o.TOTALGROSS));
}

}  // namespace
