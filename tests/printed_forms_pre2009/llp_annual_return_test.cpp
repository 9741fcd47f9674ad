// Form LLP363: its three part files from the annual return's work tables,
// joined in the return's fixed order; a part switched off leaves no file.
#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/work_files/ardcont.h"
#include "dictionary/tables/work_files/ardirectors.h"
#include "dictionary/tables/work_files/armain.h"
#include "old_forms_fixture.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/return_parts.h"
#include "runtime/storage/open_protocol.h"

namespace fs = std::filesystem;
namespace f = tq::forms2009;
namespace p = tq::forms_pre2009;

namespace {

// Adds one row to the ARDIRECTORS work table with a fixed address, the given birth date and N_1
// value, and S_1 set to "REF-" plus the surname. The later search for "REF-Ash" relies on that
// value. A zero birth date, as passed for Birch, leaves the date empty.
void addMember(const std::string& surname, const std::string& forenames, int32_t born, int32_t designated) {
  rt::TableUse use(ARDIRECTORS);
  ARDIRECTORS.clear();
  ARD.SURNAME = surname;
  ARD.FORENAMES = forenames;
  ARD.ADD1 = "1 Lane";
  ARD.ADD5 = "BS1 4DJ";
  ARD.DATE_BIRTH = born;
  ARD.N_1 = designated;
  ARD.S_1 = "REF-" + surname;
  ASSERT_EQ(ARDIRECTORS.add(), 0);
}

// Points the three annual-return work tables at files under root()/temp/annualreturn. It fills
// them with one main row, two members and one continuation row. Company 2 is then read into its
// buffer.
class LlpReturnTest : public OldFormsTest {
 protected:
  void SetUp() override {
    OldFormsTest::SetUp();
    // The folder is created before the FIL paths are set so the table files can be made there.
    fs::create_directories(root() + "/temp/annualreturn");
    FIL::ARMAIN = root() + "/temp/annualreturn/armain.tps";
    FIL::ARDIR = root() + "/temp/annualreturn/ardir.tps";
    FIL::ARDCONT = root() + "/temp/annualreturn/ardcont.tps";
    // All three parts are switched on here; the test later turns ARPRINT_3 off to drop one part.
    tq::ARPRINT_1 = tq::ARPRINT_3 = tq::ARPRINT_DIRCONT = 1;
    tq::ARDATE = date(31, 3, 2008);
    tq::ARDATENEXT = 0;
    tq::ARLONGCONAME = "ACME LLP";
    tq::ARCOMPANYNAME = "Form LLP363 dated 31/03/2008 for ACME LLP (Company No.OC123456)";
    // Both tables stay open until SetUp ends. addMember opens ARDIRECTORS on its own.
    rt::TableUse m(ARMAIN), c(ARDCONT);
    ARMAIN.clear();
    ARM.REGNO = "OC123456";
    ARM.ADD1 = "7 Partners Yard";
    ARM.ADD5 = "CF10 1AA";
    ASSERT_EQ(ARMAIN.add(), 0);
    addMember("Ash", "Adam", date(2, 1, 1960), 1);
    addMember("Birch", "Beth", 0, 0);
    ARDCONT.clear();
    ARDCONT.SURNAME1 = "Cedar";
    ARDCONT.FORENAME1 = "Carl";
    ARDCONT.DOB_DAY1 = "5";
    ARDCONT.DOB_MONTH1 = "7";
    ARDCONT.DOB_YEAR1 = "1971";
    ARDCONT.OTHER2_1 = "1";
    ASSERT_EQ(ARDCONT.add(), 0);
    {
      // COMPANY is opened only inside this block. The get must find company 2 or the fixture
      // fails.
      rt::TableUse co(COMPANY);
      COMPANY.clear();
      COM.COMPANYID = 2;
      ASSERT_EQ(COMPANY.get(COMPANY_RECORD::COMPANYIDKEY), 0);
    }
  }
};

TEST_F(LlpReturnTest, ThreePartsJoinedInTheReturnsOrder) {
  // The parts are built in an order different from the joined one. joinReturnParts takes its order
  // from returnParts(), not from the order of creation.
  ASSERT_EQ(tq::F363A_MEMBERS_LLP_PDF().response, f::COMPLETED);
  ASSERT_EQ(tq::F363A_2_LLP_PDF().response, f::COMPLETED);
  ASSERT_EQ(tq::F363A_1_LLP_PDF().response, f::COMPLETED);
  // Building the part files hands nothing over, so handed stays empty.
  EXPECT_TRUE(handed.empty());
  const std::string joined = root() + "/FormLLP363.pdf";
  // The return value is the number of part files joined: 3 here, each part giving one page of the
  // 3-page file.
  EXPECT_EQ(p::joinReturnParts(p::returnParts(), joined), 3);
  EXPECT_EQ(pdfPages(joined), 3);
  const std::string text = pdfText(joined);
  for (const char* s : {"Annual Return of a Limited", "7 Partners Yard", "OC123456", "Ash", "Birch", "REF-Ash",
                        "LLP363 cont", "Cedar", "Page 1", "Page 2", "Form LLP363 dated 31/03/2008"})
    EXPECT_NE(text.find(s), std::string::npos) << s;
  // The page-1 title comes before the members, and the members come before the continuation's
  // "Cedar".
  EXPECT_LT(text.find("Annual Return of a Limited"), text.find("Birch"));
  EXPECT_LT(text.find("Birch"), text.find("Cedar"));
  // Page 2 switched off: its old file is gone and the join leaves it out.
  tq::ARPRINT_3 = 0;
  // With ARPRINT_3 at 0 the call writes no 363a_3.pdf and removes the one made earlier, so only 2
  // parts join.
  tq::F363A_2_LLP_PDF();
  EXPECT_FALSE(fs::exists(root() + "/temp/363a_3.pdf"));
  EXPECT_EQ(p::joinReturnParts(p::returnParts(), joined), 2);
  EXPECT_EQ(pdfPages(joined), 2);
}

}  // namespace
