// Section 1, the company's details: the e-mail fallback, missing registers
// record, notes left out, and the footer prefix.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "registers_fixture.h"
#include "reports/registers/company_info.h"

namespace {

class CompanyInfoTest : public RegistersTest {
 protected:
  // Returns the part's text, or an empty string when the section wrote no PDF, so a suppressed
  // section compares equal to "".
  std::string run() {
    tq::PRINT_COMPANY_INFO();
    return partExists("Print_company_info.pdf") ? pdfText(partFile("Print_company_info.pdf")) : std::string();
  }
};

// No registers record is added for the company, so the e-mail comes from the company row and every
// register location prints "** NONE **".
TEST_F(CompanyInfoTest, DetailsWithoutRegistersRecord) {
  addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] {
    COM.EMAIL = "old@example.org";
    COM.ADD1 = "1 Company Row";
    COM.ADD3 = "Leeds";
    COM.TYPECOMPANY = "Private Limited";
    COM.NOTES = "A note about the company";
    COM.DATEINCORP = RegistersTest::day(5, 4, 2001);
  });
  std::string text = run();
  EXPECT_NE(text.find("old@example.org"), std::string::npos) << text;
  EXPECT_NE(text.find("05/04/2001"), std::string::npos);
  EXPECT_NE(text.find("1 Company Row"), std::string::npos);
  size_t nones = 0;
  // Each search restarts one character past the last hit, so every occurrence is counted once.
  for (size_t at = text.find("** NONE **"); at != std::string::npos; at = text.find("** NONE **", at + 1)) ++nones;
  EXPECT_EQ(nones, 5u) << "the inspection location and the four older locations";
  EXPECT_NE(text.find("A note about the company"), std::string::npos);
  EXPECT_NE(text.find("1.1"), std::string::npos);
  EXPECT_NE(text.find("1.2"), std::string::npos) << "the band continues on a second page";

  // OMIT_CO_NOTES keeps the "Notes:" heading but drops the text, and PRINT_PAGENUMBERS 0 removes
  // the "1.1" footer.
  tq::OMIT_CO_NOTES = 1;
  tq::PRINT_PAGENUMBERS = 0;
  text = run();
  tq::OMIT_CO_NOTES = 0;
  EXPECT_NE(text.find("Notes:"), std::string::npos);
  EXPECT_EQ(text.find("A note about the company"), std::string::npos);
  EXPECT_EQ(text.find("1.1"), std::string::npos);

  // With section 1's print switch off, run() gives no text and GLOBALRESPONSE is 1.
  tq::REGISTER_PRINT_1 = 0;
  EXPECT_EQ(run(), "");
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
}

TEST(OlderLocations, NoneUnderEachHeading) {
  // Each of the four headings is followed by its location, or "** NONE **" when empty, with CRLF
  // line ends and a blank line after each block.
  std::string text = tq::registers::olderLocations("", "1 Deb St", "", "");
  EXPECT_EQ(text,
            "Members:\r\n** NONE **\r\n\r\nDebentures:\r\n1 Deb St\r\n\r\nDirectors' Interests in Shares:\r\n** NONE "
            "**\r\n\r\nDirectors' Service Contracts:\r\n** NONE **\r\n\r\n");
}

}  // namespace
