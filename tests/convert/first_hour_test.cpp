// The first hour of a new practice, headless: a data folder prepared by
// "/install", the supervisor created at the first start, the first company
// added from the Company List (its form offers to add the practice's
// presenter, since a company is saved with one), and after a restart the
// company is listed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "convert/ConvertData.h"
#include "dictionary/globals/glo.h"
#include "main/chdata/import_company_window.h"
#include "main/company/company_controls.h"
#include "main/company_list/company_list_controls.h"
#include "main/efiling/presenter_form.h"
#include "main/frame/program_entry.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/storage/data_folder.h"
#include "runtime/ui/test_driver.h"

using rt::ui::TestDriver;

namespace {

// Taken at start-up: the tests point TMPDIR into folders they remove.
const std::string kTempBase = std::filesystem::temp_directory_path().string();

class FirstHourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = rt::currentFolder();
    std::string tmpl = kTempBase + "/tq-firsthour-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    folder_ = tmpl + "/data";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(tmpl + "/settings");
    setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
    setenv("TMPDIR", tmpl.c_str(), 1);
    ASSERT_TRUE(rt::setCurrentFolder(folder_));
    rt::setDataFolder("");  // not the folder a program of an earlier test left set
    rt::setHaltThrows(true);
    rt::rights::setPasswordHashCost(1000);
    rt::ds_SetPath(folder_);
    rt::ds_Logout(0);
  }
  void TearDown() override {
    rt::ds_Logout(0);
    rt::setCurrentFolder(previous_);
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }

  static int install() {
    rt::setCommandLine({"convert", "/install"});
    static int rc;
    rc = -1;
    int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
    EXPECT_TRUE(rt::waitThread(t, std::chrono::milliseconds(20000)));
    return rc;
  }
  static int startProgram() {
    GLO::SHUTTINGDOWN = 0;
    rt::setCommandLine({"tessalon"});
    return rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
  }
  // The Company List after the start-up window's time.
  static int companyList(TestDriver& d) {
    d.settle();
    if (d.hasWindow("")) d.tick(d.window(""));
    d.settle();
    return d.window("Company List");
  }
  static void exitProgram(TestDriver& d, int list, int program) {
    d.answerInAdvance("Are you sure you wish to exit?", rt::BUTTON_YES);
    d.answerInAdvance("Would you like to backup your data files?", rt::BUTTON_NO);
    d.closeWindow(list);
    ASSERT_TRUE(rt::waitThread(program, std::chrono::milliseconds(20000)));
    rt::ds_Logout(0);
  }
  static std::vector<std::string> names(TestDriver& d, int list) {
    std::vector<std::string> out;
    for (auto& r : d.rows(list, tq::colist::LIST)) out.push_back(r.cells[6].text);
    return out;
  }

  std::string base_, folder_, previous_;
};

TEST_F(FirstHourTest, SupervisorPresenterAndFirstCompanyThenTheCompanyIsListedAfterARestart) {
  ASSERT_EQ(install(), 0);
  {
    TestDriver d;
    int program = startProgram();
    d.settle();
    int w = d.window("Create Supervisor");
    ASSERT_NE(w, 0);
    d.type(w, rt::rights::USER_NAME, "Ann Smith");
    d.type(w, rt::rights::USER_LOGIN, "ann");
    d.type(w, rt::rights::USER_PASSWORD, "longer1");
    d.type(w, rt::rights::USER_CONFIRM, "longer1");
    d.press(w, rt::rights::USER_OK);
    int list = companyList(d);
    ASSERT_NE(list, 0);

    // A new company cancelled leaves nothing, and the count says so. The
    // Companies House import is offered first; the company is entered by hand.
    d.press(list, tq::colist::NEW_BUTTON);
    d.settle();
    d.press(d.window("Import data from Companies House"), tq::chdata::ICC_MANUAL);
    d.settle();
    d.answerInAdvance("Are you sure you want to cancel?", rt::BUTTON_YES);
    d.press(d.window("Combined Register"), tq::coform::CANCEL);
    d.settle();
    d.tick(list);
    EXPECT_TRUE(d.rows(list, tq::colist::LIST).empty());
    EXPECT_EQ(d.read(list, tq::colist::TOTAL), "0");

    // New: after the import window, the form opens with no box before it.
    d.press(list, tq::colist::NEW_BUTTON);
    d.settle();
    d.press(d.window("Import data from Companies House"), tq::chdata::ICC_MANUAL);
    d.settle();
    int form = d.window("Combined Register");
    ASSERT_NE(form, 0);
    for (const auto& m : d.pendingMessages()) ADD_FAILURE() << m.title << ": " << m.text;
    EXPECT_EQ(d.read(form, tq::coform::PRESENTER), "");  // nothing shown that would not be taken
    d.type(form, tq::coform::NAME, "Acme Widgets Limited");
    d.type(form, tq::coform::REGNO, "01234567");
    // Saving without a presenter offers to add the practice's first one.
    d.answerInAdvance(
        "A company is saved with its presenter, and there is no presenter yet.||Would you like to add your "
        "practice's presenter details now?",
        rt::BUTTON_YES);
    d.press(form, tq::coform::OK);
    d.settle();
    int presenter = d.window("New Presenter");
    ASSERT_NE(presenter, 0);
    d.type(presenter, tq::presenter_form::NAME, "Smith & Co Accountants");
    d.press(presenter, tq::presenter_form::OK_BUTTON);
    d.settle();
    EXPECT_FALSE(d.hasWindow("New Presenter"));
    EXPECT_FALSE(d.hasWindow("Combined Register"));  // saved and closed
    for (const auto& m : d.shownMessages())
      EXPECT_NE(m.title, "Not Available") << m.text;
    EXPECT_EQ(names(d, list), std::vector<std::string>{"Acme Widgets Limited"});
    exitProgram(d, list, program);
  }
  // The next start logs in and lists the company.
  TestDriver d;
  int program = startProgram();
  d.settle();
  int login = d.window("Login");
  ASSERT_NE(login, 0);
  d.type(login, rt::rights::LOGIN_NAME, "ann");
  d.type(login, rt::rights::LOGIN_PASSWORD, "longer1");
  d.press(login, rt::rights::LOGIN_OK);
  int list = companyList(d);
  ASSERT_NE(list, 0);
  EXPECT_EQ(names(d, list), std::vector<std::string>{"Acme Widgets Limited"});
  d.tick(list);  // the count's result is seen on the timer
  EXPECT_EQ(d.read(list, tq::colist::TOTAL), "1");
  exitProgram(d, list, program);
}

}  // namespace
