// The catalogue's integrity: renamed types and categories reach the standard
// forms, used ones cannot be deleted, and a form changed elsewhere is not
// overwritten.
#include "dictionary/tables/settings/forms_categories.h"
#include "dictionary/tables/settings/forms_standard.h"
#include "dictionary/tables/settings/forms_types.h"
#include "forms_fixture.h"
#include "main/integrity/forms_relations.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"

namespace {

// Clearing first keeps fields from the previous row out of the new one; a failing ASSERT here
// leaves only this helper, not the test.
void addName(rt::Table& table, rt::Text<100>& field, const std::string& name) {
  table.clear();
  field = name;
  ASSERT_EQ(table.add(), 0);
}

// Each entry is "title: text", so a test can compare the whole of a message in one string.
std::vector<std::string> messages() {
  std::vector<std::string> out;
  for (const auto& m : rt::headless::shownMessages()) out.push_back(m.title + ": " + m.text);
  return out;
}

// Forms 1 to 3 carry the category Officers and form 4 carries Capital, so a rename of Officers
// must reach three rows and leave one alone.
class FormsRelations : public FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    addStandard({{1, "Company", "Officers", "Appointment", "AP01", "u1", "AP01.pdf"},
                 {2, "Company", "Officers", "Termination", "TM01", "u2", "TM01.pdf"},
                 {3, "LLP", "Officers", "Member", "LL AP01", "u3", "LLAP01.pdf"},
                 {4, "Company", "Capital", "Allotment", "SH01", "u4", "SH01.pdf"}});
  }
};

TEST_F(FormsRelations, RenamedCategoryReachesEveryFormThatCarriedIt) {
  rt::TableUse cats(FORMS_CATEGORIES), standard(FORMS_STANDARD);
  addName(FORMS_CATEGORIES, FORCAT.NAME, "Officers");
  // The category row must be the current record before the snapshot, so that the update can tell
  // the old name from the new.
  ASSERT_EQ(FORMS_CATEGORIES.get(FORCAT.NAMEKEY), 0);
  tq::RISnap_Forms_Categories();
  FORCAT.NAME = "Directors";
  EXPECT_EQ(tq::RIUpdate_Forms_Categories(1), 0);
  // Only the category part of rows 1 to 3 changes; row 4's Capital shows the update touches no row
  // that did not carry the old name.
  EXPECT_EQ(standardRows(), (std::vector<std::string>{"1:AP01:Company:Directors:AP01.pdf:0",
                                                      "2:TM01:Company:Directors:TM01.pdf:0",
                                                      "3:LL AP01:LLP:Directors:LLAP01.pdf:0",
                                                      "4:SH01:Company:Capital:SH01.pdf:0"}));
}

// Form 3 uses the type LLP and no form uses Charity, so the same delete call must refuse one and
// allow the other.
TEST_F(FormsRelations, UsedTypeIsNotDeletedAndAnUnusedOneIs) {
  rt::TableUse types(FORMS_TYPES), standard(FORMS_STANDARD);
  addName(FORMS_TYPES, FORTYP.NAME, "LLP");
  addName(FORMS_TYPES, FORTYP.NAME, "Charity");
  // Clearing before keying the lookup keeps the buffer from the last add out of the get.
  FORMS_TYPES.clear();
  FORTYP.NAME = "LLP";
  ASSERT_EQ(FORMS_TYPES.get(FORTYP.NAMEKEY), 0);
  // A return of 1 means refused: the message names the referencing table and the record count
  // stays at 2.
  EXPECT_EQ(tq::RIDelete_Forms_Types(), 1);
  EXPECT_EQ(messages().back(),
            "Referential Integrity Delete Error: This record is referenced from the file Forms_Standard.  This record "
            "cannot be deleted while these references exist.");
  EXPECT_EQ(FORMS_TYPES.records(), 2);
  FORMS_TYPES.clear();
  FORTYP.NAME = "Charity";
  ASSERT_EQ(FORMS_TYPES.get(FORTYP.NAMEKEY), 0);
  EXPECT_EQ(tq::RIDelete_Forms_Types(), 0);
  EXPECT_EQ(FORMS_TYPES.records(), 1);
  // Deleting the unused type leaves all four standard forms in place.
  EXPECT_EQ(standardRows().size(), 4u);
}

TEST_F(FormsRelations, FormChangedElsewhereIsNotOverwritten) {
  rt::TableUse standard(FORMS_STANDARD);
  FORMS_STANDARD.clear();
  FOR.ID = 2;
  ASSERT_EQ(FORMS_STANDARD.get(FOR.IDKEY), 0);
  // The snapshot holds the description as read; the update compares the stored row with it to see
  // whether someone else changed the row in between.
  tq::RISnap_Forms_Standard();
  // Another station changes the description meanwhile.
  int other = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(FORMS_STANDARD);
    FORMS_STANDARD.clear();
    FOR.ID = 2;
    FORMS_STANDARD.get(FOR.IDKEY);
    FOR.DESCRIPTION = "Their change";
    FORMS_STANDARD.put();
  });
  // Waiting for the thread makes sure the other change is written before this update runs.
  ASSERT_TRUE(rt::waitThread(other));
  FOR.DESCRIPTION = "My change";
  // A return of 2 means the update was refused; the buffer then holds the stored row, so the other
  // change is what remains.
  EXPECT_EQ(tq::RIUpdate_Forms_Standard(1), 2);
  EXPECT_EQ(FOR.DESCRIPTION.clip(), "Their change");
  EXPECT_EQ(rt::headless::shownMessages().back().title, "Record Was Not Updated");
}

}  // namespace
