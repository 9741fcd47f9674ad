// The pre-2009 screens driven headless: the appointment screen's options
// stay set, an LLP screen offers the printed form only and asks about the
// member's reminders, the 288c screen's other change and enable rule, and the
// LLP288c screen's heading and person record.
#include <gtest/gtest.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/officer_forms/screen_288c_window.h"
#include "main/officer_forms/screens_window.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/thread.h"

namespace {

using namespace tq;

// Sets up an LLP company, its director, person 11 with previous-name fields, and a member row
// linking company 7 to person 11 as a designated member. The four report procedures are replaced
// by recorders that append their names to started, in order.
class PreScreensTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    addCompanyWithPresenter("LLP");
    addDirector();
    PERSON.clear();
    PER.PERSONID = 11;
    // Person 11 must already exist; the row is fetched and updated, not added.
    ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
    PER.PREVIOUS_NAME = "Jones";
    PER.PREVIOUS_FORENAME = "John";
    PER.UNIQUEREF = "PER-11";
    ASSERT_EQ(PERSON.put(), 0);
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = "M7";
    MEM.COMPANYID = 7;
    MEM.PERSONID = 11;
    MEM.UNIQUEREF = "MEM-7";
    MEM.LLP_DESIGNATEDMEMBER = 1;
    ASSERT_EQ(MEMBERS.add(), 0);
    for (const char* form : {"LLP288B_REPORT", "LLP288C_REPORT", "PRINT_288C_FORM", "MARGINS"})
      registerProcedure(form, [this, form](const rt::ThreadParameters&) { started.push_back(form); });
  }
  // Puts no-op procedures back so nothing left registered still captures this fixture. It also
  // resets the globals these screens change.
  void TearDown() override {
    for (const char* form : {"LLP288B_REPORT", "LLP288C_REPORT", "PRINT_288C_FORM", "MARGINS"})
      registerProcedure(form, [](const rt::ThreadParameters&) {});
    GLO::INCLUDEGROUPCOMPANIES = GLO::INCLUDEDORMANTCOMPANIES = 0;
    DATE_CHANGE = 0;
    OfficerFormsTest::TearDown();
  }
  // Runs a screen on its own thread with the caller's rows.
  void run(std::function<uint8_t()> screen) {
    const auto c = COM;
    const auto d = DIR;
    const auto m = MEM;
    thread = rt::start([this, screen, c, d, m](const rt::ThreadParameters&) {
      rt::TableUse a(COMPANY), b(DIRECTORS), e(MEMBERS);
      COM = c;
      DIR = d;
      MEM = m;
      result = screen();
    });
    driver().settle();
  }
  int thread = 0;
  // 9 is not a value the tests expect from a screen, so it stays if the screen never returns.
  uint8_t result = 9;
  std::vector<std::string> started;
};

TEST_F(PreScreensTest, TheAppointmentScreensOptionsStayForLaterLists) {
  run(Screen_288a);
  int w = driver().window("Form 288a");
  // rfind at position 0 checks that the prompt begins with this text.
  EXPECT_EQ(driver().read(w, OSCR_PROMPT).rfind("Select the method of filing for this Form 288a. If you choose", 0), 0u);
  driver().check(w, OSCR_GROUP, true);
  driver().press(w, OSCR_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(result, 0);
  // Ticking the group option and closing leaves the global include-group flag at 1, for lists
  // shown later.
  EXPECT_EQ(GLO::INCLUDEGROUPCOMPANIES, 1);
}

TEST_F(PreScreensTest, AnLlpScreenOffersThePrintedFormOnlyAndAsksAboutTheMembersReminders) {
  FILINGACTION.clear();
  // A reminder tied to this member's unique reference, so the close question is asked.
  FIA.FORMNO = "LLP288b";
  FIA.MEMBERUNIQUEREF = "MEM-7";
  ASSERT_EQ(FILINGACTION.add(), 0);
  run(Screen_LLP288b);
  int w = driver().window("Form LLP288b");
  // An LLP screen has no e-FILE control, so looking it up throws.
  EXPECT_ANY_THROW(driver().visible(w, OSCR_EFILE));  // no e-FILE button at all
  driver().press(w, OSCR_PRODUCE);
  driver().settle();
  EXPECT_EQ(started, std::vector<std::string>{"LLP288B_REPORT"});
  // The No answer is queued before Close because the question appears during close. With No, the
  // reminder stays, and it is the only message shown.
  driver().answerInAdvance("Do you want to remove the Filing Action reminders for Form LLP288b for this Member?",
                           rt::BUTTON_NO);
  driver().press(w, OSCR_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(result, 1);
  EXPECT_EQ(driver().shownMessages().size(), 1u);
}

TEST_F(PreScreensTest, TheOtherChangeOfForm288cAndItsEnableRule) {
  // A change date is set, and TearDown resets it.
  DATE_CHANGE = rt::makeDate(1, 6, 2008);
  run([] { return Screen_288c(); });
  int w = driver().window("Form 288c");
  EXPECT_EQ(driver().read(w, S288C_HEADING2), "Director of Acme Ltd");
  // Produce and Dormant stay disabled until some change is ticked. The other-directorships tick
  // enables both.
  EXPECT_FALSE(driver().enabled(w, S288C_PRODUCE));
  EXPECT_FALSE(driver().enabled(w, S288C_DORMANT));
  driver().check(w, S288C_OTHERDIR, true);
  EXPECT_TRUE(driver().enabled(w, S288C_DORMANT));
  EXPECT_TRUE(driver().enabled(w, S288C_PRODUCE));
  driver().check(w, S288C_OTHERDIR, false);
  driver().check(w, S288C_OTHER, true);
  // Ticking Other shows its group but keeps Produce disabled until the chosen type has a new
  // value.
  EXPECT_TRUE(driver().visible(w, S288C_OTHER_GROUP));
  EXPECT_FALSE(driver().enabled(w, S288C_PRODUCE));
  driver().chooseValue(w, S288C_TYPE, "Date of Birth");
  // Choosing Date of Birth fills in the old DOB. Produce becomes available only once a new DOB is
  // typed.
  EXPECT_EQ(driver().read(w, S288C_OLD_DOB), "02/03/1960");
  EXPECT_FALSE(driver().enabled(w, S288C_PRODUCE));
  driver().type(w, S288C_NEW_DOB, "03/03/1960");
  EXPECT_TRUE(driver().enabled(w, S288C_PRODUCE));
  driver().chooseValue(w, S288C_TYPE, "Other");
  // Switching to Other clears both DOB globals, and Produce again waits for the Other text.
  EXPECT_EQ(F288_CHANGE_OLD_DOB, 0);
  EXPECT_EQ(F288_CHANGE_NEW_DOB, 0);
  EXPECT_FALSE(driver().enabled(w, S288C_PRODUCE));
  driver().type(w, S288C_OTHERTEXT, "Knighted");
  EXPECT_TRUE(driver().enabled(w, S288C_PRODUCE));
  driver().check(w, S288C_NAME, true);
  // Ticking Name fills the old name from the person's PREVIOUS_NAME.
  EXPECT_EQ(driver().read(w, S288C_OLD_NAME), "Jones");
  driver().press(w, S288C_PRODUCE);
  driver().settle();
  // Producing starts MARGINS first, then the printed 288c.
  EXPECT_EQ(started, (std::vector<std::string>{"MARGINS", "PRINT_288C_FORM"}));
  driver().press(w, S288C_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  EXPECT_EQ(result, 1);
  PERSON.clear();
  PER.PERSONID = 11;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  // Closing does not write to the person record, and the other-change global is cleared back to 0.
  EXPECT_EQ(PER.PREVIOUS_NAME.clip(), "Jones");
  EXPECT_EQ(F288_CHANGE_OTHER, 0);
}

TEST_F(PreScreensTest, TheLlp288cScreenNamesTheMemberAndLeavesThePersonAlone) {
  DIRECTORS.clear();
  // The director row is cleared and given a secretary flag; the headings still describe the
  // member.
  DIR.DIRECTORFLAG = "Company Secretary";  // a director row of the thread that is not this member's
  GLO::INCLUDEGROUPCOMPANIES = 1;
  run([] { return Screen_LLP288c(); });
  int w = driver().window("Form LLP288c");
  EXPECT_EQ(driver().read(w, S288C_HEADING2), "Designated Member of Acme Ltd");
  EXPECT_EQ(driver().read(w, S288C_STATUS_PROMPT), "from Member to Designated Member");
  EXPECT_ANY_THROW(driver().visible(w, S288C_EFILE));  // no e-FILE button at all
  // The signing note appears only once the status change is ticked.
  EXPECT_FALSE(driver().visible(w, S288C_SIGN_NOTE));
  driver().check(w, S288C_STATUS, true);
  EXPECT_TRUE(driver().visible(w, S288C_SIGN_NOTE));
  driver().check(w, S288C_NAME, true);
  // A different old name is typed; the checks after close show that it is never written to PERSON.
  driver().type(w, S288C_OLD_NAME, "Brown");
  driver().press(w, S288C_PRODUCE);
  driver().settle();
  EXPECT_EQ(started, (std::vector<std::string>{"MARGINS", "LLP288C_REPORT"}));
  driver().press(w, S288C_CLOSE);
  ASSERT_TRUE(rt::waitThread(thread));
  // This screen leaves the include-group flag as it found it.
  EXPECT_EQ(GLO::INCLUDEGROUPCOMPANIES, 1);
  PERSON.clear();
  PER.PERSONID = 11;
  ASSERT_EQ(PERSON.get(PER.BYPERSONID), 0);
  EXPECT_EQ(PER.PREVIOUS_NAME.clip(), "Jones");
}

}  // namespace
