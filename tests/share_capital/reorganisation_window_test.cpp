// The reorganisation wizard driven headless: Calculate, the allocation and Proceed.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "main/share_capital/reorganisation_controls.h"
#include "main/share_capital/reorganisation_rules.h"
#include "main/share_capital/reorganisation_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

namespace {

// Marks an allotment as fully paid at 1 per share, so payable and credited both equal the share
// count. This gives the old class a paid total for Calculate to pro-rate.
void paidInFull(int32_t id, long long shares) {
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
  MOV.PAYABLE_PER_SHARE = rt::Decimal(1);
  MOV.PAYABLE_TOTAL = rt::Decimal(shares);
  MOV.AMOUNT_CREDITED = rt::Decimal(shares);
  ASSERT_EQ(MOVEMENTS.put(), 0);
}

}  // namespace

// Two members hold 7 and 3 fully paid Ordinary shares, a paid total of 10.00, so both
// reorganisation tests start from the same register.
class ReorganisationWizard : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    const int32_t d = rt::makeDate(1, 1, 2020);
    mfix::addCompany(5, "Acme Ltd");
    mfix::addPerson(1, "Able", "A");
    mfix::addPerson(2, "Baker", "B");
    mfix::addMember(5, 1, "0001");
    mfix::addMember(5, 2, "0002");
    mfix::addClass(1, 5, "Ordinary", "A");
    mfix::addClass(2, 5, "A Ordinary", "A");
    paidInFull(mfix::addMovement(5, "0001", 1, "Allotment", 7, d), 7);
    paidInFull(mfix::addMovement(5, "0002", 1, "Allotment", 3, d), 3);
  }
  // Runs the wizard for company 5 with the company record loaded, while the script drives its
  // controls headlessly.
  void wizard(const std::function<void(TestDriver&)>& script) {
    run(
        [] {
          tq::COID = "5";
          rt::TableUse c(COMPANY);
          COM.COMPANYID = 5;
          COMPANY.get(COM.COMPANYIDKEY);
          tq::Reorganisation_Wizard();
        },
        script);
  }
};

// With n=3, Able's 7 gives 6 reorganised and Baker's 3 gives 3, so 9 of 10 shares are reorganised
// and the paid 10.00 pro-rates to 9.00. With k1=2 that is 4 and 2 new shares. At 1.5 paid per new
// share, Able is credited 6.00 and Baker 3.00.
TEST_F(ReorganisationWizard, CalculateProRatesThePaidTotalAndProceedPostsEveryMember) {
  wizard([](TestDriver& d) {
    int w = d.window("Share Reorganisation Wizard");
    // Calculate stays disabled until the inputs it needs are filled in.
    EXPECT_FALSE(d.enabled(w, sc::RW_CALCULATE));
    d.type(w, sc::RW_N, "3");
    d.chooseValue(w, sc::RW_OLD_CLASS, "Ordinary");
    d.type(w, sc::RW_K1, "2");
    d.chooseValue(w, sc::RW_CLASS1, "A Ordinary");
    d.check(w, sc::RW_REDEEM, true);
    d.type(w, sc::RW_PRICE, "0.50");
    d.press(w, sc::RW_CALCULATE);
    ASSERT_FALSE(d.pendingMessages().empty());
    EXPECT_NE(d.pendingMessages()[0].text.find("Pro-rata paid = 9.00"), std::string::npos);
    d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
    EXPECT_EQ(d.read(w, sc::RW_OLD_PAID), "9.00");
    EXPECT_EQ(d.read(w, sc::RW_CLASS1_PAID), "9.00");
    EXPECT_EQ(d.rows(w, sc::RW_LIST).size(), 2u);
    EXPECT_TRUE(d.enabled(w, sc::RW_PROCEED));
    // The completion message is answered in advance because it appears while Proceed is still
    // running.
    d.answerInAdvance("The share transaction entries for the reorganisation have now been made.", rt::BUTTON_OK);
    d.press(w, sc::RW_PROCEED);
    d.answer(d.pendingMessages().at(0).text, rt::BUTTON_YES);
  });
  auto all = mfix::movements();
  // Indices 0 and 1 are the fixture's two allotments, so the postings start at index 2.
  ASSERT_EQ(all.size(), 2u + 5u);  // Able -6 +4 -1, Baker -3 +2
  EXPECT_EQ(rt::Decimal(all[2].NOSHARES), rt::Decimal(-6));
  EXPECT_EQ(rt::Decimal(all[3].NOSHARES), rt::Decimal(4));
  EXPECT_EQ(all[3].SHARETYPEID, 2);
  EXPECT_EQ(rt::Decimal(all[3].AMOUNT_CREDITED), *rt::Decimal::parse("6.00"));
  EXPECT_EQ(rt::Decimal(all[4].NOSHARES), rt::Decimal(-1));
  // The remainder posting's comment is prefixed to the run's standard comment.
  EXPECT_EQ(all[4].COMMENTS.clip(), "Remainders redeemed re: 3 Ordinary -> 2 A Ordinary");
  EXPECT_EQ(rt::Decimal(all[6].AMOUNT_CREDITED), *rt::Decimal::parse("3.00"));
}

// The -5 transfer after Baker's allotment of 3 leaves a holding of -2. Calculate must then show
// the negative-holding warning and keep Proceed disabled.
TEST_F(ReorganisationWizard, ANegativeHoldingBlocksProceedWithItsWarning) {
  mfix::addMovement(5, "0002", 1, "Transfer", -5, rt::makeDate(2, 1, 2020));
  wizard([](TestDriver& d) {
    int w = d.window("Share Reorganisation Wizard");
    d.type(w, sc::RW_N, "1");
    d.chooseValue(w, sc::RW_OLD_CLASS, "Ordinary");
    d.type(w, sc::RW_K1, "1");
    d.chooseValue(w, sc::RW_CLASS1, "A Ordinary");
    d.press(w, sc::RW_CALCULATE);
    for (const auto& m : d.pendingMessages()) d.answer(m.text, rt::BUTTON_OK);
    EXPECT_TRUE(d.visible(w, sc::RW_WARNING));
    EXPECT_EQ(d.read(w, sc::RW_WARNING), sc::kNegativeHoldingsWarning);
    EXPECT_FALSE(d.enabled(w, sc::RW_PROCEED));
    d.press(w, sc::RW_CLOSE);
  });
  // Closing without proceeding leaves only the two allotments and the transfer.
  EXPECT_EQ(mfix::movements().size(), 3u);
}
