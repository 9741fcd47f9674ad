// Rules of the persons area that need no window: form numbers of a change,
// the duplicate mark on saving, the link text, and the marking of possible
// duplicates by name.
#include <gtest/gtest.h>

#include "dictionary/tables/person/person.h"
#include "main/persons/duplicate_flag_rules.h"
#include "main/persons/person_change_rules.h"
#include "persons_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::persons;

// Before 1 October 2009 every role gives 288c; from that date role and corporate flag pick CH01 to
// CH04, trailing spaces in the role are ignored, and a lower-case role or a corporate flag of 2
// gives no form.
TEST(PersonChangeForms, FormNumberFollowsDateRoleAndCorporateFlag) {
  const int32_t before = rt::makeDate(30, 9, 2009), from = rt::makeDate(1, 10, 2009);
  struct Case {
    int32_t date;
    const char* role;
    int corporate;
    const char* form;
  } cases[] = {
      {before, "Director", 0, "288c"},          {before, "Company Secretary", 1, "288c"},
      {from, "Director", 0, "CH01"},            {from, "Director", 1, "CH02"},
      {from, "Company Secretary", 0, "CH03"},   {from, "Company Secretary   ", 1, "CH04"},
      {from, "director", 0, ""},                {from, "Director", 2, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(changeFormNumber(c.date, c.role, c.corporate), c.form) << c.role << " " << c.corporate;
  EXPECT_EQ(llpChangeFormNumber(before, 0), "LLP288c");
  EXPECT_EQ(llpChangeFormNumber(from, 0), "LL CH01");
  EXPECT_EQ(llpChangeFormNumber(from, 1), "LL CH02");
}

TEST(PersonChangeForms, ExclusionTickKeepsThePossibleDuplicateMark) {
  // Read by index: a tick sets the 2 bit and no tick clears it, while the 1 bit is kept, so mark 1
  // ticked gives 3 and mark 3 unticked gives 1.
  const uint8_t ticked[] = {2, 3, 2, 3}, unticked[] = {0, 1, 0, 1};
  for (uint8_t mark = 0; mark < 4; ++mark) {
    EXPECT_EQ(duplicateMarkOnSave(mark, true), ticked[mark]);
    EXPECT_EQ(duplicateMarkOnSave(mark, false), unticked[mark]);
  }
}

TEST(PersonChangeForms, LinkTextIsTwentyDigitsAndUniqueRefUsesTheName) {
  // 42 is padded to six digits, then the date follows as yyyymmdd and the time as hhmmss: 6 + 8 +
  // 6 = 20 digits.
  EXPECT_EQ(linkText(42, rt::makeDate(5, 3, 2024), rt::makeTime(9, 7, 3)), "00004220240305090703");
  PERSON_RECORD p{};
  p.SURNAME = "Smith";
  p.FORENAMES = "Ann";
  p.DATE_BIRTH = rt::makeDate(5, 3, 1961);
  p.ADDRESSPOSTCODE = "AB1 2CD";
  p.PERSONID = 7;
  // Surname, forenames, birth date as dd/mm/yyyy, postcode and id are joined by bars.
  EXPECT_EQ(uniqueRefSource(p), "Smith|Ann|05/03/1961|AB1 2CD|7");
}

TEST(PersonChangeForms, OnlyTheNotifiableFieldsAskForADate) {
  PERSON_RECORD a{}, b{};
  b.CORPORATEREGNO = "123";
  // Here the edited record comes first; a registration number alone is not notifiable, while an
  // address line is.
  EXPECT_FALSE(notifiableChange(b, a));
  b = a;
  b.ADDRESS1 = "new";
  EXPECT_TRUE(notifiableChange(b, a));
  b = a;
  a.SURNAME = "smith";
  b.SURNAME = "SMITH";
  EXPECT_FALSE(notifiableChange(b, a));  // letter case alone
  b.COMPANY_PERSON_FORENAMES = "Jo";
  EXPECT_TRUE(notifiableChange(b, a));
}

// With nationality and occupation set, a reminder is needed, but not for every appointment nor for
// LLPs, and the free-text change type names only the occupation.
TEST(PersonChangeForms, ReminderPlanSwitchesSecretariesAndMembersByWhatChanged) {
  PERSON_RECORD o{}, n{};
  n.NATIONAILTY = "British";
  n.BUSINESS_OCCUPATION = "Baker";
  ReminderPlan p = planReminders(n, o);
  EXPECT_TRUE(p.any);
  EXPECT_FALSE(p.everyAppointment);
  EXPECT_FALSE(p.llp);
  EXPECT_EQ(p.change.FORM288C_OTHERCHANGETYPE.clip(), "Occupation");
  EXPECT_EQ(p.change.FORMCH_09_CHANGE_NATIONALITY, 1);
  EXPECT_EQ(p.change.FORMCH_09_CHANGE_OCCUPATION, 1);
  // Occupation reaches the director but not the secretary.
  EXPECT_FALSE(appointmentConcerned(p, "Company Secretary", 1));
  EXPECT_TRUE(appointmentConcerned(p, "Director", 0));

  n = o;
  n.ADDRESS1 = "2 New Street";
  p = planReminders(n, o);
  // An address change reaches LLPs, and reaches secretaries only when their service address option
  // is 1.
  EXPECT_TRUE(p.llp);
  EXPECT_FALSE(p.everyAppointment);
  EXPECT_TRUE(appointmentConcerned(p, "Company Secretary", 1));  // service address is the residential one
  EXPECT_FALSE(appointmentConcerned(p, "Company Secretary", 2));

  n = o;
  n.SURNAME = "Jones";
  p = planReminders(n, o);
  // A surname change reaches every appointment and LLPs, and it sets the name change flag.
  EXPECT_TRUE(p.everyAppointment && p.llp);
  EXPECT_EQ(p.change.FORM288C_NAMECHANGE, 1);

  n = o;
  n.ADDRESS1 = "1, High St.";
  o.ADDRESS1 = "1 high st";
  EXPECT_FALSE(planReminders(n, o).any);  // punctuation and case alone
  // A start on the date counts, a start the day after does not, and a third value equal to the
  // date excludes it.
  EXPECT_TRUE(currentOn(10, 10, 0));
  EXPECT_FALSE(currentOn(10, 11, 0));
  EXPECT_FALSE(currentOn(10, 1, 10));
}

// The marks after a run, visited in the order given.
std::vector<int> marksAfter(const std::vector<std::tuple<const char*, const char*, int>>& persons) {
  DuplicateFlagger f(true, "", "");
  int64_t n = 0;
  for (const auto& [s, fn, mark] : persons) f.visit(++n, s, fn, uint8_t(mark));
  std::vector<int> out;
  for (const auto& [s, fn, mark] : persons) out.push_back(mark);
  for (const auto& m : f.changes()) out[size_t(m.recordNumber - 1)] = m.after;
  return out;
}

// Apostrophes, letter case, and trailing or doubled spaces are ignored, but a hyphen is not; a
// record with the 2 bit ends at 2 while its matching neighbours end at 1, and the first record is
// compared with blank names, so a blank-named first record is marked.
TEST(DuplicateFlagging, ReducedNamesOfNeighboursDecide) {
  struct Case {
    std::vector<std::tuple<const char*, const char*, int>> persons;
    std::vector<int> marks;
  } cases[] = {
      {{{"O'Brien", "Pat", 0}, {"OBrien", "Pat", 0}}, {1, 1}},
      {{{"SMITH", "Ann", 0}, {"Smith ", "Ann", 0}}, {1, 1}},
      {{{"Lee", "Anne  Marie", 0}, {"Lee", "Anne Marie", 0}}, {1, 1}},
      {{{"Lee", "Mary Ann", 1}, {"Lee", "Mary-Ann", 1}}, {0, 0}},
      {{{"Hay", "Al", 0}, {"Hay", "Al", 2}, {"Hay", "Al", 0}}, {1, 2, 1}},
      {{{"Abel", "X", 0}, {"Hay", "Al", 3}, {"Hay", "Al", 0}}, {0, 2, 1}},
      {{{"", "", 0}, {"Zed", "", 1}}, {1, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(marksAfter(c.persons), c.marks) << std::get<0>(c.persons[0]);
}

class DuplicateFlaggingRun : public PersonsTest {};

// An id that cannot be read gives -1.
std::vector<int> storedMarks(int n) {
  rt::TableUse use(PERSON);
  std::vector<int> out;
  for (int id = 1; id <= n; ++id) out.push_back(pfix::readPerson(id) ? PER.POSSIBLEDUPLICATE : -1);
  return out;
}

// Five persons are visited: the two O'Brien spellings become 1, Smith Ann keeps only its exclusion
// bit (3 to 2), and Smith Bob loses its mark because it has no matching neighbour.
TEST_F(DuplicateFlaggingRun, AllPersonsAndOneSurnameWriteOnlyTheMarks) {
  pfix::addPerson(1, "O'Brien", "Pat");
  pfix::addPerson(2, "OBrien", "Pat");
  pfix::addPerson(3, "Smith", "Ann", 3);
  pfix::addPerson(4, "Smith", "Bob", 1);
  pfix::addPerson(5, "Young", "Amy");
  EXPECT_EQ(flagDuplicatePersonsNow(true, "", ""), 5);
  EXPECT_EQ(storedMarks(5), (std::vector<int>{1, 1, 2, 0, 0}));
  {
    rt::TableUse use(PERSON);
    ASSERT_TRUE(pfix::readPerson(1));
    EXPECT_EQ(PER.FILEDAS.clip(), "O'Brien Pat");  // nothing else rewritten
  }
  pfix::addPerson(6, "Smith", "bob", 0);
  // One surname: only the Smiths, compared in upper case, are visited.
  EXPECT_EQ(flagDuplicatePersonsNow(false, "SMITH", ""), 3);
  // Person 6's lower-case bob matches Smith Bob, so both now read 1 and the others are unchanged.
  EXPECT_EQ(storedMarks(6), (std::vector<int>{1, 1, 2, 1, 0, 1}));
  // With forenames only the two Bobs are visited, the first against blank names.
  EXPECT_EQ(flagDuplicatePersonsNow(false, "Smith", "BOB"), 2);
  // The two Bobs are already marked, so visiting them again changes nothing.
  EXPECT_EQ(storedMarks(6), (std::vector<int>{1, 1, 2, 1, 0, 1}));
  // A surname with no persons visits none and returns 0.
  EXPECT_EQ(flagDuplicatePersonsNow(false, "Nobody", ""), 0);
}

}  // namespace

#include "dictionary/globals/thread_globals.h"
#include "main/persons/flag_duplicate_persons.h"

namespace {

// Mode 1 runs over every person and answers 1 after visiting the two; a surname with no persons
// answers 2, and the Processing Records window is ticked until it closes.
TEST_F(DuplicateFlaggingRun, TheProcessAnswersCompletedOnlyWhenAPersonWasInRange) {
  pfix::addPerson(1, "O'Brien", "Pat");
  pfix::addPerson(2, "OBrien", "Pat");
  int response = 0;
  run([&] {
        tq::FlagDuplicatePersons(1, "", "");
        response = tq::GLOBALRESPONSE;
      },
      [](rt::ui::TestDriver& d) {
        while (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
        EXPECT_EQ(d.openedCount("Processing Records"), 1u);
      });
  EXPECT_EQ(response, 1);
  EXPECT_EQ(storedMarks(2), (std::vector<int>{1, 1}));
  run([&] {
        tq::FlagDuplicatePersons(0, "Nobody", "");
        response = tq::GLOBALRESPONSE;
      },
      [](rt::ui::TestDriver& d) {
        while (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
      });
  EXPECT_EQ(response, 2);
}

}  // namespace
