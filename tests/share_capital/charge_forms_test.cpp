// The charge and debenture forms driven headless.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/mortgages.h"
#include "main/share_capital/charge_forms.h"
#include "members_fixture.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

using rt::ui::TestDriver;

namespace {

// Tests run the mortgage (charge) and debenture update procedures through the fixture's run,
// pairing a body that calls the procedure with a TestDriver script that types into and presses on
// its windows. The charge helper loads company 5 into the company buffer, blanks the mortgage
// buffer or loads an existing row by id, sets the global request and keeps the global response
// after UpdateMortgage returns. charges reads every mortgage row back in id-key order for the
// checks, and addCharge seeds rows directly. Request 1 opens "New", 2 "Amend", 3 a delete
// confirmation and 6 "View"; a response of 1 follows a save or delete and 2 a cancel.
std::vector<MORTGAGES_RECORD> charges() {
  rt::TableUse use(MORTGAGES);
  std::vector<MORTGAGES_RECORD> out;
  // Reading by the id key puts the rows in id order, so back() is always the row with the highest
  // id.
  MORTGAGES.set(MOR.IDKEY);
  while (MORTGAGES.next() == 0) out.push_back(MOR);
  return out;
}

void addCharge(int32_t id, int32_t company) {
  rt::TableUse use(MORTGAGES);
  MORTGAGES.clear();
  MOR.ID = id;
  MOR.COMPANYID = company;
  MOR.SHORTDESCRIPTION = "Debenture";
  ASSERT_EQ(MORTGAGES.add(), 0);
}

constexpr int kFirst = 20;  // the first entry of a form
// Control numbers of the OK and Cancel buttons on these forms.
constexpr int kOk = 4, kCancel = 5;

}  // namespace

class ChargeForms : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
  }
  // An id of zero leaves the mortgage buffer cleared apart from the company, which is the state a
  // new entry starts from.
  void charge(int request, int32_t id, const std::function<void(TestDriver&)>& script) {
    run(
        [=, this] {
          rt::TableUse c(COMPANY), m(MORTGAGES);
          COM.COMPANYID = 5;
          COMPANY.get(COM.COMPANYIDKEY);
          MORTGAGES.clear();
          MOR.COMPANYID = 5;
          if (id) {
            MOR.ID = id;
            MORTGAGES.get(MOR.IDKEY);
          }
          tq::GLOBALREQUEST = request;
          tq::UpdateMortgage();
          // The response is copied out inside the body because the checks run after run returns.
          response = tq::GLOBALRESPONSE;
        },
        script);
  }
  int response = 0;
};

// The first charge of an empty table gets id 1; after a row with id 41 is added for company 6, the
// next one for company 5 gets 41 + 1 = 42, so numbering ignores the company.
TEST_F(ChargeForms, NewChargesAreNumberedAfterTheHighestOfAnyCompany) {
  charge(1, 0, [](TestDriver& d) {
    int w = d.window("New Mortgage Entry");
    d.type(w, kFirst + 1, "Legal charge");
    d.press(w, kOk);
  });
  EXPECT_EQ(response, 1);
  ASSERT_EQ(charges().size(), 1u);
  EXPECT_EQ(charges()[0].ID, 1);
  addCharge(41, 6);
  charge(1, 0, [](TestDriver& d) { d.press(d.window("New Mortgage Entry"), kOk); });
  EXPECT_EQ(charges().back().ID, 42);
  EXPECT_EQ(charges().back().COMPANYID, 5);
}

TEST_F(ChargeForms, ClosingANewChargeAtOnceAsksNothingAndLeavesNoRow) {
  // Pressing Cancel before anything is typed gives response 2 and writes no row, and shown() stays
  // empty because no question was asked.
  charge(1, 0, [](TestDriver& d) { d.press(d.window("New Mortgage Entry"), kCancel); });
  EXPECT_EQ(response, 2);
  EXPECT_TRUE(charges().empty());
  EXPECT_TRUE(shown().empty());
}

TEST_F(ChargeForms, AChangedMemoIsAChangeAndCancellingItAsks) {
  addCharge(7, 5);
  charge(2, 7, [](TestDriver& d) {
    int w = d.window("Amend Mortgage Entry");
    d.type(w, kFirst + 8, "Released in part");
    // The answer is queued before Cancel because the question appears as soon as Cancel is
    // pressed; answering No keeps the form open, so the OK that follows still saves the memo.
    d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_NO);
    d.press(w, kCancel);
    d.press(w, kOk);
  });
  EXPECT_EQ(response, 1);
  EXPECT_EQ(charges()[0].REMARKS.str(), "Released in part");
  EXPECT_EQ(shown().size(), 1u);
}

TEST_F(ChargeForms, AViewWritesNothingAndADeleteAsksFirst) {
  addCharge(7, 5);
  // OK on the view form neither closes it nor writes the typed text, so the form is still there
  // for Cancel.
  charge(6, 7, [](TestDriver& d) {
    int w = d.window("View Record");
    d.type(w, kFirst + 1, "Changed");
    d.press(w, kOk);
    EXPECT_TRUE(d.hasWindow("View Record"));
    d.press(w, kCancel);
  });
  EXPECT_EQ(charges()[0].SHORTDESCRIPTION.clip(), "Debenture");
  EXPECT_TRUE(shown().empty());
  // A delete opens no form, only the confirmation message, and OK on it removes the row.
  charge(3, 7, [](TestDriver& d) {
    d.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_OK);
  });
  EXPECT_EQ(response, 1);
  EXPECT_TRUE(charges().empty());
}

// A repayment date earlier than the issue date is stored unchanged, and the typed amount keeps
// both decimal places.
TEST_F(ChargeForms, ADebentureIsSavedAsTypedWhateverItsDates) {
  run(
      [] {
        rt::TableUse c(COMPANY), d(DEBENTURES);
        COM.COMPANYID = 5;
        COMPANY.get(COM.COMPANYIDKEY);
        DEBENTURES.clear();
        DEB.COMPANYID = 5;
        tq::GLOBALREQUEST = 1;
        tq::UpdateDebenture();
      },
      [](TestDriver& d) {
        int w = d.window("New Debenture");
        d.type(w, kFirst, "01/06/2020");      // issued
        d.type(w, kFirst + 5, "01/01/2019");  // repaid before it was issued
        d.type(w, kFirst + 2, "1500.50");
        d.press(w, kOk);
      });
  rt::TableUse use(DEBENTURES);
  DEBENTURES.set(DEB.IDKEY);
  ASSERT_EQ(DEBENTURES.next(), 0);
  EXPECT_EQ(DEB.ID, 1);
  EXPECT_LT(DEB.DATE_REPAYMENT, DEB.DATE_DEBENTURE);
  EXPECT_EQ(rt::Decimal(DEB.AMOUNT_PRESENT_ISSUE), *rt::Decimal::parse("1500.50"));
}
