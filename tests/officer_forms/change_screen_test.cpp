// The change-of-details screen and the printed change forms for every
// appointment of a person: the rules of the screen, which appointments get a
// form, the joined PDF in the order of the appointments, the thread's rows
// left as they were, and the previous name stored on closing.
#include <gtest/gtest.h>

#include <filesystem>

#include "../pdf/pdf_fixtures.h"
#include "../pdf/run_program.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/messages/INFOMESSAGE.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "main/officer_forms/change_screen_rules.h"
#include "main/officer_forms/change_screen_window.h"
#include "main/officer_forms/produce_change_forms.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;

// Tests the change-of-details screen for person 50, who holds two directorships, a secretaryship
// and an LLP membership. The rule functions are checked first with no window: when the actions are
// enabled, the reason text, which appointment kinds a change reaches, the produced description,
// and whether an appointment is current on the date of change. The fixture then opens the real
// screen on its own thread, replaces each change-form procedure with a stub that writes a one-page
// PDF named after the appointment, and reads back the joined PDF and the summary.
TEST(ChangeScreenRules, TheActionsNeedAnItemADateAndAPreviousName) {
  struct Case {
    const char* what;
    std::function<void(of::ChangeHandOver&)> set;
    bool corporate, enabled;
  } cases[] = {
      {"nothing ticked", [](auto&) {}, false, false},
      {"an item and a date", [](auto& c) { c.occupation = 1; }, false, true},
      {"no date", [](auto& c) { c.occupation = 1; c.dateChange = 0; }, false, false},
      {"a company detail", [](auto& c) { c.eeaLawGov = 1; }, true, true},
      {"a name without a previous forename", [](auto& c) { c.name = 1; c.oldName = "Brown"; }, false, false},
      {"a corporate name needs no forename", [](auto& c) { c.name = 1; c.oldName = "Old Ltd"; }, true, true},
      {"a name in full", [](auto& c) { c.name = 1; c.oldName = "Brown"; c.oldForename = "Jo"; }, false, true},
      {"a name without a previous surname", [](auto& c) { c.name = 1; c.oldForename = "Jo"; }, false, false},
  };
  for (const auto& c : cases) {
    of::ChangeHandOver h;
    // Each case starts with a date of change set, so the "no date" case has to clear it to show
    // that the date is required.
    h.dateChange = rt::makeDate(1, 6, 2012);
    c.set(h);
    // The case name is streamed so that a failure names the rule that broke, for example a
    // non-corporate name change with surname "Brown" but no previous forename, which stays
    // disabled.
    EXPECT_EQ(of::changeActionsEnabled(h, c.corporate), c.enabled) << c.what;
  }
}

TEST(ChangeScreenRules, TheReasonAndWhomAChangeConcerns) {
  of::ChangeHandOver c;
  c.name = c.address = 1;
  // The items are joined after "Change of " in the screen's order, so name plus address gives
  // "Name, Address".
  EXPECT_EQ(of::screenReason(c, "British"), "Change of Name, Address");
  c = {};
  c.other = 1;
  c.otherType = "Nationality";
  // The trailing blank in "British " is clipped, so the text ends "to British" with no space.
  EXPECT_EQ(of::screenReason(c, "British "), "Change Nationality to British");
  c.address = 1;
  c.otherType = "Date of Birth";
  c.newDob = rt::makeDate(7, 3, 1965);
  // A ticked item and an "other" change share one reason: address is listed first, then the other
  // type with the new date of birth formatted dd/mm/yyyy.
  EXPECT_EQ(of::screenReason(c, ""), "Change of Address, Date of Birth to 07/03/1965");

  struct Case {
    std::function<void(of::ChangeHandOver&)> set;
    bool corporate, secretaries, members;
  } cases[] = {
      {[](auto& c) { c.occupation = 1; }, false, false, false},
      {[](auto& c) { c.nationality = 1; }, false, false, false},
      {[](auto& c) { c.address = 1; }, false, false, true},
      {[](auto& c) { c.address = 1; }, true, true, true},
      {[](auto& c) { c.serviceAddress = 1; }, false, true, true},
      {[](auto& c) { c.countryOfResidence = 1; }, false, false, true},
      {[](auto& c) { c.eeaRegNo = 1; }, true, true, true},
  };
  for (const auto& k : cases) {
    of::ChangeHandOver c2;
    k.set(c2);
    // Only the secretaries and members flags are compared here. For example, an address change
    // reaches members but reaches secretaries only for a corporate officer, and an occupation
    // change reaches neither.
    const auto got = of::changeConcerns(c2, k.corporate);
    EXPECT_EQ(got.secretaries, k.secretaries);
    EXPECT_EQ(got.members, k.members);
  }
  of::ChangeHandOver named;
  named.name = named.serviceAddress = 1;
  named.oldTitle = "Miss";
  named.oldName = "Brown";
  // The prefix's trailing blank is clipped before "Multi Forms". The empty previous forename
  // leaves a double space in "Miss  Brown", and each line ends with CRLF.
  EXPECT_EQ(of::producedDescription("admin ", named, {"Mrs", "Jo", "Bloggs", ""}),
            "adminMulti Forms CH0x for person: Miss  Brown \r\nName changed from Miss  Brown \r\nto Mrs Jo Bloggs "
            "\r\nChange of Service Address\r\n");
  const int32_t day = rt::makeDate(1, 6, 2012);
  // From these four cases: a first date equal to the date of change counts as current and one a
  // day later does not. A second date equal to the date of change drops the appointment, while one
  // a day later keeps it.
  EXPECT_TRUE(of::currentOn(day, 0, day));
  EXPECT_FALSE(of::currentOn(day + 1, 0, day));
  EXPECT_FALSE(of::currentOn(day - 9, day, day));
  EXPECT_TRUE(of::currentOn(day - 9, day + 1, day));
}

// Each test gets companies A to D, with D turned into an LLP, and person 50 with a previous name
// of Jo Brown. Appointments 1 and 2 are directorships of A and B, appointment 3 is the
// secretaryship of C, and membership M4 is in D.
class ChangeScreenTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addPresenter(1);
    for (int id : {1, 2, 3, 4}) {
      addCompany(id, std::string("Company ") + char('A' + id - 1), "0000000" + std::to_string(id), 1);
    }
    // Company 4 is read back and rewritten as an LLP, so that membership M4 is produced as an LLP
    // form and is not treated as a directorship.
    COMPANY.clear();
    COM.COMPANYID = 4;
    ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
    COM.TYPECOMPANY = "LLP";
    ASSERT_EQ(COMPANY.put(), 0);
    PERSON.clear();
    PER.PERSONID = 50;
    PER.TITLE = "Mrs";
    PER.FORENAMES = "Jo";
    PER.SURNAME = "Bloggs";
    PER.PREVIOUS_NAME = "Brown";
    PER.PREVIOUS_FORENAME = "Jo";
    PER.ADDRESS1 = "1 Main St";
    ASSERT_EQ(PERSON.add(), 0);
    appointment(1, 1, "Director");
    appointment(2, 2, "Director");
    appointment(3, 3, "Company Secretary");
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M4";
    MEM.COMPANYID = 4;
    MEM.PERSONID = 50;
    MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
    ASSERT_EQ(MEMBERS.add(), 0);
    // Each stub records the form, then MEMCOID for the LL forms or DIRID for the others, then the
    // thread's p1. For example it records "FORM_CH01 1 NO INPUT". It also writes a PDF with that
    // label, so the joined text shows the order.
    for (const char* form : {"FORM_CH01", "FORM_CH02", "FORM_CH03", "FORM_CH04", "FORM_LLCH01", "FORM_LLCH02"})
      registerProcedure(form, [this, form](const rt::ThreadParameters& p) {
        const bool member = std::string(form).find("LL") != std::string::npos;
        const std::string label = std::string(form) + " " + (member ? MEMCOID.clip() : std::to_string(DIRID));
        produced.push_back(label + " " + p.p1);
        PDF_FILENAME = folder() + "/" + label + ".pdf";
        tqtest::makePdf(PDF_FILENAME.clip(), label, 1);
      });
    // A nonzero person id opens the screen in person mode, covering every appointment, and
    // DATE_CHANGE gives it a date of change so the actions can be enabled.
    GLO::PERSONID = 50;
    DATE_CHANGE = rt::makeDate(1, 6, 2012);
  }
  void TearDown() override {
    // The stubs capture this fixture, so they are replaced with no-ops before the fixture goes
    // away.
    for (const char* form : {"FORM_CH01", "FORM_CH02", "FORM_CH03", "FORM_CH04", "FORM_LLCH01", "FORM_LLCH02"})
      registerProcedure(form, [](const rt::ThreadParameters&) {});
    GLO::PERSONID = 0;
    DATE_CHANGE = 0;
    OfficerFormsTest::TearDown();
  }
  void appointment(int id, int companyId, const char* flag, int32_t left = 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    DIR.COMPANYID = companyId;
    DIR.PERSONID = 50;
    DIR.DIRECTORFLAG = flag;
    DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
    DIR.DATE_LEFT = left;
    ASSERT_EQ(DIRECTORS.add(), 0);
  }
  // Opens the screen in person mode on a thread of its own.
  int openScreen() {
    // The screen runs modally on its own thread so the driver can operate it. The result and the
    // DATE_CHANGE left after it returns are captured for the asserts.
    thread = rt::start([this](const rt::ThreadParameters&) {
      result = Screen_DirChange();
      afterDate = DATE_CHANGE;
    });
    driver().settle();
    return driver().window("Change of Details (CH01-04)");
  }
  // Presses Produce Form, answers the summary and returns the joined PDF's page texts.
  std::string produce(int screen, std::string* summary = nullptr) {
    driver().press(screen, CHS_PRODUCE);
    auto pending = driver().pendingMessages();
    // Exactly one message, the summary, is expected. Its text is kept before it is answered,
    // because answering it is what lets the forms be joined.
    EXPECT_EQ(pending.size(), 1u);
    if (pending.empty()) return {};
    if (summary) *summary = pending[0].text;
    driver().answer(pending[0].text, rt::BUTTON_OK);
    // The forms are joined after the summary is answered; wait for the print window.
    driver().settle();
    // After joining, PDF_FILENAME names the joined file rather than the last stub's file.
    const std::string joined = PDF_FILENAME.clip();
    std::string text = tqtest::runProgram({"pdftotext", joined, "-"}).output;
    // If a print window opened on top of the screen, it is closed so that later presses reach the
    // screen.
    if (driver().titles().back() != "Change of Details (CH01-04)")
      driver().press(driver().window(driver().titles().back()), PRINTOPTIONS_CLOSE);
    pages = tqtest::runProgram({"pdfinfo", joined}).output;
    return text;
  }
  int thread = 0;
  // 9 and -1 are sentinels, so a screen that never returned, or never set them, cannot pass for 0
  // or 1.
  uint8_t result = 9;
  int32_t afterDate = -1;
  std::vector<std::string> produced;
  std::string pages;
};

TEST_F(ChangeScreenTest, AnOccupationChangeProducesTheDirectorshipsOnly) {
  int w = openScreen();
  EXPECT_EQ(driver().read(w, CHS_HEADING), "Mrs Jo Bloggs");
  // With no appointment picked, person mode covers all companies.
  EXPECT_EQ(driver().read(w, CHS_HEADING2), "for all companies");
  // Produce stays disabled until some item is ticked.
  EXPECT_FALSE(driver().enabled(w, CHS_PRODUCE));
  driver().check(w, CHS_OCCUPATION, true);
  EXPECT_TRUE(driver().enabled(w, CHS_PRODUCE));
  std::string summary;
  const std::string text = produce(w, &summary);
  // Occupation is a directorship-only change, so only the two directorships get CH01. The
  // secretaryship and the membership are counted as skipped.
  EXPECT_EQ(produced, (std::vector<std::string>{"FORM_CH01 1 NO INPUT", "FORM_CH01 2 NO INPUT"}));
  EXPECT_EQ(summary.substr(0, summary.find("||NB")),
            "2 forms were produced:||2 for Directorships (0 skipped)|0 for Secretaryships (1 skipped)|0 for LLP "
            "Memberships (1 skipped)");
  // The joined PDF keeps the order of the appointments, so directorship 1's page comes before
  // directorship 2's.
  EXPECT_LT(text.find("FORM_CH01 1 page 1"), text.find("FORM_CH01 2 page 1"));
  EXPECT_NE(pages.find("Pages:           2"), std::string::npos) << pages;
  // The per-form PDFs are removed once they are joined into one.
  for (const char* f : {"FORM_CH01 1.pdf", "FORM_CH01 2.pdf"})
    EXPECT_FALSE(std::filesystem::exists(folder() + "/" + f)) << f;
  driver().press(w, CHS_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  // Closing after forms were produced returns 1 and leaves the date of change set.
  EXPECT_EQ(result, 1);
  EXPECT_EQ(afterDate, rt::makeDate(1, 6, 2012));
  // The occupation flag that the screen used is cleared on closing.
  EXPECT_EQ(F288_09_CHANGE_OCCUPATION, 0);
}

TEST_F(ChangeScreenTest, ACorporateOfficeChangeGivesEveryFormAndMembershipsComeLast) {
  // Person 50 is turned corporate, so an address change becomes a registered-office change and
  // produces every kind of form.
  PERSON.clear();
  PER.PERSONID = 50;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  PER.CORPORATE_INDICATOR = 1;
  ASSERT_EQ(PERSON.put(), 0);
  // Appointment 5 left on the date of change and is not current, so it is the one skipped
  // directorship. Appointment 6 leaves a day later and is still current.
  appointment(5, 1, "Director", rt::makeDate(1, 6, 2012));  // left on the date of change
  appointment(6, 2, "Director", rt::makeDate(2, 6, 2012));  // leaves the day after
  int w = openScreen();
  // For a corporate officer the residential box is relabelled and the service-address box is
  // disabled.
  EXPECT_EQ(driver().read(w, CHS_RESIDENTIAL), "Registered Office");
  EXPECT_FALSE(driver().enabled(w, CHS_SERVICE));
  driver().check(w, CHS_RESIDENTIAL, true);
  std::string summary;
  const std::string text = produce(w, &summary);
  // Forms go in appointment order: CH02 for directorships, CH04 for the secretaryship, and LLCH02
  // for the membership last, even though appointment 6 has a higher id than the secretaryship.
  EXPECT_EQ(produced, (std::vector<std::string>{"FORM_CH02 1 NO INPUT", "FORM_CH02 2 NO INPUT",
                                                "FORM_CH04 3 NO INPUT", "FORM_CH02 6 NO INPUT",
                                                "FORM_LLCH02 M4 NO INPUT"}));
  // rfind at position 0 checks only that the summary starts with these counts: 3 directorships
  // with 1 skipped, 1 secretaryship, and 1 membership.
  EXPECT_EQ(summary.rfind("5 forms were produced:||3 for Directorships (1 skipped)|1 for Secretaryships (0 skipped)|1 "
                          "for LLP Memberships (0 skipped)",
                          0),
            0u);
  EXPECT_LT(text.find("FORM_CH04 3"), text.find("FORM_CH02 6"));
  EXPECT_LT(text.find("FORM_CH02 6"), text.find("FORM_LLCH02 M4"));
  EXPECT_NE(pages.find("Pages:           5"), std::string::npos) << pages;
  driver().press(w, CHS_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
}

TEST_F(ChangeScreenTest, ClosingAfterANameChangeKeepsThePreviousNameAndAClosingWithoutActionNothing) {
  int w = openScreen();
  driver().check(w, CHS_NAME, true);
  // Ticking name fills the old-name field from PER.PREVIOUS_NAME.
  EXPECT_EQ(driver().read(w, CHS_OLD_NAME), "Brown");
  // The edited previous name "Browne" is the value that must be stored on closing.
  driver().type(w, CHS_OLD_NAME, "Browne");
  EXPECT_TRUE(driver().enabled(w, CHS_PRODUCE));
  produce(w);
  // NEW_NAME holds the person's current surname for the forms.
  EXPECT_EQ(NEW_NAME.clip(), "Bloggs");
  driver().press(w, CHS_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(result, 1);
  PERSON.clear();
  PER.PERSONID = 50;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  // Closing writes the edited previous name back to the person row, and then clears OLD_NAME and
  // the name flag.
  EXPECT_EQ(PER.PREVIOUS_NAME.clip(), "Browne");
  EXPECT_EQ(OLD_NAME.clip(), "");
  EXPECT_EQ(F288_CHANGE_NAME, 0);

  produced.clear();
  // The first close reset DATE_CHANGE, so it is set again for the second opening.
  DATE_CHANGE = rt::makeDate(1, 6, 2012);
  w = openScreen();
  driver().check(w, CHS_OCCUPATION, true);
  driver().press(w, CHS_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  // Closing with an item ticked but no forms produced returns 0, clears the date of change, and
  // starts no form.
  EXPECT_EQ(result, 0);
  EXPECT_EQ(afterDate, 0);
  EXPECT_TRUE(produced.empty());
}

TEST_F(ChangeScreenTest, OneAppointmentRefusesADateOfChangeAfterTheDateLeft) {
  // With no person id, the screen works on the single appointment held in the current DIRECTORS
  // and COMPANY records that the thread sets up.
  GLO::PERSONID = 0;
  std::vector<std::string> started;
  registerProcedure("FORM_CH03", [&](const rt::ThreadParameters&) { started.push_back("FORM_CH03"); });
  thread = rt::start([this](const rt::ThreadParameters&) {
    // The table buffers are taken on the screen's thread, so the records that thread loads are the
    // ones the screen reads.
    rt::TableUse d(DIRECTORS), c(COMPANY);
    DIRECTORS.clear();
    DIR.DIRECTORID = 3;
    DIRECTORS.get(DIR.DIRECTORIDKEY);
    // The date left is changed only in the buffer, one day before the fixture's date of change of
    // 1 June 2012.
    DIR.DATE_LEFT = rt::makeDate(31, 5, 2012);
    COMPANY.clear();
    COM.COMPANYID = 3;
    COMPANY.get(COM.COMPANYIDKEY);
    result = Screen_DirChange();
  });
  driver().settle();
  int w = driver().window("Change of Details (CH01-04)");
  // In single-appointment mode the heading names the office and the company.
  EXPECT_EQ(driver().read(w, CHS_HEADING2), "Company Secretary of Company C");
  // For a secretary, the residential address and occupation are disabled.
  EXPECT_FALSE(driver().enabled(w, CHS_RESIDENTIAL));
  EXPECT_FALSE(driver().enabled(w, CHS_OCCUPATION));
  driver().check(w, CHS_SERVICE, true);
  // The refusal is queued before the press, so the modal message is answered as it appears. 1 June
  // is after the date left of 31 May, so no form starts.
  driver().answerInAdvance("The date of change is after the date left.", rt::BUTTON_OK);
  driver().press(w, CHS_PRODUCE);
  EXPECT_TRUE(started.empty());
  // A date of change equal to the date left is accepted.
  driver().type(w, CHS_DATE, "31/05/2012");
  driver().press(w, CHS_PRODUCE);
  // After the date is accepted, an information window about the residential address must be
  // dismissed before CH03 starts.
  driver().press(driver().window("Residential Address Supplied"), INFOMESSAGE_OK);
  driver().settle();
  EXPECT_EQ(started, (std::vector<std::string>{"FORM_CH03"}));
  driver().press(w, CHS_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(result, 1);
}

}  // namespace
