// The person form driven headless: a change of address of a person who
// directs two companies, with and without a date of change.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "functions/dialogs/CALPOP.h"
#include "main/persons/person_form_controls.h"
#include "main/persons/person_lists_rules.h"
#include "main/persons/update_person.h"
#include "persons_fixture.h"
#include "runtime/core/date.h"
#include "runtime/storage/open_protocol.h"

namespace {

using namespace tq::personform;
using rt::ui::TestDriver;

// The tests check that the prompt contains this text, not that it equals it.
constexpr const char* kAsk =
    "Please enter the Date of Change for the purposes of filing at Companies House. If you leave the date blank, "
    "nothing will be filed.";

class PersonFormTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    pfix::addCompany(1, "Alpha Ltd");
    pfix::addCompany(2, "Beta Ltd");
    // Company 3 is hidden (last argument true) and company 4 is a secretaryship; person 1 is
    // appointed to all four and is a member of company 1.
    pfix::addCompany(3, "Hidden Ltd", "Private Company Limited by Shares", true);
    pfix::addCompany(4, "Gamma Ltd");
    pfix::addPerson(1, "Smith", "John");
    pfix::addAppointment(1, 1, 1);
    pfix::addAppointment(2, 2, 1);
    pfix::addAppointment(3, 3, 1);
    pfix::addAppointment(4, 4, 1, "Company Secretary");
    pfix::addMembership(1, 1, "7");
    // With the SyncOut folder present and the sync flags on, a save writes a sync file there.
    std::filesystem::create_directory(folder() + "/SyncOut");
    GLO::ENABLESYNCOUT = 1;
    GLO::ENABLESYNCOUTDIRECTORS = 1;
    GLO::ENABLESYNCOUTMEMBERS = 1;
  }
  void TearDown() override {
    // The sync flags are globals, so they are reset before the base tear-down to keep them from
    // reaching later tests.
    GLO::ENABLESYNCOUT = GLO::ENABLESYNCOUTDIRECTORS = GLO::ENABLESYNCOUTMEMBERS = 0;
    PersonsTest::TearDown();
  }

  // Changes the first address line and answers the date of change with `date`.
  std::string changeAddress(const std::string& date) {
    std::string prompt;
    run(
        [] {
          rt::TableUse use(PERSON);
          pfix::readPerson(1);
          tq::GLOBALREQUEST = 2;
          tq::UpdatePerson();
        },
        [&](TestDriver& d) {
          int w = d.window("Amending Person Details");
          d.type(w, ADDRESS1, "2 New Road");
          d.press(w, SAVE);
          int ask = d.window("Enter Date");
          prompt = d.read(ask, tq::ASKFORDATE_MESSAGE);
          d.type(ask, tq::ASKFORDATE_DATE, date);
          d.press(ask, tq::ASKFORDATE_OK);
          if (!date.empty()) answerTitled(d, "Details Changed", rt::BUTTON_NO);
        });
    return prompt;
  }
};

// Returns the file's lines in order; a file that cannot be opened gives an empty vector.
std::vector<std::string> lines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string syncFile(const std::string& folder) {
  // Returns the first entry in SyncOut, or an empty string when there is none; callers expect at
  // most one file, since directory order is not fixed.
  for (const auto& e : std::filesystem::directory_iterator(folder + "/SyncOut")) return e.path().string();
  return "";
}

TEST_F(PersonFormTest, AddressChangeOfADirectorOfTwoCompaniesAddsOneReminderEach) {
  const std::string prompt = changeAddress("05/03/2024");
  // The prompt must contain the date-of-change text but not the wording that leaves out the date
  // of birth.
  EXPECT_NE(prompt.find(kAsk), std::string::npos) << prompt;
  EXPECT_EQ(prompt.find("other than Date of Birth"), std::string::npos);
  const int32_t date = rt::makeDate(5, 3, 2024);
  EXPECT_EQ(tq::DATE_CHANGE, date);
  EXPECT_EQ(tq::F288_CHANGE_ADDRESS, 1);

  // Every filing action row is checked: one per visible directorship, all with the same date and
  // person reference, and all sharing one link id of 20 characters.
  rt::TableUse f(FILINGACTION), d(DIRECTORS), m(MEMBERS), p(PERSON);
  std::set<std::string> links;
  std::vector<std::string> companies;
  FILINGACTION.clear();
  ASSERT_EQ(FILINGACTION.set(FIA.BYFILINGACTIONID), 0);
  while (FILINGACTION.next() == 0) {
    companies.push_back(FIA.COMPANYNAME.clip());
    EXPECT_EQ(FIA.FORMNO.clip(), "CH01");
    EXPECT_EQ(FIA.FORM288C_ADDRESSCHANGE, 1);
    EXPECT_EQ(FIA.EVENTDATE, date);
    EXPECT_EQ(FIA.PERSONUNIQUEREF.clip(), "PER-1");
    links.insert(FIA.LINKID_STRING.clip());
  }
  // The hidden company and the secretaryship (service address not the residential one) get none.
  EXPECT_EQ(companies, (std::vector<std::string>{"Alpha Ltd", "Beta Ltd"}));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links.begin()->size(), 20u);

  ASSERT_TRUE(pfix::readPerson(1));
  EXPECT_EQ(PER.ADDRESS1.clip(), "2 New Road");
  EXPECT_TRUE(PER.PREVIOUS_NAME.blank());
  // All four appointment rows, the hidden company and the secretaryship included, get the new
  // filed-as name and the date of change, unlike the filing actions.
  DIRECTORS.clear();
  ASSERT_EQ(DIRECTORS.set(DIR.DIRECTORIDKEY), 0);
  int appointments = 0;
  while (DIRECTORS.next() == 0) {
    ++appointments;
    EXPECT_EQ(DIR.FILEDAS.clip(), "Smith John");
    EXPECT_EQ(DIR.DATE_CHANGED, date);
  }
  EXPECT_EQ(appointments, 4);
  MEMBERS.clear();
  ASSERT_EQ(MEMBERS.set(MEM.PERSONIDKEY), 0);
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.FILEDAS.clip(), "Smith John");

  // A heading line, then one line per appointment and one for the membership.
  const std::vector<std::string> sync = lines(syncFile(folder()));
  ASSERT_EQ(sync.size(), 6u);
  EXPECT_NE(sync[1].find("2 New Road"), std::string::npos);
  EXPECT_NE(sync[5].find("Member"), std::string::npos);
}

TEST_F(PersonFormTest, ABlankDateOfChangeSavesButFilesNothing) {
  // A blank date still shows the prompt, but DATE_CHANGE stays 0, no filing action is added and
  // the Details Changed question never appears.
  EXPECT_NE(changeAddress("").find(kAsk), std::string::npos);
  EXPECT_EQ(tq::DATE_CHANGE, 0);
  EXPECT_EQ(pfix::count(FILINGACTION), 0);
  for (const std::string& s : shown()) EXPECT_EQ(s.find("Details Changed"), std::string::npos) << s;
  rt::TableUse p(PERSON), d(DIRECTORS);
  ASSERT_TRUE(pfix::readPerson(1));
  EXPECT_EQ(PER.ADDRESS1.clip(), "2 New Road");
  DIRECTORS.clear();
  // Director row 1 keeps its filed-as name and a zero change date, even though the address itself
  // was saved.
  DIR.DIRECTORID = 1;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.FILEDAS.clip(), "Smith John");
  EXPECT_EQ(DIR.DATE_CHANGED, 0);
}

}  // namespace

namespace {

TEST_F(PersonFormTest, ListsLeaveHiddenCompaniesOutAndSplitSecretaryships) {
  // Company 5 is an LLP with a membership; together with company 1 that makes two memberships, so
  // COUNT4 reads Records: 2 and the LLP label counts one.
  pfix::addCompany(5, "Partners LLP", "LLP");
  pfix::addMembership(5, 1, "8");
  run(
      [] {
        rt::TableUse use(PERSON);
        pfix::readPerson(1);
        tq::GLOBALREQUEST = 2;
        tq::UpdatePerson();
      },
      [](TestDriver& d) {
        int w = d.window("Amending Person Details");
        ASSERT_EQ(d.rows(w, LIST).size(), 2u);  // Alpha and Beta; the hidden company left out
        // COUNT1 counts only the visible directorships, 2, leaving out the hidden one and the
        // secretaryship.
        EXPECT_EQ(d.read(w, COUNT1), "2");
        ASSERT_EQ(d.rows(w, LIST_SECRETARYSHIPS).size(), 1u);
        EXPECT_EQ(d.cell(w, LIST_SECRETARYSHIPS, 1, 1), "Gamma Ltd");
        EXPECT_EQ(d.read(w, COUNT4), "Records: 2");
        EXPECT_EQ(d.read(w, LLP_MEMBERSHIPS), "inc. 1 LLP Memberships");
        EXPECT_TRUE(d.enabled(w, RECALCFORM42BUTTON));
        d.press(w, CANCEL);
      });
}

TEST(PersonFormLists, ACompanyPasswordOrTheMasterPasswordOpensTheRow) {
  using tq::persons::companyPasswordAccepted;
  // The arguments are the typed password, the company's password and the master password: trailing
  // spaces on the company password are ignored, the master opens the row, a blank entry matches
  // nothing even when the company password is blank, and case counts.
  EXPECT_TRUE(companyPasswordAccepted("secret", "secret  ", ""));
  EXPECT_TRUE(companyPasswordAccepted("master", "secret", "master"));
  EXPECT_FALSE(companyPasswordAccepted("", "", "master"));
  EXPECT_FALSE(companyPasswordAccepted("Secret", "secret", ""));
  EXPECT_FALSE(companyPasswordAccepted("x", "secret", ""));
}

}  // namespace

namespace {

TEST_F(PersonFormTest, AChangeByAnotherStationLeavesEveryTableAsItWas) {
  run(
      [] {
        rt::TableUse use(PERSON);
        pfix::readPerson(1);
        tq::GLOBALREQUEST = 2;
        tq::UpdatePerson();
      },
      [&](TestDriver& d) {
        int w = d.window("Amending Person Details");
        {
          // Another station writes the person while the form has it open.
          rt::TableUse use(PERSON);
          ASSERT_TRUE(pfix::readPerson(1));
          // This write comes after the form read the person, so the form's copy is stale and the
          // save below is turned away.
          PER.EMAIL = "other@station";
          ASSERT_EQ(PERSON.put(), 0);
        }
        d.type(w, ADDRESS1, "2 New Road");
        d.press(w, SAVE);
        int ask = d.window("Enter Date");
        d.type(ask, tq::ASKFORDATE_DATE, "05/03/2024");
        d.press(ask, tq::ASKFORDATE_OK);
        answerTitled(d, "Details Changed", rt::BUTTON_NO);
        // After the date and Details Changed answers, the save reports Record Was Not Updated and
        // the form reloads the stored row.
        answerTitled(d, "Record Was Not Updated", rt::BUTTON_OK);
        d.settle();
        EXPECT_EQ(d.read(w, EMAIL), "other@station");  // the other station's version is shown
        d.press(w, CANCEL);
      });
  // Nothing from the refused save reaches any table or SyncOut: no filing actions, no sync file,
  // the old address, and the old filed-as names and zero change dates on directors and member
  // alike.
  EXPECT_EQ(pfix::count(FILINGACTION), 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder() + "/SyncOut"));
  rt::TableUse p(PERSON), d(DIRECTORS), m(MEMBERS);
  ASSERT_TRUE(pfix::readPerson(1));
  EXPECT_EQ(PER.ADDRESS1.clip(), "1 Old Road");
  DIRECTORS.clear();
  ASSERT_EQ(DIRECTORS.set(DIR.DIRECTORIDKEY), 0);
  while (DIRECTORS.next() == 0) {
    EXPECT_EQ(DIR.FILEDAS.clip(), "old name");
    EXPECT_EQ(DIR.DATE_CHANGED, 0);
  }
  MEMBERS.clear();
  ASSERT_EQ(MEMBERS.set(MEM.PERSONIDKEY), 0);
  ASSERT_EQ(MEMBERS.next(), 0);
  EXPECT_EQ(MEM.FILEDAS.clip(), "old name");
}

}  // namespace

namespace {

TEST_F(PersonFormTest, ANewPersonIsNumberedSavedAndGivenItsUniqueReference) {
  int response = 0;
  run(
      [&] {
        rt::TableUse use(PERSON);
        PERSON.clear();
        // Insert mode (GLOBALREQUEST 1) on a cleared record; GLOBALRESPONSE is read in the program
        // thread right after UpdatePerson returns.
        tq::GLOBALREQUEST = 1;
        tq::UpdatePerson();
        response = tq::GLOBALRESPONSE;
      },
      [](TestDriver& d) {
        int w = d.window("New Person Details");
        d.press(w, SAVE);
        answerTitled(d, "Cannot Save Record", rt::BUTTON_OK);  // no surname yet
        d.type(w, SURNAME, "Young");
        d.type(w, FORENAMES, "Amy");
        // The filed-as name is built as surname then forenames while typing.
        EXPECT_EQ(d.read(w, FILEDAS), "Young Amy");
        d.press(w, SAVE);
      });
  EXPECT_EQ(response, 1);
  rt::TableUse use(PERSON);
  // The new person takes number 2, after the fixture's person 1, and gets a unique reference that
  // is not blank.
  ASSERT_TRUE(pfix::readPerson(2));
  EXPECT_EQ(PER.SURNAME.clip(), "Young");
  EXPECT_EQ(PER.FILEDAS.clip(), "Young Amy");
  EXPECT_FALSE(PER.UNIQUEREF.blank());
  EXPECT_EQ(pfix::count(PERSON), 2);
}

TEST_F(PersonFormTest, ACancelledNewPersonLeavesNoRow) {
  run(
      [] {
        rt::TableUse use(PERSON);
        PERSON.clear();
        tq::GLOBALREQUEST = 1;
        tq::UpdatePerson();
      },
      [](TestDriver& d) {
        int w = d.window("New Person Details");
        d.type(w, SURNAME, "Young");
        d.press(w, CANCEL);
        // Confirming the cancel with Yes throws away the typed surname, so only the fixture's
        // person remains.
        answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
      });
  EXPECT_EQ(pfix::count(PERSON), 1);
}

}  // namespace

namespace {

// The date of birth of a person with no appointments, typed or picked from the
// calendar, saved and opened again.
class DateOfBirthTest : public PersonsTest {
 protected:
  void SetUp() override {
    PersonsTest::SetUp();
    pfix::addPerson(1, "Jones", "Ann");
  }
  // Opens person 1, lets `edit` work on the form, saves; the date shown when
  // the person is opened again.
  std::string editAndReopen(const std::function<void(TestDriver&, int)>& edit) {
    // Each run opens person 1 the same way; the second run only reads the birth field and cancels,
    // so it shows what the first run saved.
    auto open = [] {
      rt::TableUse use(PERSON);
      pfix::readPerson(1);
      tq::GLOBALREQUEST = 2;
      tq::UpdatePerson();
    };
    run(open, [&](TestDriver& d) {
      int w = d.window("Amending Person Details");
      edit(d, w);
      d.press(w, SAVE);
    });
    std::string shownAgain;
    run(open, [&](TestDriver& d) {
      int w = d.window("Amending Person Details");
      shownAgain = d.read(w, BIRTH);
      d.press(w, CANCEL);
    });
    return shownAgain;
  }
  // Returns DATE_BIRTH as stored; a failed read marks the test as failed without stopping it.
  int32_t stored() {
    rt::TableUse use(PERSON);
    EXPECT_TRUE(pfix::readPerson(1));
    return PER.DATE_BIRTH;
  }
};

TEST_F(DateOfBirthTest, ATypedDateIsStoredAsThatDay) {
  // Both the text shown on reopening and the stored date must be 14 February 1975.
  EXPECT_EQ(editAndReopen([](TestDriver& d, int w) { d.type(w, BIRTH, "14/02/1975"); }), "14/02/1975");
  EXPECT_EQ(stored(), rt::makeDate(14, 2, 1975));
}

TEST_F(DateOfBirthTest, ADatePickedFromTheCalendarIsStoredAndShownAsADate) {
  std::string shownAfterPick;
  const std::string reopened = editAndReopen([&](TestDriver& d, int w) {
    d.press(w, BIRTH_CALENDAR);
    int cal = d.window("Select a Date");
    d.chooseValue(cal, tq::CALPOP_MONTH, "March");
    d.type(cal, tq::CALPOP_YEAR, "1980");
    // 1 March 1980 is a Saturday: the first row's last cell.
    d.postEvent(cal, rt::Event{rt::EVENT_NEWSELECTION, 0, tq::CALPOP_GRID, 1, "7"});
    // Select copies the picked day into the birth field, shown as day/month/year.
    d.press(cal, tq::CALPOP_SELECT);
    d.settle();
    shownAfterPick = d.read(w, BIRTH);
  });
  EXPECT_EQ(shownAfterPick, "01/03/1980");
  EXPECT_EQ(reopened, "01/03/1980");
  EXPECT_EQ(stored(), rt::makeDate(1, 3, 1980));
}

TEST_F(DateOfBirthTest, ADateThatIsNoneIsRefusedAndTheOldOneKept) {
  {
    rt::TableUse use(PERSON);
    ASSERT_TRUE(pfix::readPerson(1));
    // A valid date is stored first, so the check can show that the refused entry does not
    // overwrite it.
    PER.DATE_BIRTH = rt::makeDate(14, 2, 1975);
    ASSERT_EQ(PERSON.put(), 0);
  }
  editAndReopen([](TestDriver& d, int w) {
    // 31 February does not exist: the entry is refused with Invalid Entry, and the save that
    // follows keeps the stored date.
    d.type(w, BIRTH, "31/02/1975");
    answerTitled(d, "Invalid Entry", rt::BUTTON_OK);
  });
  EXPECT_EQ(stored(), rt::makeDate(14, 2, 1975));
}

}  // namespace
