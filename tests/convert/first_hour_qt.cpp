// The first hour of a new practice under the Qt backend (offscreen, or the X
// server of the display): a prepared data folder, the supervisor created in
// the first window, the first company added from the Company List with the
// practice's presenter added from the company form, and after a restart the
// company listed. With TQ_SCREENSHOT set to a folder, the Company List, the
// company form, Action Filters and the Preferences' workstation tab are saved
// there as PNG files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTreeView>
#include <cstdlib>
#include <filesystem>

#include "convert/ConvertData.h"
#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "main/chdata/import_company_window.h"
#include "main/company/company_controls.h"
#include "main/company_list/company_list_controls.h"
#include "main/company_list/company_list_window.h"
#include "main/efiling/presenter_form.h"
#include "main/frame/program_entry.h"
#include "main/preferences/preferences_controls.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/ui/program.h"

namespace {

const std::string kTempBase = std::filesystem::temp_directory_path().string();

// The widget of the window titled `title` (top level or MDI child).
QWidget* windowTitled(const QString& title) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->windowTitle() == title && w->isVisible() && !w->findChildren<QWidget*>().isEmpty()) return w;
  return nullptr;
}

template <class W>
W* control(QWidget* window, int id) {
  return window ? window->findChild<W*>(QString("c%1").arg(id)) : nullptr;
}

// Types into an entry as the user does: the text, then leaving the entry.
void type(QWidget* window, int id, const QString& text) {
  auto* e = control<QLineEdit>(window, id);
  ASSERT_NE(e, nullptr) << id;
  e->setText(text);
  e->setModified(true);
  emit e->editingFinished();
  ASSERT_TRUE(rt::ui::processUntilIdle());
}

void click(QWidget* window, int id) {
  auto* b = control<QAbstractButton>(window, id);
  ASSERT_NE(b, nullptr) << id;
  b->click();
  ASSERT_TRUE(rt::ui::processUntilIdle());
}

void shoot(QWidget* w, const char* file) {
  if (const char* folder = std::getenv("TQ_SCREENSHOT"); folder && w) w->window()->grab().save(QString(folder) + "/" + file);
}

// Lets the start-up window's time pass, as its timer does.
void passTheSplash() {
  for (int t : rt::runningThreads()) rt::post(t, rt::Event{rt::EVENT_TIMER});
  ASSERT_TRUE(rt::ui::processUntilIdle());
}

QStringList companies(QWidget* list) {
  QStringList out;
  auto* view = control<QTreeView>(list, tq::colist::LIST);
  if (!view) return out;
  for (int r = 0; r < view->model()->rowCount(); ++r) out << view->model()->index(r, 6).data().toString();
  return out;
}

class FirstHourOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 0);
    static int argc = 1;
    static char name[] = "first_hour_qt_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  void SetUp() override {
    previous_ = rt::currentFolder();
    std::string tmpl = kTempBase + "/tq-firsthour-qt-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    folder_ = tmpl + "/data";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(tmpl + "/settings");
    setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
    setenv("TMPDIR", tmpl.c_str(), 1);
    ASSERT_TRUE(rt::setCurrentFolder(folder_));
    rt::setHaltThrows(true);
    rt::rights::setPasswordHashCost(1000);
    rt::ds_SetPath(folder_);
    rt::ds_Logout(0);
    backend_ = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend_);
  }
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend_.reset();
    rt::ds_Logout(0);
    rt::setCurrentFolder(previous_);
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }
  static int startProgram() {
    GLO::SHUTTINGDOWN = 0;
    rt::setCommandLine({"tessalon"});
    int t = rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
    EXPECT_TRUE(rt::ui::processUntilIdle());
    return t;
  }
  static void exitProgram(QWidget* list, int program) {
    (void)list;
    rt::headless::scriptAnswer(rt::BUTTON_YES);  // "Are you sure you wish to exit?"
    rt::headless::scriptAnswer(rt::BUTTON_NO);   // "Would you like to backup your data files?"
    const int listThread = tq::COMPANY_LIST_THREAD;
    rt::post(listThread, rt::Event{rt::EVENT_CLOSEWINDOW});
    EXPECT_TRUE(rt::waitThread(program, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(rt::waitThread(listThread, std::chrono::milliseconds(5000)));
    rt::ui::processUntilIdle();
    rt::ds_Logout(0);
  }

  std::string base_, folder_, previous_;
  std::shared_ptr<rt::ui::Backend> backend_;
};

TEST_F(FirstHourOnScreen, SupervisorPresenterAndFirstCompanyAndTheCompanyListedAfterARestart) {
  rt::setCommandLine({"convert", "/install"});
  int install = rt::start([](const rt::ThreadParameters&) { tq::convert::ConvertData(); });
  ASSERT_TRUE(rt::waitThread(install, std::chrono::milliseconds(20000)));
  rt::headless::clearMessages();
  {
    int program = startProgram();
    QWidget* supervisor = windowTitled("Create Supervisor");
    ASSERT_NE(supervisor, nullptr);
    type(supervisor, rt::rights::USER_NAME, "Ann Smith");
    type(supervisor, rt::rights::USER_LOGIN, "ann");
    type(supervisor, rt::rights::USER_PASSWORD, "longer1");
    type(supervisor, rt::rights::USER_CONFIRM, "longer1");
    click(supervisor, rt::rights::USER_OK);
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && (w->windowFlags() & Qt::FramelessWindowHint)) shoot(w, "splash.png");
    passTheSplash();
    QWidget* list = windowTitled("Company List");
    ASSERT_NE(list, nullptr);
    shoot(list, "company_list_empty.png");

    click(list, tq::colist::NEW_BUTTON);
    QWidget* import = windowTitled("Import data from Companies House");  // the company is entered by hand
    ASSERT_NE(import, nullptr);
    click(import, tq::chdata::ICC_MANUAL);
    QWidget* form = windowTitled("Combined Register");
    ASSERT_NE(form, nullptr);
    auto* presenter = control<QComboBox>(form, tq::coform::PRESENTER);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->currentText(), "");  // nothing shown that would not be taken
    EXPECT_EQ(presenter->itemText(0), "Add a Presenter...");
    type(form, tq::coform::NAME, "Acme Widgets Limited");
    type(form, tq::coform::REGNO, "01234567");
    shoot(form, "company_form.png");
    rt::headless::scriptAnswer(rt::BUTTON_YES);  // add the practice's presenter now
    auto* save = control<QAbstractButton>(form, tq::coform::OK);
    ASSERT_NE(save, nullptr);
    save->click();
    ASSERT_TRUE(rt::ui::processUntilIdle());
    QWidget* newPresenter = windowTitled("New Presenter");
    ASSERT_NE(newPresenter, nullptr);
    type(newPresenter, tq::presenter_form::NAME, "Smith & Co Accountants");
    click(newPresenter, tq::presenter_form::OK_BUTTON);
    EXPECT_EQ(windowTitled("Combined Register"), nullptr);  // saved and closed
    EXPECT_EQ(companies(list), QStringList{"Acme Widgets Limited"});
    for (const auto& m : rt::headless::shownMessages()) EXPECT_NE(m.title, "Not Available") << m.text;
    shoot(list, "company_list.png");

    if (std::getenv("TQ_SCREENSHOT")) {
      // Action Filters, opened by the list's filter button, and the Preferences' workstation tab.
      auto* filter = control<QAbstractButton>(list, tq::colist::FILTER_BUTTON);
      ASSERT_NE(filter, nullptr);
      filter->click();
      ASSERT_TRUE(rt::ui::processUntilIdle());
      QWidget* filters = windowTitled("Action Filters");
      ASSERT_NE(filters, nullptr);
      shoot(filters, "action_filters.png");
      rt::post(tq::COMPANY_LIST_THREAD, rt::Event{rt::EVENT_CLOSEWINDOW});
      ASSERT_TRUE(rt::ui::processUntilIdle());
      int prefs = tq::startProcedure(tq::proc::PreferencesWindow);
      ASSERT_TRUE(rt::ui::processUntilIdle());
      QWidget* preferences = windowTitled("Preferences");
      ASSERT_NE(preferences, nullptr);
      auto* tabs = preferences->findChild<QTabBar*>(QString("tabs%1").arg(tq::prefs::SHEET));
      ASSERT_NE(tabs, nullptr);
      tabs->setCurrentIndex(2);
      ASSERT_TRUE(rt::ui::processUntilIdle());
      shoot(preferences, "preferences_workstation.png");
      rt::post(prefs, rt::Event{rt::EVENT_CLOSEWINDOW});
      ASSERT_TRUE(rt::waitThread(prefs));
      ASSERT_TRUE(rt::ui::processUntilIdle());
    }
    exitProgram(list, program);
  }
  // The next start: the login window, and the company is listed.
  int program = startProgram();
  QWidget* login = windowTitled("Login");
  ASSERT_NE(login, nullptr);
  type(login, rt::rights::LOGIN_NAME, "ann");
  type(login, rt::rights::LOGIN_PASSWORD, "longer1");
  click(login, rt::rights::LOGIN_OK);
  passTheSplash();
  QWidget* list = windowTitled("Company List");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(companies(list), QStringList{"Acme Widgets Limited"});
  exitProgram(list, program);
}

}  // namespace
