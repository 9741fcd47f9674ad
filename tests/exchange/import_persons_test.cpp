// Recognising the person of an imported row, the duplicate-person marks and
// the log, and the country of an address without a code.
#include "dictionary/tables/person/person.h"
#include "exchange/country_lists.h"
#include "exchange/import_persons.h"
#include "exchange_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

using namespace tq::exchange;

namespace {

using ImportPersons = ExchangeTest;

// Adds one Person row. The title "Mr", the birth date 14/3/1962 and the first address line "12 The
// Green" are fixed, so each case below differs only in what it passes. `mark` sets
// POSSIBLEDUPLICATE and `ref` sets UNIQUEREF. The caller must already hold PERSON open.
// `ASSERT_EQ` only ends this helper, not the calling test.
void addPerson(int32_t id, const char* surname, const char* forenames, const char* postcode = "",
               uint8_t mark = 0, const char* ref = "") {
  PERSON.clear();
  PER.PERSONID = id;
  PER.SURNAME = surname;
  PER.FORENAMES = forenames;
  PER.TITLE = "Mr";
  PER.DATE_BIRTH = rt::makeDate(14, 3, 1962);
  PER.ADDRESS1 = "12 The Green";
  PER.ADDRESSPOSTCODE = postcode;
  PER.POSSIBLEDUPLICATE = mark;
  PER.UNIQUEREF = ref;
  ASSERT_EQ(PERSON.add(), 0);
}

TEST_F(ImportPersons, RowsMatchByTheirDetails) {
  rt::TableUse use(PERSON);
  addPerson(1, "Jones", "Mary Jane", "AB1 2CD");
  // Reads person 1 back by its identifier, so that PER holds it while the cases are checked.
  PERSON.clear();
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
  const int32_t born = rt::makeDate(14, 3, 1962);
  struct Case {
    const char* what;
    int32_t birth;
    const char *surname, *forenames, *title, *address, *postcode;
    bool match;
  } cases[] = {
      {"all the same", born, "Jones", "Mary Jane", "Mr", "12 The Green", "AB1 2CD", true},
      {"surname in capitals", born, "JONES", "Mary Jane", "Mr", "", "AB1 2CD", true},
      {"forenames spaced and in capitals", born, "Jones", "MARY  JANE", "", "", "ab12cd", true},
      {"hyphenated forenames differ", born, "Jones", "Mary-Jane", "Mr", "", "AB1 2CD", false},
      {"another title", born, "Jones", "Mary Jane", "Dr", "", "AB1 2CD", false},
      {"no title on the row", born, "Jones", "Mary Jane", "", "", "AB1 2CD", true},
      {"another birthday", born + 1, "Jones", "Mary Jane", "Mr", "", "AB1 2CD", false},
      {"no birthday on the row", 0, "Jones", "Mary Jane", "Mr", "", "AB1 2CD", true},
      {"another postcode", born, "Jones", "Mary Jane", "Mr", "12 The Green", "ZZ9 9ZZ", false},
      {"no postcode, same first line", born, "Jones", "Mary Jane", "Mr", "12, the Green, Town", "", true},
      {"no postcode, another first line", born, "Jones", "Mary Jane", "Mr", "14 The Green", "", false},
  };
  // A blank title or a birthday of 0 on the row does not count against a match. Postcodes are
  // compared without regard to case or spaces ("ab12cd" matches "AB1 2CD"). With no postcode, the
  // address's first line decides: "12, the Green, Town" matches but "14 The Green" does not.
  // Hyphens in forenames are not ignored.
  for (const Case& c : cases)
    EXPECT_EQ(PersonMatches(c.birth, c.surname, c.forenames, c.title, c.address, c.postcode), c.match) << c.what;
}

TEST_F(ImportPersons, SearchTakesTheReferenceFirstThenTheName) {
  rt::TableUse use(PERSON);
  addPerson(1, "SMITH", "John", "AB1 2CD");
  addPerson(2, "Smith", "John", "AB1 2CD", 0, "UID:known");
  addPerson(3, "Smith", "Jon", "XY1 1XY");
  std::string problem;
  // The reference wins over every detail.
  EXPECT_EQ(findPerson({"UID:known", "Other", "Name", "", "", "ZZ1 1ZZ", 0}, problem), 2);
  // By name: the walk starts at the row's own spelling, so SMITH (capitals
  // sort first) is not reached from Smith.
  EXPECT_EQ(findPerson({"", "Smith", "Jon", "", "", "XY1 1XY", 0}, problem), 3);
  // Starting the walk at "SMITH" reaches person 1 before person 2, though both share the name and
  // postcode.
  EXPECT_EQ(findPerson({"", "SMITH", "John", "", "", "AB1 2CD", 0}, problem), 1);
  // The unknown reference falls back to the name. No Jane Smith exists, so the result is 0, and
  // finding nothing leaves `problem` empty.
  EXPECT_EQ(findPerson({"UID:unknown", "Smith", "Jane", "", "", "", 0}, problem), 0);
  EXPECT_TRUE(problem.empty());
}

// Persons 1 to 3 share "John" and a surname that differs only in case. Person 4 is another Smith
// with other forenames, and person 5 has its own name.
TEST_F(ImportPersons, DuplicatesAreMarkedAndLogged) {
  rt::TableUse use(PERSON);
  addPerson(1, "SMITH", "John");
  addPerson(2, "Smith", "John");
  addPerson(3, "smith", "John", "", 3);
  addPerson(4, "Smith", "Jane", "", 1);
  addPerson(5, "Brown", "Ann");
  std::string log, problem;
  ASSERT_TRUE(CheckDuplicatePersons("Smith", "John", log, problem)) << problem;
  auto mark = [](int32_t id) {
    PERSON.clear();
    PER.PERSONID = id;
    EXPECT_EQ(PERSON.get(PERSON_RECORD::BYPERSONID), 0);
    return int(PER.POSSIBLEDUPLICATE);
  };
  // The check sets 1 on the unmarked matches. A non-zero mark already present (3 on person 3) is
  // left as it stands.
  EXPECT_EQ(mark(1), 1);
  EXPECT_EQ(mark(2), 1);
  EXPECT_EQ(mark(3), 3);  // set elsewhere: kept
  EXPECT_EQ(mark(4), 1);  // other forenames: not looked at
  const std::string line = " while importing. This may have already existed in your data prior to import - please "
                           "check the Person List.\r\n\r\n";
  EXPECT_EQ(log, "Found possible duplicate Person record for John Smith" + line +
                     "Found possible duplicate Person record for John smith" + line);
  // A name held by only one person is not a duplicate, so Ann Brown stays unmarked and nothing is
  // logged.
  log.clear();
  ASSERT_TRUE(CheckDuplicatePersons("Brown", "Ann", log, problem));
  EXPECT_EQ(mark(5), 0);
  EXPECT_TRUE(log.empty());
}

// The list holds capitalised names with their codes. Spellings of Britain, including a blank one,
// become "United Kingdom"/GBR. A listed country takes the list's spelling and code. An unlisted
// one keeps its name with the code OTHER. A row that already has a code is left untouched.
TEST(ImportCountries, AddressesWithoutACodeGetOne) {
  const std::vector<std::pair<std::string, std::string>> list = {{"FRANCE", "FRA"}, {"GERMANY", "DEU"}};
  struct Case {
    const char *country, *code, *wantCountry, *wantCode;
  } cases[] = {
      {"Great  Britain", "", "United Kingdom", "GBR"},
      {"U.K.", "", "United Kingdom", "GBR"},
      {"", "", "United Kingdom", "GBR"},
      {"France", "", "FRANCE", "FRA"},
      {"Atlantis", "", "Atlantis", "OTHER"},
      {"Wales", "WLS", "Wales", "WLS"},
  };
  for (const Case& c : cases) {
    std::string country = c.country, code = c.code;
    normaliseCountry(country, code, list);
    EXPECT_EQ(country, c.wantCountry) << c.country;
    EXPECT_EQ(code, c.wantCode) << c.country;
  }
}

}  // namespace

namespace {

// The program's own list gives "France" for "france", so its names come back in mixed case, unlike
// the test list above.
TEST_F(ImportPersons, TheProgramsCountryListNamesCountries) {
  auto list = tq::exchange::countryList();
  std::string country = "france", code;
  normaliseCountry(country, code, list);
  EXPECT_EQ(country, "France");
  EXPECT_EQ(code, "FRA");
}

}  // namespace
