// The persons mail-merge file, byte for byte.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dictionary/globals/handover_work.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/persons_mailmerge_export.h"
#include "persons_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

class PersonsExportTest : public PersonsTest {};

std::string slurp(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(PersonsExportTest, PersonsCsvMatchesTheFixture) {
  pfix::addPerson(1, "Young", "Amy");
  pfix::addPerson(2, "O'Neil, \"Ned\"", "Edward");
  {
    rt::TableUse use(PERSON);
    ASSERT_TRUE(pfix::readPerson(2));
    PER.EMAIL = "ned@example.com";
    PER.NATIONAILTY = "Irish";
    PER.DATE_BIRTH = rt::makeDate(5, 3, 1961);
    PER.TITLE = "Mr";
    ASSERT_EQ(PERSON.put(), 0);
  }
  tq::MERGEFILE = folder() + "/persons.csv";
  const tq::persons::MailmergeResult r = tq::persons::writePersonsMailmerge();
  EXPECT_EQ(r.exported, 2);
  EXPECT_FALSE(r.failed);
  std::string empties;
  for (int i = 0; i < 13; ++i) empties += ",\"\"";
  const std::string expected =
      "\"Surname\",\"Forenames\",\"Title\",\"Honours\",\"Reference\",\"Address1\",\"Address2\",\"Address3\","
      "\"AddressTown\",\"AddressCounty\",\"AddressPostcode\",\"AddressCountry\",\"Email\",\"NI_Number\","
      "\"Company_person_surname\",\"Company_person_forenames\",\"Nationailty\",\"Business_occupation\","
      "\"Date_birth\",\"Email\"" + empties + "\r\n"
      "\"O'Neil, \"\"Ned\"\"\",\"Edward\",\"Mr\",\"\",\"\",\"1 Old Road\",\"\",\"\",\"Oldtown\",\"\",\"OT1 1AA\","
      "\"\",\"ned@example.com\",\"\",\"\",\"\",\"Irish\",\"\",\"05/03/1961\",\"ned@example.com\"" + empties + "\r\n"
      "\"Young\",\"Amy\",\"\",\"\",\"\",\"1 Old Road\",\"\",\"\",\"Oldtown\",\"\",\"OT1 1AA\",\"\",\"\",\"\",\"\","
      "\"\",\"\",\"\",\"\",\"\"" + empties + "\r\n";
  EXPECT_EQ(slurp(tq::MERGEFILE.str()), expected);
  // A second run replaces the file.
  EXPECT_EQ(tq::persons::writePersonsMailmerge().exported, 2);
  EXPECT_EQ(slurp(tq::MERGEFILE.str()), expected);
}

}  // namespace
