// Sections 10 to 12: charges and debentures of the period, and the minutes
// printed from the plain text of their narratives.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "registers_fixture.h"
#include "reports/registers/charges.h"
#include "reports/registers/register_minutes.h"
#include "runtime/storage/open_protocol.h"

namespace {

class ChargesMinutesTest : public RegistersTest {};

// With FROM 1000 and TO 2000: an outstanding charge created before FROM is not listed; one created
// on FROM, or after TO, is listed; a charge discharged on TO is listed, but one discharged the day
// before TO is not.
TEST(ChargeListed, BoundaryTable) {
  const int32_t from = 1000, to = 2000;
  struct Case {
    const char* name;
    int32_t created, discharged;
    bool listed;
  } cases[] = {
      {"created before FROM_DATE, outstanding", from - 1, 0, false},
      {"created on FROM_DATE", from, 0, true},
      {"discharged on TO_DATE", from, to, true},
      {"discharged the day before TO_DATE", from, to - 1, false},
      {"created after TO_DATE, outstanding", to + 1, 0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tq::registers::chargeListed(c.created, c.discharged, from, to), c.listed) << c.name;
}

// The charges are created 1/1/2020 and outstanding (listed), 31/12/2019 and outstanding (before
// the from date), and 2/1/2020 but discharged 30/12/2020, the day before the to date, so only the
// first prints.
TEST_F(ChargesMinutesTest, ChargesAndDebentures) {
  {
    rt::TableUse use(MORTGAGES);
    int32_t id = 0;
    for (auto [created, discharged, description] :
         {std::tuple{day(1, 1, 2020), 0, "Debenture to the bank"}, std::tuple{day(31, 12, 2019), 0, "Old charge"},
          std::tuple{day(2, 1, 2020), day(30, 12, 2020), "Discharged early"}}) {
      // Clearing before each add stops fields of the previous row from carrying into the next one.
      MORTGAGES.clear();
      MOR.ID = ++id;
      MOR.COMPANYID = kCompany;
      MOR.DATE = created;
      MOR.DATEDISCHARGE = discharged;
      MOR.SHORTDESCRIPTION = description;
      MOR.MORTAGEESDETAILS = "Big Bank plc";
      ASSERT_EQ(MORTGAGES.add(), 0);
    }
  }
  {
    rt::TableUse use(DEBENTURES);
    DEBENTURES.clear();
    DEB.ID = 1;
    DEB.COMPANYID = kCompany;
    DEB.DATE_DEBENTURE = day(1, 6, 2020);
    DEB.DATE_REPAYMENT = day(31, 12, 2020);
    DEB.REFERENCE = "D-1";
    // The debenture amount is stored as text and must print formatted as "25,000.00".
    DEB.AMOUNT_DEBENTURE = "25000";
    ASSERT_EQ(DEBENTURES.add(), 0);
  }
  tq::PRINT_REG_MORTG();
  // Each section writes its own named PDF part, which is read back as text.
  std::string text = pdfText(partFile("Print_reg_mortg.pdf"));
  EXPECT_NE(text.find("Register of Mortgages & Charges"), std::string::npos) << text;
  EXPECT_NE(text.find("Debenture to the bank"), std::string::npos);
  EXPECT_EQ(text.find("Old charge"), std::string::npos);
  EXPECT_EQ(text.find("Discharged early"), std::string::npos);
  EXPECT_NE(text.find("Big Bank plc"), std::string::npos);
  // "10.1" is the footer for section 10, page 1; the debenture register below shows "11.1".
  EXPECT_NE(text.find("10.1"), std::string::npos);
  tq::PRINT_REG_DEB();
  text = pdfText(partFile("Print_reg_deb.pdf"));
  EXPECT_NE(text.find("Register of Debenture Holders"), std::string::npos) << text;
  EXPECT_NE(text.find("25,000.00"), std::string::npos);
  EXPECT_NE(text.find("31/12/2020"), std::string::npos);
  EXPECT_NE(text.find("11.1"), std::string::npos);
  // With section 10's print switch off, no part is written and GLOBALRESPONSE is set to 1.
  tq::REGISTER_PRINT_10 = 0;
  tq::PRINT_REG_MORTG();
  EXPECT_FALSE(partExists("Print_reg_mortg.pdf"));
  EXPECT_EQ(tq::GLOBALRESPONSE, 1);
}

// Minutes on the from date and the to date are included and the one dated 1/1/2021 is not; the
// first minute is rich text and must print as its plain words.
TEST_F(ChargesMinutesTest, MinutesOfThePeriodEachOnItsOwnPage) {
  addMinute(1, day(1, 1, 2020), "On the from date", kCompany, "{\\rtf1 First minute\\par}");
  addMinute(2, day(31, 12, 2020), "On the to date", kCompany, "Second minute, plain text");
  addMinute(3, day(31, 12, 2020), "Same date", kCompany, "Third minute");
  addMinute(4, day(1, 1, 2021), "Outside", kCompany, "Fourth minute");
  std::string longText;
  // 120 lines make the fifth minute long enough to run onto a second page.
  for (int i = 0; i < 120; ++i) longText += "Paragraph " + std::to_string(i) + " of a long minute.\n";
  addMinute(5, day(1, 6, 2020), "Long", kCompany, longText);
  tq::PRINT_REGISTER_MINUTES();
  std::string text = pdfText(partFile("Print_register_minutes.pdf"));
  for (const char* s : {"First minute", "Second minute, plain text", "Third minute", "Paragraph 0 of",
                        "Paragraph 119 of a long minute."})
    EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
  EXPECT_EQ(text.find("Fourth minute"), std::string::npos);
  // Four minutes fall in the period, one page each, and the long one takes two, so five pages are
  // printed and footer "12.5" must exist.
  EXPECT_NE(text.find("12.5"), std::string::npos) << "a page per minute, the long one over two\n" << text;
}

// Text without the rich-text header passes through unchanged; font and colour tables and \b
// controls vanish, \tab becomes a tab, and \par becomes a newline.
TEST(PlainTextOfRichText, Table) {
  using tq::registers::plainTextOfRichText;
  EXPECT_EQ(plainTextOfRichText("not rich text"), "not rich text");
  EXPECT_EQ(plainTextOfRichText("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
                                "\\pard\\b Resolved\\b0 : that\\tab x\\par Next}"),
            "Resolved: that\tx\nNext");
  EXPECT_EQ(plainTextOfRichText("{\\rtf1 Caf\\'e9 \\{braces\\} \\\\ {\\*\\generator hidden;}\\u8364? done}"),
            "Caf\xC3\xA9 {braces} \\ \xE2\x82\xAC done");
  EXPECT_EQ(plainTextOfRichText("{\\rtf1 broken \\'zz and \\u}"), "broken zz and");
}

}  // namespace
