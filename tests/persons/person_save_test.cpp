// The save of a person without its window: the rows for the export link.
#include <gtest/gtest.h>

#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/person_save.h"
#include "persons_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

class PersonSaveTest : public PersonsTest {
 protected:
  void TearDown() override {
    GLO::OZL_ENABLED = 0;
    PersonsTest::TearDown();
  }
};

std::multiset<std::string> exportRows() {
  rt::TableUse use(OZL_EXPORT);
  std::multiset<std::string> out;
  OZL_EXPORT.clear();
  OZL_EXPORT.set();
  while (OZL_EXPORT.next() == 0) out.insert(OZLX.TYPE.clip() + ":" + OZLX.GUID_UNIQUEREF.clip());
  return out;
}

// Saves a change of person 1 made by `edit`.
void saveChange(const std::function<void()>& edit) {
  rt::TableUse use(PERSON);
  ASSERT_TRUE(pfix::readPerson(1));
  tq::PersonSave s;
  s.request = 2;
  s.opening = PER;
  s.exportFlagAtOpening = PER.DONTEXPORTTOOZL;
  edit();
  tq::preparePersonSave(s);
  ASSERT_EQ(tq::writePerson(s), 0);
}

TEST_F(PersonSaveTest, TheExportExclusionQueuesItsRowsBothWays) {
  pfix::addCompany(1, "Alpha Ltd");
  pfix::addCompany(2, "Beta Ltd");
  pfix::addPerson(1, "Smith", "John");
  pfix::addAppointment(1, 1, 1);
  pfix::addMembership(2, 1, "7");
  GLO::OZL_ENABLED = 1;
  saveChange([] { PER.DONTEXPORTTOOZL = 1; });
  EXPECT_EQ(exportRows(), (std::multiset<std::string>{"Y:PER-1"}));
  saveChange([] { PER.DONTEXPORTTOOZL = 0; });
  EXPECT_EQ(exportRows(), (std::multiset<std::string>{"Y:PER-1", "P:PER-1", "C:GUID-1", "D:DIR-1", "C:GUID-2",
                                                      "M:MEM-7"}));
  {
    rt::TableUse use(OZL_EXPORT);  // the export link has read its rows
    OZL_EXPORT.clear();
    OZL_EXPORT.set();
    while (OZL_EXPORT.next() == 0) OZL_EXPORT.deleteRecord();
  }
  // A change no export field sees queues nothing; one it sees queues the person.
  saveChange([] { PER.NI_NUMBER = "AB123456C"; });
  EXPECT_TRUE(exportRows().empty());
  saveChange([] { PER.EMAIL = "john@example.com"; });
  EXPECT_EQ(exportRows(), (std::multiset<std::string>{"P:PER-1"}));
}

}  // namespace
