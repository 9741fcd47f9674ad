// The person selection driven headless: merge mode refuses the person to
// merge, a choice hands the person back, Close hands back nothing.
#include <gtest/gtest.h>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/person_select_rules.h"
#include "main/persons/select_person.h"
#include "persons_fixture.h"
#include "runtime/storage/open_protocol.h"

namespace {

using rt::ui::TestDriver;

class PersonSelectTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    pfix::addPerson(1, "Adams", "Ann");
    pfix::addPerson(2, "Brown", "Bob");
    pfix::addPerson(3, "Clark", "Cy");
  }
};

// With request 4 and person 2 given, the list opens on Bob, the person being merged: his row is
// greyed, select is off and the merge message shows until another row is chosen.
TEST_F(PersonSelectTest, MergeModeOpensOnThePersonToMergeAndRefusesIt) {
  int32_t chosen = -1;
  int response = 0;
  run(
      [&] {
        rt::TableUse use(PERSON);
        pfix::readPerson(2);
        tq::GLOBALREQUEST = 4;
        tq::SelectPerson(0, 2, 0);
        response = tq::GLOBALRESPONSE;
        chosen = PER.PERSONID;
      },
      [](TestDriver& d) {
        int w = d.window("Person");
        EXPECT_EQ(d.read(w, tq::SP_INSTRUCTION), "Merging: Bob Brown - DOB: .\r\nPlease select the person to KEEP.");
        EXPECT_EQ(d.selectedRow(w, tq::SP_LIST), 2);
        EXPECT_FALSE(d.enabled(w, tq::SP_SELECT));
        EXPECT_EQ(d.read(w, tq::SP_MESSAGE), tq::persons::kMergeRowMessage);
        // Index 1 of rows() is the second row, Bob's, while the row numbers passed to selectedRow
        // and chooseRow count from 1.
        EXPECT_EQ(d.rows(w, tq::SP_LIST)[1].cells[3].fg, 0x808080);
        d.chooseRow(w, tq::SP_LIST, 3);
        EXPECT_TRUE(d.enabled(w, tq::SP_SELECT));
        EXPECT_EQ(d.read(w, tq::SP_MESSAGE), "");
        d.press(w, tq::SP_SELECT);
      });
  // Response 1 with person 3 in the record buffer means the chosen row was handed back.
  EXPECT_EQ(response, 1);
  EXPECT_EQ(chosen, 3);
}

TEST_F(PersonSelectTest, CloseHandsBackAnEmptyRecord) {
  int32_t chosen = -1;
  int response = 0;
  run(
      [&] {
        rt::TableUse use(PERSON);
        tq::GLOBALREQUEST = 4;
        tq::SelectPerson();
        response = tq::GLOBALRESPONSE;
        chosen = PER.PERSONID;
      },
      [](TestDriver& d) {
        int w = d.window("Person");
        d.chooseRow(w, tq::SP_LIST, 2);
        // After the click the surname heading gains a « mark and the first row holds Clark, the
        // last surname alphabetically, so the order is reversed.
        d.clickHeading(w, tq::SP_LIST, 4);
        EXPECT_EQ(d.heading(w, tq::SP_LIST, 4), "\u00ABSurname");
        EXPECT_EQ(d.cell(w, tq::SP_LIST, 1, 4), "Clark");
        d.press(w, tq::SP_CLOSE);
      });
  // Close answers 2 and leaves the record buffer with id 0, even though a row had been chosen.
  EXPECT_EQ(response, 2);
  EXPECT_EQ(chosen, 0);
}

}  // namespace
