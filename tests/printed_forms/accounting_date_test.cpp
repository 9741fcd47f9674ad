// Form AA01: shortened or extended, and the provision ticked.
#include <filesystem>

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "forms_fixture.h"
#include "reports/forms2009/accounting_date.h"
#include "reports/forms2009/forms2009.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

// Each case gives the current end, the new end and a reason code, with the dates as DDMMYYYY or
// eight spaces. A new end before the old one (31/12/2009 against 31/03/2010) fills `shortened`. An
// equal date fills `extended`. A new end of 0 leaves both blank.
TEST_F(FormsTest, AccountingReferenceDate) {
  struct Case {
    int32_t end, newEnd;
    const char* reason;
    std::string shortened, extended;
    int ticked;  // 0 none
  } cases[] = {{date(31, 3, 2010), date(31, 12, 2009), "", "31122009", "        ", 0},
               {date(31, 3, 2010), date(31, 3, 2010), "C3", "        ", "31032010", 3},
               {date(31, 3, 2010), 0, "c1", "        ", "        ", 1},
               {date(31, 3, 2010), date(30, 6, 2010), "NA", "        ", "30062010", 0}};
  for (const Case& c : cases) {
    f::AccountingDateValues v = f::accountingDateValues(c.end, c.newEnd, c.reason);
    EXPECT_EQ(v.shortened, c.shortened) << c.reason;
    EXPECT_EQ(v.extended, c.extended) << c.reason;
    // Four reason boxes are checked. Box ticked-1 holds "1" and the rest "0". For example, "C3"
    // sets reasons[2], lowercase "c1" sets reasons[0], and "NA" ticks none.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v.reasons[i], c.ticked == i + 1 ? "1" : "0") << c.reason << i;
  }
  // COID "1" selects the fixture company whose name and number appear in the form identification
  // below. The long description shows both dates as dd/mm/yyyy after a CRLF.
  tq::COID = "1";
  tq::ACCREFDATE = date(31, 3, 2010);
  tq::ACCREFNEWDATE = date(31, 12, 2009);
  tq::ACCREFREASON = "";
  f::FormOutcome out = tq::FORM_AA01("NO INPUT");
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_EQ(pdfPages(out.pdf), 3);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Change of accounting reference date", "Extending more than once in five years",
                        "05/10 Version 4.0", "Form AA01 for ACME WIDGETS LIMITED (Company No.01234567)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form AA01 - Change of accounting reference date:\r\nFrom 31/03/2010 to 31/12/2009");
  // COID "0" matches no company, so FORM_AA01 writes no PDF.
  tq::COID = "0";
  out = tq::FORM_AA01("NO INPUT");
  EXPECT_FALSE(fs::exists(out.pdf));
}

TEST_F(FormsTest, LlpAccountingReferenceDate) {
  // The LLP's grounds are 3a to 3c, in any case; AA01's codes tick nothing.
  struct Case {
    const char* reason;
    int ticked;
  } cases[] = {{"3a", 1}, {"3B", 2}, {"3c", 3}, {"c1", 0}, {"3d", 0}, {"", 0}};
  for (const Case& c : cases) {
    f::AccountingDateValues v = f::accountingDateValues(date(31, 12, 2011), date(30, 6, 2011), c.reason, true);
    // 30/06/2011 falls before 31/12/2011, so every case is a shortening.
    EXPECT_EQ(v.shortened, "30062011");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(v.reasons[i], c.ticked == i + 1 ? "1" : "0") << c.reason << i;
  }
  tq::COID = "2";
  tq::ACCREFDATE = date(31, 12, 2011);
  tq::ACCREFNEWDATE = date(30, 6, 2011);
  tq::ACCREFREASON = "3b";
  f::FormOutcome out = tq::FORM_LLAA01();
  ASSERT_TRUE(fs::exists(out.pdf));
  EXPECT_NE(out.pdf.find("Form LL AA01 "), std::string::npos);
  // The fixture counts one prompt and one hand-over from FORM_LLAA01, and the hand-over carries
  // company id 2 from COID.
  EXPECT_EQ(prompts, 1);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].ids.companyId, 2);
  EXPECT_EQ(pdfPages(out.pdf), 3);
  const std::string text = pdfText(out.pdf);
  for (const char* s : {"Change of accounting reference date of a Limited Liability Partnership (LLP)",
                        "LLP details", "The LLP is in administration.", "I am signing this form on behalf of the LLP.",
                        "For LLPs registered in England and Wales", "Form LL AA01 for ACME LLP (LLP No.OC123456)"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The LLP form text leaves out the overseas company wording.
  EXPECT_EQ(text.find("overseas company"), std::string::npos);
  EXPECT_EQ(tq::PDF_LONGDESCRIPTION.clip(),
            "Form LL AA01 - Change of accounting reference date:\r\nFrom 31/12/2011 to 30/06/2011");
}
