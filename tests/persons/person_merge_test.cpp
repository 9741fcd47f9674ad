// Merging two records of one person: the top-up, the relinking of every
// table in one transaction, a failure that changes nothing, and the window's
// refusal of the same person.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/merge_person_records.h"
#include "main/persons/person_merge_rules.h"
#include "persons_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::persons;
using rt::ui::TestDriver;

// The kept record has a blank first address line but its own town, postcode, sort code, one pad
// item and surname, so each expectation below shows how one group of fields is copied or left
// alone.
TEST(PersonTopUp, GapsOfTheKeptPersonAreFilledByGroup) {
  PERSON_RECORD keep{}, remove{};
  remove.ADDRESS1 = "1 Road";
  remove.ADDRESSTOWN = "Town";
  remove.ADDRESSPOSTCODE = "AA1 1AA";
  remove.SORTCODE = "11-22-33";
  remove.ACCOUNTNO = "123";
  remove.PAD_1 = "abc";
  remove.PAD_3 = "def";
  remove.FORENAMES = "Ann";
  remove.SURNAME = "Other";
  keep.ADDRESSTOWN = "Kept Town";
  keep.ADDRESSPOSTCODE = "KK1 1KK";
  keep.SORTCODE = "99-99-99";
  // This single pad item on the kept side is what stops PAD_1 and PAD_3 from being copied.
  keep.PAD_9 = "xyz";
  keep.SURNAME = "Kept";
  topUp(keep, remove);
  EXPECT_EQ(keep.ADDRESS1.clip(), "1 Road");
  EXPECT_EQ(keep.ADDRESSTOWN.clip(), "Town");       // the address goes as a whole
  EXPECT_EQ(keep.ADDRESSPOSTCODE.clip(), "KK1 1KK");  // the postcode on its own
  EXPECT_EQ(keep.ACCOUNTNO.clip(), "");              // sort code set: neither is taken
  EXPECT_EQ(keep.PAD_1.clip(), "");                  // one item set: none is taken
  EXPECT_EQ(keep.FORENAMES.clip(), "Ann");
  EXPECT_EQ(keep.SURNAME.clip(), "Kept");
}

// Person 1, the one to remove, gets one row in each linked table; links() relies on each table
// holding exactly that one row.
class PersonMergeTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    pfix::addCompany(1, "Alpha Ltd");
    pfix::addPerson(1, "Smith", "John");  // to delete
    pfix::addPerson(2, "Smith", "");      // to keep
    {
      rt::TableUse use(PERSON);
      ASSERT_TRUE(pfix::readPerson(2));
      // A blank first line lets the tests see whether the top-up copied person 1's line across,
      // and whether a failed merge undid it.
      PER.ADDRESS1.clear();
      PER.FILEDAS = "Smith";
      ASSERT_EQ(PERSON.put(), 0);
    }
    pfix::addAppointment(1, 1, 1);
    pfix::addMembership(1, 1, "5");
    rt::TableUse c(CERTLOG), f(FILINGACTION), o(OTHERDIRECTORSHIPS);
    CERTLOG.clear();
    CERTLOG.ID = 1;
    CERTLOG.PERSONID = 1;
    ASSERT_EQ(CERTLOG.add(), 0);
    FILINGACTION.clear();
    FIA.FILINGACTIONID = 1;
    // The filing action names person 1 by unique reference and filed-as text rather than by id, so
    // the merge must rewrite both texts.
    FIA.PERSONUNIQUEREF = "PER-1";
    FIA.PERSONFILEDAS = "Smith John";
    ASSERT_EQ(FILINGACTION.add(), 0);
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = 1;
    OTH.COMPANY_NAME = "Outside Ltd";
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  void TearDown() override {
    setMergeWriteCheck({});
    PersonsTest::TearDown();
  }

  // Where each linked row points: directors, members, certificates, other directorships, reminder ref.
  std::vector<std::string> links() {
    rt::TableUse d(DIRECTORS), m(MEMBERS), c(CERTLOG), f(FILINGACTION), o(OTHERDIRECTORSHIPS);
    std::vector<std::string> out;
    // Each statement reads the first row by key without checking next(), which holds only because
    // the fixture adds one row per table.
    DIRECTORS.set(DIR.DIRECTORIDKEY), DIRECTORS.next(), out.push_back(std::to_string(DIR.PERSONID));
    MEMBERS.set(MEM.PERSONIDKEY), MEMBERS.next(), out.push_back(std::to_string(MEM.PERSONID));
    CERTLOG.set(CERTLOG.IDKEY), CERTLOG.next(), out.push_back(std::to_string(CERTLOG.PERSONID));
    OTHERDIRECTORSHIPS.set(OTH.PERSONIDKEY), OTHERDIRECTORSHIPS.next(), out.push_back(std::to_string(OTH.PERSONID));
    FILINGACTION.set(FIA.BYFILINGACTIONID), FILINGACTION.next();
    out.push_back(FIA.PERSONUNIQUEREF.clip() + "/" + FIA.PERSONFILEDAS.clip());
    return out;
  }

  MergeChoice choice() {
    MergeChoice c;
    c.keep = 2;
    c.remove = 1;
    c.keptUniqueRef = "PER-2";
    c.keptFiledAs = "Smith";
    return c;
  }
};

TEST_F(PersonMergeTest, EveryLinkedTableFollowsTheKeptPerson) {
  ASSERT_TRUE(mergePersons(choice()));
  EXPECT_EQ(links(), (std::vector<std::string>{"2", "2", "2", "2", "PER-2/Smith"}));
  rt::TableUse use(PERSON);
  EXPECT_FALSE(pfix::readPerson(1));
  ASSERT_TRUE(pfix::readPerson(2));
  EXPECT_EQ(PER.ADDRESS1.clip(), "1 Old Road");  // topped up
  EXPECT_EQ(PER.FORENAMES.clip(), "John");
}

TEST_F(PersonMergeTest, AFailureMidwayChangesNothing) {
  // The fixture is set up once for all three passes, so each pass also shows that the failed
  // passes before it left every row as it was.
  for (const char* table : {"Members", "FilingAction", "OtherDirectorships"}) {
    // Only the named table's write fails, so writes made earlier in the same merge must be undone
    // for the links to stay at person 1.
    setMergeWriteCheck([table](std::string_view t) { return t != table; });
    EXPECT_FALSE(mergePersons(choice())) << table;
    EXPECT_EQ(links(), (std::vector<std::string>{"1", "1", "1", "1", "PER-1/Smith John"})) << table;
    rt::TableUse use(PERSON);
    EXPECT_TRUE(pfix::readPerson(1));
    ASSERT_TRUE(pfix::readPerson(2));
    EXPECT_TRUE(PER.ADDRESS1.blank()) << table;  // the top-up went back too
  }
}

TEST_F(PersonMergeTest, TheWindowRefusesTheSamePersonAndReportsAFailedMerge) {
  // Static so the capture-free procedure can read it and the driver can change it between presses.
  static int handBack = 1;
  // This SelectPerson opens no window: it loads person handBack into the record buffer and answers
  // 1, so each select press hands back that person.
  tq::registerProcedure("SelectPerson", [](const rt::ThreadParameters&) {
    pfix::readPerson(handBack);
    tq::GLOBALRESPONSE = 1;
  });
  run([] { tq::MergePersonRecords(1); },
      [](TestDriver& d) {
        int w = d.window("Merge Person Records");
        EXPECT_FALSE(d.enabled(w, tq::MERGE_BUTTON));
        d.press(w, tq::MERGE_SELECT);
        EXPECT_EQ(answerTitled(d, "Same Person Selected", rt::BUTTON_OK),
                  "You have just chosen the SAME person keep as the the one highlighted to merge.  You need to "
                  "select a different person.");
        d.settle();
        EXPECT_FALSE(d.enabled(w, tq::MERGE_BUTTON));
        // Person 2 differs from the person being merged, so the next select is accepted and the
        // narrative lists person 1's appointment.
        handBack = 2;
        d.press(w, tq::MERGE_SELECT);
        EXPECT_TRUE(d.enabled(w, tq::MERGE_BUTTON));
        EXPECT_NE(d.read(w, tq::MERGE_NARRATIVE).find("Alpha Ltd - Director"), std::string::npos);
        // Failing the Directors write makes the confirmed merge fail; afterwards every link still
        // points at person 1 and the merge flag is 0.
        setMergeWriteCheck([](std::string_view t) { return t != "Directors"; });
        d.press(w, tq::MERGE_BUTTON);
        answerTitled(d, "Merge Person Records", rt::BUTTON_YES);
        EXPECT_EQ(answerTitled(d, "Merge Person Records", rt::BUTTON_OK),
                  "An unexpected error occurred trying to access the selected Person records.");
      });
  EXPECT_EQ(links(), (std::vector<std::string>{"1", "1", "1", "1", "PER-1/Smith John"}));
  EXPECT_EQ(GLO::MERGEPERSONFLAG, 0);
}

}  // namespace
