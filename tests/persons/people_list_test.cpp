// The people list driven headless: its rows and icons, the duplicates
// filter, the exclusion toggle, sorting by a heading, the totals, its help
// topic and the toolbar moving the person form along it.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/person/person.h"
#include "main/persons/browse_person.h"
#include "main/persons/person_form_controls.h"
#include "persons_fixture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/kit_view.h"
#include "runtime/ui/keys.h"

namespace {

using rt::ui::TestDriver;

class PeopleListTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    // Persons 1 and 3 share surname and forenames and both get the fourth argument 1; only person
    // 1 is appointed, and person 2 is given reference ZZ so a sort by reference has a value to
    // place.
    pfix::addCompany(1, "Alpha Ltd");
    pfix::addPerson(1, "Smith", "John", 1);
    pfix::addPerson(2, "Adams", "Ann");
    pfix::addPerson(3, "Smith", "John", 1);
    pfix::addAppointment(1, 1, 1);
    {
      rt::TableUse use(PERSON);
      ASSERT_TRUE(pfix::readPerson(2));
      PER.REFERENCE = "ZZ";
      ASSERT_EQ(PERSON.put(), 0);
    }
  }
};

// Reads column col of every row in the order the list shows them, with rows counted from 1.
std::vector<std::string> column(TestDriver& d, int w, int col) {
  std::vector<std::string> out;
  for (size_t r = 1; r <= d.rows(w, tq::BP_LIST).size(); ++r) out.push_back(d.cell(w, tq::BP_LIST, int(r), col));
  return out;
}

TEST_F(PeopleListTest, ListsFiltersTogglesAndSorts) {
  run([] { tq::BrowsePerson(); },
      [](TestDriver& d) {
        int w = d.window("People in All Companies");
        // The rows start in surname order.
        EXPECT_EQ(column(d, w, 4), (std::vector<std::string>{"Adams", "Smith", "Smith"}));
        auto rows = d.rows(w, tq::BP_LIST);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].cells[1].icon, 6);  // no company
        EXPECT_EQ(rows[1].cells[0].icon, 1);  // possible duplicate
        EXPECT_EQ(rows[1].cells[1].icon, 0);
        // The duplicates filter keeps only the two Smith rows; unchecking it restores all three
        // before the exclude button is tried on row 2.
        d.check(w, tq::BP_SHOWDUPLICATES, true);
        EXPECT_EQ(column(d, w, 4), (std::vector<std::string>{"Smith", "Smith"}));
        d.check(w, tq::BP_SHOWDUPLICATES, false);
        d.chooseRow(w, tq::BP_LIST, 2);
        // Pressing exclude turns the row's icon to 4 and the button's caption to the include
        // wording; pressing it again restores both.
        d.press(w, tq::BP_EXCLUDE);
        EXPECT_EQ(d.rows(w, tq::BP_LIST)[1].cells[0].icon, 4);  // 1 -> 3
        EXPECT_EQ(d.read(w, tq::BP_EXCLUDE), "Include in Duplicate Checking");
        d.press(w, tq::BP_EXCLUDE);
        EXPECT_EQ(d.rows(w, tq::BP_LIST)[1].cells[0].icon, 1);  // and back
        // The first click on the Reference heading sorts ascending, puts ZZ after the others and
        // marks the heading with »; a second click reverses the order, so ZZ comes first.
        d.clickHeading(w, tq::BP_LIST, 9);  // Reference
        EXPECT_EQ(column(d, w, 9).back(), "ZZ");
        EXPECT_EQ(d.heading(w, tq::BP_LIST, 9), "\u00BBReference");
        d.clickHeading(w, tq::BP_LIST, 9);
        EXPECT_EQ(column(d, w, 9).front(), "ZZ");
        d.press(w, tq::BP_TOTALS);
        // The message lines are joined by |; the two possible duplicates are the Smiths, and the
        // two records with no company are persons 2 and 3, since only person 1 is appointed.
        EXPECT_EQ(answerTitled(d, "Person Totals", rt::BUTTON_OK),
                  "Total number of person records: 3|Possible duplicates: 2|Associated with password-protected "
                  "companies only: 0|Associated with a mix of password-protected and other companies: 0|Not "
                  "associated with any companies: 2");
        d.press(w, tq::BP_CLOSE);
      });
  // After the list closes, the global duplicate warning flag is left at 1.
  EXPECT_EQ(GLO::DUPLICATEWARNINGFLAG, 1);
}

TEST_F(PeopleListTest, F1AndTheHelpButtonsOpenThePersonsTopic) {
  std::vector<std::string> topics;
  // The registered ShowHelp handler records each topic it is asked for; topics is captured by
  // reference and read after run returns.
  tq::registerProcedure(tq::proc::ShowHelp, [&](const rt::ThreadParameters& p) { topics.push_back(p.p1); });
  run([] { tq::BrowsePerson(); },
      [](TestDriver& d) {
        int w = d.window("People in All Companies");
        // F1 is posted as an alert key and settled before the two buttons are pressed, so the
        // three topics come from the key, the help button and the button help, in that order.
        rt::Event f1;
        f1.code = rt::EVENT_ALERTKEY;
        f1.param = rt::ui::KEY_F1;
        d.postEvent(w, f1);
        d.settle();
        d.press(w, tq::BP_HELP);
        d.press(w, tq::BP_BUTTONHELP);
        d.press(w, tq::BP_CLOSE);
      });
  EXPECT_EQ(topics, std::vector<std::string>(3, "Persons.htm"));
}

// With a person open from the list, the toolbar's moves save the person and
// open the one the list moves to (the same one again past the end); with the
// focus in the person's directorships they are that list's own.
TEST_F(PeopleListTest, TheToolbarMovesThePersonFormAlongTheList) {
  using tq::personform::LIST;
  using tq::personform::REFERENCE;
  run([] { tq::BrowsePerson(); },
      [](TestDriver& d) {
        int list = d.window("People in All Companies");
        // Row 1 is Adams in surname order, and the change button opens the amend form on that
        // person.
        d.chooseRow(list, tq::BP_LIST, 1);
        d.press(list, tq::BP_CHANGE);
        int w = d.window("Amending Person Details");
        EXPECT_EQ(d.read(w, tq::personform::SURNAME), "Adams");
        d.type(w, REFERENCE, "MOVED");
        // Each move first puts the focus on a plain field, so the toolbar acts on the people list
        // and not on the directorships; the window is looked up again because a new form opens for
        // the next person.
        auto move = [&](int button) {
          d.focus(w, REFERENCE);
          d.pressToolbar(w, button);
          w = d.window("Amending Person Details");
          return d.read(w, tq::personform::SURNAME) + " " + d.read(w, tq::personform::FORENAMES);
        };
        // Each of the four moves opens the update window once more, counted from here.
        const size_t opened = d.openedCount("Update the Person File");
        EXPECT_EQ(move(rt::ui::TOOLBAR_DOWN), "Smith John");
        // Bottom lands on row 3, the second Smith John, so the text matches that of row 2.
        EXPECT_EQ(move(rt::ui::TOOLBAR_BOTTOM), "Smith John");
        EXPECT_EQ(move(rt::ui::TOOLBAR_DOWN), "Smith John");  // the last again
        EXPECT_EQ(move(rt::ui::TOOLBAR_TOP), "Adams Ann");
        EXPECT_EQ(d.read(w, REFERENCE), "MOVED");  // saved on the first move
        EXPECT_EQ(d.openedCount("Update the Person File"), opened + 4);
        // With the focus in the directorships list, the toolbar scrolls that list and the same
        // form window stays open.
        d.focus(w, LIST);
        d.pressToolbar(w, rt::ui::TOOLBAR_DOWN);  // the directorships list's own scroll
        EXPECT_EQ(d.window("Amending Person Details"), w);
        d.press(w, tq::personform::CANCEL);
        d.press(d.window("People in All Companies"), tq::BP_CLOSE);
      });
}

}  // namespace

namespace {

// The tasks standing for the window's zero-size buttons show their own texts,
// not the buttons' captions; the exclude task alone follows its button.
TEST_F(PeopleListTest, TheTasksShowTheirOwnTextsAndTheExcludeTaskFollowsTheMark) {
  run([] { tq::BrowsePerson(); },
      [](TestDriver& d) {
        int w = d.window("People in All Companies");
        // Collects the task titles of every header except Key, skipping separators; gives an empty
        // vector when the view is not a task panel.
        auto titles = [&] {
          std::vector<std::string> out;
          auto view = std::dynamic_pointer_cast<const rt::ui::TaskPanelView>(d.kit(w, tq::BP_TASKPANEL));
          if (!view) return out;
          for (const auto& h : view->headers)
            if (h.title != "Key")
              for (const auto& t : h.tasks)
                if (!t.separator) out.push_back(t.title);
          return out;
        };
        d.chooseRow(w, tq::BP_LIST, 1);
        EXPECT_EQ(titles(), (std::vector<std::string>{
                                "Print Highlighted Person", "Print all Persons", "Print all Directors && Secretaries",
                                "Print Age Exception Report", "Print all Members", "Mailmerge Persons",
                                "Mailmerge Directors / Secretaries / Members for all companies",
                                "Merge selected person with another", "Exclude from Duplicate Checking",
                                "Check for duplicates", "Remove Unlinked Persons"}));
        d.press(w, tq::BP_EXCLUDE);
        d.settle();
        // Index 8 is the exclude task; after its button is pressed on row 1, the title switches to
        // the include wording.
        EXPECT_EQ(titles()[8], "Include in Duplicate Checking");
        d.press(w, tq::BP_CLOSE);
      });
}

}  // namespace
