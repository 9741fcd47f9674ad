// The company form, the member form and the share transaction form driven
// together: a transfer to another member, its change and a failed change.
#include <gtest/gtest.h>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "main/members/member_form_controls.h"
#include "main/members/movement_form_controls.h"
#include "main/members/movement_rules.h"
#include "main/members/movement_save.h"
#include "main/members/member_form_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

using rt::ui::TestDriver;

// Drives the company, member and share transaction windows through MembersTest::run: the procedure
// runs on its own thread while a script presses buttons, chooses rows and types into fields. Each
// test starts from company 45, members 0001 and 0002, class 1 and a 100-share allotment to 0001,
// and registers three procedures that the forms call by name as doing nothing. onMemberForm opens
// 0001 for amending, changeTransfer reopens its transfer with a new share count, and sides lists
// the transfer movements as "link shares ->matching id", so one check covers both sides. After
// each run the tests read the movements and filing actions back and search the shown messages.
class TransferForm : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    for (const char* name : {"AddRecentCompany", "ValidateOtherDirectorships", "CheckDirIntOwnShares"})
      tq::registerProcedure(name, [](const rt::ThreadParameters&) {});
    {
      rt::TableUse use(PRESENTERS);
      PRESENTERS.clear();
      PRE.ID = 1;
      PRE.NAME = "Acme Presenters";
      ASSERT_EQ(PRESENTERS.add(), 0);
    }
    mfix::addCompany(45, "Alpha Ltd");
    mfix::addPerson(1, "Smith", "Ann");
    mfix::addPerson(2, "Jones", "Bob");
    mfix::addMember(45, 1, "0001");
    mfix::addMember(45, 2, "0002");
    mfix::addClass(1, 45, "Ordinary", "A");
    // This is movement 1; the transfer's two sides become 2 and 3 later.
    mfix::addMovement(45, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2020));
  }

  // Answers every pending message, recording them.
  static void answerAll(TestDriver& d) {
    // Up to 10 rounds, each answering every pending message with its default button, or OK when it
    // has none.
    for (int i = 0; i < 10 && !d.pendingMessages().empty(); ++i)
      for (const auto& m : d.pendingMessages()) d.answer(m.text, m.defaultButton ? m.defaultButton : rt::BUTTON_OK);
  }

  // Opens member 0001 in its form on a thread of its own and runs `script` on it.
  void onMemberForm(const std::function<void(TestDriver&, int)>& script) {
    run(
        [] {
          rt::TableUse m(MEMBERS), p(PERSON), c(COMPANY);
          COMPANY.clear();
          COM.COMPANYID = 45;
          ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
          MEMBERS.clear();
          MEM.MEMBERID = "0001";
          MEM.COMPANYID = 45;
          ASSERT_EQ(MEMBERS.get(MEM.MEMBERIDKEY), 0);
          PERSON.clear();
          PER.PERSONID = MEM.PERSONID;
          PERSON.get(PER.BYPERSONID);
          tq::COID = "45";
          // Request 2 opens the member form for amending.
          tq::GLOBALREQUEST = 2;
          tq::UpdateMembers();
        },
        [&](TestDriver& d) { script(d, d.window("Amending Member Details")); });
  }

  // Opens the transfer (the second row of the holdings list) and sets its shares.
  static void changeTransfer(TestDriver& d, int member, const std::string& shares) {
    d.chooseRow(member, tq::MB_HOLDINGS, 2);
    d.press(member, tq::MB_OPEN);
    const int form = d.window("Amending Share Transaction");
    // Typing the shares and saving is the whole change; the messages that follow are left to the
    // caller.
    d.type(form, tq::MF_SHARES, shares);
    d.press(form, tq::MF_SAVE);
  }

  static std::vector<std::string> sides() {
    std::vector<std::string> out;
    for (const auto& m : mfix::movements())
      if (m.TYPE == "Transfer")
        out.push_back(m.MEMBE_COMPANYRID.clip() + " " + m.NOSHARES.toString() + " ->" +
                      std::to_string(m.MATCHINGMOVEMENTID));
    return out;
  }
};

TEST_F(TransferForm, ATransferToAnotherMemberIsSavedChangedAndFailsWhole) {
  // Company form, member form, New holding, Transfer "To" 0002, Save.
  run(
      [] {
        rt::TableUse use(COMPANY);
        COMPANY.clear();
        COM.COMPANYID = 45;
        ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
        tq::GLOBALREQUEST = 2;
        tq::UpdateCompany();
      },
      [&](TestDriver& d) {
        const int company = d.window("Combined Register");
        ASSERT_EQ(d.rows(company, tq::coform::BROWSE_MEMBERS).size(), 2u);
        // Member 0001 is the first row of the members list.
        d.chooseRow(company, tq::coform::BROWSE_MEMBERS, 1);
        d.press(company, tq::coform::CHANGE7);
        const int member = d.window("Amending Member Details");
        d.chooseTab(member, tq::MB_SHEET, tq::MB_TAB_SHARES);
        // The total shows the 100-share allotment before the transfer, and 60 once 40 are
        // transferred away.
        EXPECT_EQ(d.read(member, tq::MB_TOTAL), "100");
        d.press(member, tq::MB_NEW);
        const int form = d.window("New Share Transaction");
        d.chooseValue(form, tq::MF_TYPE, "Transfer");
        d.chooseValue(form, tq::MF_DIRECTION, "To");
        d.type(form, tq::MF_OTHER_ID, "0002");
        EXPECT_EQ(d.read(form, tq::MF_OTHER_NAME), "Bob Jones");
        d.type(form, tq::MF_DATE, "01/03/2021");
        d.type(form, tq::MF_SHARES, "40");
        d.press(form, tq::MF_SAVE);
        // Saving adds both sides. answerAll takes the messages the save raises, and the form
        // closes.
        answerAll(d);
        EXPECT_FALSE(d.hasWindow("New Share Transaction"));
        EXPECT_EQ(d.read(member, tq::MB_TOTAL), "60");
        d.press(member, tq::MB_CANCEL);
        answerAll(d);
        d.press(company, tq::coform::CANCEL);
        answerAll(d);
      });
  auto rows = mfix::movements();
  ASSERT_EQ(rows.size(), 3u);
  // Row 0 is the allotment, row 1 the 0001 side and row 2 the 0002 side, in identifier order.
  const MOVEMENTS_RECORD &out = rows[1], &in = rows[2];
  EXPECT_EQ(out.MEMBE_COMPANYRID, "0001C45");
  EXPECT_EQ(in.MEMBE_COMPANYRID, "0002C45");
  EXPECT_EQ(out.NOSHARES.toString(), "-40");
  EXPECT_EQ(in.NOSHARES.toString(), "40");
  EXPECT_EQ(out.MATCHINGMOVEMENTID, in.MOVEMENTID);
  EXPECT_EQ(in.MATCHINGMOVEMENTID, out.MOVEMENTID);
  EXPECT_EQ(out.ALLOT_TRANSFER_NUMBER, "T0001");
  EXPECT_EQ(in.DATE, rt::makeDate(1, 3, 2021));
  // The 0002 side's comment names both folios and both members.
  EXPECT_EQ(in.COMMENTS, "T/F from 0001: Ann Smith to 0002: Bob Jones");
  bool toldNotApplied = false;
  for (const std::string& m : shown())
    toldNotApplied |= m == std::string("Form 42 Information: ") +
                               "The member is either not receiving shares, or is not a director, secretary or "
                               "employee on the date of this transaction, so Form 42 has not been applied.";
  EXPECT_TRUE(toldNotApplied);

  // Changing one side tells the user and updates both.
  onMemberForm([&](TestDriver& d, int member) {
    d.chooseTab(member, tq::MB_SHEET, tq::MB_TAB_SHARES);
    changeTransfer(d, member, "30");
    answerAll(d);
    d.press(member, tq::MB_CANCEL);
  });
  // The change shows the transfer change message, and both sides take the new 30 while still
  // matched: movement 2 to 3 and 3 to 2.
  EXPECT_NE(std::find(shown().begin(), shown().end(),
                      std::string("Share Transfer: ") + tq::members::kTransferChangeText),
            shown().end());
  EXPECT_EQ(sides(), (std::vector<std::string>{"0001C45 -30 ->3", "0002C45 30 ->2"}));

  // A write refused on the other side leaves neither changed.
  {
    // Record 3 is the 0002 side, so only its update and delete are refused.
    mfix::RefusedWrites refused([]() -> rt::Table& { return MOVEMENTS; }, 3);
    onMemberForm([&](TestDriver& d, int member) {
      d.chooseTab(member, tq::MB_SHEET, tq::MB_TAB_SHARES);
      changeTransfer(d, member, "20");
      answerAll(d);
      EXPECT_TRUE(d.hasWindow("Amending Share Transaction"));  // still open to try again
      d.press(d.window("Amending Share Transaction"), tq::MF_CANCEL);
      d.answer("Are you sure you want to cancel?", rt::BUTTON_YES);  // the change is given up
      EXPECT_FALSE(d.hasWindow("Amending Share Transaction"));
      d.press(member, tq::MB_CANCEL);
      answerAll(d);
    });
  }
  // Both sides keep 30, and the failure was reported by a message starting "A problem occurred".
  EXPECT_EQ(sides(), (std::vector<std::string>{"0001C45 -30 ->3", "0002C45 30 ->2"}));
  bool toldProblem = false;
  for (const std::string& m : shown()) toldProblem |= m.rfind("Share Transfer: A problem occurred", 0) == 0;
  EXPECT_TRUE(toldProblem);
}

}  // namespace

namespace {

TEST_F(TransferForm, AnAllotmentAddsItsReminderAndAPerShareAmountNeedsShares) {
  onMemberForm([&](TestDriver& d, int member) {
    d.chooseTab(member, tq::MB_SHEET, tq::MB_TAB_SHARES);
    d.press(member, tq::MB_NEW);
    const int form = d.window("New Share Transaction");
    d.chooseValue(form, tq::MF_TYPE, "Allotment");
    // With no allotment reference on file, the form proposes A0001.
    EXPECT_EQ(d.read(form, tq::MF_REFERENCE), "A0001");
    d.type(form, tq::MF_DATE, "30/09/2009");
    d.type(form, tq::MF_TOTAL, "10.00");
    // No shares yet: the per-share amount stays 0 and the user is told, rather than a division by 0.
    ASSERT_EQ(d.pendingMessages().size(), 1u);
    EXPECT_EQ(d.pendingMessages()[0].text, tq::members::kPerShareNotWorkedOutText);
    answerAll(d);
    // After the message is answered, the per-share field is empty.
    EXPECT_EQ(d.read(form, tq::MF_PER_SHARE), "");
    d.type(form, tq::MF_SHARES, "40");
    // The total is typed again so that the per-share amount is worked out now that there are
    // shares.
    d.type(form, tq::MF_TOTAL, "10.00");
    // 10.00 over 40 shares is 0.25, shown to seven places.
    EXPECT_EQ(d.read(form, tq::MF_PER_SHARE), "0.2500000");
    d.press(form, tq::MF_SAVE);
    answerAll(d);
    EXPECT_FALSE(d.hasWindow("New Share Transaction"));
    d.press(member, tq::MB_CANCEL);
  });
  rt::TableUse use(FILINGACTION);
  // The allotment adds one filing action, form 88(2), dated with the allotment's date.
  ASSERT_EQ(FILINGACTION.records(), 1);
  FILINGACTION.set();
  ASSERT_EQ(FILINGACTION.next(), 0);
  EXPECT_EQ(FIA.FORMNO, "88(2)");
  EXPECT_EQ(FIA.EVENTDATE, rt::makeDate(30, 9, 2009));
  const auto rows = mfix::movements();
  ASSERT_EQ(rows.size(), 2u);
  // Row 1 is the new allotment, after the one seeded in SetUp.
  EXPECT_EQ(rows[1].NOSHARES.toString(), "40");
  EXPECT_EQ(rows[1].PAYABLE_PER_SHARE.value().toString(7), "0.2500000");
}

}  // namespace
