// The share class form driven headless: insert, save checks, cancel, delete,
// the statement of capital and the nil-paid button.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/share_capital/share_class_controls.h"
#include "main/share_capital/share_class_rules.h"
#include "main/share_capital/share_class_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"

namespace sc = tq::share_capital;
using rt::ui::TestDriver;

namespace {

// The window titles tell an insert apart from a change. The tests find their window by these
// titles.
constexpr const char* kTitleNew = "New Share Type";
constexpr const char* kTitleChange = "Amending Share Type Details";

// Reads every share class of every company in key order, so the tests can also see rows reserved
// or removed by the form.
std::vector<SHARETYPES_RECORD> classes() {
  rt::TableUse use(SHARETYPES);
  std::vector<SHARETYPES_RECORD> out;
  SHARETYPES.set(SHA.SHARETYOEIDKEY);
  while (SHARETYPES.next() == 0) out.push_back(SHA);
  return out;
}

// Overwrites a movement's payable per share, to set up the nil-paid cases below.
void setMovementPayable(int32_t id, const char* payable) {
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.clear();
  MOV.MOVEMENTID = id;
  ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
  MOV.PAYABLE_PER_SHARE = *rt::Decimal::parse(payable);
  ASSERT_EQ(MOVEMENTS.put(), 0);
}

}  // namespace

// Company 6 exists so that a class of another company can affect the numbering of a new class.
class ShareClassForm : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    mfix::addCompany(5, "Acme Ltd");
    mfix::addCompany(6, "Other Ltd");
  }
  // Runs the form for company 5 with `request` and class `classId` (0: a cleared buffer).
  void form(int request, int32_t classId, const std::function<void(TestDriver&)>& script) {
    run(
        [=, this] {
          tq::COID = "5";
          rt::TableUse c(COMPANY), s(SHARETYPES);
          COMPANY.clear();
          COM.COMPANYID = 5;
          COMPANY.get(COM.COMPANYIDKEY);
          SHARETYPES.clear();
          if (classId) {
            SHA.SHARETYPEID = classId;
            SHARETYPES.get(SHA.SHARETYOEIDKEY);
          } else {
            SHA.COMPANYID = 5;
          }
          tq::GLOBALREQUEST = request;
          tq::UpdateShareTypes();
          response = tq::GLOBALRESPONSE;
        },
        script);
  }
  int response = 0;
};

// Company 6's class 41 is the highest number anywhere, so the new class of company 5 is expected
// to be 42. The first Save, without a type of securities, shows kForm42Missing and keeps the
// window open. The second Save stores the class with its defaults.
TEST_F(ShareClassForm, AnInsertIsNumberedAfterTheHighestOfAnyCompanyAndSavedWithItsDefaults) {
  mfix::addClass(41, 6, "Other's class", "A");
  form(1, 0, [](TestDriver& d) {
    int w = d.window(kTitleNew);
    // The bytes C2 A3 are the UTF-8 pound sign, so the description is stored with a non-ASCII
    // character.
    d.type(w, sc::SC_DESCRIPTION, "Ordinary \xC2\xA3" "1 Shares");
    d.type(w, sc::SC_NOMINAL, "1.000000");
    d.press(w, sc::SC_SAVE);  // no type of securities yet
    d.answer(sc::kForm42Missing, rt::BUTTON_OK);
    EXPECT_TRUE(d.hasWindow(kTitleNew));
    d.chooseValue(w, sc::SC_FORM42, "C - Restricted with forfeiture more than 5 years");
    d.press(w, sc::SC_SAVE);
  });
  EXPECT_EQ(response, 1);
  ASSERT_EQ(shown().size(), 1u);
  // shown() records each message as "title: text". This message has an empty title.
  EXPECT_EQ(shown()[0], std::string(": ") + sc::kForm42Missing);
  auto all = classes();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].SHARETYPEID, 42);
  EXPECT_EQ(all[1].COMPANYID, 5);
  EXPECT_EQ(all[1].TYPE.clip(), "Ordinary");
  EXPECT_EQ(all[1].FORM42TYPEOFSECURITIES.clip(), "C");
  EXPECT_EQ(all[1].ROUNDINGPLACES, 6);
  EXPECT_EQ(all[1].FORM42RESTRICTED.clip(), "Unrestricted");
}

// With a blank description, Save only reports the compulsory field and stores nothing. With a
// description but a nominal value of 0, it warns and still saves, leaving one class.
TEST_F(ShareClassForm, SaveWarnsOfANilNominalValueAndStopsOnAMissingDescription) {
  form(1, 0, [](TestDriver& d) {
    int w = d.window(kTitleNew);
    d.chooseValue(w, sc::SC_FORM42, "A - Unrestricted");
    d.press(w, sc::SC_SAVE);  // blank description: the compulsory-field message only
    d.answer(d.pendingMessages().at(0).text, rt::BUTTON_OK);
    d.type(w, sc::SC_DESCRIPTION, "Ordinary");
    d.press(w, sc::SC_SAVE);  // nominal 0: warned, and saved
    d.answer(sc::kNominalZero, rt::BUTTON_OK);
  });
  ASSERT_EQ(shown().size(), 2u);
  EXPECT_EQ(shown()[0].substr(0, 20), "Cannot Save Record: ");
  EXPECT_EQ(shown()[1], std::string("Nominal Value per share: ") + sc::kNominalZero);
  EXPECT_EQ(classes().size(), 1u);
}

// Opening an insert reserves a row at once. After an edit, Cancel asks first: No keeps the form
// open, and Yes removes the reserved row and returns 2.
TEST_F(ShareClassForm, CancellingAnEditedInsertAsksAndRemovesTheReservedRow) {
  form(1, 0, [](TestDriver& d) {
    int w = d.window(kTitleNew);
    EXPECT_EQ(classes().size(), 1u);  // reserved while the form is open
    d.type(w, sc::SC_DESCRIPTION, "Preference");
    d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_NO);
    d.press(w, sc::SC_CANCEL);
    EXPECT_TRUE(d.hasWindow(kTitleNew));
    d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
    d.press(w, sc::SC_CANCEL);
  });
  EXPECT_EQ(response, 2);
  EXPECT_TRUE(classes().empty());
}

// A delete first shows kDeleteWarning and then asks for confirmation. Cancelling leaves the class
// and returns 2. Confirming removes the class together with its movements and returns 1.
TEST_F(ShareClassForm, ADeleteAsksTwiceAndRemovesTheClassWithItsMovements) {
  mfix::addPerson(1, "Able", "A");
  mfix::addMember(5, 1, "0001");
  mfix::addClass(1, 5, "Ordinary", "A");
  mfix::addMovement(5, "0001", 1, "Allotment", 10, rt::makeDate(1, 1, 2020));
  form(3, 1, [](TestDriver& d) { d.answer(sc::kDeleteWarning, rt::BUTTON_OK); d.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", rt::BUTTON_CANCEL); });
  EXPECT_EQ(response, 2);
  EXPECT_EQ(classes().size(), 1u);
  form(3, 1, [](TestDriver& d) { d.answer(sc::kDeleteWarning, rt::BUTTON_OK); d.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.", rt::BUTTON_OK); });
  EXPECT_EQ(response, 1);
  EXPECT_TRUE(classes().empty());
  EXPECT_TRUE(mfix::movements().empty());
  ASSERT_GE(shown().size(), 1u);
  EXPECT_EQ(shown()[0].substr(0, 10), "WARNING!: ");
}

// The tiny payable of 0.0000004 counts as nil paid, but 0.000001 does not. The problems filter
// therefore drops only Baker's allotment, leaving 3 of the 4 rows.
TEST_F(ShareClassForm, NilPaidEntriesAreListedAndMarkedPaidLeavingTransfers) {
  const int32_t d0 = rt::makeDate(1, 1, 2020);
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addClass(1, 5, "Ordinary", "A");
  int32_t tiny = mfix::addMovement(5, "0001", 1, "Allotment", 10, d0);
  int32_t real = mfix::addMovement(5, "0002", 1, "Allotment", 10, d0);
  mfix::addMovement(5, "0001", 1, "Transfer", -5, d0 + 1);
  mfix::addMovement(5, "0002", 1, "Transfer", 5, d0 + 1);
  setMovementPayable(tiny, "0.0000004");
  setMovementPayable(real, "0.000001");
  const auto before = mfix::movements();
  form(2, 1, [](TestDriver& d) {
    int w = d.window(kTitleChange);
    d.chooseTab(w, sc::SC_SHEET, sc::SC_TAB_TRANSACTIONS);
    EXPECT_EQ(d.rows(w, sc::SC_TRANSACTIONS).size(), 4u);
    d.check(w, sc::SC_TX_PROBLEMS, true);
    EXPECT_EQ(d.rows(w, sc::SC_TRANSACTIONS).size(), 3u);  // 0.000001 is not zero
    d.chooseTab(w, sc::SC_SHEET, sc::SC_TAB_CAPITAL);
    // The statement-of-capital check box only changes the view; the comparison after the form
    // closes proves it wrote nothing.
    d.check(w, sc::SC_FULLY_PAID, true);
    EXPECT_FALSE(d.rows(w, sc::SC_STATEMENT).empty());
    d.answerInAdvance(sc::kMarkPaidFirst, rt::BUTTON_OK);
    // Answering No to the warning must report that nothing was done.
    d.answerInAdvance(sc::kMarkPaidWarning, rt::BUTTON_NO);
    d.answerInAdvance(sc::kNothingDone, rt::BUTTON_OK);
    d.press(w, sc::SC_MARK_PAID);
    d.press(w, sc::SC_CANCEL);
  });
  EXPECT_NE(std::find(shown().begin(), shown().end(), std::string(": ") + sc::kNothingDone), shown().end());
  const auto unchanged = mfix::movements();  // the check box changed no row
  // Each row's payable per share is compared with its value before the form was opened.
  for (std::size_t i = 0; i < before.size(); ++i)
    EXPECT_EQ(rt::Decimal(unchanged[i].PAYABLE_PER_SHARE), rt::Decimal(before[i].PAYABLE_PER_SHARE));
  form(2, 1, [](TestDriver& d) {
    int w = d.window(kTitleChange);
    d.answerInAdvance(sc::kMarkPaidFirst, rt::BUTTON_OK);
    // Answering Yes marks one transaction paid. Only the tiny allotment qualifies, as the
    // transfers are left alone and 0.000001 is not nil paid.
    d.answerInAdvance(sc::kMarkPaidWarning, rt::BUTTON_YES);
    d.answerInAdvance("1 share transaction was updated.", rt::BUTTON_OK);
    d.press(w, sc::SC_MARK_PAID);
    d.press(w, sc::SC_CANCEL);
  });
  EXPECT_NE(std::find(shown().begin(), shown().end(), std::string(sc::kMarkPaidTitle) + ": 1 share transaction was updated."),
            shown().end());
  const auto after = mfix::movements();
  // The marked allotment now shows 1 per share, while the other allotment and the transfer keep
  // their payable values.
  EXPECT_EQ(rt::Decimal(after[0].PAYABLE_PER_SHARE), rt::Decimal(1));
  EXPECT_EQ(rt::Decimal(after[1].PAYABLE_PER_SHARE), *rt::Decimal::parse("0.000001"));
  EXPECT_EQ(rt::Decimal(after[2].PAYABLE_PER_SHARE), rt::Decimal(0));  // a transfer is left alone
}

// The class starts as type B, and its movement has both an election and a reduction nature. Saving
// it as type F shows kTypeChanged and clears the election while keeping the reduction, as in
// alignForm42's F case.
TEST_F(ShareClassForm, AStoredChangeOfTheTypeOfSecuritiesAlignsTheMovements) {
  mfix::addPerson(1, "Able", "A");
  mfix::addMember(5, 1, "0001");
  mfix::addClass(1, 5, "Ordinary", "B");
  int32_t id = mfix::addMovement(5, "0001", 1, "Allotment", 10, rt::makeDate(1, 1, 2020));
  {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.F42_RESTRICTIONELECTIONS = "2";
    MOV.F42_NATUREOFREDUCTION = "y";
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  form(2, 1, [](TestDriver& d) {
    int w = d.window(kTitleChange);
    d.chooseValue(w, sc::SC_FORM42, "F - Artificially reduced market value");
    d.press(w, sc::SC_SAVE);
    d.answer(sc::kTypeChanged, rt::BUTTON_OK);
  });
  EXPECT_EQ(response, 1);
  EXPECT_NE(std::find(shown().begin(), shown().end(), std::string("Type of Security Changed: ") + sc::kTypeChanged),
            shown().end());
  auto m = mfix::movements();
  EXPECT_TRUE(m[0].F42_RESTRICTIONELECTIONS.blank());
  EXPECT_EQ(m[0].F42_NATUREOFREDUCTION.clip(), "y");
}

// Forty transactions of the class: the list holds a page of them, a click only
// selects, typing "t" steps to the first transfer, and "Open" opens the
// transaction highlighted.
TEST_F(ShareClassForm, TheTransactionsAreReadAPageAtATimeAndTypingStepsThroughTheTypes) {
  // Replaces the movement form so that opening a transaction only records which one was current
  // and returns at once. The variable is static so the capture-less lambda can write it.
  static int32_t opened = 0;
  tq::registerProcedure(tq::proc::UpdateMovements, [](const rt::ThreadParameters&) {
    opened = MOV.MOVEMENTID;
    tq::GLOBALRESPONSE = 2;
  });
  const int32_t d0 = rt::makeDate(1, 1, 2020);
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addClass(1, 5, "Ordinary", "A");
  // Thirty allotments of 1 share are made on consecutive days. They are followed by five pairs of
  // transfers from 0001 to 0002 starting at d0+100, which is 10/04/2020, each pair numbered "T"
  // and its index.
  for (int i = 0; i < 30; ++i) mfix::addMovement(5, "0001", 1, "Allotment", 1, d0 + i);
  int32_t firstTransfer = 0;
  for (int i = 0; i < 5; ++i)
    for (auto [folio, shares] : {std::pair{"0001", -1}, std::pair{"0002", 1}}) {
      const int32_t id = mfix::addMovement(5, folio, 1, "Transfer", shares, d0 + 100 + i);
      if (!firstTransfer) firstTransfer = id;
      rt::TableUse use(MOVEMENTS);
      MOVEMENTS.clear();
      MOV.MOVEMENTID = id;
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      MOV.ALLOT_TRANSFER_NUMBER = "T" + std::to_string(i);
      ASSERT_EQ(MOVEMENTS.put(), 0);
    }
  form(2, 1, [](TestDriver& d) {
    int w = d.window(kTitleChange);
    d.chooseTab(w, sc::SC_SHEET, sc::SC_TAB_TRANSACTIONS);
    // A page is expected to hold some, but fewer than all 40, of the class's transactions.
    const size_t page = d.rows(w, sc::SC_TRANSACTIONS).size();
    EXPECT_GT(page, 0u);
    EXPECT_LT(page, 40u);
    EXPECT_EQ(d.cell(w, sc::SC_TRANSACTIONS, 1, 2), "Allotment");
    d.chooseRow(w, sc::SC_TRANSACTIONS, 2);
    EXPECT_EQ(opened, 0) << "a click only selects";
    // Typing "t" is posted as an alert-key event on the list. It must select the first Transfer
    // row, dated 10/04/2020.
    d.postEvent(w, {rt::EVENT_ALERTKEY, w, sc::SC_TRANSACTIONS, rt::ui::keyOfCharacter('t'), "t"});
    const int row = d.selectedRow(w, sc::SC_TRANSACTIONS);
    ASSERT_GT(row, 0);
    EXPECT_EQ(d.cell(w, sc::SC_TRANSACTIONS, row, 2), "Transfer");
    EXPECT_EQ(d.cell(w, sc::SC_TRANSACTIONS, row, 1), "10/04/2020");
    d.press(w, sc::SC_TX_OPEN);
    d.press(w, sc::SC_CANCEL);
  });
  // Open must have passed the highlighted first transfer to the movement form.
  EXPECT_EQ(opened, firstTransfer);
}
