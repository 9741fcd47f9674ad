// The appointment list of a person for a change of particulars: which
// appointments are listed, merged, hidden or passed over, the presenter
// accounts, the counters and the row checks handed in by the window.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/officer_forms/appointment_list.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"

namespace {

using namespace tq;
using officer_forms::AppointmentListState;
using officer_forms::ChangeWindow;

// Refuses the rows of one company, as a window's check would.
class RecordingChecks : public officer_forms::AppointmentRowChecks {
 public:
  // Company id whose rows this check refuses; the default zero matches none of the fixture's
  // companies, which have ids 1 to 3.
  int32_t refusedCompany = 0;
  // Every call the list builder makes into the checks, in order, recorded as "company <name>",
  // "officer <id>" or "member <id>", so a test can compare the whole sequence.
  std::vector<std::string> calls;
  // Reads the current record through COM, so it relies on the builder having positioned that
  // record for the row before calling; on the refused id it records a problem and clears
  // rowEfileable for the row being built.
  void companyAndPresenter(AppointmentListState& s) override {
    calls.push_back("company " + COM.NAME.clip());
    if (COM.COMPANYID == refusedCompany) {
      s.addProblem("Company " + COM.NAME.clip() + " refused.");
      s.rowEfileable = false;
    }
  }
  // Records the director id from DIR and never refuses.
  void officer(AppointmentListState&) override { calls.push_back("officer " + std::to_string(DIR.DIRECTORID)); }
  // Records MEMBER_COMPANYID from MEM and never refuses.
  void llpMember(AppointmentListState&) override { calls.push_back("member " + MEM.MEMBER_COMPANYID.clip()); }
};

// Sets up three companies tied to presenters 1 to 3 and one person, 50, whose particulars are
// changing; each test adds that person's appointments, runs buildAppointmentList and reads the
// list table back through rows().
class AppointmentListTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    // Opens a use of MULTI288C, the table the builder fills and rows() scans; TearDown resets it
    // before the base teardown runs.
    list = std::make_unique<rt::TableUse>(MULTI288C);
    addPresenter(1);
    // Presenter 2 shares presenter 1's Companies House ID but has another code, which the first
    // test expects to be reported as a problem and to stop Beta Ltd's row being fileable.
    addPresenter(2, "12345678901", "ZZ12CD34EF5");  // same ID, another code
    addPresenter(3);
    // Blanks the eFiling method of the presenter added last, 3, so Gamma Ltd's rows show "* NONE
    // *" and the missing method is reported.
    PRE.EFILEMETHOD = "";
    ASSERT_EQ(PRESENTERS.put(), 0);
    company(1, "Alpha Ltd", "00000001", 1);
    company(2, "Beta Ltd", "00000002", 2);
    company(3, "Gamma Ltd", "00000003", 3);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.FORENAMES = "Jo";
    PER.SURNAME = "Bloggs";
    ASSERT_EQ(PERSON.add(), 0);
    // Global that selects whose appointments are listed; TearDown sets it back to 0 so it does not
    // carry into the next test.
    GLO::PERSONID = 50;
    // Date of the change: an appointment that ended on this very date is left out of the list,
    // while one that ended a day later is still listed.
    DATE_CHANGE = rt::makeDate(1, 6, 2012);
    // The default change is a change of name; the occupation test switches to an "other" change
    // instead.
    F288_CHANGE_NAME = 1;
  }
  // Resets the form globals set by SetUp or by a test, since they outlive the fixture.
  void TearDown() override {
    list.reset();
    GLO::PERSONID = 0;
    F288_CHANGE_NAME = F288_CHANGE_OTHER = 0;
    F288_CHANGE_OTHER_TYPE = "";
    OfficerFormsTest::TearDown();
  }
  void company(int id, const char* name, const char* regno, int presenter) {
    addCompany(id, name, regno, presenter);
  }
  // Adds an appointment of person 50, appointed 1 January 2010; left 0 means still serving, and a
  // non-empty overridden value marks an occupation overridden in that entry.
  void appointment(int id, int companyId, const char* flag, int32_t left = 0, const char* overridden = "") {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = companyId;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
    DIR.DATE_LEFT = left;
    DIR.OVERRIDEOCCUPATION = overridden;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  // Renders each list row, ordered by company name, as "name|flag|method|" followed by the
  // EFILEABLE and HIDDEN digits, so "10" is fileable and shown and "01" is not fileable and
  // hidden.
  std::vector<std::string> rows() {
    std::vector<std::string> out;
    // Clears before choosing the key so the scan starts from the first row.
    MULTI288C.clear();
    MULTI288C.set(M288C.BYCOMPANYNAME);
    while (MULTI288C.next() == 0)
      out.push_back(M288C.COMPANYNAME.clip() + "|" + M288C.DIRECTORFLAG.clip() + "|" + M288C.EF_METHOD.clip() + "|" +
                    std::to_string(M288C.EFILEABLE) + std::to_string(M288C.HIDDEN));
    return out;
  }
  std::unique_ptr<rt::TableUse> list;
  RecordingChecks checks;
  // Collects the counters, presenters and problem text; each test gets a fresh fixture, so a fresh
  // state, unless it calls the builder twice.
  AppointmentListState state;
};

// Appointment 3 ended on the change date and is dropped, so it gets no check calls. Beta Ltd uses
// XML but is not fileable because of presenter 2's differing code. Gamma Ltd's presenter has no
// method. That leaves one fileable row and two not fileable, and only one presenter is collected.
// "Company Secretary" is listed as "Secretary".
TEST_F(AppointmentListTest, CurrentAppointmentsAreListedWithTheirPresenters) {
  appointment(1, 1, "Director");
  appointment(2, 2, "Director");
  appointment(3, 3, "Director", rt::makeDate(1, 6, 2012));  // ended on the date of the change
  appointment(4, 3, "Company Secretary", rt::makeDate(2, 6, 2012));
  officer_forms::buildAppointmentList(ChangeWindow::CH, checks, false, state);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Alpha Ltd|Director|CH (XML)|10", "Beta Ltd|Director|CH (XML)|00",
                                              "Gamma Ltd|Secretary|* NONE *|00"}));
  EXPECT_EQ(state.efileableCount, 1);
  EXPECT_EQ(state.notEfileableCount, 2);
  EXPECT_EQ(state.noClientAuthority, 1);
  ASSERT_EQ(state.presenters.size(), 1u);
  EXPECT_EQ(state.problems,
            "Companies House Presenter ID 12345678901 for presenter Presenter 2 has a different \"Auth Code\" to "
            "presenter Presenter 1.\r\n"
            "Presenter Presenter 3 does not have an eFiling Method set.\r\n");
  // For each listed appointment the company check runs before the officer check.
  EXPECT_EQ(checks.calls, (std::vector<std::string>{"company Alpha Ltd", "officer 1", "company Beta Ltd", "officer 2",
                                                    "company Gamma Ltd", "officer 4"}));
}

// Without XML, a director and a secretary of one company are merged into a shown "Director &
// Secretary" row, and the secretary's own row is kept but hidden ("01").
TEST_F(AppointmentListTest, DirectorAndSecretaryOfOneCompanyWithoutXmlAreOneForm) {
  appointment(1, 3, "Director");
  appointment(2, 3, "Company Secretary");
  officer_forms::buildAppointmentList(ChangeWindow::CH, checks, false, state);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Gamma Ltd|Director & Secretary|* NONE *|00",
                                              "Gamma Ltd|Secretary|* NONE *|01"}));
}

// Both rows of the refused company keep their CH (XML) method but are marked not fileable, and
// both are counted.
TEST_F(AppointmentListTest, AWindowCheckRefusesOnlyItsOwnRow) {
  checks.refusedCompany = 1;
  appointment(1, 1, "Director");
  appointment(2, 1, "Company Secretary");
  officer_forms::buildAppointmentList(ChangeWindow::CH, checks, false, state);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Alpha Ltd|Director|CH (XML)|00", "Alpha Ltd|Secretary|CH (XML)|00"}));
  EXPECT_EQ(state.notEfileableCount, 2);
}

// An "other" change of occupation passes over director 1, whose occupation is overridden as
// "Pilot"; only director 2 is listed, and the override is counted and told once.
TEST_F(AppointmentListTest, AnOverriddenOccupationIsPassedOverAndTold) {
  F288_CHANGE_NAME = 0;
  F288_CHANGE_OTHER = 1;
  F288_CHANGE_OTHER_TYPE = "Occupation";
  appointment(1, 1, "Director", 0, "Pilot");
  appointment(2, 2, "Director");
  // The message is built first so the driver can be given its exact text and answer OK when the
  // builder shows it.
  const std::string told = officer_forms::occupationMessage(ChangeWindow::Form288c, 1);
  EXPECT_EQ(told.rfind("Form 288c will not be eFiled for 1 director.||", 0), 0u);
  driver().answerInAdvance(told, rt::BUTTON_OK);
  officer_forms::buildAppointmentList(ChangeWindow::Form288c, checks, false, state);
  EXPECT_EQ(rows().size(), 1u);
  EXPECT_EQ(state.occupationOverrideCount, 1);
  ASSERT_EQ(driver().shownMessages().size(), 1u);
  EXPECT_EQ(driver().shownMessages()[0].title, "eFile 288c");
  // The CH window names "The Change Form" where Form 288c names the form, and the count of 2 makes
  // "directors" plural.
  EXPECT_EQ(officer_forms::occupationMessage(ChangeWindow::CH, 2),
            "The Change Form will not be eFiled for 2 directors.||This is because you asked to file a change of the "
            "\"default\" occupation, but the occupations have been overridden in each of these director entries.");
}

// Company 1 becomes an LLP with one designated member. From Form 288c the member is listed as not
// fileable with "* N/A for LLPs *". From the CH window the same member is fileable through CH
// (XML) and goes through the member check. The state is reused across both runs.
TEST_F(AppointmentListTest, LlpMembersAreListedButNeverFiledFrom288c) {
  COMPANY.clear();
  COM.COMPANYID = 1;
  // Fetches the stored record by key before changing its type, so put rewrites that company with
  // its other fields intact.
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.TYPECOMPANY = "LLP";
  ASSERT_EQ(COMPANY.put(), 0);
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = "M1";
  MEM.COMPANYID = 1;
  MEM.PERSONID = 50;
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2011);
  MEM.LLP_DESIGNATEDMEMBER = 1;
  ASSERT_EQ(MEMBERS.add(), 0);
  officer_forms::buildAppointmentList(ChangeWindow::Form288c, checks, false, state);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Alpha Ltd|Designated Member (LLP)|* N/A for LLPs *|00"}));
  EXPECT_EQ(state.memberRowCount, 1);
  EXPECT_EQ(state.notEfileableCount, 1);
  officer_forms::buildAppointmentList(ChangeWindow::CH, checks, false, state);
  EXPECT_EQ(rows(), (std::vector<std::string>{"Alpha Ltd|Designated Member (LLP)|CH (XML)|10"}));
  EXPECT_EQ(checks.calls.back(), "member M1");
}

}  // namespace
