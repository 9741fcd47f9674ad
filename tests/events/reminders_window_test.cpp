// The filing-action reminders list under the headless driver: the password
// prompt before a protected company's form, the hand-over globals and the
// screen called by name, the duplicate registration number question, the
// company-type check, and the deletes of the reminder form.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "events_fixture.h"
#include "functions/filing_actions/BULKDELETEFILINGACTION.h"
#include "main/events/browse_filing_action.h"
#include "runtime/core/picture.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace rem = tq::reminders;

// What a stand-in screen saw when it was called.
struct ScreenCall {
  std::string screen, parameter, coid, compName, efileCoNumber, appDate, appType, surname;
  int32_t dirId = 0;
  int32_t personId = 0;
};
std::mutex callsMutex;
std::vector<ScreenCall> calls;

void recordScreen(const std::string& name) {
  // The name is captured by value because the lambda is kept by the registry after recordScreen
  // returns.
  tq::registerProcedure(name, [name](const rt::ThreadParameters& p) {
    std::lock_guard lock(callsMutex);
    // p1 and each global are read at the moment of the call, with trailing blanks clipped.
    calls.push_back({name, p.p1, tq::COID.clip(), tq::COMP_NAME.clip(), tq::EFILE_CONUMBER.clip(),
                     tq::F288_APPDATE.clip(), tq::F288_APPTYPE.clip(), tq::F288_SURNAME.clip(), tq::DIRID,
                     GLO::PERSONID});
  });
}

class RemindersWindow : public EventsTest {
 protected:
  void SetUp() override {
    EventsTest::SetUp();
    // calls is file-level, so it is emptied before each test.
    calls.clear();
    for (const char* s : {"Screen_DirAppoint", "StatFormsSelect_Company", "Screen_DirChange"}) recordScreen(s);
    addCompany(1, "Acme Ltd", "01234567", [] { COM.PASSWORD = "secret"; });
    PERSON.clear();
    PER.PERSONID = 21;
    PER.UNIQUEREF = "P21";
    PER.SURNAME = "Smith";
    PER.FORENAMES = "Jane";
    ASSERT_EQ(PERSON.add(), 0);
    DIRECTORS.clear();
    DIR.DIRECTORID = 11;
    DIR.COMPANYID = 1;
    DIR.PERSONID = 21;
    DIR.UNIQUEREF = "D11";
    DIR.DIRECTORFLAG = "Director";
    // The 288a delete later offers this date as the date filed, and it is saved to DATE_APP_FILED.
    DIR.DATE_APPOINTED = 80000;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  void TearDown() override {
    if (thread) {
      // The expected title depends on how the window was opened, so tests that start the thread
      // themselves set title to match before TearDown.
      if (drv.hasWindow(title)) drv.press(drv.window(title), rem::CLOSE);
      EXPECT_TRUE(rt::waitThread(thread));
    }
    EventsTest::TearDown();
  }
  int open(std::string id = {}, std::string type = {}) {
    title = type == "COM" ? "Filing Actions Reminders for Company: " : "Filing Action Reminders (All Companies)";
    // id and type are copied into the lambda because the thread may run after open returns.
    thread = rt::start([id, type](const rt::ThreadParameters&) { tq::BrowseFilingAction(id, type); });
    drv.settle();
    return drv.window(title);
  }
  bool reminderExists(int32_t id) {
    FILINGACTION.clear();
    FIA.FILINGACTIONID = id;
    // A return of 0 means the reminder was found. The record is left in FIA, so a test can read
    // its fields afterwards, as the new-note test does.
    return FILINGACTION.get(FIA.BYFILINGACTIONID) == 0;
  }
  TestDriver drv;
  int thread = 0;
  std::string title;
};

TEST_F(RemindersWindow, ProtectedCompanysAp01AsksThePasswordThenHandsOverAndOpensTheScreen) {
  addReminder(1, "01234567", "AP01", [] {
    FIA.COMPANYNAME = "Acme Ltd";
    FIA.DIRECTORUNIQUEREF = "D11";
  });
  int w = open();
  ASSERT_EQ(drv.rows(w, rem::LIST).size(), 1u);
  // Column 8 shows the description worked out from the form and the director's kind.
  EXPECT_EQ(drv.cell(w, rem::LIST, 1, 8), "Appointment of Director");
  drv.chooseRow(w, rem::LIST, 1);

  // A wrong password ends the action.
  drv.press(w, rem::PRODUCE);
  int pw = drv.window("Enter Password");
  // The test types the password into control 3 and submits it with control 4.
  drv.type(pw, 3, "wrong");
  drv.press(pw, 4);
  drv.answer("The password entered was incorrect.", rt::BUTTON_OK);
  EXPECT_TRUE(calls.empty());

  drv.press(w, rem::PRODUCE);
  pw = drv.window("Enter Password");
  drv.type(pw, 3, "secret");
  drv.press(pw, 4);
  ASSERT_EQ(calls.size(), 1u);
  const ScreenCall& c = calls[0];
  EXPECT_EQ(c.screen, "Screen_DirAppoint");
  EXPECT_EQ(c.dirId, 11);
  // The company is found through the reminder's registration number, which gives COID "1". The
  // surname reaches the screen through director D11 and person 21.
  EXPECT_EQ(c.coid, "1");
  EXPECT_EQ(c.compName, "Acme Ltd");
  EXPECT_EQ(c.efileCoNumber, "01234567");
  EXPECT_EQ(c.appType, "0");
  EXPECT_EQ(c.surname, "Smith");
  EXPECT_FALSE(c.appDate.empty());
  // The list neither changes nor deletes the reminder itself.
  EXPECT_TRUE(reminderExists(1));
}

TEST_F(RemindersWindow, TwoCompaniesWithOneNumberAskBeforeTheForm) {
  addCompany(2, "Beta Ltd", "07654321");
  addCompany(3, "Beta Trading Ltd", "07654321");
  // Reminders 1 and 2 are 318 forms for the shared number. Reminder 3 is an AD01 with the same
  // number.
  addReminder(1, "07654321", "318");
  addReminder(2, "07654321", "318");
  addReminder(3, "07654321", "AD01");
  const std::string question =
      "WARNING!||There is more than one company with Company Registration No. 07654321.  The Form/eFiling may "
      "therefore relate to the wrong company.||Do you wish to continue?";
  int w = open();
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::PRODUCE);
  drv.answer(question, rt::BUTTON_YES);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].screen, "StatFormsSelect_Company");
  EXPECT_EQ(calls[0].parameter, "318");
  // Company 2, the first of the two companies with that number, is the one handed over.
  EXPECT_EQ(calls[0].coid, "2");
  EXPECT_EQ(calls[0].efileCoNumber, "07654321");

  // No: nothing is produced; Yes to the next question deletes that number's "318" reminders.
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::PRODUCE);
  drv.answer(question, rt::BUTTON_NO);
  // Yes deletes only the 318 reminders for this number, 1 and 2, and leaves the AD01.
  drv.answer("Do you wish to delete all Filing Action entries for Form 318 with this Company Registration No?",
             rt::BUTTON_YES);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(reminderExists(1));
  EXPECT_FALSE(reminderExists(2));
  EXPECT_TRUE(reminderExists(3));
  EXPECT_EQ(drv.rows(w, rem::LIST).size(), 1u);
  EXPECT_EQ(drv.shownMessages().front().title, "Duplicate Company Registration No");
}

TEST_F(RemindersWindow, AnLlpFormForACompanyIsDeletedAfterTheMessage) {
  // An "LL AP01" reminder for company 1, whose company type was never set, fails the company-type
  // check.
  addReminder(1, "01234567", "LL AP01");
  int w = open("01234567", "COM");
  EXPECT_TRUE(drv.visible(w, rem::NEW));
  drv.chooseRow(w, rem::LIST, 1);
  drv.answerInAdvance(
      "This company is not an LLP, however the form that you have tried to|produce is for an LLP.||This has arisen "
      "because the filing action reminder was created when|this company type was set to an LLP.  ||Click OK to "
      "delete this filing action reminder.",
      rt::BUTTON_OK);
  drv.press(w, rem::PRODUCE);  // a company's own list asks no password
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(reminderExists(1));
  EXPECT_TRUE(drv.rows(w, rem::LIST).empty());
  // With the list empty, Produce is disabled.
  EXPECT_FALSE(drv.enabled(w, rem::PRODUCE));
}

TEST_F(RemindersWindow, DeletingOneLinkedReminderDeletesTheGroupAnnualReturnsAreRefused) {
  addCompany(2, "Beta Ltd", "07654321");
  // Three CH01 reminders share one link. Reminder 3 belongs to Beta Ltd, so it does not appear in
  // company 1's list.
  for (int id : {1, 2, 3})
    addReminder(id, id == 3 ? "07654321" : "01234567", "CH01", [] { FIA.LINKID_STRING = "000042202401011200"; });
  addReminder(4, "01234567", "AR01");
  addReminder(5, "01234567", "AD01");
  int w = open("01234567", "COM");
  // The four rows are reminders 1, 2, 4 and 5.
  ASSERT_EQ(drv.rows(w, rem::LIST).size(), 4u);

  // Finds a row by its form number in column 7, so the test does not depend on row order. It
  // returns 0 when no row matches.
  auto rowOf = [&](const std::string& form) {
    for (int r = 1; r <= int(drv.rows(w, rem::LIST).size()); ++r)
      if (drv.cell(w, rem::LIST, r, 7) == form) return r;
    return 0;
  };
  drv.chooseRow(w, rem::LIST, rowOf("AR01"));
  drv.answerInAdvance(
      "Filing Action Reminders for Annual Returns are created|and deleted automatically by the software.||You "
      "cannot manually delete this entry.",
      rt::BUTTON_OK);
  drv.press(w, rem::DELETE);
  // The refusal leaves the annual-return reminder in place.
  EXPECT_TRUE(reminderExists(4));

  drv.chooseRow(w, rem::LIST, rowOf("CH01"));
  drv.press(w, rem::DELETE);
  const std::string linked =
      "The highlighted Filing Action Reminder is for Form CH01, which may|have other associated reminders for the "
      "same person.||Are you sure you wish to delete this Filing Action Reminder|together with any associated "
      "reminders?";
  // No keeps the whole group.
  drv.answer(linked, rt::BUTTON_NO);
  EXPECT_TRUE(reminderExists(1));
  drv.press(w, rem::DELETE);
  drv.answer(linked, rt::BUTTON_YES);
  // Yes deletes all three, including Beta Ltd's reminder 3, which the list never showed.
  for (int id : {1, 2, 3}) EXPECT_FALSE(reminderExists(id)) << id;
  EXPECT_TRUE(reminderExists(4) && reminderExists(5));
  EXPECT_EQ(drv.rows(w, rem::LIST).size(), 2u);
}

TEST_F(RemindersWindow, NewNoteCancelledLeavesNothingSavedKeepsItsText) {
  int w = open("01234567", "COM");
  tq::COID = "1";
  drv.press(w, rem::NEW);
  int f = drv.window("Create Manual Reminder Note");
  EXPECT_EQ(drv.read(f, rem::FORM_NOTES), "(Manually created reminder)");
  EXPECT_TRUE(drv.enabled(f, rem::FORM_CALENDAR));
  // Cancel saves nothing, and the list stays empty.
  drv.press(f, rem::FORM_CANCEL);
  EXPECT_TRUE(drv.rows(w, rem::LIST).empty());
  EXPECT_FALSE(reminderExists(1));

  drv.press(w, rem::NEW);
  f = drv.window("Create Manual Reminder Note");
  drv.press(f, rem::FORM_OK);
  // The first saved reminder gets id 1. It has no event date and takes its registration number
  // from the list's owner.
  ASSERT_TRUE(reminderExists(1));
  EXPECT_EQ(FIA.NOTES.str(), "(Manually created reminder)");
  EXPECT_EQ(FIA.EVENTDATE, 0);
  EXPECT_EQ(FIA.COMPANYREGNO.clip(), "01234567");
  ASSERT_EQ(drv.rows(w, rem::LIST).size(), 1u);
  EXPECT_EQ(drv.cell(w, rem::LIST, 1, 8), "(Manually created reminder)");
}

}  // namespace

namespace {

TEST_F(RemindersWindow, ThumbOfTheAllCompaniesListGoesByEventDate) {
  // With i from 1 to 3 the dates are 80100, 80200 and 80300, evenly spaced, so the drag position
  // is read against that date range.
  for (int i = 1; i <= 3; ++i)
    addReminder(i, "01234567", "AD01", [i] { FIA.EVENTDATE = 80000 + 100 * i; });
  int w = open();
  drv.scroll(w, rem::LIST, rt::EVENT_SCROLLDRAG, 60);  // past the middle date
  EXPECT_EQ(drv.selectedRow(w, rem::LIST), 3);
  drv.scroll(w, rem::LIST, rt::EVENT_SCROLLDRAG, 1);
  EXPECT_EQ(drv.selectedRow(w, rem::LIST), 1);
}

}  // namespace

namespace {

TEST_F(RemindersWindow, PersonsLinkedCh01AsksTheCompanyPasswordThenAllGoesToThePerson) {
  addReminder(1, "01234567", "CH01", [] {
    FIA.PERSONUNIQUEREF = "P21";
    FIA.DIRECTORUNIQUEREF = "D11";
    FIA.LINKID_STRING = "000042202401011200";
    FIA.FORM288C_DATECHANGE = 80123;
  });
  title = "Filing Actions Reminders for Person: Jane Smith";
  thread = rt::start([](const rt::ThreadParameters&) {
    // The thread opens its own PERSON and loads person 21 into that buffer before the browse
    // starts. The title expected above names that person.
    rt::TableUse persons(PERSON);
    PERSON.clear();
    PER.PERSONID = 21;
    PERSON.get(PER.BYPERSONID);
    tq::BrowseFilingAction("P21", "PER");
  });
  drv.settle();
  int w = drv.window(title);
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::PRODUCE);
  int pw = drv.window("Enter Password");  // a person's list asks the company's own password
  drv.type(pw, 3, "secret");
  drv.press(pw, 4);
  ASSERT_EQ(drv.pendingMessages().size(), 1u);
  EXPECT_EQ(drv.pendingMessages()[0].title, "Change Form");
  EXPECT_EQ(drv.pendingMessages()[0].icon, rt::Icon::Information);
  // Button 1 answers "All".
  drv.answer(drv.pendingMessages()[0].text, 1);  // "All"
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].screen, "Screen_DirChange");
  EXPECT_EQ(calls[0].parameter, "000042202401011200");
  EXPECT_EQ(calls[0].personId, 21);
  EXPECT_EQ(calls[0].coid, "1");
  EXPECT_EQ(GLO::PERSONID, 0);
}

}  // namespace

namespace {

TEST_F(RemindersWindow, LinkedChangeOf288cAsksTheGroupsPasswordsEvenInACompanysOwnList) {
  addCompany(2, "Beta Ltd", "07654321");
  for (int id : {1, 2})
    addReminder(id, id == 1 ? "07654321" : "01234567", "288c", [] { FIA.LINKID_STRING = "000007202401011200"; });
  recordScreen("Screen_288c");
  int w = open("07654321", "COM");
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::PRODUCE);
  int pw = drv.window("Enter Password");  // Acme Ltd's, through the link group
  drv.type(pw, 3, "wrong");
  drv.press(pw, 4);
  // Cancel after the wrong password ends the action, so no screen is called and the reminder is
  // kept.
  drv.answer("The password entered for Acme Ltd was incorrect.|Please try again.", rt::BUTTON_CANCEL);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(reminderExists(1));
}

}  // namespace

namespace {

TEST_F(RemindersWindow, Deleting288aAsksTheDateFiledOnceAp01Never) {
  // The same director has a 288a and an AP01 reminder, and row 1 is the 288a.
  addReminder(1, "01234567", "288a", [] { FIA.DIRECTORUNIQUEREF = "D11"; });
  addReminder(2, "01234567", "AP01", [] { FIA.DIRECTORUNIQUEREF = "D11"; });
  int w = open("01234567", "COM");
  const std::string question = "Are you sure you wish to delete the highlighted Filing Action Reminder?";
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::DELETE);
  drv.answer(question, rt::BUTTON_YES);
  int d = drv.window("Enter Date");
  EXPECT_EQ(drv.read(d, 1).substr(0, 56), "Enter the Date Filed for the appointment of this Directo");
  // The offered date is the director's DATE_APPOINTED, 80000, and the check below finds it stored
  // as DATE_APP_FILED.
  drv.press(d, 4);  // OK: the date appointed, as offered
  DIRECTORS.clear();
  DIR.DIRECTORID = 11;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  EXPECT_EQ(DIR.DATE_APP_FILED, 80000);
  EXPECT_FALSE(reminderExists(1));

  // After the first delete, row 1 is the AP01 reminder.
  drv.chooseRow(w, rem::LIST, 1);
  drv.press(w, rem::DELETE);
  drv.answer(question, rt::BUTTON_YES);
  EXPECT_FALSE(drv.hasWindow("Enter Date"));
  EXPECT_FALSE(reminderExists(2));
}

}  // namespace

namespace {

TEST_F(RemindersWindow, ActionFilterHidesOtherManagersCompaniesNotRemindersWithoutANumber) {
  // Company 2 is managed by M2. Company 1 is fetched and put back with M1.
  addCompany(2, "Beta Ltd", "07654321", [] { COM.T3 = "M2"; });
  COMPANY.clear();
  COM.COMPANYID = 1;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.T3 = "M1";
  ASSERT_EQ(COMPANY.put(), 0);
  addReminder(1, "01234567", "AD01");
  addReminder(2, "07654321", "AD01");
  // Reminder 3 has no registration number and no form.
  addReminder(3, "", "", [] { FIA.NOTES = "No company"; });
  // These globals switch on the action filter for manager M1. They are set back at the end because
  // they outlive the test.
  tq::ALLMANAGERS = 0;
  tq::MANAGERREF = "M1";
  title = "Filing Action Reminders (Filtered)";
  thread = rt::start([](const rt::ThreadParameters&) { tq::BrowseFilingAction("", ""); });
  drv.settle();
  int info = drv.window("Filing Action Reminders - Action Filter set");
  // The filter first shows an information window, which the test closes with control 3.
  drv.press(info, 3);  // OK
  int w = drv.window(title);
  std::vector<std::string> shown;
  for (int r = 1; r <= int(drv.rows(w, rem::LIST).size()); ++r) shown.push_back(drv.cell(w, rem::LIST, r, 6));
  // Column 6 shows the registration numbers. M1's company and the reminder without a number
  // remain, and M2's company is hidden.
  EXPECT_EQ(shown, (std::vector<std::string>{"01234567", ""}));
  tq::ALLMANAGERS = 1;
  tq::MANAGERREF = "";
}

}  // namespace

namespace {

TEST_F(RemindersWindow, BulkDeleteTakesTheListsOwnerAndSparesAnnualReturns) {
  addCompany(2, "Beta Ltd", "07654321");
  addReminder(1, "01234567", "AD01");
  addReminder(2, "01234567", "AR01");
  addReminder(3, "07654321", "AD01");
  // The event date 90000 is later than the To date, 80010, typed below.
  addReminder(4, "01234567", "AD02", [] { FIA.EVENTDATE = 90000; });  // after the date given
  int w = open("01234567", "COM");
  drv.press(w, rem::BULK_DELETE);
  int b = drv.window("Bulk Delete Filing Action Reminders");
  // The date is typed in the "@d06b" picture format that the field reads.
  drv.type(b, tq::BULKDELETEFIA_TODATE, rt::format(int64_t(80010), "@d06b"));
  drv.chooseValue(b, tq::BULKDELETEFIA_MODE, "0");  // all but annual returns
  drv.answerInAdvance("WARNING: You are about to delete Filing Action Reminders.|This process cannot be "
                      "reversed.||Are you sure you wish to continue?",
                      rt::BUTTON_YES);
  drv.press(b, tq::BULKDELETEFIA_OK);
  while (drv.hasWindow("Progress...")) drv.tick(drv.window("Progress..."));
  // Only reminder 1 qualifies. Reminder 2 is an annual return, 3 belongs to another company, and 4
  // falls after the date.
  drv.answer("1 entries were deleted.", rt::BUTTON_OK);
  EXPECT_FALSE(reminderExists(1));
  EXPECT_TRUE(reminderExists(2) && reminderExists(3) && reminderExists(4));
  // The list keeps reminders 2 and 4.
  EXPECT_EQ(drv.rows(w, rem::LIST).size(), 2u);
}

}  // namespace
