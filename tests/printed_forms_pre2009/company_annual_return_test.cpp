// Form 363a pages 1 and 2 of a company in both layouts: the date and
// postcode boxes, the first secretary by name, the company-type tick, and a
// page switched off leaving no file.
#include <cctype>
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arshares.h"
#include "dictionary/tables/work_files/arsec.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// The text without blanks, so that boxes of one value read as one word.
std::string squeezed(const std::string& text) {
  // Drops every whitespace character, so a date or postcode spread over separate boxes reads as
  // one word. The cast to unsigned char keeps std::isspace defined for bytes above 127.
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

// Every secretary gets title "Ms", the same first address line and the lower-case postcode "m1
// 1aa", which page 2 is expected to show as "M11AA".
void addSecretary(const std::string& surname, const std::string& forenames, const std::string& county) {
  rt::TableUse use(ARSEC);
  ARSEC.clear();
  ARSEC.SURNAME = surname;
  ARSEC.FORENAMES = forenames;
  ARSEC.TITLE = "Ms";
  ARSEC.ADD1 = "9 Quill Lane";
  ARSEC.ADD4 = county;
  ARSEC.ADD5 = "m1 1aa";
  ASSERT_EQ(ARSEC.add(), 0);
}

// Each director is named "Dee", British, with postcode BS1 4DJ. A `born` of 0 stands for no date
// of birth, which page 3 prints as underscores.
void addDirector(int32_t id, const std::string& surname, int32_t born, const std::string& occupation) {
  rt::TableUse use(ARDIRECTORS);
  ARDIRECTORS.clear();
  ARD.DIRECTORID = id;
  ARD.SURNAME = surname;
  ARD.FORENAMES = "Dee";
  ARD.DATE_BIRTH = born;
  ARD.BUSINESS_OCCUPATION = occupation;
  ARD.NATIONAILTY = "British";
  ARD.ADD5 = "BS1 4DJ";
  ASSERT_EQ(ARDIRECTORS.add(), 0);
}

// The value is parsed from text so that decimals such as "1234567.5" keep their exact figures.
void addClass(const std::string& name, long long number, const char* value) {
  rt::TableUse use(ARSHARES);
  ARSHARES.clear();
  ARS.CLASS = name;
  ARS.NUMBER = rt::Decimal(number);
  ARS.VALUE = rt::Decimal::fromText(value);
  ARS.CURRENCY = "GBP";
  ASSERT_EQ(ARSHARES.add(), 0);
}

class CompanyReturnTest : public OldFormsTest {
 protected:
  // The directory is created before the FIL paths point into it. Every print switch starts on. The
  // three secretaries are added out of name order (Young Yvonne, Abbot Zoe, Abbot Anne), so the
  // tests can show that page 2 takes the first by surname then forename, Anne Abbot.
  void SetUp() override {
    OldFormsTest::SetUp();
    fs::create_directories(root() + "/temp/annualreturn");
    FIL::ARMAIN = root() + "/temp/annualreturn/armain.tps";
    FIL::ARSEC = root() + "/temp/annualreturn/arsec.tps";
    FIL::ARDIR = root() + "/temp/annualreturn/ardir.tps";
    FIL::ARSHAR8 = root() + "/temp/annualreturn/arshar8.tps";
    FIL::ARDCONT = root() + "/temp/annualreturn/ardcont.tps";
    tq::ARPRINT_DIRCONT = tq::ARPRINT_SECCONT = tq::ARPRINT_ISSUEDSHCAP = tq::ARPRINT_ISC = 1;
    tq::ARPRINT_1 = tq::ARPRINT_2 = tq::ARPRINT_3 = tq::ARPRINT_4 = 1;
    tq::ARDATE = date(5, 3, 2008);
    tq::ARDATENEXT = 0;
    tq::ARLONGCONAME = "ACME TRADING LIMITED";
    tq::ARCOMPANYNAME = "Form 363a dated 05/03/2008 for ACME TRADING LIMITED (Company No.01234567)";
    rt::TableUse m(ARMAIN);
    ARMAIN.clear();
    ARM.REGNO = "01234567";
    ARM.ADD1 = "7 Market Street";
    ARM.ADD3 = "London";
    ARM.ADD5 = "sw1a 1aa";
    ARM.SICODE = "7415";
    ARM.REGMEMADD1 = "2 Register Row";
    ARM.COMPANYTYPEBOX2 = "X";
    ASSERT_EQ(ARMAIN.add(), 0);
    addSecretary("Young", "Yvonne", "Greater Manchester");
    addSecretary("Abbot", "Zoe", std::string(40, 'C'));
    addSecretary("Abbot", "Anne", "Lancashire");
  }
  // Builds the path of one output file under root()/temp, for example part("363a_1.pdf").
  std::string part(const char* name) { return root() + "/temp/" + name; }
};

TEST_F(CompanyReturnTest, PageOneBoxesInBothLayouts) {
  ASSERT_EQ(tq::F363A_1_PDF().response, f::COMPLETED);
  std::string text = pdfText(part("363a_1.pdf"));
  EXPECT_EQ(pdfPages(part("363a_1.pdf")), 1);
  for (const char* s : {"363a", "Annual Return", "01234567", "ACME TRADING LIMITED", "7 Market Street", "London",
                        "7415", "Company Number", "10/03", "Page 1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The date of this return in eight boxes, the next return's boxes blank.
  EXPECT_NE(squeezed(text).find("05032008"), std::string::npos);
  // The lower-case "sw1a 1aa" is expected upper-cased, one character per box.
  EXPECT_NE(squeezed(text).find("SW1A1AA"), std::string::npos);

  // The newer layout is given a next-return date, 1/2/2009, which must appear as "01022009" in its
  // boxes.
  tq::ARDATENEXT = date(1, 2, 2009);
  ASSERT_EQ(tq::F363A_1_NEW_PDF().response, f::COMPLETED);
  text = pdfText(part("363a_1.pdf"));
  for (const char* s : {"Company number", "10/08", "of this return please show that date here.", "DX ED235 Edinburgh 1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_NE(squeezed(text).find("01022009"), std::string::npos);
}

TEST_F(CompanyReturnTest, PageTwoShowsTheFirstSecretaryAndTheTickedType) {
  ASSERT_EQ(tq::F363A_2_PDF().response, f::COMPLETED);
  const std::string text = pdfText(part("363a_2.pdf"));
  for (const char* s : {"2 Register Row", "Private company limited by shares", "Anne", "Abbot", "9 Quill Lane",
                        "Lancashire", "* Style / Title", "Page 2", "Form 363a dated 05/03/2008"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The other two secretaries belong on the continuation sheet, not on page 2.
  for (const char* s : {"Yvonne", "Zoe"}) EXPECT_EQ(text.find(s), std::string::npos) << s << " is for the sheet";
  EXPECT_NE(squeezed(text).find("M11AA"), std::string::npos);

  // A county of 40 characters prints its first 35.
  {
    rt::TableUse use(ARSEC);
    ARSEC.clear();
    // The first row in NAMEKEY order is Anne Abbot. Deleting her makes Zoe Abbot, with the
    // 40-character county, the page-2 secretary.
    ASSERT_EQ(ARSEC.set(ARSEC_RECORD::NAMEKEY), 0);
    ASSERT_EQ(ARSEC.next(), 0);
    ASSERT_EQ(ARSEC.deleteRecord(), 0);
  }
  ASSERT_EQ(tq::F363A_2_NEW_PDF().response, f::COMPLETED);
  const std::string newer = pdfText(part("363a_2.pdf"));
  // The newer layout keeps the first 35 of the 40 characters, so a run of 36 must not appear.
  EXPECT_NE(newer.find(std::string(35, 'C')), std::string::npos);
  EXPECT_EQ(newer.find(std::string(36, 'C')), std::string::npos);
  EXPECT_NE(newer.find("*Style/Title"), std::string::npos);
}

TEST_F(CompanyReturnTest, ASwitchedOffPageLeavesNoFile) {
  ASSERT_EQ(tq::F363A_2_PDF().response, f::COMPLETED);
  ASSERT_TRUE(fs::exists(part("363a_2.pdf")));
  // Turning the page off and printing again removes the file that the first print left.
  tq::ARPRINT_2 = 0;
  tq::F363A_2_PDF();
  EXPECT_FALSE(fs::exists(part("363a_2.pdf")));
}

TEST(CompanyReturnRules, BirthBoxesAndCapitalFigures) {
  // A date of 0 gives eight underscores; 7/4/1961 gives day, month and year with leading zeros,
  // "07041961".
  EXPECT_EQ(tq::forms_pre2009::directorBirthBoxes(0), "________");
  EXPECT_EQ(tq::forms_pre2009::directorBirthBoxes(rt::makeDate(7, 4, 1961)), "07041961");
  // A zero figure prints as blank. The third argument gives the decimal places: 0 gives
  // "1,234,567", and 2 pads -1000.5 to "-1,000.50".
  EXPECT_EQ(tq::forms_pre2009::capitalFigure(rt::Decimal(0), 18, 0), "");
  EXPECT_EQ(tq::forms_pre2009::capitalFigure(rt::Decimal(1234567), 18, 0), "1,234,567");
  EXPECT_EQ(tq::forms_pre2009::capitalFigure(rt::Decimal::fromText("-1000.5"), 18, 2), "-1,000.50");
}

TEST_F(CompanyReturnTest, PageThreeTakesTheFirstTwoDirectorsByName) {
  // Directors are added as ids 3, 1, 2, but the page takes Ash and Elm by name; Wood, third by
  // name, goes to the continuation sheet.
  addDirector(3, "Wood", rt::makeDate(7, 4, 1961), std::string(40, 'O'));
  addDirector(1, "Ash", 0, "Accountant");
  addDirector(2, "Elm", rt::makeDate(1, 1, 1970), "Builder");
  ASSERT_EQ(tq::F363A_3_PDF().response, f::COMPLETED);
  const std::string text = pdfText(part("363a_3.pdf"));
  for (const char* s : {"Ash", "Elm", "Accountant", "Builder", "British", "Directors", "Page 3"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  EXPECT_EQ(text.find("Wood"), std::string::npos) << "the third director goes to the continuation sheet";
  EXPECT_NE(squeezed(text).find("________"), std::string::npos) << "no date of birth";
  EXPECT_NE(squeezed(text).find("01011970"), std::string::npos);
}

TEST_F(CompanyReturnTest, PageFourCapitalAndTheShareholderListAnswers) {
  addClass("Ordinary", 1000, "1000.00");
  addClass("Preference", 500, "250.00");
  tq::ARLISTONPAPER = "1";
  tq::ARNOCHANGES = "";
  tq::ARCONTACT1 = "Smith & Co";
  ASSERT_EQ(tq::F363A_4_PDF().response, f::COMPLETED);
  std::string text = pdfText(part("363a_4.pdf"));
  // The totals add the two classes: 1,000 + 500 = 1,500 shares and 1,000.00 + 250.00 = 1,250.00.
  for (const char* s : {"Ordinary", "Preference", "1,000", "1,000.00", "250.00", "1,500", "1,250.00", "Smith & Co",
                        "# a director / secretary", "Page 4"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The older layout prints the chosen answer as an X.
  EXPECT_NE(text.find("X"), std::string::npos);

  // Five classes: the schedule is pointed to and the totals cover all five.
  for (const char* c : {"A", "B", "C"}) addClass(c, 10, "10.00");
  tq::ARTRADEDPLC = 1;
  ASSERT_EQ(tq::F363A_4_NEW_PDF().response, f::COMPLETED);
  text = pdfText(part("363a_4.pdf"));
  EXPECT_NE(text.find("* See attached schedule *"), std::string::npos);
  EXPECT_EQ(text.find("250.00"), std::string::npos) << "the rows give way to the schedule";
  EXPECT_NE(text.find("1,530"), std::string::npos);
  EXPECT_NE(text.find("1,280.00"), std::string::npos);
  EXPECT_NE(text.find("Traded public companies"), std::string::npos);
  // ARTRADEDPLC and ARLISTONPAPER are globals, so they are put back for the tests that follow.
  tq::ARTRADEDPLC = 0;
  tq::ARLISTONPAPER = "";
}

TEST_F(CompanyReturnTest, DirectorsSheetsTwoToASheetInNameOrder) {
  rt::TableUse use(ARDCONT);
  auto pair = [](const char* first, const char* year1, const char* second, const char* year2) {
    ARDCONT.clear();
    ARDCONT.SURNAME1 = first;
    ARDCONT.DOB_DAY1 = "7";
    ARDCONT.DOB_MONTH1 = "6";
    ARDCONT.DOB_YEAR1 = year1;
    ARDCONT.ADD5_1 = "N1 9GU";
    ARDCONT.SURNAME2 = second;
    ARDCONT.DOB_DAY2 = "__";
    ARDCONT.DOB_MONTH2 = "__";
    ARDCONT.DOB_YEAR2 = year2;
    ASSERT_EQ(ARDCONT.add(), 0);
  };
  // Each ARDCONT row holds two directors. Yew has no partner, and Pine's "__" and "__  " birth
  // boxes squeeze to eight underscores.
  pair("Yew", "1961", "", "");
  pair("Oak", "1961", "Pine", "__  ");
  ASSERT_EQ(tq::F363A_DIRCONT_PDF().response, f::COMPLETED);
  const std::string pdf = part("363a_dircont.pdf");
  EXPECT_EQ(pdfPages(pdf), 2);
  const std::string text = pdfText(pdf);
  // Oak's row was added second but prints first, so the sheets follow surname order, not insertion
  // order.
  EXPECT_LT(text.find("Oak"), text.find("Yew"));
  EXPECT_LT(text.find("Directors cont'd - Page 1"), text.find("Directors cont'd - Page 2"));
  EXPECT_NE(squeezed(text).find("07061961"), std::string::npos);
  EXPECT_NE(squeezed(text).find("________"), std::string::npos) << "Pine has no date of birth";
  EXPECT_NE(squeezed(text).find("N19GU"), std::string::npos);

  // With the sheet switched off, the newer layout's print removes the file made above.
  tq::ARPRINT_DIRCONT = 0;
  tq::F363A_DIRCONT_NEW_PDF();
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(CompanyReturnTest, SecretariesSheetsSkipThePageTwoSecretary) {
  ASSERT_EQ(tq::F363A_SECRETARIESCONT_PDF().response, f::COMPLETED);
  const std::string pdf = part("363a_seccont.pdf");
  // Anne is on page 2, so the sheet holds only Zoe and Yvonne, one per page, Abbot before Young.
  EXPECT_EQ(pdfPages(pdf), 2);
  const std::string text = pdfText(pdf);
  EXPECT_EQ(text.find("Anne"), std::string::npos) << "Anne Abbot is on page 2";
  EXPECT_LT(text.find("Zoe"), text.find("Yvonne"));
  EXPECT_NE(text.find(std::string(40, 'C')), std::string::npos) << "the sheet has room for 50";
  EXPECT_NE(text.find("Secretaries Cont'd - Page 2"), std::string::npos);

  // One secretary: nothing to continue.
  {
    rt::TableUse use(ARSEC);
    // The first two deletions in name order remove Anne and then Zoe. That leaves only Yvonne, who
    // moves to page 2, so no continuation sheet and no file remain.
    for (int i = 0; i < 2; ++i) {
      ARSEC.clear();
      ASSERT_EQ(ARSEC.set(ARSEC_RECORD::NAMEKEY), 0);
      ASSERT_EQ(ARSEC.next(), 0);
      ASSERT_EQ(ARSEC.deleteRecord(), 0);
    }
  }
  tq::F363A_SECRETARIESCONT_NEW_PDF();
  EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(CompanyReturnTest, IssuedCapitalListOnlyPastFourClasses) {
  // Four zero classes fit on page 4, so the issued-capital list makes no file. The fifth class,
  // added next, causes it to print.
  for (const char* c : {"A", "B", "C", "D"}) addClass(c, 0, "0");
  tq::F363A_ISSUEDSHARES_PDF();
  const std::string pdf = part("363a_issshares.pdf");
  EXPECT_FALSE(fs::exists(pdf));
  addClass("E", 1234567, "1234567.5");
  ASSERT_EQ(tq::F363A_ISSUEDSHARES_PDF().response, f::COMPLETED);
  const std::string text = pdfText(pdf);
  for (const char* s : {"Issued Share Capital", "1,234,567", "1,234,567.50", "Totals", "Page 1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The first and last "Totals" are at the same position, which proves it occurs exactly once.
  EXPECT_EQ(text.find("Totals"), text.rfind("Totals")) << "the totals print once";
}

}  // namespace
