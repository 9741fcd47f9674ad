// The Form 42 schedule: which movements it lists, the NIC columns by the
// period's start, the missing-number marks and the default period.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "reports/sharedocs/form42_schedule.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"
#include "sharedocs_fixture.h"

namespace {

// Only person 1 gets an NI number, so person 2 must show as "(NI MISSING)". Three movements are
// marked as Form 42 entries and one is not, and a disposal is among the marked ones.
class Form42Test : public ShareDocsTest {
 protected:
  void SetUp() override {
    ShareDocsTest::SetUp();
    addCompany(kCompany, "FIXTURE HOLDINGS LIMITED", [] { COM.PAYE_REFERENCE = "123/AB456"; });
    addPerson(1, "Dr", "Jane", "Employee");
    addPerson(2, "", "Sam", "Worker");
    {
      // Reads person 1 back by id and stores its NI number in the record that addPerson created.
      rt::TableUse use(PERSON);
      PERSON.clear();
      PER.PERSONID = 1;
      ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
      PER.NI_NUMBER = "AB123456C";
      ASSERT_EQ(PERSON.put(), 0);
    }
    addMember(1, "F1", 1);
    addMember(2, "F2", 2);
    addShareType(1, "Ordinary shares");
    form42(1, day(1, 6, 2006), 100);
    form42(2, day(1, 7, 2006), 50);
    form42(2, day(2, 7, 2006), -10);                 // a disposal: never listed
    addMovement(1, 1, day(3, 7, 2006), 70);          // without the Form 42 mark
    // Start every test with no company range, the show flag off and no declaration; the tests
    // change these and rely on the defaults.
    GLO::FROMCOID = GLO::TOCOID = 0;
    GLO::SHOWFORM42FLAG = 0;
    GLO::INCLUDEFORM42DECLARATION = 0;
  }
  void TearDown() override {
    // The period globals are set by each test, so they are cleared here; otherwise the next test
    // would inherit them.
    GLO::FORM42FROMDATE = GLO::FORM42TODATE = 0;
    ShareDocsTest::TearDown();
  }
  // After adding the movement, the helper re-reads the last row from the table's end and sets its
  // Form 42 mark.
  static void form42(int32_t member, int32_t date, long long shares) {
    addMovement(member, 1, date, shares);
    rt::TableUse use(MOVEMENTS);
    ASSERT_EQ(MOVEMENTS.setEnd(-1), 0);
    ASSERT_EQ(MOVEMENTS.previous(), 0);
    MOV.FORM42APPLIES = 1;
    ASSERT_EQ(MOVEMENTS.put(), 0);
  }
};

TEST_F(Form42Test, NicColumnsShowForPeriodsFromTheFifthOfApril2006) {
  struct Case {
    int32_t from;
    bool shown;
  } cases[] = {{day(5, 4, 2006), true}, {day(6, 4, 2006), false}};
  for (const Case& c : cases) {
    handed.clear();
    GLO::FORM42FROMDATE = c.from;
    GLO::FORM42TODATE = day(5, 4, 2007);
    tq::FORM42COMBINEDREPORT();
    ASSERT_EQ(handed.size(), 1u) << ::testing::PrintToString(messages());
    const std::string text = lastText();
    EXPECT_EQ(text.find("(2.13)") != std::string::npos, c.shown) << text;
    EXPECT_EQ(text.find("(2.16)") != std::string::npos, c.shown);
    // Names print as "Surname, Forenames (Title)".
    EXPECT_NE(text.find("Employee, Jane (Dr)"), std::string::npos) << text;
    EXPECT_NE(text.find("AB123456C"), std::string::npos);
    EXPECT_NE(text.find("(NI MISSING)"), std::string::npos);
    EXPECT_NE(text.find("123/AB456"), std::string::npos);
    EXPECT_EQ(text.find("-10"), std::string::npos) << "no disposal";
    EXPECT_EQ(text.find("70"), std::string::npos) << "no unmarked movement";
  }
  // The combined run must leave the company range globals as they were.
  EXPECT_EQ(GLO::FROMCOID, 0);
  EXPECT_EQ(GLO::TOCOID, 0);
}

TEST_F(Form42Test, OneCompanyWithoutEntriesPrintsItsHeadingAndTheDeclaration) {
  GLO::FORM42FROMDATE = day(6, 4, 2010);
  GLO::FORM42TODATE = day(5, 4, 2011);
  GLO::INCLUDEFORM42DECLARATION = 1;
  // The 2010–11 period has no entries, yet one company still gets its heading, the empty-report
  // line and the declaration.
  tq::FORM42COMBINEDREPORT();
  ASSERT_EQ(handed.size(), 1u);
  const std::string text = lastText();
  EXPECT_NE(text.find("No records to print."), std::string::npos);
  EXPECT_NE(text.find("Declaration"), std::string::npos);
  EXPECT_NE(text.find("(S108(1) and (3) TMA 1970)"), std::string::npos);

  handed.clear();
  GLO::FROMCOID = 0;
  // The full company range produces no PDF here.
  GLO::TOCOID = 2147483647;  // the company list's run skips a company without entries
  tq::FORM42COMBINEDREPORT();
  EXPECT_TRUE(handed.empty());

  // A date-window answer of 1, which the fixture's form42Dates hook returns, also hands over
  // nothing.
  form42Answer = 1;
  tq::FORM42COMBINEDREPORT();
  EXPECT_TRUE(handed.empty());
}

// The default period is the last tax year that has ended. On 4 April 2021 that is 2019–20, while 5
// April 2021 already counts as the end of 2020–21.
TEST(Form42Period, DefaultIsTheLastCompleteTaxYear) {
  struct Case {
    int32_t today, from, to;
  } cases[] = {
      {rt::makeDate(4, 4, 2021), rt::makeDate(6, 4, 2019), rt::makeDate(5, 4, 2020)},
      {rt::makeDate(5, 4, 2021), rt::makeDate(6, 4, 2020), rt::makeDate(5, 4, 2021)},
      {rt::makeDate(31, 12, 2021), rt::makeDate(6, 4, 2020), rt::makeDate(5, 4, 2021)},
  };
  for (const Case& c : cases) {
    int32_t from = 0, to = 0;
    tq::form42::defaultPeriod(from, to, c.today);
    EXPECT_EQ(from, c.from);
    EXPECT_EQ(to, c.to);
  }
  // When a period has already been set, the defaults do not overwrite it.
  int32_t from = 1, to = 2;
  tq::form42::defaultPeriod(from, to, rt::makeDate(4, 4, 2021));
  EXPECT_EQ(to, 2) << "a period already set stays";
  EXPECT_TRUE(tq::form42::showsNicColumns(rt::makeDate(5, 4, 2006)));
  EXPECT_FALSE(tq::form42::showsNicColumns(rt::makeDate(6, 4, 2006)));
}

}  // namespace
