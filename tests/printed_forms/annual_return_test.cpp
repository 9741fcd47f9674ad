// The annual return parts: part files written fresh, none when nothing
// printed, and joined in the return's order.
#include <filesystem>
#include <fstream>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/work_files/armain.h"
#include "forms_fixture.h"
#include "reports/forms2009/annual_return_part.h"
#include "reports/forms2009/forms2009.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

// companyTypeFlags gives seven flags with exactly one "1". Matching ignores case and trailing
// spaces. "PLC" maps to index 0, while an empty or unknown type falls to index 1. Long forms such
// as the guarantee and exempt wordings map to 2 and 3.
TEST_F(FormsTest, AnnualReturnCompanyTypesAndOfficerDates) {
  struct Case {
    const char* type;
    int flag;
  } cases[] = {{"PLC", 0}, {"", 1}, {"Private Company Limited by Guarantee (no share cap)", 2},
               {"private company limited by shares (exempt)  ", 3}, {"Something else", 1},
               {"Private unlimited company without share capital", 6}};
  for (const Case& c : cases) {
    std::vector<std::string> flags = f::companyTypeFlags(c.type);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(flags[i], i == c.flag ? "1" : "0") << c.type;
  }
  // The arguments are appointment date, resignation date (0 means still serving) and return date.
  // Appointment on the return date counts, but resignation on it excludes the officer, as does
  // appointment after it.
  const int32_t d = date(30, 9, 2010);
  EXPECT_TRUE(f::officerAtReturnDate(d, 0, d));
  EXPECT_FALSE(f::officerAtReturnDate(d, d, d));  // left on the return date
  EXPECT_TRUE(f::officerAtReturnDate(d - 10, d + 1, d));
  EXPECT_FALSE(f::officerAtReturnDate(d + 1, 0, d));
}

TEST_F(FormsTest, AnnualReturnPartsWriteTheirFilesAndJoinInOrder) {
  // Points the work table at a file under the test root before it is first opened.
  FIL::ARMAIN = root() + "/temp/armain.tps";
  {
    rt::TableUse use(ARMAIN);
    ARMAIN.clear();
    ARM.REGNO = "01234567";
    ARM.SICODE = "74990";
    ASSERT_EQ(ARMAIN.add(), 0);
  }
  tq::COID = "1";
  tq::ARDATE = date(1, 1, 2011);
  tq::ARLONGCONAME = "ACME WIDGETS LIMITED";
  tq::ARPRINT_2 = 1;
  rt::TableUse company(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);

  // A stale part of an earlier return is never joined.
  const std::string dir = root() + "/temp/AR01_2_dir.pdf";
  std::ofstream(dir) << "stale";
  // With ARPRINT_2 at 0, the directors part prints nothing, yet it still deletes the stale file
  // left at its own path.
  tq::ARPRINT_2 = 0;
  EXPECT_FALSE(fs::exists(tq::FORM_AR01_PART2_DIR().pdf));
  EXPECT_FALSE(fs::exists(dir));
  tq::ARPRINT_2 = 1;

  std::vector<std::string> parts;
  // Each part must write into root/temp.
  for (auto part : {tq::FORM_AR01_PART1, tq::FORM_AR01_PART2_SEC, tq::FORM_AR01_PART2_DIR}) {
    f::FormOutcome out = part();
    ASSERT_TRUE(fs::exists(out.pdf)) << out.pdf;
    EXPECT_EQ(fs::path(out.pdf).parent_path(), fs::path(root() + "/temp"));
    parts.push_back(out.pdf);
  }
  EXPECT_EQ(fs::path(parts[0]).filename(), "AR01_1.pdf");
  EXPECT_EQ(pdfPages(parts[0]), 2);
  EXPECT_EQ(pdfPages(parts[1]), 2);  // the secretary and a blank C page
  EXPECT_EQ(pdfPages(parts[2]), 3);  // the director, a blank second D page and the corporate director
  EXPECT_EQ(tq::ARCOMPANYNAME.clip(), "Form AR01 dated 01/01/2011 for ACME WIDGETS LIMITED (Company No.01234567)");
  // Runs of spaces and newlines are folded into single spaces, so the one-character boxes match
  // wherever the text breaks. For example, "7\n4" becomes "7 4" and "a  b" becomes "a b".
  std::string p1;
  for (char c : pdfText(parts[0])) {
    if ((c == ' ' || c == '\n') && !p1.empty() && p1.back() == ' ') continue;
    p1 += c == '\n' ? ' ' : c;
  }
  // The SIC code 74990 and return date 01/01/2011 are printed one character per box, hence "7 4 9
  // 9 0" and "0 1 0 1 2 0 1 1".
  for (const char* s : {"Company details", "Return date", "Principal business activity", "Company type",
                        "Location of company records", "04/11 Version 4.1", "CHFP000", "7 4 9 9 0", "0 1 0 1 2 0 1 1"})
    EXPECT_NE(p1.find(s), std::string::npos) << s;
  const std::string p2 = pdfText(parts[2]);
  // The corporate director's name comes from the fixture's officer data.
  EXPECT_NE(p2.find("Widget Holdings GmbH"), std::string::npos);
  EXPECT_NE(p2.find("Form AR01 dated 01/01/2011"), std::string::npos);

  // Joined in the return's order.
  rt::pdf::Document all;
  ASSERT_TRUE(all.read(parts[0]));
  for (size_t i = 1; i < parts.size(); ++i) {
    rt::pdf::Document next;
    ASSERT_TRUE(next.read(parts[i]));
    ASSERT_TRUE(all.insertPages(next, -1, 1, next.pageCount()));
  }
  const std::string joined = root() + "/kept/AR01.pdf";
  ASSERT_TRUE(all.write(joined));
  // 2 + 2 + 3 pages from the three parts.
  EXPECT_EQ(pdfPages(joined), 7);
  const std::string text = pdfText(joined);
  EXPECT_LT(text.find("Return date"), text.find("Secretary's details"));
  EXPECT_LT(text.find("Secretary's details"), text.find("Director's details"));

  // No work record: no part file at all.
  {
    // Only the ARMAIN work record is removed. The company and officers stay, so the missing record
    // alone stops part 1 from writing a file.
    rt::TableUse use(ARMAIN);
    ARMAIN.set();
    ASSERT_EQ(ARMAIN.next(), 0);
    ASSERT_EQ(ARMAIN.deleteRecord(), 0);
  }
  EXPECT_FALSE(fs::exists(tq::FORM_AR01_PART1().pdf));
}
