// The statement of capital: share figures, currencies and continuation pages.
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/work_files/armain.h"
#include "forms_fixture.h"
#include "reports/forms2009/capital_rules.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {
// Unwraps the parsed value directly, so each literal given here has to be one that
// rt::Decimal::parse accepts.
rt::Decimal capitalDec(const char* s) { return *rt::Decimal::parse(s); }
}  // namespace

// Each formatter pads its text for a fixed-width cell. shareCount groups thousands with no
// decimals, and nominalValue gave two places for 2500. perShareAmount rounds to the places asked
// for, so 1.2345678 at 2 places gives 1.23. totalOrBlank prints nothing for zero.
TEST(CapitalRules, ShareFigures) {
  struct Case {
    std::string got, want;
  } cases[] = {{f::shareCount(capitalDec("1234567")), "1,234,567"},
               {f::shareCount(capitalDec("-1234")), "-1,234"},
               {f::nominalValue(capitalDec("2500")), "2,500.00"},
               {f::perShareAmount(capitalDec("0.5"), 4), "0.5000"},
               {f::perShareAmount(capitalDec("1.2345678"), 2), "1.23"},
               {f::perShareAmount(capitalDec("1000.125"), 6), "1,000.125000"},
               {f::totalOrBlank(capitalDec("0"), 2), ""},
               {f::totalOrBlank(capitalDec("1000"), 0), "1,000"}};
  // rt::left and rt::clip strip the alignment padding, so only the digits and separators are
  // compared.
  for (const Case& c : cases) EXPECT_EQ(rt::clip(rt::left(c.got)), c.want);
  // The raw widths pin the cell sizes: a single digit still fills 22 characters as a share count
  // and 20 as a per-share amount.
  EXPECT_EQ(f::shareCount(capitalDec("5")).size(), 22u);  // right-aligned in its cell
  EXPECT_EQ(f::perShareAmount(capitalDec("5"), 2).size(), 20u);
}

TEST(CapitalRules, ContinuationPagesAndCurrencies) {
  std::vector<f::CapitalLine> lines;
  // Twenty-seven identical classes of 10 shares each, one more than a page holds.
  for (int i = 1; i <= 27; ++i)
    lines.push_back({"", "Class " + std::to_string(i), capitalDec("1"), capitalDec("0"), capitalDec("10"), capitalDec("10"), 2});
  // The first page takes 26 rows and ends with the carried-forward message. The second page opens
  // with a brought-forward row holding page one's totals (26 × 10 = 260 shares, paid left blank),
  // then the 27th class. Its subtotal of 270 includes the brought-forward figure, so subtotals run
  // cumulatively.
  std::vector<f::CapitalPage> pages = f::continuationPages(lines);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].message, "Subtotals carried forward to next page:");
  EXPECT_EQ(pages[0].rows[25].cls, "Class 26");
  EXPECT_EQ(pages[1].rows[0].cls, "Subtotals brought forward from previous page:");
  EXPECT_EQ(rt::clip(rt::left(pages[1].rows[0].shares)), "260");
  EXPECT_EQ(pages[1].rows[0].paid, "");
  EXPECT_EQ(pages[1].rows[1].cls, "Class 27");
  EXPECT_EQ(pages[1].message, "");
  EXPECT_EQ(pages[1].subtotalShares.toString(0), "270");
  // Exactly 26 lines fit on one page, so no continuation page or carry-forward row appears.
  lines.resize(26);
  EXPECT_EQ(f::continuationPages(lines).size(), 1u);

  // The blank currency is totalled as GBP. The two USD lines fall into one total of 2,500 + 0 =
  // 2,500 over two classes, and USD, met first here, is listed first in the aggregate text.
  std::vector<f::CapitalLine> mixed = {{"USD", "A", {}, {}, capitalDec("5"), capitalDec("2500"), 2},
                                       {"", "B", {}, {}, capitalDec("100"), capitalDec("100"), 2},
                                       {"USD", "C", {}, {}, capitalDec("1"), capitalDec("0"), 2}};
  std::vector<f::CurrencyTotal> totals = f::currencyTotals(mixed);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[0].currency, "USD");
  EXPECT_EQ(totals[0].classes, 2);
  EXPECT_EQ(f::totalAggregateText(totals), "USD 2,500.00 + GBP 100.00");
}

TEST_F(FormsTest, StatementOfCapitalPart) {
  // Points the work file at a path under the test root and gives it a single blank record.
  FIL::ARMAIN = root() + "/temp/armain.tps";
  {
    rt::TableUse use(ARMAIN);
    ARMAIN.clear();
    ASSERT_EQ(ARMAIN.add(), 0);
  }
  {
    rt::TableUse use(SHARETYPES);
    SHARETYPES.clear();
    SHA.SHARETYPEID = 1;
    SHA.DESCRIPTION = "Ordinary";
    SHA.ROUNDINGPLACES = 4;
    ASSERT_EQ(SHARETYPES.add(), 0);
  }
  // Held open for the rest of the test while the loop adds 30 capital rows.
  rt::TableUse capital(SHARETYPECAPITAL);
  for (int i = 1; i <= 30; ++i) {
    SHARETYPECAPITAL.clear();
    // Zero-padded names ("Class 01" to "Class 30") make text order and numeric order agree.
    STC.SHARETYPEDESCRIPTION = "Class " + std::string(i < 10 ? "0" : "") + std::to_string(i);
    STC.SHARETYPEID = 1;
    STC.PAID_PER_SHARE = capitalDec("0.5");
    STC.NOSHARES = capitalDec("1000");
    // With 1,000 shares and 1,000 aggregate per class, the 30 classes total 30,000 shares and GBP
    // 30,000.00, the figures checked in the PDF text below.
    STC.AGGREGATE_NOMINAL_VALUE = capitalDec("1000");
    ASSERT_EQ(SHARETYPECAPITAL.add(), 0);
  }
  tq::ARCOMPANYNAME = "Form AR01 dated 01/01/2011 for ACME WIDGETS LIMITED (Company No.01234567)";
  f::FormOutcome out = tq::FORM_AR01_PART3();
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(fs::path(out.pdf).filename(), "AR01_3.pdf");
  // Thirty rows do not fit on the Part 3 page, so it says "As per continuation sheet(s)" and the
  // rows go onto continuation pages.
  EXPECT_EQ(pdfPages(out.pdf), 3);  // the Part 3 page and two continuation pages
  const std::string text = pdfText(out.pdf);
  // "0.5000" shows the share type's ROUNDINGPLACES of 4 used for the per-share amount on this
  // part.
  for (const char* s : {"Statement of Capital", "As per continuation sheet(s)", "30,000", "GBP 30,000.00",
                        "Subtotals carried forward to next page:", "Subtotals brought forward from previous page:",
                        "0.5000", "Pounds Sterling (GBP)", "04/11 Version 4.1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
}

namespace {

// Adds one share type and its capital row under the same id and description. SHARETYPECAPITAL is
// not opened here, so the caller must already hold it open. A failing ASSERT here returns only
// from this helper, and the test goes on.
void addVotingClass(int32_t id, const std::string& description, const std::string& votes) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.DESCRIPTION = description;
  SHA.ROUNDINGPLACES = 4;
  SHA.VOTINGRIGHTS = votes;
  ASSERT_EQ(SHARETYPES.add(), 0);
  SHARETYPECAPITAL.clear();
  STC.SHARETYPEDESCRIPTION = description;
  STC.SHARETYPEID = id;
  STC.PAID_PER_SHARE = capitalDec("0.5");
  STC.NOSHARES = capitalDec("10");
  STC.AGGREGATE_NOMINAL_VALUE = capitalDec("10");
  ASSERT_EQ(SHARETYPECAPITAL.add(), 0);
}

}  // namespace

TEST_F(FormsTest, VotingRightsParts) {
  FIL::ARMAIN = root() + "/temp/armain.tps";
  {
    rt::TableUse use(ARMAIN);
    ARMAIN.clear();
    ASSERT_EQ(ARMAIN.add(), 0);
  }
  tq::ARCOMPANYNAME = "Form AR01 dated 01/01/2011 for ACME WIDGETS LIMITED (Company No.01234567)";
  // Held open for the whole test because addVotingClass writes to it without opening it.
  rt::TableUse capital(SHARETYPECAPITAL);
  // Nothing held: the F4 page alone, and the whole part without an F4 page.
  f::FormOutcome vr = tq::FORM_AR01_PART3_VR();
  ASSERT_TRUE(fs::exists(vr.pdf));
  EXPECT_EQ(fs::path(vr.pdf).filename(), "AR01_3_VR.pdf");
  EXPECT_EQ(pdfPages(vr.pdf), 1);
  EXPECT_NE(pdfText(vr.pdf).find("See continuations sheet(s)"), std::string::npos);
  f::FormOutcome x = tq::FORM_AR01_PART3X();
  EXPECT_EQ(fs::path(x.pdf).filename(), "AR01_3.pdf");
  EXPECT_EQ(pdfPages(x.pdf), 1);

  // A voting text of 3000 characters: kept whole on its own page, cut at 2000
  // on the four-class pages.
  std::string longVotes;
  while (longVotes.size() < 1995) longVotes += "vote ";
  // "vote " repeated and cut to 1995 characters, then " TAIL", makes exactly 2000, so TAIL ends
  // right at the 2000-character cut.
  longVotes = longVotes.substr(0, 1995) + " TAIL";
  while (longVotes.size() < 2996) longVotes += " wwww";
  longVotes += " END";
  addVotingClass(1, "Class 1", longVotes);
  for (int i = 2; i <= 4; ++i) addVotingClass(i, "Class " + std::to_string(i), "Votes " + std::to_string(i));
  // With four classes the part now runs to five pages, and the full text, END included, appears on
  // a continuation page.
  vr = tq::FORM_AR01_PART3_VR();
  EXPECT_EQ(pdfPages(vr.pdf), 5);
  std::string text = pdfText(vr.pdf);
  EXPECT_NE(text.find("AR01 - continuation page"), std::string::npos);
  EXPECT_NE(text.find("END"), std::string::npos);
  EXPECT_NE(text.find("05/10 Version 4.0"), std::string::npos);
  // Four classes: one F4 page headed "AR01"; amounts per share in 2 decimals.
  x = tq::FORM_AR01_PART3X();
  // Two pages: the F1 to F3 page and a single F4 page for the four classes.
  EXPECT_EQ(pdfPages(x.pdf), 2);
  text = pdfText(x.pdf);
  EXPECT_EQ(text.find("AR01 - continuation page"), std::string::npos);
  // The share type keeps 4 rounding places, yet this form prints 0.50 and not 0.5000.
  EXPECT_NE(text.find("0.50"), std::string::npos);
  EXPECT_EQ(text.find("0.5000"), std::string::npos);
  // TAIL, inside the first 2000 characters, survives the cut; END, beyond them, does not.
  EXPECT_NE(text.find("TAIL"), std::string::npos);
  EXPECT_EQ(text.find("END"), std::string::npos);
  EXPECT_NE(text.find("10/09 Version 2.0"), std::string::npos);
  // A fifth class: a second F4 page, a continuation page with the remainder.
  addVotingClass(5, "Class 5", "Votes 5");
  x = tq::FORM_AR01_PART3X();
  EXPECT_EQ(pdfPages(x.pdf), 4);  // F1 to F3, its continuation page, two F4 pages
  text = pdfText(x.pdf);
  // rfind takes the last continuation heading, so the searches that follow look only from that
  // page onward.
  const size_t cont = text.rfind("AR01 - continuation page");
  ASSERT_NE(cont, std::string::npos);
  EXPECT_NE(text.find("Votes 5", cont), std::string::npos);
  EXPECT_NE(text.find("Section 854 of the", cont), std::string::npos);
}
