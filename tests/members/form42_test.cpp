// The Form 42 decision of a movement, the state a save leaves, and the
// recalculation over many movements.
#include <gtest/gtest.h>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "main/members/form42_recalc.h"
#include "main/members/form42_rules.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

namespace {

using tq::members::Form42Facts;

enum class Who { Officer, Employee, Neither };

struct DecisionCase {
  Who who;
  bool receiving;
  std::string classType;
  uint8_t applies;      // as saved after "Accept"
  bool toldNotApplied;  // the "not applied" message, else the "should apply" one
};

std::string name(const DecisionCase& c) {
  const char* who = c.who == Who::Officer ? "Officer" : c.who == Who::Employee ? "Employee" : "Neither";
  return std::string(who) + (c.receiving ? "Receiving" : "NotReceiving") + "Class" +
         (c.classType.empty() ? "None" : c.classType);
}

class Form42Decision : public ::testing::TestWithParam<DecisionCase> {};

// A new allotment saved without opening the Form 42 tab: the decision, its
// message, the question for "N" answered "Accept", and the state it leaves.
TEST_P(Form42Decision, GivesTheStateOfTheSavedMovement) {
  // This stands for a new allotment saved straight away. The flag starts at "N" and PAYE at "No",
  // and the test checks how "Accept" turns them into the saved state.
  const DecisionCase& c = GetParam();
  Form42Facts f;
  // A receiving member gets 100 shares and a non-receiving one gets none. The role flags come from
  // the case's Who.
  f.shares = rt::Decimal(c.receiving ? 100 : 0);
  f.memberOfficer = c.who == Who::Officer;
  f.memberEmployee = c.who == Who::Employee;
  MOVEMENTS_RECORD m{};
  m.FORM42CONVERSIONFLAG = "N";
  m.F42_PAYE_OPERATED = "No";
  // With decided false, the save makes the decision itself and reports it through told.
  bool decided = false;
  tq::members::Form42Told told;
  const std::string question = tq::members::form42BeforeQuestion(m, f, c.classType, true, decided, told);
  EXPECT_EQ(told, c.toldNotApplied ? tq::members::Form42Told::NotApplied : tq::members::Form42Told::Applies);
  // A question is asked exactly when the saved decision is that Form 42 applies. An officer or
  // employee receiving shares with no class type is told it applies but gets no question.
  EXPECT_EQ(question.empty(), c.applies == 0);
  // Answer 1 is "Accept". It is sent only when a question was asked, and the Accept path must let
  // the save go on.
  ASSERT_TRUE(tq::members::form42AfterQuestion(m, f.shares, c.classType, question.empty() ? 0 : 1));
  EXPECT_EQ(m.FORM42CONVERSIONFLAG, "A");
  EXPECT_EQ(m.FORM42APPLIES, c.applies);
  // The PAYE answer survives only on a movement that applies. Otherwise it is cleared to "".
  EXPECT_EQ(m.F42_PAYE_OPERATED, c.applies ? "No" : "");
  // Class "B" fills the restriction elections and class "F" fills the nature of reduction. Every
  // other type, and any movement that does not apply, leaves both blank.
  EXPECT_EQ(m.F42_RESTRICTIONELECTIONS, c.applies && c.classType == "B" ? "1" : "");
  EXPECT_EQ(m.F42_NATUREOFREDUCTION, c.applies && c.classType == "F" ? "x" : "");
}

// Answer 2 ("check it now") returns false and stops the save. Answer 3 ("check it later") lets the
// save go on but leaves the movement pending as "N", with the decision already recorded.
TEST(Form42Decision, CheckItLaterKeepsTheStateAndCheckItNowStopsTheSave) {
  Form42Facts f;
  f.shares = rt::Decimal(10);
  f.memberEmployee = true;
  MOVEMENTS_RECORD m{};
  m.FORM42CONVERSIONFLAG = "N";
  bool decided = false;
  tq::members::Form42Told told;
  // An employee receiving 10 class "A" shares is asked the question.
  EXPECT_FALSE(tq::members::form42BeforeQuestion(m, f, "A", true, decided, told).empty());
  EXPECT_FALSE(tq::members::form42AfterQuestion(m, f.shares, "A", 2));
  EXPECT_TRUE(tq::members::form42AfterQuestion(m, f.shares, "A", 3));
  EXPECT_EQ(m.FORM42CONVERSIONFLAG, "N");
  // The decision is still written even though the flag stays "N".
  EXPECT_EQ(m.FORM42APPLIES, 1);
  // Decided once while the form is open: the save does not decide or tell again.
  m.FORM42CONVERSIONFLAG = "N";
  // The same decided variable from the first call is reused, so this call reports Nothing.
  tq::members::form42BeforeQuestion(m, f, "A", true, decided, told);
  EXPECT_EQ(told, tq::members::Form42Told::Nothing);
}

// Builds 3 roles × 2 receiving states × 5 class types = 30 cases, each with a distinct name.
std::vector<DecisionCase> decisionCases() {
  std::vector<DecisionCase> out;
  for (Who who : {Who::Officer, Who::Employee, Who::Neither})
    for (bool receiving : {true, false})
      for (std::string type : {"A", "B", "F", "G", ""}) {
        // For example, Employee, receiving, class "" gives applies true, so the "should apply"
        // message is expected, but the saved FORM42APPLIES is 0 because there is no class type.
        const bool applies = who != Who::Neither && receiving;
        out.push_back({who, receiving, type, uint8_t(applies && !type.empty() ? 1 : 0), !applies});
      }
  return out;
}

INSTANTIATE_TEST_SUITE_P(Table, Form42Decision, ::testing::ValuesIn(decisionCases()),
                         [](const auto& info) { return name(info.param); });

// In a transfer with directionTo set, this member's own employment does not count. Only the other
// member's role decides.
TEST(Form42Decision, ATransferToAnotherMemberLooksAtThatMember) {
  Form42Facts f;
  f.transfer = true;
  f.directionTo = true;
  f.shares = rt::Decimal(100);
  f.memberEmployee = true;
  EXPECT_FALSE(tq::members::form42Applies(f));  // the transferor gives the shares away
  f.otherEmployee = true;
  EXPECT_TRUE(tq::members::form42Applies(f));
  // With the direction "From", the other member's employment is ignored. This member is no longer
  // an employee, so the result is false.
  f.directionTo = false;
  f.memberEmployee = false;
  EXPECT_FALSE(tq::members::form42Applies(f));  // "From": this member receives
}

// The arguments are the start day, the end day and the day checked. The end day is inclusive, an
// end of 0 means the appointment is still open, and a start after the day checked does not cover
// it.
TEST(Form42Decision, AnAppointmentCountsUpToAndIncludingItsLastDay) {
  const int32_t day = rt::makeDate(10, 6, 2020);
  EXPECT_TRUE(tq::members::appointmentCovers(day - 100, day, day));
  EXPECT_FALSE(tq::members::appointmentCovers(day - 100, day - 1, day));
  EXPECT_TRUE(tq::members::appointmentCovers(day, 0, day));
  EXPECT_FALSE(tq::members::appointmentCovers(day + 1, 0, day));
}

TEST(Form42Notice, CountsThePendingEntries) {
  // A count of zero gives no notice at all. A count of 1 still reads "1 entries", as the text is
  // not pluralised.
  EXPECT_EQ(tq::members::form42Notice(0), "");
  EXPECT_EQ(tq::members::form42Notice(1), "1 entries have auto-generated Form 42 info. not yet checked and accepted.");
}

// Uses the MembersTest fixture, which gives the tests real tables filled through mfix.
class Form42Recalculation : public MembersTest {};

TEST_F(Form42Recalculation, DecidesAgainOnlyWhatWasNotAcceptedAsApplying) {
  const int32_t day = rt::makeDate(1, 6, 2020);
  mfix::addCompany(1, "Alpha Ltd");
  mfix::addPerson(1, "Smith", "Ann");
  mfix::addPerson(2, "Jones", "Bob");
  mfix::addMember(1, 1, "0001");
  mfix::addMember(1, 2, "0002", 1);
  mfix::addClass(1, 1, "Ordinary", "A");
  // Person 1 is made an officer of company 1 ten days before day, so member 0001's movements on
  // day belong to a director.
  mfix::addOfficer(1, 1, 1, day - 10);
  const int32_t director = mfix::addMovement(1, "0001", 1, "Allotment", 100, day);
  const int32_t accepted = mfix::addMovement(1, "0001", 1, "Allotment", 50, day);
  {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = accepted;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    // Marks this allotment as already accepted as applying, with PAYE "Yes". The recalculation
    // must leave it, and its PAYE answer, untouched.
    MOV.FORM42APPLIES = 1;
    MOV.F42_PAYE_OPERATED = "Yes";
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  const int32_t out = mfix::addMovement(1, "0001", 1, "Transfer", -30, day);
  {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = out;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    // Points the outgoing transfer at member 0002, whose role then decides the outcome for this
    // movement.
    MOV.OTHER_MEMBERID = "0002";
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  const int32_t unregistered = mfix::addMovement(1, "0002", 1, "Transfer", 30, 0, 1);
  // Holds the four tables recalculateForm42 reads while it runs.
  rt::TableUse d(DIRECTORS), m(MEMBERS), mv(MOVEMENTS), s(SHARETYPES);
  const auto r = tq::members::recalculateForm42(0, 1, 0);
  EXPECT_EQ(r.visited, 2);  // the accepted entry and the unregistered transfer are left alone
  EXPECT_EQ(r.failed, 0);
  for (const MOVEMENTS_RECORD& each : mfix::movements()) {
    if (each.MOVEMENTID == director || each.MOVEMENTID == out) {
      EXPECT_EQ(each.FORM42APPLIES, 1) << each.MOVEMENTID;  // a director; an employee receiving the transfer
      // A movement the recalculation decides is marked "C". This is unlike the "A" left by an
      // accepted save.
      EXPECT_EQ(each.FORM42CONVERSIONFLAG, "C") << each.MOVEMENTID;
    }
    if (each.MOVEMENTID == accepted) {
      EXPECT_EQ(each.F42_PAYE_OPERATED, "Yes");
    }
    if (each.MOVEMENTID == unregistered) {
      // The unregistered transfer keeps its "A" because it is not visited.
      EXPECT_EQ(each.FORM42CONVERSIONFLAG, "A");
    }
  }
}

TEST_F(Form42Recalculation, ReportsTheWritesThatFailed) {
  mfix::addCompany(1, "Alpha Ltd");
  mfix::addMember(1, 1, "0001", 1);
  mfix::addClass(1, 1, "Ordinary", "A");
  // Saved as accepted ("A") for a member, and then changed below to not applying, so that the
  // recalculation takes it up again.
  mfix::addMovement(1, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2020), 0, "A");
  {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOVEMENTS.set();
    // set() followed by next() reaches the only movement in the table.
    ASSERT_EQ(MOVEMENTS.next(), 0);
    MOV.FORM42APPLIES = 0;
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
  // While refused is in scope, every write to MOVEMENTS fails.
  mfix::RefusedWrites refused([]() -> rt::Table& { return MOVEMENTS; });
  // Runs the recalculation headless with an empty driver script. Its messages are then read back
  // through shown().
  run([] { tq::Create_MovForm42Info(0, 1, 0); }, [](rt::ui::TestDriver&) {});
  bool told = false;
  for (const std::string& m : shown())
    told |= m.rfind("Form 42 Information: 1 of the 1 share movements checked could not be written", 0) == 0;
  EXPECT_TRUE(told);
  // The failed write leaves the stored movement in its earlier "A" state.
  EXPECT_EQ(mfix::movements().at(0).FORM42CONVERSIONFLAG, "A");
}

}  // namespace

namespace {

TEST(Form42Tab, ShowsTheRecipientAndMarksWhatIsMissing) {
  // The given names become initials: "john paul" gives "J. P.". A blank NI number is replaced by a
  // bracketed marker and sets niMissing.
  auto s = tq::members::form42Shown("Mr", "john paul", "Smith", "", "Alpha Ltd", "123/AB456");
  EXPECT_EQ(s.name, "Mr J. P. Smith");
  EXPECT_EQ(s.niNumber, "[Person's NI No. missing]");
  EXPECT_TRUE(s.niMissing);
  EXPECT_EQ(s.payeReference, "123/AB456");
  // A PAYE reference of only a space counts as missing.
  s = tq::members::form42Shown("", "Ann", "Jones", "AB123456C", "Alpha Ltd", " ");
  EXPECT_EQ(s.payeReference, "[Company PAYE Ref. missing]");
  EXPECT_EQ(tq::members::form42GroupCaption("B"), "Form 42 Section 2 (Security Type B was selected)");
}

}  // namespace
