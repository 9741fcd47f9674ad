// The officer appointment form driven headless: the reminders and questions
// of its close, the service address carried into the person's other
// appointments, and the row numbered for a new appointment.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "functions/dialogs/ASKFORDATE.h"
#include "main/officer_forms/screens_window.h"
#include "main/officers/dir_interest_sync.h"
#include "main/persons/person_form_controls.h"
#include "main/officers/other_directorships_form.h"
#include "main/officers/update_directors_controls.h"
#include "main/officers/update_directors_window.h"
#include "officers_fixture.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"

namespace {

using namespace tq::officers;
using ofix::day;
using rt::ui::TestDriver;

// The exact question expected when an appointment with no filing date is saved.
const std::string kAppointmentQuestion =
    "The Appointment of this Director/Secretary has not yet been filed.||Would you like to produce/eFile the "
    "appointment form now?";

// What a form screen saw when it was called by name.
struct ScreenCall {
  // Each call snapshots the globals the screen reads: F288_SURNAME, F288_APPDATE, COID and DIRID,
  // plus the call's first parameter.
  std::string screen, surname, appDate, coid, link;
  int32_t dirid = 0;
};
// Kept global because the registered procedures are plain callbacks. It is cleared in SetUp and
// before each case that counts calls.
std::vector<ScreenCall> screenCalls;

// Replaces the named screen with a recorder that sets GLOBALRESPONSE to `answer`. The tests below
// treat an answer of 1 as "form produced", after which the close asks nothing more.
void fakeScreen(tq::ProcedureName name, int answer) {
  tq::registerProcedure(name, [name, answer](const rt::ThreadParameters& p) {
    screenCalls.push_back({std::string(name.view()), tq::F288_SURNAME.clip(), tq::F288_APPDATE.clip(),
                           tq::COID.clip(), p.p1, tq::DIRID});
    tq::GLOBALRESPONSE = answer;
  });
}

struct Reminder {
  std::string form, company, link;
  int32_t eventDate = 0;
  // Comparison by form, company, link and then date lets reminders be sorted or kept in sets.
  bool operator<(const Reminder& o) const {
    return std::tie(form, company, link, eventDate) < std::tie(o.form, o.company, o.link, o.eventDate);
  }
};

// Reads every reminder in filing-action id order, which is also the order they were added in these
// tests.
std::vector<Reminder> reminders() {
  std::vector<Reminder> out;
  rt::TableUse use(FILINGACTION);
  FILINGACTION.set(FIA.BYFILINGACTIONID);
  while (FILINGACTION.next() == 0)
    out.push_back({FIA.FORMNO.clip(), FIA.COMPANYNAME.clip(), FIA.LINKID_STRING.clip(), FIA.EVENTDATE});
  return out;
}

// Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that return
// void. It returns a copy of the record read.
DIRECTORS_RECORD appointment(int32_t id) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0) << id;
  return DIR;
}

// A blank first line also blanks town and country, leaving only the option set on the appointment.
void setServiceAddress(int32_t id, int option, const std::string& line1) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  DIR.SERVICEADDRESSOPTION = uint8_t(option);
  DIR.SERVICEADDRESS1 = line1;
  DIR.SERVICEADDRESSTOWN = line1.empty() ? "" : "Bath";
  DIR.SERVICEADDRESSCOUNTRY = line1.empty() ? "" : "United Kingdom";
  ASSERT_EQ(DIRECTORS.put(), 0);
}

// Opens appointment `id` in the form to change it.
void openToChange(int32_t id) {
  rt::TableUse use(DIRECTORS);
  DIRECTORS.clear();
  DIR.DIRECTORID = id;
  ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
  // Request 2 opens an existing row to change it. The tests here use 1 for a new row and 3 for a
  // delete. VCRREQUEST is reset so that no navigation request is pending.
  tq::GLOBALREQUEST = 2;
  tq::VCRREQUEST = 0;
  tq::UpdateDirectors();
}

class OfficerFormTest : public OfficersTest {
 protected:
  // Every screen the close can call is faked to answer 1 before any test runs. All tests share
  // company 1 and person 1, Smith John.
  void SetUp() override {
    OfficersTest::SetUp();
    screenCalls.clear();
    fakeScreen(tq::proc::Screen_DirAppoint, 1);
    fakeScreen(tq::proc::Screen_288a, 1);
    fakeScreen(tq::proc::Screen_DirChange, 1);
    fakeScreen(tq::proc::Screen_DirTerminate, 1);
    ofix::addCompany(1, "Alpha Ltd");
    ofix::addPerson(1, "Smith", "John");
  }
};

TEST_F(OfficerFormTest, SavingAnUnfiledAppointmentOffersItsFormAndYesHandsOverToTheScreen) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2012));
  std::string question;
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        d.press(d.window("Amending Director Entry"), UD_SAVE);
        // answerTitled returns the text of the question it answered, so the exact wording can be
        // compared afterwards.
        question = answerTitled(d, "Appointment", rt::BUTTON_YES);
      });
  EXPECT_EQ(question, kAppointmentQuestion);
  ASSERT_EQ(screenCalls.size(), 1u);
  EXPECT_EQ(screenCalls[0].screen, "Screen_DirAppoint");
  EXPECT_EQ(screenCalls[0].surname, "Smith");
  EXPECT_EQ(screenCalls[0].appDate, "01/01/2012");
  EXPECT_EQ(screenCalls[0].coid, "1");
  EXPECT_EQ(screenCalls[0].dirid, 10);
  // The AP01 reminder is there even though Yes handed over to the screen. The reminder is added by
  // the close, not held back by the answer.
  const std::vector<Reminder> r = reminders();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].form, "AP01");
  EXPECT_EQ(r[0].eventDate, day(1, 1, 2012));
}

TEST_F(OfficerFormTest, NoKeepsTheReminderAndASecondSaveAddsNoOther) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2012));
  // Two saves answered No must leave a single reminder, so a second close adds no duplicate.
  for (int i = 0; i < 2; ++i)
    run([] { openToChange(10); },
        [&](TestDriver& d) {
          d.press(d.window("Amending Director Entry"), UD_SAVE);
          answerTitled(d, "Appointment", rt::BUTTON_NO);
        });
  EXPECT_TRUE(screenCalls.empty());
  const std::vector<Reminder> r = reminders();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].form, "AP01");
}

TEST_F(OfficerFormTest, EachCloseQuestionOpensTheScreenOfItsSeriesAndFamily) {
  struct Case {
    const char* role;
    int16_t corporate;
    int32_t appointed, left;
    std::vector<std::string> forms, screens;
  };
  // Each case traces one path. A director appointed on 30/09/2009 takes the older 288a series and
  // Screen_288a. A corporate secretary from 01/10/2009 takes AP04. A secretary who has left takes
  // AP03 and TM02 and is also asked the Termination question.
  const Case cases[] = {
      {"Director", 0, day(30, 9, 2009), 0, {"288a"}, {"Screen_288a"}},
      {"Company Secretary", 1, day(1, 10, 2009), 0, {"AP04"}, {"Screen_DirAppoint"}},
      {"Company Secretary", 0, day(1, 1, 2011), day(1, 1, 2012), {"AP03", "TM02"},
       {"Screen_DirAppoint", "Screen_DirTerminate"}},
      // A role no form fits takes no reminder; the question is still asked.
      {"Nominee", 0, day(1, 1, 2012), 0, {}, {"Screen_DirAppoint"}},
  };
  // The id is raised before use, so the cases use 11 to 14, with person and appointment sharing
  // that number.
  int id = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    ++id;
    ofix::addPerson(id, "Person" + std::to_string(id), "A", c.corporate);
    ofix::addAppointment(id, 1, id, c.role, c.appointed, c.left);
    screenCalls.clear();
    run([id] { openToChange(id); },
        [&](TestDriver& d) {
          d.press(d.window("Amending Director Entry"), UD_SAVE);
          answerTitled(d, "Appointment", rt::BUTTON_YES);
          if (c.left) answerTitled(d, "Termination", rt::BUTTON_YES);
        });
    std::vector<std::string> screens, forms;
    for (const ScreenCall& s : screenCalls) screens.push_back(s.screen);
    EXPECT_EQ(screens, c.screens);
    rt::TableUse use(FILINGACTION);
    FILINGACTION.clear();
    FIA.DIRECTORUNIQUEREF = "DIR-" + std::to_string(id);
    // Reads from the first reminder with this officer's reference and stops at the first one with
    // another reference. The forms are sorted because their order is not part of the test.
    FILINGACTION.setAt(FIA.BYDIRECTORUNIQUEREF);
    while (FILINGACTION.next() == 0 && FIA.DIRECTORUNIQUEREF.clip() == "DIR-" + std::to_string(id))
      forms.push_back(FIA.FORMNO.clip());
    std::sort(forms.begin(), forms.end());
    EXPECT_EQ(forms, c.forms);
  }
}

TEST_F(OfficerFormTest, AFormProducedFromFormsReportsSparesOnlyItsQuestionNotTheReminder) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2012));
  // A fixed report choice, so the Forms button always reaches the appointment screen.
  tq::registerProcedure(tq::proc::ReportSelect_Dir, [](const rt::ThreadParameters&) { tq::GLOBALRESPONSE = 101; });
  for (int answer : {1, 2}) {
    SCOPED_TRACE(answer);
    // Re-registering overrides the SetUp fake, so the first round answers 1 (produced) and the
    // second answers 2.
    fakeScreen(tq::proc::Screen_DirAppoint, answer);
    screenCalls.clear();
    bool asked = false;
    run([] { openToChange(10); },
        [&](TestDriver& d) {
          int w = d.window("Amending Director Entry");
          d.press(w, UD_FORMS);
          d.settle();
          d.press(w, UD_SAVE);
          d.settle();
          for (const auto& m : d.pendingMessages()) asked = asked || m.title == "Appointment";
          if (asked) answerTitled(d, "Appointment", rt::BUTTON_NO);
        });
    ASSERT_EQ(screenCalls.size(), 1u);
    EXPECT_EQ(screenCalls[0].dirid, 10);
    // After an answer of 1 the close asks nothing. After 2 it asks again, and both rounds still
    // leave one AP01 reminder.
    EXPECT_EQ(asked, answer != 1);  // produced: the close asks nothing more
    const std::vector<Reminder> r = reminders();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].form, "AP01");
  }
}

// The real appointment screen, reached by name from Forms/Reports: producing
// its form answers so, and the close asks no more; closing it without
// producing keeps the question, and No keeps the reminder.
TEST_F(OfficerFormTest, TheScreenAnswersProducedByNameAndTheCloseAsksNoMore) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2012));
  // The real screen is used here, but FORM_AP01 is stubbed so producing prints nothing.
  tq::registerProcedure(tq::proc::Screen_DirAppoint,
                        [](const rt::ThreadParameters&) { tq::Screen_DirAppoint(); });
  tq::registerProcedure(tq::proc::ReportSelect_Dir, [](const rt::ThreadParameters&) { tq::GLOBALRESPONSE = 101; });
  tq::registerProcedure("FORM_AP01", [](const rt::ThreadParameters&) {});
  for (bool produce : {true, false}) {
    SCOPED_TRACE(produce ? "produced" : "closed without producing");
    bool asked = false;
    run([] { openToChange(10); },
        [&](TestDriver& d) {
          int w = d.window("Amending Director Entry");
          d.press(w, UD_FORMS);
          d.settle();
          int screen = d.window("Appointment Form (AP01-04)");
          if (produce) {
            d.press(screen, tq::OSCR_PRODUCE);
            // Producing raises a question about removing reminders, which is answered Yes. The
            // close still adds its own reminder afterwards.
            d.answerInAdvance("Do you want to remove the Filing Action reminders for Form AP01-04 for this "
                              "Director/Secretary?",
                              rt::BUTTON_YES);
          }
          d.press(screen, tq::OSCR_CLOSE);
          d.settle();
          d.press(w, UD_SAVE);
          d.settle();
          for (const auto& m : d.pendingMessages()) asked = asked || m.title == "Appointment";
          if (asked) answerTitled(d, "Appointment", rt::BUTTON_NO);
        });
    EXPECT_EQ(asked, !produce);
    const std::vector<Reminder> r = reminders();
    ASSERT_EQ(r.size(), 1u);  // the close adds it whatever the screen did
    EXPECT_EQ(r[0].form, "AP01");
  }
}

TEST_F(OfficerFormTest, ChangedOccupationAndServiceAddressMakeOneReminderAndNoOfferForOtherCompanies) {
  ofix::addCompany(2, "Beta Ltd");
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(11, 2, 1, "Director", day(1, 1, 2010));
  {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 10;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    // A filed appointment, so only the change is due on save.
    DIR.DATE_APP_FILED = day(2, 1, 2010);
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        int w = d.window("Amending Director Entry");
        d.check(w, UD_OVERRIDE_TICK, true);
        d.type(w, UD_OVERRIDE, "Farmer");
        // The occupation override and service option 2 change together. A single date is asked
        // for, and they are expected to make one CH01 reminder carrying both change flags.
        d.chooseValue(w, UD_SERVICE_OPTION, "2");
        d.press(w, UD_SAVE);
        int ask = d.window("Enter Date");
        d.type(ask, tq::ASKFORDATE_DATE, "01/06/2012");
        d.press(ask, tq::ASKFORDATE_OK);
        d.settle();
        answerTitled(d, "Change in Particulars", rt::BUTTON_NO);
      });
  // No offer to carry the address across may be shown, and the other appointment (11) keeps
  // service option 1.
  for (const std::string& m : shown()) EXPECT_EQ(m.find("Change of Service Address"), std::string::npos) << m;
  rt::TableUse use(FILINGACTION);
  ASSERT_EQ(FILINGACTION.records(), 1);
  FILINGACTION.set();
  FILINGACTION.next();
  EXPECT_EQ(FIA.FORMNO.clip(), "CH01");
  EXPECT_EQ(FIA.FORMCH_09_CHANGE_SERVICE_ADDRESS, 1);
  EXPECT_EQ(FIA.FORMCH_09_CHANGE_OCCUPATION, 1);
  EXPECT_EQ(FIA.FORM288C_OTHERCHANGETYPE.clip(), "Occupation");
  EXPECT_EQ(FIA.FORM288C_OTHERCHANGE_OTHERTEXT.clip(), "Change Occupation to Farmer");
  EXPECT_EQ(FIA.FORM288C_DATECHANGE, day(1, 6, 2012));
  EXPECT_EQ(appointment(11).SERVICEADDRESSOPTION, 1);
}

TEST_F(OfficerFormTest, ServiceAddressIsCarriedToTheOtherCurrentAppointmentsWithOneLinkedReminderEach) {
  ofix::addCompany(2, "Beta Ltd");
  ofix::addCompany(3, "Hidden Ltd", true);
  ofix::addCompany(4, "Gone Ltd");
  ofix::addCompany(6, "Same Ltd");
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  // The comments on these rows give each appointment's part. 12's company is hidden, 13 left on
  // the date of change, 14's company 5 was never added, and 15 already uses option 2.
  ofix::addAppointment(11, 2, 1, "Company Secretary", day(1, 1, 2010));  // differs: takes the change
  ofix::addAppointment(12, 3, 1, "Director", day(1, 1, 2010));           // hidden company
  ofix::addAppointment(13, 4, 1, "Director", day(1, 1, 2010), day(1, 6, 2012));  // left on the date of change
  ofix::addAppointment(14, 5, 1, "Director", day(1, 1, 2010));           // its company cannot be read
  ofix::addAppointment(15, 6, 1, "Director", day(1, 1, 2010));           // already at the registered office
  setServiceAddress(10, 3, "2 New Road");
  setServiceAddress(15, 2, "");
  {
    rt::TableUse use(DIRECTORS);  // filed appointments: only the change is due
    for (int32_t id : {10, 11, 12, 13, 14, 15}) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
      DIR.DATE_APP_FILED = day(2, 1, 2010);
      // Sets a leaving filing date only on appointments that have left, so every appointment
      // counts as fully filed.
      DIR.DATE_LEFT_FILED = DIR.DATE_LEFT ? day(2, 6, 2012) : 0;
      ASSERT_EQ(DIRECTORS.put(), 0);
    }
  }
  std::string offer, warning, filed;
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        int w = d.window("Amending Director Entry");
        d.chooseValue(w, UD_SERVICE_OPTION, "2");
        d.press(w, UD_SAVE);
        int ask = d.window("Enter Date");
        d.type(ask, tq::ASKFORDATE_DATE, "01/06/2012");
        d.press(ask, tq::ASKFORDATE_OK);
        d.settle();
        // Three questions in turn: the offer to carry the change, the overwrite warning and the
        // filing question, which is answered No so the screen is not called.
        offer = answerTitled(d, "Change of Service Address", rt::BUTTON_YES);
        d.settle();
        warning = answerTitled(d, "Change of Service Address", rt::BUTTON_YES);
        d.settle();
        filed = answerTitled(d, "Change in Particulars", rt::BUTTON_NO);
      });
  EXPECT_EQ(offer,
            "There are 2 additional director/secretary|entries for this person across all companies|(excluding "
            "\"Hidden\" companies).||Would you like to reflect this change of Service Address|in these additional "
            "entries?");
  EXPECT_EQ(warning,
            "WARNING!|The existing Service Address information will be overwritten.|Are you sure you want to do this?");
  EXPECT_EQ(filed,
            "The Change in Particulars for the 3 entries (dated 01/06/2012) have not yet been filed.||Would you like "
            "to produce/eFile the \"change\" form now?");
  EXPECT_TRUE(screenCalls.empty());
  EXPECT_EQ(appointment(10).SERVICEADDRESSOPTION, 2);
  EXPECT_TRUE(appointment(10).SERVICEADDRESS1.blank());
  EXPECT_EQ(appointment(11).SERVICEADDRESSOPTION, 2);
  // The hidden, left and unreadable appointments keep option 1.
  for (int32_t untouched : {12, 13, 14}) EXPECT_EQ(appointment(untouched).SERVICEADDRESSOPTION, 1) << untouched;
  const std::vector<Reminder> r = reminders();
  // Only Alpha and Beta get reminders. They share a 20-character link that ties them to the same
  // change.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].company, "Alpha Ltd");
  EXPECT_EQ(r[1].company, "Beta Ltd");
  EXPECT_EQ(r[0].link, r[1].link);
  EXPECT_EQ(r[0].link.size(), 20u);
  for (const Reminder& x : r) {
    EXPECT_EQ(x.form, "CH01");  // the role of the appointment in the form decides
    EXPECT_EQ(x.eventDate, day(1, 6, 2012));
  }
}

TEST_F(OfficerFormTest, DecliningTheWarningFilesTheChangeOfThisAppointmentAlone) {
  ofix::addCompany(2, "Beta Ltd");
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(11, 2, 1, "Director", day(1, 1, 2010));
  {
    rt::TableUse use(DIRECTORS);
    for (int32_t id : {10, 11}) {
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
      DIR.DATE_APP_FILED = day(2, 1, 2010);
      ASSERT_EQ(DIRECTORS.put(), 0);
    }
  }
  std::string change;
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        int w = d.window("Amending Director Entry");
        d.chooseValue(w, UD_SERVICE_OPTION, "2");
        d.press(w, UD_SAVE);
        int ask = d.window("Enter Date");
        d.type(ask, tq::ASKFORDATE_DATE, "01/06/2012");
        d.press(ask, tq::ASKFORDATE_OK);
        d.settle();
        answerTitled(d, "Change of Service Address", rt::BUTTON_YES);
        d.settle();
        // Declining the warning leaves the change on this appointment alone. The filing question
        // then speaks of one entry, and Yes reaches Screen_DirChange.
        answerTitled(d, "Change of Service Address", rt::BUTTON_NO);
        d.settle();
        change = answerTitled(d, "Change in Particulars", rt::BUTTON_YES);
      });
  EXPECT_EQ(change,
            "The Change in Particulars of this Director/Secretary (dated 01/06/2012) has not yet been filed.||Would "
            "you like to produce/eFile the \"change\" form now?");
  ASSERT_EQ(screenCalls.size(), 1u);
  EXPECT_EQ(screenCalls[0].screen, "Screen_DirChange");
  EXPECT_EQ(appointment(11).SERVICEADDRESSOPTION, 1);
  const std::vector<Reminder> r = reminders();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].form, "CH01");
  // A change made on one appointment only gets a reminder with no link.
  EXPECT_TRUE(r[0].link.empty());
  EXPECT_EQ(appointment(10).DATE_CHANGED, day(1, 6, 2012));
}

TEST_F(OfficerFormTest, OtherDirectorshipsListTheDirectorshipsElsewhereAndExcludeLeftDropsEnded) {
  ofix::addCompany(2, "Beta Ltd");
  ofix::addCompany(3, "Hidden Ltd", true);
  ofix::addCompany(4, "Gamma Ltd");
  ofix::addCompany(5, "Delta Ltd");
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(11, 2, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(12, 3, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(13, 4, 1, "Company Secretary", day(1, 1, 2010));
  ofix::addAppointment(14, 5, 1, "Director", day(1, 1, 2010), day(1, 1, 2011));
  {
    rt::TableUse use(OTHERDIRECTORSHIPS);
    for (const char* name : {"Outside One plc", "Outside Two plc"}) {
      OTHERDIRECTORSHIPS.clear();
      OTH.PERSONID = 1;
      OTH.COMPANY_NAME = name;
      // Only "Outside Two plc" has an end date, so it is the one dropped when leavers are
      // excluded.
      OTH.TO_DATE = std::string(name) == "Outside Two plc" ? day(1, 1, 2011) : 0;
      ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
    }
  }
  auto names = [](TestDriver& d, int w, int list) {
    std::vector<std::string> out;
    for (const auto& r : d.rows(w, list)) out.push_back(r.cells[0].text);
    return out;
  };
  std::vector<std::string> internal, external, internalLeftOut, externalLeftOut;
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        int w = d.window("Amending Director Entry");
        internal = names(d, w, UD_INTERNAL);
        external = names(d, w, UD_EXTERNAL);
        d.check(w, UD_EXCLUDE_LEFT, true);
        d.settle();
        internalLeftOut = names(d, w, UD_INTERNAL);
        externalLeftOut = names(d, w, UD_EXTERNAL);
        d.press(w, UD_CANCEL);
      });
  // The internal list leaves out the company being edited and the hidden company. Delta is kept
  // until Exclude Left is ticked because its appointment ended in 2011.
  EXPECT_EQ(internal, (std::vector<std::string>{"Beta Ltd", "Delta Ltd"}));
  EXPECT_EQ(external, (std::vector<std::string>{"Outside One plc", "Outside Two plc"}));
  EXPECT_EQ(internalLeftOut, (std::vector<std::string>{"Beta Ltd"}));
  EXPECT_EQ(externalLeftOut, (std::vector<std::string>{"Outside One plc"}));
}

TEST_F(OfficerFormTest, ListMenuAndKeysOpenTheFormsOfTheirRows) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  ofix::addMember(1, 1, "1", day(1, 1, 2010));
  {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 10;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    DIR.DATE_APP_FILED = day(2, 1, 2010);
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  // The own-shares check is run first so that the appointment has an interest row for the delete
  // attempt below.
  run([] { tq::COID = "1"; tq::CheckDirIntOwnShares(); }, [](TestDriver&) {});
  std::optional<std::string> emptyMenu;
  std::vector<std::string> external;
  std::string refused;
  size_t interestRows = 0;
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        int w = d.window("Amending Director Entry");
        // A right click on the empty external list must show the popup text asserted below.
        // Choosing item 1 opens the new other-directorship form.
        d.pressKey(w, UD_EXTERNAL, rt::ui::KEY_MOUSERIGHT);
        emptyMenu = d.pendingPopup();
        d.answerPopup(1);
        int o = d.window("New Other Directorship Entry");
        d.type(o, tq::ODF_NAME, "Outside plc");
        d.press(o, tq::ODF_SAVE);
        d.settle();
        for (const auto& r : d.rows(w, UD_EXTERNAL)) external.push_back(r.cells[0].text);
        interestRows = d.rows(w, UD_INTERESTS).size();
        d.chooseRow(w, UD_INTERESTS, 1);
        d.pressKey(w, UD_INTERESTS, rt::ui::KEY_DELETE);
        d.settle();
        // Deleting the own-shares interest from the list is refused, and the row count afterwards
        // stays 1.
        refused = answerTitled(d, "Director's Interest in Shares", rt::BUTTON_OK);
        d.press(w, UD_CANCEL);
      });
  EXPECT_EQ(emptyMenu, std::optional<std::string>("New|~Open|~Delete"));
  EXPECT_EQ(external, std::vector<std::string>{"Outside plc"});
  EXPECT_EQ(interestRows, 1u);
  EXPECT_NE(refused.find("may not be deleted here."), std::string::npos);
  EXPECT_EQ(ofix::count(DIRINTEREST), 1);
}

TEST_F(OfficerFormTest, DeletingAsksTwiceAndTakesTheInterestsAndRemindersAlong) {
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2010));
  ofix::addAppointment(11, 1, 1, "Company Secretary", day(1, 1, 2010));
  {
    rt::TableUse di(DIRINTEREST), fa(FILINGACTION);
    for (int32_t id : {10, 11}) {
      DIRINTEREST.clear();
      DIRINT.DIRECTORID = id;
      DIRINT.NARRATIVE = "Trust";
      ASSERT_EQ(DIRINTEREST.add(), 0);
      FILINGACTION.clear();
      FIA.FILINGACTIONID = id;
      FIA.DIRECTORUNIQUEREF = "DIR-" + std::to_string(id);
      FIA.FORMNO = "AP01";
      ASSERT_EQ(FILINGACTION.add(), 0);
    }
  }
  auto openToDelete = [] {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = 10;
    // The read's result is not checked. The form is opened on whatever record DIR now holds.
    DIRECTORS.get(DIR.DIRECTORIDKEY);
    tq::GLOBALREQUEST = 3;
    tq::UpdateDirectors();
  };
  // Answering No to the first question leaves both appointments.
  run(openToDelete, [](TestDriver& d) { answerTitled(d, "Deleting a Director", rt::BUTTON_NO); });
  EXPECT_EQ(ofix::count(DIRECTORS), 2);
  run(openToDelete, [](TestDriver& d) {
    answerTitled(d, "Deleting a Director", rt::BUTTON_YES);
    d.settle();
    // Yes and then OK delete appointment 10 together with its interest and its reminder.
    // Appointment 11's interest and reminder remain.
    answerTitled(d, "Confirm Delete", rt::BUTTON_OK);
  });
  EXPECT_EQ(ofix::count(DIRECTORS), 1);
  EXPECT_EQ(ofix::count(DIRINTEREST), 1);
  const std::vector<Reminder> left = reminders();
  EXPECT_EQ(left.size(), 1u);
}

class NewAppointmentTest : public OfficerFormTest {
 protected:
  void SetUp() override {
    OfficerFormTest::SetUp();
    // The person chosen for the new appointment.
    tq::registerProcedure(tq::proc::SelectPerson, [](const rt::ThreadParameters&) {
      PERSON.clear();
      PER.PERSONID = 1;
      PERSON.get(PER.BYPERSONID);
      tq::GLOBALRESPONSE = 1;
    });
    // Existing appointment 7 makes the next number 8, which the tests below expect.
    ofix::addAppointment(7, 1, 1, "Director", day(1, 1, 2010));
  }

  static void openNew() {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.COMPANYID = 1;
    tq::GLOBALREQUEST = 1;
    tq::UpdateDirectors();
  }
};

TEST_F(NewAppointmentTest, CancelRemovesTheNumberedRowAndSaveKeepsItUnderTheNextNumber) {
  bool numberedWhileOpen = false;
  run(openNew, [&](TestDriver& d) {
    int w = d.window("New Director Entry");
    // The row is already numbered while the form is open, so the count reads 2 before Cancel
    // removes it.
    numberedWhileOpen = ofix::count(DIRECTORS) == 2;
    d.press(w, UD_CANCEL);
  });
  EXPECT_TRUE(numberedWhileOpen);
  EXPECT_EQ(ofix::count(DIRECTORS), 1);
  EXPECT_EQ(tq::GLOBALRESPONSE, 0);  // set on the form's own thread

  run(openNew, [&](TestDriver& d) {
    int w = d.window("New Director Entry");
    d.type(w, UD_APPOINTED, "01/03/2012");
    d.press(w, UD_SAVE);
    answerTitled(d, "Appointment", rt::BUTTON_NO);
  });
  EXPECT_EQ(ofix::count(DIRECTORS), 2);
  // After the cancelled attempt the saved row still takes number 8, so a cancel gives its number
  // back.
  const DIRECTORS_RECORD saved = appointment(8);
  EXPECT_EQ(saved.PERSONID, 1);
  EXPECT_EQ(saved.DATE_APPOINTED, day(1, 3, 2012));
  EXPECT_FALSE(saved.UNIQUEREF.blank());
  const std::vector<Reminder> r = reminders();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].form, "AP01");
}

TEST_F(NewAppointmentTest, ANewDirectorsAcquisitionsInOfficeAreMarkedForForm42) {
  ofix::addMember(1, 1, "1", day(1, 1, 2010));
  struct Movement {
    int32_t date;
    int shares;
    uint8_t unregistered, marked;
    bool expected;
  };
  // The appointment date is 01/03/2012. Only positive, registered movements on or after that date
  // should end up marked.
  const Movement movements[] = {
      {day(1, 3, 2012), 100, 0, 0, true},    // on the day of appointment
      {day(29, 2, 2012), 100, 0, 0, false},  // the day before
      {day(1, 4, 2012), -50, 0, 0, false},   // a disposal
      {day(1, 5, 2012), 10, 1, 0, false},    // unregistered
      {day(1, 6, 2012), 10, 0, 1, true},     // already marked: stays, not counted again
  };
  {
    rt::TableUse use(MOVEMENTS);
    int32_t id = 0;
    for (const Movement& m : movements) {
      MOVEMENTS.clear();
      MOV.MOVEMENTID = ++id;
      MOV.MEMBE_COMPANYRID = "1-1";
      MOV.COMPANYID = 1;
      MOV.DATE = m.date;
      MOV.NOSHARES = rt::Decimal(m.shares);
      MOV.UNREGISTERED = m.unregistered;
      MOV.FORM42APPLIES = m.marked;
      ASSERT_EQ(MOVEMENTS.add(), 0);
    }
  }
  run(openNew, [&](TestDriver& d) {
    int w = d.window("New Director Entry");
    d.type(w, UD_APPOINTED, "01/03/2012");
    d.press(w, UD_SAVE);
    answerTitled(d, "Type of Security Changed", rt::BUTTON_OK);
    d.settle();
    answerTitled(d, "Appointment", rt::BUTTON_NO);
  });
  rt::TableUse use(MOVEMENTS);
  MOVEMENTS.set(MOV.BYMOVEMENTID);
  for (const Movement& m : movements) {
    ASSERT_EQ(MOVEMENTS.next(), 0);
    EXPECT_EQ(MOV.FORM42APPLIES == 1, m.expected) << MOV.MOVEMENTID;
    // The conversion flag "D" goes only to movements marked by this save. A movement that was
    // already marked keeps its mark without the flag.
    EXPECT_EQ(MOV.FORM42CONVERSIONFLAG.clip() == "D", m.expected && !m.marked) << MOV.MOVEMENTID;
  }
}

TEST_F(NewAppointmentTest, ClosingAfterTypingAsksAndYesStillRemovesTheRow) {
  std::string asked;
  run(openNew, [&](TestDriver& d) {
    int w = d.window("New Director Entry");
    d.type(w, UD_REASON, "typed");
    // Closing a form with typed text asks before cancelling. Yes still removes the numbered row,
    // leaving only appointment 7.
    d.closeWindow(w);
    asked = answerTitled(d, "Update Cancelled", rt::BUTTON_YES);
  });
  EXPECT_EQ(asked, "Are you sure you want to cancel?");
  EXPECT_EQ(ofix::count(DIRECTORS), 1);
}

}  // namespace

namespace {

// The person's save, called from the appointment, rewrites the person's other
// appointments on the form's thread: the appointment's own save still writes
// its own row, and the other row keeps what the person's save gave it.
TEST_F(OfficerFormTest, APersonChangedFromTheAppointmentLeavesTheAppointmentsSaveOnItsOwnRow) {
  ofix::addCompany(2, "Beta Ltd");
  ofix::addAppointment(10, 1, 1, "Director", day(1, 1, 2012));
  ofix::addAppointment(11, 2, 1, "Director", day(1, 1, 2012));
  // Both filed: the appointment's save asks nothing about them.
  for (int32_t id : {10, 11}) {
    rt::TableUse use(DIRECTORS);
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    ASSERT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    DIR.DATE_APP_FILED = day(2, 1, 2012);
    ASSERT_EQ(DIRECTORS.put(), 0);
  }
  run([] { openToChange(10); },
      [&](TestDriver& d) {
        const int w = d.window("Amending Director Entry");
        d.press(w, UD_PERSON_DETAILS);
        const int person = d.window("Amending Person Details");
        d.type(person, tq::personform::FORENAMES, "Jonathan");
        d.press(person, tq::personform::SAVE);
        d.settle();
        // The date prompt may or may not appear, so it is confirmed only when shown.
        if (d.hasWindow("Enter Date")) d.press(d.window("Enter Date"), tq::ASKFORDATE_OK);
        d.settle();
        for (const auto& m : d.pendingMessages())
          if (m.title == "Details Changed") d.answer(m.text, rt::BUTTON_NO);
        d.settle();
        // The person form must be closed before typing, or the keys would land in the wrong
        // window.
        ASSERT_FALSE(d.hasWindow("Amending Person Details"));
        d.type(w, UD_REASON, "Moved abroad");
        d.press(w, UD_SAVE);
        d.settle();
      });
  for (const std::string& s : shown()) EXPECT_EQ(s.find("Record Update Error"), std::string::npos) << s;
  EXPECT_EQ(appointment(10).REASON_LEFT.clip(), "Moved abroad");
  // Both appointments show the new forename through FILEDAS. Only 10 takes the typed reason, and
  // 11 keeps company 2.
  EXPECT_EQ(appointment(10).FILEDAS.clip(), "Smith Jonathan");
  EXPECT_EQ(appointment(11).REASON_LEFT.clip(), "");
  EXPECT_EQ(appointment(11).COMPANYID, 2);
  EXPECT_EQ(appointment(11).FILEDAS.clip(), "Smith Jonathan");
}

}  // namespace
