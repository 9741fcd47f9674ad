// Removal of persons linked to no company, with their reminders and other
// directorships.
#include <gtest/gtest.h>

#include <set>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/persons/REMOVEUNLINKEDPERSONS.h"
#include "progress_run.h"
#include "rules_fixture.h"
#include "runtime/core/thread.h"
#include "tests/support/thread_end.h"

namespace {

// Each test holds the five tables that removal reads or deletes from.
class UnlinkedPersons : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    hold({&PERSON, &DIRECTORS, &MEMBERS, &FILINGACTION, &OTHERDIRECTORSHIPS});
  }
  // Each person gets a PERSON row with UNIQUEREF "P<id>", a FILINGACTION row that refers to that
  // ref, and an OTHERDIRECTORSHIPS row with the same PERSONID. These are the three records removal
  // must take together.
  void person(int32_t id) {
    PERSON.clear();
    PER.PERSONID = id;
    PER.UNIQUEREF = "P" + std::to_string(id);
    PER.SURNAME = "Person " + std::to_string(id);
    ASSERT_EQ(PERSON.add(), 0);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    FIA.PERSONUNIQUEREF = PER.UNIQUEREF;
    ASSERT_EQ(FILINGACTION.add(), 0);
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = id;
    OTH.COMPANY_NAME = "Elsewhere Ltd";
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  // Walks the whole table in its default order and collects PERSONID, so the same helper serves
  // PERSON and OTHERDIRECTORSHIPS.
  template <class Table, class Record>
  std::set<int32_t> personIds(Table& table, Record& buf) {
    std::set<int32_t> ids;
    table.set();
    while (table.next() == 0) ids.insert(buf.PERSONID);
    return ids;
  }
};

// Person 2 is a director of company 1 and person 5 is a member, so persons 1, 3, 4, 6 and 7 are
// removed. That makes the five entries named in the closing message.
TEST_F(UnlinkedPersons, OnlyPersonsWithoutOfficesOrMembershipsGo) {
  for (int32_t id = 7; id >= 1; --id) person(id);  // file order differs from identifier order
  addCompany(1, "A Ltd", "111");
  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  DIR.PERSONID = 2;
  DIR.COMPANYID = 1;
  ASSERT_EQ(DIRECTORS.add(), 0);
  MEMBERS.clear();
  MEM.COMPANYID = 1;
  MEM.MEMBERID = "1";
  MEM.PERSONID = 5;
  ASSERT_EQ(MEMBERS.add(), 0);

  rt::ui::TestDriver driver;
  // The removal runs on its own thread. The driver finishes its progress display and answers the
  // closing message before the thread is expected to end.
  int thread = rt::start([](const rt::ThreadParameters&) { tq::REMOVEUNLINKEDPERSONS(); });
  finishProgress(driver);
  driver.answer("5 entries were deleted.", rt::BUTTON_OK);
  EXPECT_TRUE(threadEnds(thread));

  const std::set<int32_t> kept = {2, 5};
  EXPECT_EQ(personIds(PERSON, PER), kept);
  EXPECT_EQ(personIds(OTHERDIRECTORSHIPS, OTH), kept);
  // Filing actions are matched by UNIQUEREF rather than PERSONID, so the remaining refs must be
  // exactly those of persons 2 and 5.
  std::set<std::string> refs;
  FILINGACTION.set();
  while (FILINGACTION.next() == 0) refs.insert(FIA.PERSONUNIQUEREF.clip());
  EXPECT_EQ(refs, (std::set<std::string>{"P2", "P5"}));
}

}  // namespace
