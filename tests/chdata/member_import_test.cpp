// The import of members, share types and balances from the Companies House
// shareholdings of the detailed check.
#include <gtest/gtest.h>

#include "dictionary/tables/efiling_work/chdata_issuedshares.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "holding_fixture.h"
#include "main/chdata/member_import.h"

namespace {

using namespace tq;
using namespace tq::chdata;
using chcheck::Rules;

// autoMemberId pads the number to five digits after AUTO. valuePerShare divides the aggregate by
// the share count and drops trailing zeros, and a zero count gives an empty value.
TEST(MemberImportValues, IdsValuesAndDenominations) {
  EXPECT_EQ(autoMemberId(1), "AUTO00001");
  EXPECT_EQ(autoMemberId(12345), "AUTO12345");
  EXPECT_EQ(valuePerShare(rt::Decimal(50LL), rt::Decimal(100LL)), "0.5");
  EXPECT_EQ(valuePerShare(rt::Decimal(100LL), rt::Decimal(100LL)), "1");
  EXPECT_EQ(valuePerShare(rt::Decimal(100LL), rt::Decimal(0LL)), "");
  // The currency prefixes the value, GBP or a blank currency becomes the pound sign in UTF-8, and
  // an empty value gives no denomination.
  EXPECT_EQ(denominationOf("USD", "0.5"), "USD0.5");
  EXPECT_EQ(denominationOf("GBP", "1"), "\xC2\xA3" "1");
  EXPECT_EQ(denominationOf("", "1"), "\xC2\xA3" "1");
  EXPECT_EQ(denominationOf("USD", ""), "");
}

class MemberImportTest : public HoldingMatchTest {
 protected:
  // This reads company 7 into COM before each import, and the expectation fails if that row is
  // missing; the check date is 1/6/2011.
  std::string run(int32_t transactionDate, Rules rules = Rules::Current) {
    COMPANY.clear();
    COM.COMPANYID = 7;
    EXPECT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    return importCHMembers({rules, d(1, 6, 2011), true, transactionDate, false});
  }
  // "member class shares type" of every movement of the company, in order.
  std::vector<std::string> movements() {
    // Walks MOVEMENTS from the start of BYMOVEMENTID and writes each entry as member-company id,
    // share type id, number of shares and type.
    std::vector<std::string> out;
    MOVEMENTS.set(MOV.BYMOVEMENTID);
    while (MOVEMENTS.next() == 0)
      out.push_back(MOV.MEMBE_COMPANYRID.clip() + " " + std::to_string(MOV.SHARETYPEID) + " " +
                    MOV.NOSHARES.toString() + " " + MOV.TYPE.clip());
    return out;
  }
};

TEST_F(MemberImportTest, NewMembersShareTypesBalancesAndAdjustmentsThenASecondRunPostsNothing) {
  member("1", 11, "Smith", "John");
  movement("1", 1, 100);
  member("2", 13, "Brown", "Ann");  // a member without holdings
  // AUTO00001 already belongs to a member, so the new member takes AUTO00002.
  member("AUTO00001", 12, "Other", "Owen");  // the first automatic ID is taken
  movement("AUTO00001", 1, 5);
  // A holding of 80 against an own 100 posts an adjustment of -20 with type Other.
  chHolding("Smith", "John", "ORDINARY GBP1", 80);  // fewer than own: an adjustment
  // B SHARES is not a known share type, so it is added as type 3 and Brown gets a balance brought
  // forward of 10.
  chHolding("Brown", "Ann", "B SHARES", 10);        // a known member in a class she does not hold
  // ORDINARY £1 lands in the existing type 1, the same type as ORDINARY GBP1.
  chHolding("Newman", "Paul", "ORDINARY £1", 50);   // a new member in an existing type
  CHDATA_ISSUEDSHARES.clear();
  // The issued shares row gives B SHARES its currency and value: 5 / 10 = 0.5, so the new type
  // reads USD, 0.5 and USD0.5.
  CHDIS.CURRENCY = "USD";
  CHDIS.SHARECLASS = "B SHARES";
  CHDIS.NUMSHARES = rt::Decimal(10LL);
  CHDIS.AGGREGATENOMINALVALUE = rt::Decimal(5LL);
  {
    rt::TableUse issued(CHDATA_ISSUEDSHARES);
    ASSERT_EQ(CHDATA_ISSUEDSHARES.add(), 0);
  }
  // The transactions are dated 1/7/2011, one month after the 1/6/2011 check date.
  const int32_t on = d(1, 7, 2011);
  const std::string log = run(on);

  EXPECT_NE(log.find("\r\n--- CHECKING MEMBERS ---\r\n\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Added Share Type: B SHARES - Denomination not supplied by Companies House, please edit the "
                     "Share Type manually.\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find(" - Adjustment of -20 shares  (marked as \"Form 42 does not apply\")\r\n"), std::string::npos)
      << log;
  EXPECT_NE(log.find(" - Balance B/Fwd of 10 shares (marked as \"Form 42 does not apply\")\r\n"), std::string::npos);
  EXPECT_NE(log.find("Added Person: Paul Newman - no matching name/address entry found, so a new Person was created. "
                     "Please check for duplicate Persons.\r\n  Added Member: Paul Newman\r\n  Added Share "
                     "Transaction: "),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("** Warning ** Member: Owen Other exists in own records, but not in Companies House records"),
            std::string::npos);
  // The first two entries are the own movements; the rest are the adjustment, Brown's balance in
  // type 3 and the new member's 50 in type 1.
  EXPECT_EQ(movements(), (std::vector<std::string>{"1C7 1 100 ", "AUTO00001C7 1 5 ", "1C7 1 -20 Other",
                                                   "2C7 3 10 Balance B/Fwd", "AUTO00002C7 1 50 Balance B/Fwd"}));
  SHARETYPES.clear();
  SHA.SHARETYPEID = 3;
  ASSERT_EQ(SHARETYPES.get(SHA.SHARETYOEIDKEY), 0);
  EXPECT_EQ(SHA.S_2.clip(), "USD");
  EXPECT_EQ(SHA.S_1.clip(), "0.5");
  EXPECT_EQ(SHA.DENOMINATION.clip(), "USD0.5");
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "AUTO00002C7";
  ASSERT_EQ(MEMBERS.get(MEM.MEMBERCOMPANYIDKEY), 0);
  EXPECT_EQ(MEM.MEMBERID.clip(), "AUTO00002");
  EXPECT_NE(MEM.NOTES.str().find("Record created automatically during import from Companies House of Members"),
            std::string::npos);

  // Transactions dated after the check date do not count at it: the same
  // holdings differ again, and a later date shows them agreeing.
  const std::string again = importCHMembers({Rules::Current, on, true, on, false});
  EXPECT_EQ(movements().size(), 5u) << "a second import posts nothing\n" << again;
  EXPECT_EQ(again.find("Added"), std::string::npos) << again;
}

TEST_F(MemberImportTest, WithoutATransactionDateMembersAndTypesAreAddedButNothingPosted) {
  chHolding("Newman", "Paul", "C SHARES", 50);
  // A transaction date of 0 adds Newman and the C SHARES type but posts no movement.
  const std::string log = run(0);
  EXPECT_NE(log.find("  Added Member: Paul Newman\r\nAdded Share Type: C SHARES"), std::string::npos) << log;
  EXPECT_TRUE(movements().empty());
  // Newman is the only member because no members existed before.
  EXPECT_EQ(MEMBERS.records(), 1);
}

TEST_F(MemberImportTest, ASingleRowUpdateTakesTheCompaniesHouseDetailsIntoThePerson) {
  member("1", 11, "Smith", "John");
  movement("1", 1, 100);
  chHolding("Smith", "John", "ORDINARY GBP1", 100);
  // These details appear only in the Companies House row: a title and a different postcode.
  CHDSH.TITLE = "Dr";
  CHDSH.POSTCODE = "LS9 9ZZ";
  ASSERT_EQ(CHDATA_SHAREHOLDINGS.put(), 0);
  // After the change, re-matching leaves the row with MATCHED at 0.
  match();
  CHDATA_SHAREHOLDINGS.set(-1);
  ASSERT_EQ(CHDATA_SHAREHOLDINGS.next(), 0);
  ASSERT_EQ(CHDSH.MATCHED, 0);
  // The last option set to true, with transaction date 0, updates the linked person from the row,
  // logs nothing and posts no movement.
  EXPECT_EQ(importCHMembers({Rules::Current, d(1, 6, 2011), true, 0, true}), "");
  PERSON.clear();
  PER.PERSONID = 11;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.TITLE.clip(), "Dr");
  EXPECT_EQ(PER.ADDRESS1.clip(), "1 Main Road");
  EXPECT_EQ(PER.ADDRESSPOSTCODE.clip(), "LS9 9ZZ");
  EXPECT_EQ(PER.COUNTRYISO.clip(), "GB-ENG");
  EXPECT_TRUE(movements().size() == 1u) << "no transaction without a date";
}

}  // namespace
