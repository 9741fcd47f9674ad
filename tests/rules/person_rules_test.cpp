// Person matching and the shared default occupation.
#include <gtest/gtest.h>

#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/persons/CHECKDEFAULTOCCUPATION.h"
#include "functions/persons/PERSONEXISTS.h"
#include "rules_fixture.h"

namespace {

// PERSONEXISTS compares its arguments with the PER buffer. Corporate names match despite case and
// punctuation, and "01234" matches "1234" but not "1235". With the corporate argument 0, the same
// name does not match.
TEST(PersonMatching, CorporateAndIndividualRules) {
  PER = PERSON_RECORD{};
  PER.CORPORATE_INDICATOR = 1;
  PER.SURNAME = "Acme (Holdings) Ltd.";
  PER.CORPORATEREGNO = "01234";
  EXPECT_EQ(tq::PERSONEXISTS("ACME HOLDINGS LTD", "", "", "", "", 0, 1, "1234"), 1);
  EXPECT_EQ(tq::PERSONEXISTS("ACME HOLDINGS LTD", "", "", "", "", 0, 1, "1235"), 0);
  EXPECT_EQ(tq::PERSONEXISTS("Acme (Holdings) Ltd.", "", "", "", "", 0, 0, ""), 0);  // an individual never matches

  PER = PERSON_RECORD{};
  PER.SURNAME = "Smith";
  PER.FORENAMES = "John";
  PER.TITLE = "Mr";
  PER.ADDRESS1 = "1 High Street, Leeds";
  PER.ADDRESSPOSTCODE = "LS1 4DY";
  // Case, the address comma and the postcode's case and space make no difference. A different
  // postcode fails.
  EXPECT_EQ(tq::PERSONEXISTS("SMITH", "john", "", "1 High Street Leeds", "ls14dy", 0, 0, ""), 1);
  EXPECT_EQ(tq::PERSONEXISTS("SMITH", "john", "", "1 High Street Leeds", "LS2 1AA", 0, 0, ""), 0);
  EXPECT_EQ(tq::PERSONEXISTS("Smith", "John", "", "", "", 0, 0, ""), 0);  // nothing more to go on
  // With a birth date set, name and date alone match. A different title ("Dr" against "Mr") or
  // forename ("Jon") fails.
  PER.DATE_BIRTH = 70000;
  EXPECT_EQ(tq::PERSONEXISTS("Smith", "John", "Dr", "", "", 70000, 0, ""), 0);
  EXPECT_EQ(tq::PERSONEXISTS("Smith", "John", "", "", "", 70000, 0, ""), 1);
  EXPECT_EQ(tq::PERSONEXISTS("Smith", "Jon", "", "", "", 70000, 0, ""), 0);
}

using DefaultOccupation = RulesTest;

// Person 1's occupation is Accountant. Directorship 2 is loaded before the call so the test can
// check that the buffer is still on 2 afterwards.
TEST_F(DefaultOccupation, SharedByAllDirectorshipsBecomesTheDefault) {
  hold({&PERSON, &DIRECTORS});
  PERSON.clear();
  PER.PERSONID = 1;
  PER.BUSINESS_OCCUPATION = "Accountant";
  ASSERT_EQ(PERSON.add(), 0);
  struct Row {
    int32_t id;
    const char* flag;
    const char* override_;
  } rows[] = {{1, "Director", "Accountant"}, {2, "Director", "accountant"}, {3, "Director", ""},
              {4, "Company Secretary", "Clerk"}};
  for (const auto& r : rows) {
    DIRECTORS.clear();
    DIR.DIRECTORID = r.id;
    DIR.PERSONID = 1;
    DIR.DIRECTORFLAG = r.flag;
    DIR.OVERRIDEOCCUPATION = r.override_;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  DIR.DIRECTORID = 2;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  PER.PERSONID = 1;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  tq::CHECKDEFAULTOCCUPATION();
  EXPECT_EQ(DIR.DIRECTORID, 2);
  EXPECT_EQ(PER.BUSINESS_OCCUPATION.clip(), "Accountant");
  std::string overrides;
  DIRECTORS.set(DIR.DIRECTORIDKEY);
  while (DIRECTORS.next() == 0) overrides += "[" + DIR.OVERRIDEOCCUPATION.clip() + "]";
  // The overrides "Accountant" and "accountant" were cleared because they equal the default
  // whatever their case. The secretary's "Clerk" is kept.
  EXPECT_EQ(overrides, "[][][][Clerk]");

  DIRECTORS.clear();
  DIR.DIRECTORID = 5;
  DIR.PERSONID = 1;
  DIR.DIRECTORFLAG = "Director";
  DIR.OVERRIDEOCCUPATION = "Solicitor";
  // A director whose override differs from the default keeps it: "Solicitor" stays.
  ASSERT_EQ(DIRECTORS.add(), 0);
  PER.BUSINESS_OCCUPATION = "Accountant";
  tq::CHECKDEFAULTOCCUPATION();
  DIR.DIRECTORID = 5;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.OVERRIDEOCCUPATION.clip(), "Solicitor");
}

}  // namespace
