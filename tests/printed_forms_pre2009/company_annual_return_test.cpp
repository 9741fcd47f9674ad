// Form 363a pages 1 and 2 of a company in both layouts: the date and
// postcode boxes, the first secretary by name, the company-type tick, and a
// page switched off leaving no file.
#include <cctype>
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/tables/work_files/armain.h"
#include "dictionary/tables/work_files/arsec.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;

namespace {

// The text without blanks, so that boxes of one value read as one word.
std::string squeezed(const std::string& text) {
  std::string out;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c))) out += c;
  return out;
}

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

class CompanyReturnTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    fs::create_directories(root() + "/temp/annualreturn");
    FIL::ARMAIN = root() + "/temp/annualreturn/armain.tps";
    FIL::ARSEC = root() + "/temp/annualreturn/arsec.tps";
    tq::ARPRINT_1 = tq::ARPRINT_2 = 1;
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
  std::string part(const char* name) { return root() + "/temp/" + name; }
};

}  // namespace

TEST_F(CompanyReturnTest, PageOneBoxesInBothLayouts) {
  ASSERT_EQ(tq::F363A_1_PDF().response, f::COMPLETED);
  std::string text = pdfText(part("363a_1.pdf"));
  EXPECT_EQ(pdfPages(part("363a_1.pdf")), 1);
  for (const char* s : {"363a", "Annual Return", "01234567", "ACME TRADING LIMITED", "7 Market Street", "London",
                        "7415", "Company Number", "10/03", "Page 1"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The date of this return in eight boxes, the next return's boxes blank.
  EXPECT_NE(squeezed(text).find("05032008"), std::string::npos);
  EXPECT_NE(squeezed(text).find("SW1A1AA"), std::string::npos);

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
  for (const char* s : {"Yvonne", "Zoe"}) EXPECT_EQ(text.find(s), std::string::npos) << s << " is for the sheet";
  EXPECT_NE(squeezed(text).find("M11AA"), std::string::npos);

  // A county of 40 characters prints its first 35.
  {
    rt::TableUse use(ARSEC);
    ARSEC.clear();
    ASSERT_EQ(ARSEC.set(ARSEC_RECORD::NAMEKEY), 0);
    ASSERT_EQ(ARSEC.next(), 0);
    ASSERT_EQ(ARSEC.deleteRecord(), 0);
  }
  ASSERT_EQ(tq::F363A_2_NEW_PDF().response, f::COMPLETED);
  const std::string newer = pdfText(part("363a_2.pdf"));
  EXPECT_NE(newer.find(std::string(35, 'C')), std::string::npos);
  EXPECT_EQ(newer.find(std::string(36, 'C')), std::string::npos);
  EXPECT_NE(newer.find("*Style/Title"), std::string::npos);
}

TEST_F(CompanyReturnTest, ASwitchedOffPageLeavesNoFile) {
  ASSERT_EQ(tq::F363A_2_PDF().response, f::COMPLETED);
  ASSERT_TRUE(fs::exists(part("363a_2.pdf")));
  tq::ARPRINT_2 = 0;
  tq::F363A_2_PDF();
  EXPECT_FALSE(fs::exists(part("363a_2.pdf")));
}
