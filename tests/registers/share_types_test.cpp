// Section 2, the share classes: nominal value places, authorised value, total.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/member/sharetypes.h"
#include "registers_fixture.h"
#include "reports/registers/share_types.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Adds one "Ordinary" class of kCompany with its nominal value as typed text and its authorised
// capital; a failed ASSERT_EQ here ends only this helper, not the test that called it.
void addClass(int32_t id, const std::string& description, const std::string& nominal, long long authorised) {
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  SHA.COMPANYID = kCompany;
  SHA.DESCRIPTION = description;
  SHA.TYPE = "Ordinary";
  SHA.S_1 = nominal;
  SHA.AUTHORISED_CAPITAL = rt::Decimal(authorised);
  ASSERT_EQ(SHARETYPES.add(), 0);
}

// A whole number or one decimal place shows two places, "0.0125" keeps its four, and "5." with a
// bare point shows none; 0.0125 × 8,000 authorised gives 100.00.
TEST(NominalPlaces, AsTyped) {
  using tq::registers::nominalPlaces;
  EXPECT_EQ(nominalPlaces("1"), 2);
  EXPECT_EQ(nominalPlaces("0.5"), 2);
  EXPECT_EQ(nominalPlaces("0.0125"), 4);
  EXPECT_EQ(nominalPlaces("5."), 0);
  EXPECT_EQ(tq::registers::authorisedValue("0.0125", rt::Decimal(8000)).toString(2), "100.00");
}

class ShareTypesTest : public RegistersTest {};

// Each class is authorised at 100 (0.0125 × 8,000, 1 × 100 and 5 × 20), so the total reads 300.00;
// the classes print by description, not by id.
TEST_F(ShareTypesTest, ClassesInDescriptionOrderWithTheirTotal) {
  addClass(1, "Ordinary B", "0.0125", 8000);
  addClass(2, "Ordinary A", "1", 100);
  addClass(3, "Deferred", "5.", 20);

  tq::PRINT_SHARE_TYPES();
  std::string text = pdfText(partFile("Print_share_types.pdf"));
  size_t d = text.find("Deferred"), a = text.find("Ordinary A"), b = text.find("Ordinary B");
  ASSERT_NE(d, std::string::npos) << text;
  EXPECT_LT(d, a);
  EXPECT_LT(a, b);
  EXPECT_NE(text.find("0.0125"), std::string::npos);
  EXPECT_NE(text.find("1.00"), std::string::npos);
  EXPECT_NE(text.find("300.00"), std::string::npos) << "100 + 100 + 100";
  // 2.1 is the section page number: section 2, page 1.
  EXPECT_NE(text.find("2.1"), std::string::npos);
  // With section 2 switched off, the part file from the first call is not left behind.
  tq::REGISTER_PRINT_2 = 0;
  tq::PRINT_SHARE_TYPES();
  EXPECT_FALSE(partExists("Print_share_types.pdf"));
}

}  // namespace
