// The return of allotment SH01 parts: the shares allotted and their pages,
// the statement of capital after the allotment, and the rights of each class
// with the presenter page.
#include <filesystem>
#include <fstream>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/currency.h"
#include "dictionary/tables/member/sharetypeallotments.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/work_files/cert.h"
#include "forms_fixture.h"
#include "reports/forms2009/allotment_rules.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/core/text.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// Dereferences the parse result directly. Every literal passed in by these tests is a valid
// decimal.
rt::Decimal allotDec(const char* s) { return *rt::Decimal::parse(s); }

// Adds one blank CERT record. Each form test below calls this before anything else.
void addCert() {
  rt::TableUse use(CERT);
  CERT.clear();
  ASSERT_EQ(CERT.add(), 0);
}

// Classes belong to company 1. ROUNDINGPLACES sets the decimal places of the class's amounts. The
// voting rights text is "Votes of " plus the description.
void addClass(int32_t id, const char* description, int places, const char* rights) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = 1;
  SHA.DESCRIPTION = description;
  SHA.ROUNDINGPLACES = static_cast<uint8_t>(places);
  SHA.RIGHTS = rights;
  SHA.VOTINGRIGHTS = std::string("Votes of ") + description;
  ASSERT_EQ(SHARETYPES.add(), 0);
}

// The aggregate nominal value is set equal to the share count, so "1000" shares give an aggregate
// of 1,000.00. An empty currency is printed as pound sterling. The amount paid per share defaults
// to "1".
void addCapital(const char* currency, const char* description, int32_t id, const char* shares,
                const char* paid = "1") {
  SHARETYPECAPITAL.clear();
  STC.CURRENCY = currency;
  STC.SHARETYPEDESCRIPTION = description;
  STC.SHARETYPEID = id;
  STC.PAID_PER_SHARE = allotDec(paid);
  STC.NOSHARES = allotDec(shares);
  STC.AGGREGATE_NOMINAL_VALUE = allotDec(shares);
  ASSERT_EQ(SHARETYPECAPITAL.add(), 0);
}

// Reduces each page to its row count so that whole page layouts can be compared.
std::vector<size_t> pageSizes(const std::vector<std::vector<f::AllotmentRow>>& pages) {
  std::vector<size_t> out;
  for (const auto& p : pages) out.push_back(p.size());
  return out;
}

}  // namespace

TEST(AllotmentRules, RowsPagesAndTexts) {
  struct Case {
    int lines;
    std::vector<size_t> pages;
  } cases[] = {{0, {}}, {1, {1}}, {3, {3}}, {4, {3, 1}}, {30, {3, 27}}, {31, {3, 27, 1}}};
  for (const Case& c : cases) {
    std::vector<f::AllotmentLine> lines(c.lines, f::AllotmentLine{"Ordinary", "", "", allotDec("1")});
    EXPECT_EQ(pageSizes(f::allotmentPages(lines)), c.pages) << c.lines;
  }
  // Amounts by the class's places; the currency cut at three; no shares blank.
  f::AllotmentRow r = f::allotmentRow({"Preference", "EURO", "", allotDec("1234567"), allotDec("1234.5"), allotDec("1000.5"),
                                       allotDec("-2.25"), 0});
  // With 0 places, "EURO" is cut to "EUR" and 1234567 is grouped as "1,234,567". The nominal
  // 1234.5 prints ungrouped as "1234.5000000". Paid 1000.5 rounds to "1,001" and unpaid -2.25 to
  // "-2".
  EXPECT_EQ(r.currency, "EUR");
  EXPECT_EQ(rt::clip(rt::left(r.shares)), "1,234,567");
  EXPECT_EQ(rt::clip(rt::left(r.nominal)), "1234.5000000");
  EXPECT_EQ(rt::clip(rt::left(r.paid)), "1,001");
  EXPECT_EQ(rt::clip(rt::left(r.unpaid)), "-2");
  // With 2 places, zero shares leave the shares field blank, and paid 1.5 prints as "1.50".
  r = f::allotmentRow({"Ordinary", "", "", allotDec("0"), allotDec("1"), allotDec("1.5"), allotDec("0"), 2});
  EXPECT_EQ(rt::clip(r.shares), "");
  EXPECT_EQ(rt::clip(rt::left(r.paid)), "1.50");

  // A line with a blank text is skipped and trailing spaces are trimmed. Each kept line becomes
  // "class: text" followed by CRLF.
  std::vector<f::AllotmentLine> lines = {{"Ordinary", "", "A building"},
                                         {"B", "", ""},
                                         {"Preference", "", "Goodwill  "}};
  EXPECT_EQ(f::nonCashConsideration(lines), "Ordinary: A building\r\nPreference: Goodwill\r\n");
  // Equal from and to dates give "dated", while different ones give "from … to". The company name
  // is trimmed either way.
  EXPECT_EQ(f::allotmentIdentification(date(4, 10, 2009), date(4, 10, 2009), "ACME LTD ", "0123"),
            "Form SH01 dated 04/10/2009 for ACME LTD (Company No.0123)");
  EXPECT_EQ(f::allotmentIdentification(date(1, 1, 2011), date(31, 1, 2011), "ACME LTD", "0123"),
            "Form SH01 from 01/01/2011 to 31/01/2011 for ACME LTD (Company No.0123)");
}

// The stale SH01_1.pdf written below must be deleted even when there are no allotments to print.
// In that case the outcome reports nothing written.
TEST_F(FormsTest, AllotmentPartOnePrintsTheSharesAllotted) {
  addCert();
  addClass(1, "Ordinary", 2, "");
  // An old part file goes first, and no line leaves none.
  const fs::path part = fs::path(root()) / "temp" / "SH01_1.pdf";
  std::ofstream(part) << "old";
  rt::TableUse c(COMPANY), allotments(SHARETYPEALLOTMENTS);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  tq::ARLONGCONAME = "ACME WIDGETS LIMITED";
  tq::FROM_DATE = tq::TO_DATE = date(4, 10, 2009);
  // FROM_DATE equals TO_DATE, which is why the identification checked below reads "dated".
  f::FormOutcome none = tq::FORM_SH01_PART1();
  EXPECT_FALSE(fs::exists(part));
  EXPECT_FALSE(none.written);

  // Four allotments of class 1 are payable at 1 to 4 per share, and only the fourth carries
  // non-cash text. That is one row more than the first page holds, so a second page follows.
  for (int i = 1; i <= 4; ++i) {
    SHARETYPEALLOTMENTS.clear();
    STA.SHARETYPEALLOTMENTID = i;
    STA.SHARETYPEID = 1;
    STA.SHARETYPEDESCRIPTION = "Ordinary";
    STA.NOSHARES = allotDec("100");
    STA.NOMINALVALUE_PERSHARE = allotDec("1");
    STA.PAYABLE_PER_SHARE = allotDec(std::to_string(i).c_str());
    STA.PAID_PER_SHARE = allotDec(std::to_string(i).c_str());
    if (i == 4) STA.NONCASHCONSIDERATIONTEXT = "Transfer of goodwill";
    ASSERT_EQ(SHARETYPEALLOTMENTS.add(), 0);
  }
  f::FormOutcome out = tq::FORM_SH01_PART1();
  ASSERT_TRUE(fs::exists(part));
  // The part keeps the fixed temp path and publishes it through PDF_FILENAME. The company number
  // in the identification comes from the company record read above.
  EXPECT_EQ(tq::PDF_FILENAME.clip(), part.string());
  EXPECT_EQ(pdfPages(out.pdf), 2);
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form SH01 dated 04/10/2009 for ACME WIDGETS LIMITED (Company No.01234567)");
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Return of allotment of shares", "Allotment dates", "Shares allotted",
                        "Ordinary: Transfer of goodwill", "SH01 - continuation page", "03/11 Version 5.0",
                        "Form SH01 dated 04/10/2009"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The highest amount payable first: the continuation page carries the 1.00 line.
  const size_t cont = text.find("SH01 - continuation page");
  EXPECT_NE(text.find("1.00", cont), std::string::npos);
  EXPECT_LT(text.find("4.00"), cont);
}

// Part 2 names each currency from the CURRENCY table, so "EUR" prints as "Euro (EUR)". These three
// codes are added before the form is run.
TEST_F(FormsTest, AllotmentStatementOfCapital) {
  addCert();
  addClass(1, "Ordinary", 2, "");
  {
    rt::TableUse cur(CURRENCY);
    for (auto [code, name] : {std::pair{"EUR", "Euro"}, {"JPY", "Yen"}, {"USD", "US Dollar"}}) {
      CURRENCY.clear();
      CUR.CODE = code;
      CUR.DESCRIPTION = name;
      ASSERT_EQ(CURRENCY.add(), 0);
    }
  }
  tq::ARCOMPANYNAME = "Form SH01 dated 04/10/2009 for ACME WIDGETS LIMITED (Company No.01234567)";
  rt::TableUse capital(SHARETYPECAPITAL);
  // Nothing held: the first page alone, total 0.
  f::FormOutcome empty = tq::FORM_SH01_PART2();
  ASSERT_TRUE(fs::exists(empty.pdf));
  EXPECT_EQ(fs::path(empty.pdf).filename(), "SH01_2.pdf");
  EXPECT_EQ(pdfPages(empty.pdf), 1);

  // No sterling and three currencies: the third only on a continuation page.
  addCapital("EUR", "Ordinary", 1, "1000");
  addCapital("JPY", "Ordinary", 1, "2000");
  addCapital("USD", "Ordinary", 1, "3000");
  // The totals cover all currencies: 1000 + 2000 + 3000 shares give "6,000". The aggregate values
  // are joined as "EUR 1,000.00 + JPY 2,000.00 + USD 3,000.00".
  f::FormOutcome out = tq::FORM_SH01_PART2();
  EXPECT_EQ(pdfPages(out.pdf), 2);
  std::string text = pdfText(out.pdf);
  for (const char* s : {"Statement of capital (Share capital in pound sterling", "Euro (EUR)", "Yen (JPY)",
                        "US Dollar (USD)", "6,000", "EUR 1,000.00 + JPY 2,000.00 + USD 3,000.00",
                        "SH01 - continuation page", "03/11 Version 5.0"})
    EXPECT_NE(text.find(s), std::string::npos) << s;

  // Five sterling classes: "As per continuation sheet(s)" and one continuation page.
  SHARETYPECAPITAL.set();
  while (SHARETYPECAPITAL.next() == 0) ASSERT_EQ(SHARETYPECAPITAL.deleteRecord(), 0);
  // The table must be empty, so that the earlier foreign rows cannot add their own continuation
  // page to the count.
  ASSERT_EQ(SHARETYPECAPITAL.records(), 0);
  // An empty currency puts every class in the sterling section. Five classes are more than its
  // first page lists, and Class 5 still appears in the text.
  for (int i = 1; i <= 5; ++i) addCapital("", ("Class " + std::to_string(i)).c_str(), 1, "100");
  out = tq::FORM_SH01_PART2();
  EXPECT_EQ(pdfPages(out.pdf), 2);
  text = pdfText(out.pdf);
  EXPECT_NE(text.find("As per continuation sheet(s)"), std::string::npos);
  EXPECT_NE(text.find("Pounds Sterling (GBP)"), std::string::npos);
  EXPECT_NE(text.find("Class 5"), std::string::npos);
}

// Each class with rights gets its own rights page. Ordinary is stored at two paid amounts but is
// printed once, so the total is four pages.
TEST_F(FormsTest, AllotmentRightsAndPresenterPage) {
  addCert();
  addClass(1, "Ordinary", 2, "One vote per share; full rights to dividends and capital.");
  addClass(2, "Preference", 2, "No votes; a fixed dividend of 5 per cent.");
  rt::TableUse capital(SHARETYPECAPITAL);
  addCapital("", "Ordinary", 1, "100", "1");
  addCapital("", "Ordinary", 1, "100", "0.5");  // one class at two amounts: one page
  addCapital("", "Preference", 2, "50");
  tq::COID = "1";
  struct Case {
    uint8_t presenterFlag;
    bool shown;
  } cases[] = {{1, true}, {0, false}};
  for (const Case& c : cases) {
    tq::PRESENTER_FLAG = c.presenterFlag;
    f::FormOutcome out = tq::FORM_SH01_PART3();
    ASSERT_TRUE(fs::exists(out.pdf));
    EXPECT_EQ(fs::path(out.pdf).filename(), "SH01_3.pdf");
    EXPECT_EQ(pdfPages(out.pdf), 4);  // section 7 and 8, two classes, the presenter
    const std::string text = pdfText(out.pdf);
    for (const char* s : {"See continuation sheet(s)", "The particulars are:", "Signature",
                          "One vote per share", "No votes; a fixed dividend", "Presenter information"})
      EXPECT_NE(text.find(s), std::string::npos) << s;
    // The presenter page is printed either way, but the fixture presenter's name appears only when
    // PRESENTER_FLAG is 1.
    EXPECT_EQ(text.find("Pat Presenter") != std::string::npos, c.shown);
  }
}

// The three SH01 parts are run in order against one allotment, one class and one capital row, and
// each must leave its file behind.
TEST_F(FormsTest, AllotmentPartsJoinInOrder) {
  addCert();
  addClass(1, "Ordinary", 2, "One vote per share.");
  rt::TableUse c(COMPANY), allotments(SHARETYPEALLOTMENTS), capital(SHARETYPECAPITAL);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
  tq::COID = "1";
  tq::FROM_DATE = date(1, 1, 2011);
  tq::TO_DATE = date(31, 1, 2011);
  SHARETYPEALLOTMENTS.clear();
  STA.SHARETYPEALLOTMENTID = 1;
  STA.SHARETYPEID = 1;
  STA.SHARETYPEDESCRIPTION = "Ordinary";
  STA.NOSHARES = allotDec("100");
  ASSERT_EQ(SHARETYPEALLOTMENTS.add(), 0);
  addCapital("", "Ordinary", 1, "100");
  std::vector<std::string> parts;
  for (auto part : {tq::FORM_SH01_PART1, tq::FORM_SH01_PART2, tq::FORM_SH01_PART3}) {
    f::FormOutcome out = part();
    ASSERT_TRUE(fs::exists(out.pdf)) << out.pdf;
    parts.push_back(out.pdf);
  }
  // The dates differ, so the identification that all parts share uses the "from … to" form.
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(),
            "Form SH01 from 01/01/2011 to 31/01/2011 for ACME WIDGETS LIMITED (Company No.01234567)");
  rt::pdf::Document all;
  ASSERT_TRUE(all.read(parts[0]));
  for (size_t i = 1; i < parts.size(); ++i) {
    rt::pdf::Document next;
    ASSERT_TRUE(next.read(parts[i]));
    // Position -1 appends the whole of each later part after the pages so far, as the order checks
    // below confirm.
    ASSERT_TRUE(all.insertPages(next, -1, 1, next.pageCount()));
  }
  const std::string joined = root() + "/kept/SH01.pdf";
  ASSERT_TRUE(all.write(joined));
  // Two pages come from part 1, one from part 2 and two from part 3: five in all.
  EXPECT_EQ(pdfPages(joined), 5);  // shares allotted, capital, rights, one class, presenter
  const std::string text = pdfText(joined);
  EXPECT_LT(text.find("Allotment dates"), text.find("Statement of capital (Share capital in pound"));
  EXPECT_LT(text.find("Statement of capital (Share capital in pound"), text.find("One vote per share."));
  EXPECT_LT(text.find("One vote per share."), text.find("Presenter information"));
}
