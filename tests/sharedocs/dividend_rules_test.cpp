// What a member receives from a dividend, to the penny, and the texts the
// dividend documents build from it.
#include <gtest/gtest.h>

#include "reports/sharedocs/dividend_rules.h"
#include "runtime/core/date.h"

namespace {

using namespace tq::sharedocs;
using rt::Decimal;

// Builds each Decimal from its text, so the case tables below can hold exact values and no binary
// fractions.
Decimal d(const char* s) { return Decimal::fromText(s); }

// The two waiver builders fill the Waiver aggregate by position. percent sets both flags and the
// third field, while sum clears the second flag and fills only the fourth field. The notes
// expected below show that the first acts as a percentage waiver and the second as a fixed sum.
Waiver percent(const char* p) { return {true, true, d(p), {}}; }
Waiver sum(const char* a) { return {true, false, {}, d(a)}; }

TEST(DividendShare, ExactToThePenny) {
  struct Case {
    const char* holding;
    const char* rate;
    Waiver waiver;
    bool noTax;
    const char* net;
    const char* tax;
    const char* note;
  } cases[] = {
      {"1000", "1.00", percent("25"), false, "750.00", "83.33", "After 25% Waived"},
      {"1", "0.125", percent("50"), false, "0.06", "0.01", "After 50% Waived"},
      {"1000", "1.00", sum("1200"), false, "0.00", "0.00",
       "After £1,000.00 Waived (restricted to amount of net dividend)"},
      {"1000", "1.00", sum("1000"), false, "0.00", "0.00", "After £1,000.00 Waived"},
      {"3", "0.005", {}, false, "0.02", "0.00", ""},
      {"1234", "0.12345678", {}, false, "152.35", "16.93", ""},
      {"1000", "1.00", {}, true, "1000.00", "0.00", ""},
      {"900", "1", {}, false, "900.00", "100.00", ""},
      {"1000", "1", percent("100"), false, "0.00", "0.00", "After 100% Waived"},
      {"1000", "1", percent("12.5"), false, "875.00", "97.22", "After 12.5% Waived"},
      {"0", "1", {}, false, "0.00", "0.00", ""},
  };
  for (const Case& c : cases) {
    // Every case uses a tax rate of 10 and the currency "£", so only the holding, rate, waiver and
    // no-tax flag vary.
    DividendShare s = dividendShare(d(c.holding), d(c.rate), d("10"), c.noTax, c.waiver, "£");
    // Both amounts are compared at two places, so each case checks rounding to the penny and not
    // the raw product.
    EXPECT_EQ(s.net.toString(2), c.net) << c.holding << " x " << c.rate;
    EXPECT_EQ(s.taxCredit.toString(2), c.tax) << c.holding << " x " << c.rate;
    EXPECT_EQ(s.note, c.note);
  }
}

// The currency text goes straight before the amount with no space. Sums in the millions keep every
// thousands separator. An empty code or "GBP " (with a trailing space) turns into "£".
TEST(DividendShare, WaiverNotesNameTheClassCurrencyAndPrintWideSumsInFull) {
  EXPECT_EQ(dividendShare(d("100"), d("1"), d("0"), false, sum("40"), "USD").note, "After USD40.00 Waived");
  EXPECT_EQ(dividendShare(d("100000000"), d("1"), d("0"), false, sum("12345678.5"), "£").note,
            "After £12,345,678.50 Waived");
  EXPECT_EQ(currencyText(""), "£");
  EXPECT_EQ(currencyText("GBP "), "£");
  EXPECT_EQ(currencyText("EUR"), "EUR");
  // A tax rate of zero gives a zero tax credit, even with no waiver and tax not switched off.
  EXPECT_EQ(dividendShare(d("100"), d("1"), d("0"), false, {}, "£").taxCredit.toString(2), "0.00");
}

// 100 is the first unusable rate; 99.99 is still accepted.
TEST(DividendShare, TaxRatesFromOneHundredCannotBeUsed) {
  EXPECT_TRUE(taxRateUsable(d("99.99")));
  EXPECT_FALSE(taxRateUsable(d("100")));
  EXPECT_FALSE(taxRateUsable(d("150")));
}

// rateAfterWaiver gives net / gross (750 / 1000 = 0.75) only when its flag is set; otherwise it
// returns the rate it was given. A zero gross gives 0, and 100 / 3 is cut to eight places.
// ratePlaces never goes below two and grows to fit the rate, so 0.125 needs three.
TEST(VoucherTexts, RateAfterWaiverPlacesAndTaxParagraph) {
  EXPECT_EQ(rateAfterWaiver(d("750"), d("1000"), true, d("1")).toString(), "0.75");
  EXPECT_EQ(rateAfterWaiver(d("750"), d("1000"), false, d("1")).toString(), "1");
  EXPECT_EQ(rateAfterWaiver(d("0"), d("0"), true, d("1")).toString(), "0");
  EXPECT_EQ(rateAfterWaiver(d("100"), d("3"), true, d("1")).toString(), "33.33333333");
  EXPECT_EQ(ratePlaces(d("0.05")), 2);
  EXPECT_EQ(ratePlaces(d("0.125")), 3);
  EXPECT_EQ(ratePlaces(d("2")), 2);
  EXPECT_EQ(ratePlaces(d("1.5")), 2);
  // The short paragraph is used from 6 April 1999 onwards. On earlier dates the paragraph opens
  // with the Advance Corporation Tax certificate. A zero tax rate prints no paragraph at all.
  const std::string b =
      "This voucher should be kept.  It will be accepted by HM Revenue & Customs as evidence of a tax credit.";
  EXPECT_EQ(taxParagraph(d("10"), rt::makeDate(6, 4, 1999)), b);
  EXPECT_EQ(taxParagraph(d("10"), rt::makeDate(5, 4, 1999)).find("It is hereby certified that Advance Corporation"),
            0u);
  EXPECT_NE(taxParagraph(d("10"), rt::makeDate(5, 4, 1999)).find("Collector of Taxes.  This voucher"),
            std::string::npos);
  EXPECT_EQ(taxParagraph(d("0"), rt::makeDate(5, 4, 1999)), "");
}

TEST(DeedTexts, RateDateNameAndAddress) {
  // Rates below ten are padded to two places, longer fractions keep their places, and 10 prints
  // with no places.
  EXPECT_EQ(deedRate(d("1.5")), "1.50");
  EXPECT_EQ(deedRate(d("5")), "5.00");
  EXPECT_EQ(deedRate(d("10")), "10");
  EXPECT_EQ(deedRate(d("0.125")), "0.125");
  EXPECT_EQ(deedRate(d("0.05")), "0.05");
  // These dates cover the ordinal suffix cases: 11, 12 and 13 take "th", while 22, 23 and 31 take
  // "nd", "rd" and "st".
  struct {
    int day, month, year;
    const char* text;
  } dates[] = {{1, 3, 2024, "1st March 2024"},   {11, 4, 2009, "11th April 2009"}, {12, 5, 2009, "12th May 2009"},
               {13, 6, 2009, "13th June 2009"},  {22, 3, 2009, "22nd March 2009"}, {23, 1, 2001, "23rd January 2001"},
               {31, 5, 2009, "31st May 2009"},   {2, 12, 2010, "2nd December 2010"}};
  for (const auto& c : dates) EXPECT_EQ(longDate(rt::makeDate(c.day, c.month, c.year)), c.text);
  // A zero date prints a dotted line, which leaves room to write the date by hand.
  EXPECT_EQ(longDate(0), ". . . . . . . . . . . . . . . . . . . . . . . . . . .");
  // Empty parts of a name are dropped along with their spaces. A joint-holder line starts with "&
  // ", and is empty when every part is empty.
  EXPECT_EQ(personName("Mr", "John", "Smith"), "Mr John Smith");
  EXPECT_EQ(personName("Mr", "", "Smith"), "Mr Smith");
  EXPECT_EQ(personName("", "", "Acme Ltd"), "Acme Ltd");
  EXPECT_EQ(jointHolderLine("Mrs", "", "Smith"), "& Mrs Smith");
  EXPECT_EQ(jointHolderLine("", "", ""), "");
  // Empty lines are skipped and the rest are joined with ", ". A line that already ends in a comma
  // does not get a second one.
  EXPECT_EQ(deedAddress({"1 High Street,", "Flat 2", "", "Leeds", "", "LS1 1AA", ""}),
            "1 High Street, Flat 2, Leeds, LS1 1AA");
  EXPECT_EQ(waiverPhrase(percent("25"), "£"), "25% of");
  EXPECT_EQ(waiverPhrase(sum("150"), "£"), "£150.00 of");
}

// The holding prints with a thousands separator (1,000) and the registered date in long form. The
// rate prints as 1.50 after the currency. Paragraphs are split by pairs of CRLF, and the signature
// lines are 66 dots wide.
TEST(DeedTexts, WholeWording) {
  Deed deed;
  deed.name = "John Smith";
  deed.address = "1 High Street, Leeds";
  deed.phrase = "25% of";
  deed.holding = d("1000");
  deed.shareType = "Ordinary shares";
  deed.companyName = "FIXTURE LTD";
  deed.regNo = "01234567";
  deed.registered = rt::makeDate(6, 4, 2009);
  deed.dividend = "Final dividend";
  deed.currency = "£";
  deed.rate = d("1.5");
  const std::string t = deedText(deed);
  EXPECT_EQ(t.find("I, John Smith of 1 High Street, Leeds, hereby irrevocably waive 25% of my right or any right "
                   "which may arise in the future to receive the under-mentioned dividend on 1,000 Ordinary shares "
                   "in the capital of FIXTURE LTD (Company Registration No. 01234567) registered in my name as at "
                   "6th April 2009:\r\n\r\nFinal dividend of £1.50 per share\r\n\r\n\r\n\r\nSigned by me as a deed"),
            0u)
      << t;
  EXPECT_NE(t.find("Witnessed by:"), std::string::npos);
  EXPECT_NE(t.find(std::string(66, '.') + " (Address)\r\n\r\n\r\n" + std::string(66, '.')), std::string::npos);
}

}  // namespace
