// The pre-2009 appointment and termination windows driven headless: the
// appointee's other directorships up to the limit of 50, the filing against
// the loopback gateway, the registered office of three lines, and XML
// e-filing switched off.
#include <gtest/gtest.h>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "main/officer_forms/efile_window_rules.h"
#include "main/officer_forms/efile_windows.h"
#include "main/filing/handover.h"
#include "main/officer_forms/view_problems_window.h"
#include "officer_fixture.h"
#include "runtime/core/date.h"
#include "runtime/net/async_transfer.h"

namespace {

using namespace tq;
namespace of = tq::officer_forms;

// Fixture for the Form 288a and 288b windows: company 7 with a presenter, person 11 appointed as
// director 21, and the hand-over values built from those records before each test opens a window.
class Form288abTest : public OfficerFormsTest {
 protected:
  void SetUp() override {
    OfficerFormsTest::SetUp();
    // Keeps OTHERDIRECTORSHIPS open for the whole test; TearDown releases it before the base
    // fixture tears down.
    others = std::make_unique<rt::TableUse>(OTHERDIRECTORSHIPS);
    // Points the other-directorships export file into the scratch folder.
    FIL::EFILE_OD = folder() + "/efile_od.exp";
    addCompanyWithPresenter();
    COM.ADD1 = "1 Office Row";
    COM.ADD2 = "Leeds";
    COM.ADD5 = "LS1 1AA";
    ASSERT_EQ(COMPANY.put(), 0);
    addDirector();
    // Must follow addDirector, because it copies the DIR and PER buffers that addDirector leaves
    // filled into the globals the windows read.
    handOverDirector();
  }
  void TearDown() override {
    others.reset();
    // The leaver test switches XML e-filing off, and the global outlives the test, so it is
    // switched back on here.
    GLO::XMLEFILING = 1;
    OfficerFormsTest::TearDown();
  }
  // Settling lets the started procedure open its window before the window is looked up by its
  // title.
  int open(ProcedureName procedure, const char* title) {
    tq::filing::startWithHandOver(procedure);
    driver().settle();
    return driver().window(title);
  }
  // Only used as the streamed message of an assertion, so it runs only when that assertion fails:
  // it opens the Problems window, reads its text and closes it again.
  std::string problems(int w) {
    driver().press(w, EFO_PROBLEMS);
    const int p = driver().window("Problems");
    const std::string text = rt::clip(driver().read(p, PROBLEMS_TEXT));
    driver().press(p, PROBLEMS_CLOSE);
    return text;
  }
  // Reloads director 21 from the table, so the result shows what the filing stored rather than
  // what is in the buffer; a date of 0 means the record was not marked as filed.
  int32_t filed(bool appointment) {
    DIRECTORS.clear();
    DIR.DIRECTORID = 21;
    EXPECT_EQ(DIRECTORS.get(DIR.DIRECTORIDKEY), 0);
    return appointment ? DIR.DATE_APP_FILED : DIR.DATE_LEFT_FILED;
  }
  std::unique_ptr<rt::TableUse> others;
};

// 51 qualifying directorships: the window counts 51, and its limit line reports 51 - 50 = 1
// omitted.
TEST_F(Form288abTest, AnAppointeeWithFiftyOneOtherDirectorshipsIsFiledWithFifty) {
  for (int i = 1; i <= 51; ++i) {
    OTHERDIRECTORSHIPS.clear();
    OTH.PERSONID = 11;
    // Names and numbers differ on each pass, so none is merged as a repeat; the numbers run from
    // 5001 to 5051.
    OTH.COMPANY_NAME = "Company " + std::to_string(100 + i);
    OTH.COMPANY_NUMBER = std::to_string(5000 + i);
    OTH.FROM_DATE = rt::makeDate(1, 1, 2005);
    ASSERT_EQ(OTHERDIRECTORSHIPS.add(), 0);
  }
  startGateway();
  gateway->answer([](const std::string& body) { return acknowledgement(transactionIdOf(body)); });
  int w = open(proc::Efile_288a, "E-File Form 288a");
  EXPECT_EQ(driver().read(w, EFO_FORMNO), "Form 288a");
  EXPECT_EQ(driver().read(w, EFO_OTHERDIRS), "51");
  EXPECT_EQ(driver().read(w, EFO_LIMIT), "Companies House Limit of 50 exceeded. 1 Other Directorships omitted.");
  EXPECT_EQ(driver().read(w, EFO_EFILE), "e-FILE above Document");
  ASSERT_TRUE(driver().enabled(w, EFO_EFILE)) << problems(w);
  driver().press(w, EFO_EFILE);
  // Up to 20 rounds of waiting for transfers, settling and answering every message with OK, ending
  // once the window closes; the bound keeps a stuck filing from hanging the test.
  for (int round = 0; round < 20 && driver().hasWindow("E-File Form 288a"); ++round) {
    rt::net::waitTransfersIdle();
    driver().settle();
    for (auto& m : driver().pendingMessages()) driver().answer(m.text, rt::BUTTON_OK);
  }
  EXPECT_FALSE(driver().hasWindow("E-File Form 288a"));
  auto log = loggedInstructions();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].form, "288a");
  EXPECT_EQ(log[0].status, "Submitted - awaiting response");
  size_t listed = 0;
  // Counts the opening tags; advancing past each hit stops the same tag from being found twice.
  for (size_t at = 0; (at = log[0].body.find("<OtherDirectorships>", at)) != std::string::npos; ++at) ++listed;
  EXPECT_EQ(listed, 50u);
  // The first number appears padded to eight digits and the 51st does not appear, so the last one
  // in order is the one left out.
  EXPECT_NE(log[0].body.find("<CompanyNumber>00005001</CompanyNumber>"), std::string::npos);
  EXPECT_EQ(log[0].body.find("<CompanyNumber>00005051</CompanyNumber>"), std::string::npos);
  EXPECT_EQ(filed(true), rt::today());
}

TEST_F(Form288abTest, TheRegisteredOfficeNeedsThreeLinesBeginningWithLineOne) {
  struct Case {
    const char* lines[5];
    bool reported;
  } cases[] = {{{"1 Row", "Leeds", "", "", "LS1"}, false},
               {{"", "Row", "Leeds", "LS1", ""}, true},
               {{"1 Row", "Leeds", "", "", ""}, true}};
  const std::string line = "Company Acme Ltd Registered Office Address must have at least 3 lines, including line 1.";
  for (const auto& c : cases) {
    COM.ADD1 = c.lines[0];
    COM.ADD2 = c.lines[1];
    COM.ADD3 = c.lines[2];
    COM.ADD4 = c.lines[3];
    COM.ADD5 = c.lines[4];
    const std::string p = of::pre2009PresenterCompanyChecks(true);
    EXPECT_EQ(p.find(line) != std::string::npos, c.reported) << c.lines[0] << "|" << c.lines[1] << "\n" << p;
    // No case touches the company's authentication code set up by the fixture, so no problem about
    // it may appear in any case.
    EXPECT_EQ(p.find("Authentication Code"), std::string::npos) << p;
  }
}

TEST_F(Form288abTest, ALeaverWithXmlEfilingOffIsNotFiledOrMarked) {
  // A leaving date 30 days in the future still leaves the e-file button enabled.
  DIR.DATE_LEFT = rt::today() + 30;  // a leaving date ahead is accepted
  ASSERT_EQ(DIRECTORS.put(), 0);
  // Hands the director over again so that F288_TERMDATE picks up the new leaving date.
  handOverDirector();
  GLO::XMLEFILING = 0;
  int w = open(proc::Efile_288b, "E-File Form 288b");
  EXPECT_EQ(driver().read(w, EFO_FORMDESCR), "Termination of Appointment of director or secretary");
  ASSERT_TRUE(driver().enabled(w, EFO_EFILE)) << problems(w);
  // The message appears while the button is being pressed, so its answer is registered beforehand.
  driver().answerInAdvance("The Presenter is set to eFile using XML but XML eFiling is disabled.||Nothing has been "
                           "eFiled.",
                           rt::BUTTON_OK);
  driver().press(w, EFO_EFILE);
  driver().settle();
  EXPECT_FALSE(driver().hasWindow("E-File Form 288b"));
  EXPECT_TRUE(loggedInstructions().empty());
  // With nothing sent, DATE_LEFT_FILED stays 0.
  EXPECT_EQ(filed(false), 0);

  tq::filing::HandOver h;
  // appType "1" is what handOverDirector gives for anything other than "Director"; with it, the
  // work row leaves the date of birth and nationality blank, whereas "0" fills in the date of
  // birth.
  h.appType = "1";
  h.dob = "02/03/1960";
  h.nationality = "British";
  const auto row = of::form288bWorkRow(h, "ACC1/1");
  EXPECT_EQ(row.FORMREF.clip(), "288b");
  EXPECT_TRUE(row.DIRECTOR_DOB.blank() && row.NATIONALITY.blank());
  h.appType = "0";
  EXPECT_EQ(of::form288bWorkRow(h, "ACC1/1").DIRECTOR_DOB.clip(), "02/03/1960");
}

}  // namespace
