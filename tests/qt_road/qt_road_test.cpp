// The main road through the real program under the Qt backend (offscreen, or
// the X server of the display), clicked with the mouse through the window
// system, where a window blocked by a modal one gets nothing: the company
// opened from the Company List, its officer, the officer's Forms/Reports and
// the AP01 screen, whose "e-FILE" starts the e-file window on a thread of its
// own; that window must take clicks while the screen stays open and keeps its
// owners blocked. Then the company's Forms/Reports, "Select Form" and SH01 the
// same way. With TQ_SCREENSHOT set to a folder, the windows met are saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <cstdlib>
#include <filesystem>

#include "convert/ConvertData.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/menus/REPORTMENU.h"
#include "main/company/company_controls.h"
#include "main/company_list/company_list_controls.h"
#include "main/company_list/company_list_window.h"
#include "main/companyforms/forms_select_window.h"
#include "main/companyforms/sh01_controls.h"
#include "main/frame/program_entry.h"
#include "main/officer_forms/efile_windows.h"
#include "main/officer_forms/forms_menu_window.h"
#include "main/officer_forms/screens_window.h"
#include "main/officers/update_directors_controls.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"

namespace {

const std::string kTempBase = std::filesystem::temp_directory_path().string();

// The visible window titled `title`: a top-level window or an MDI child's content.
QWidget* windowTitled(const QString& title) {
  for (QWidget* w : QApplication::allWidgets())
    if (w->windowTitle() == title && w->isVisible() && !w->findChildren<QWidget*>().isEmpty()) return w;
  return nullptr;
}

template <class W>
W* control(QWidget* window, int id) {
  return window ? window->findChild<W*>(QString("c%1").arg(id)) : nullptr;
}

// A left click at `at` (in `w`'s own pixels), handed to the window system as
// the mouse would: a window that a modal window blocks does not get it.
void clickAt(QWidget* w, QPoint at) {
  QWidget* top = w->window();
  QWindow* handle = top->windowHandle();
  ASSERT_NE(handle, nullptr);
  QTest::mouseClick(handle, Qt::LeftButton, {}, w->mapTo(top, at));
  ASSERT_TRUE(rt::ui::processUntilIdle());
}

void click(QWidget* window, int id) {
  auto* b = control<QAbstractButton>(window, id);
  ASSERT_NE(b, nullptr) << id;
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
  clickAt(b, b->rect().center());
}

// Clicks the first row of list `id` whose first column begins with `text`.
void clickRow(QWidget* window, int id, const QString& text, int column = 0) {
  auto* view = control<QTreeView>(window, id);
  ASSERT_NE(view, nullptr) << id;
  for (int r = 0; r < view->model()->rowCount(); ++r) {
    const QModelIndex i = view->model()->index(r, column);
    if (!i.data().toString().startsWith(text)) continue;
    view->scrollTo(i);
    clickAt(view->viewport(), view->visualRect(i).center());
    return;
  }
  FAIL() << "no row " << text.toStdString();
}

void clickTab(QWidget* window, int sheet, const QString& caption) {
  auto* tabs = window->findChild<QTabBar*>(QString("tabs%1").arg(sheet));
  ASSERT_NE(tabs, nullptr);
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i).remove('&') == caption) return clickAt(tabs, tabs->tabRect(i).center());
  FAIL() << "no tab " << caption.toStdString();
}

// Clicks the task of a task panel that shows `title`, scrolling the panel
// down with its scroll bar until the task is in sight.
void clickTask(QWidget* window, int panel, const QString& title) {
  QWidget* p = window->findChild<QWidget*>(QString("c%1").arg(panel));
  ASSERT_NE(p, nullptr);
  for (int page = 0; page < 10; ++page) {
    QRect at;
    for (const QVariant& t : p->property("tqTasks").toList())
      if (t.toMap().value("title").toString() == title) at = t.toMap().value("rect").toRect();
    ASSERT_FALSE(at.isNull()) << "no task " << title.toStdString();
    if (p->rect().contains(at)) return clickAt(p, at.center());
    auto* bar = p->findChild<QScrollBar*>();
    ASSERT_TRUE(bar && bar->isVisible()) << "task " << title.toStdString() << " out of sight";
    clickAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));  // a page down
  }
  FAIL() << "task " << title.toStdString() << " never came into sight";
}

// A click on a button of a window that must be blocked: the button never hears of it.
void expectBlocked(QWidget* window, int id) {
  auto* b = control<QAbstractButton>(window, id);
  ASSERT_NE(b, nullptr) << id;
  QSignalSpy pressed(b, &QAbstractButton::pressed);
  clickAt(b, b->rect().center());
  EXPECT_EQ(pressed.count(), 0) << window->windowTitle().toStdString() << " took a click under a modal window";
}

void shoot(QWidget* w, const char* file) {
  if (const char* folder = std::getenv("TQ_SCREENSHOT"); folder && w) w->window()->grab().save(QString(folder) + "/" + file);
}

// The practice: a presenter that files electronically, one company ready to
// e-file and a director appointed today whose appointment is not filed yet.
void seedPractice() {
  rt::TableUse presenters(PRESENTERS), companies(COMPANY), persons(PERSON), directors(DIRECTORS);
  PRESENTERS.clear();
  PRE.ID = 1;
  PRE.NAME = "Smith and Co Accountants";
  PRE.ADD1 = "1 Firm Street";
  PRE.ADD2 = "Leeds";
  PRE.POSTCODE = "LS1 1AA";
  PRE.EFILEMETHOD = "XM";
  PRE.CHEF_PRESENTERID = "12345678901";
  PRE.CHEF_AUTHCODE = "ABCDEFGHIJK";
  PRE.USECONSENTRY = 1;
  PRE.EMAIL = "office@example.test";
  ASSERT_EQ(PRESENTERS.add(), 0) << PRESENTERS.errorText();
  COMPANY.clear();
  COM.COMPANYID = 1;
  COM.NAME = "Acme Widgets Limited";
  COM.REGNO = "01234567";
  COM.TYPECOMPANY = "Private Company Limited by Shares";
  COM.PRESENTER_ID = 1;
  COM.TQ_GUID = "GUID-1";
  COM.ADD1 = "5 High Street";
  COM.ADD3 = "Leeds";
  COM.ADD5 = "LS1 2BB";
  COM.ADD_COUNTRY = "England";
  COM.COUNTRYISO = "GB-ENG";
  COM.EF_TAG = "AB12CD";
  COM.EF_TAG_ACCEPTED = 1;
  COM.YEAR_END_DAY = 31;
  COM.YEAR_END_MONTH = "March";
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  PERSON.clear();
  PER.PERSONID = 1;
  PER.TITLE = "Mr";
  PER.FORENAMES = "John";
  PER.SURNAME = "Smith";
  PER.FILEDAS = "Smith, John";
  PER.UNIQUEREF = "P1";
  ASSERT_EQ(PERSON.add(), 0) << PERSON.errorText();
  DIRECTORS.clear();
  DIR.DIRECTORID = 1;
  DIR.COMPANYID = 1;
  DIR.PERSONID = 1;
  DIR.FILEDAS = "Smith, John";
  DIR.DIRECTORFLAG = "Director";
  DIR.DATE_APPOINTED = rt::today();
  DIR.UNIQUEREF = "D1";
  ASSERT_EQ(DIRECTORS.add(), 0) << DIRECTORS.errorText();
}

class QtRoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 0);
    static int argc = 1;
    static char name[] = "qt_road_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  void SetUp() override {
    previous_ = rt::currentFolder();
    std::string tmpl = kTempBase + "/tq-road-qt-XXXXXX";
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
    rt::setCommandLine({"convert", "/install"});
    int install = rt::start([](const rt::ThreadParameters&) { tq::convert::ConvertData(); });
    ASSERT_TRUE(rt::waitThread(install, std::chrono::milliseconds(20000)));
    seedPractice();
    rt::headless::clearMessages();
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

  // Starts the program, creates the supervisor and waits for the Company List.
  QWidget* startProgram() {
    GLO::SHUTTINGDOWN = 0;
    rt::setCommandLine({"tessalon"});
    program_ = rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
    EXPECT_TRUE(rt::ui::processUntilIdle());
    QWidget* supervisor = windowTitled("Create Supervisor");
    if (!supervisor) return nullptr;
    for (auto [id, text] : {std::pair{rt::rights::USER_NAME, "Ann Smith"}, {rt::rights::USER_LOGIN, "ann"},
                            {rt::rights::USER_PASSWORD, "longer1"}, {rt::rights::USER_CONFIRM, "longer1"}}) {
      auto* e = control<QLineEdit>(supervisor, id);
      if (!e) return nullptr;
      e->setText(text);
      e->setModified(true);
      emit e->editingFinished();
    }
    click(supervisor, rt::rights::USER_OK);
    // The start-up picture's time passes, as its timer does.
    for (int t : rt::runningThreads()) rt::post(t, rt::Event{rt::EVENT_TIMER});
    EXPECT_TRUE(rt::ui::processUntilIdle());
    QWidget* list = windowTitled("Company List");
    // A frame as large as a desktop's, so the company form fits inside it.
    if (list) list->window()->resize(1600, 1000);
    EXPECT_TRUE(rt::ui::processUntilIdle());
    return list;
  }
  void exitProgram() {
    rt::headless::scriptAnswer(rt::BUTTON_YES);  // "Are you sure you wish to exit?"
    rt::headless::scriptAnswer(rt::BUTTON_NO);   // "Would you like to backup your data files?"
    const int listThread = tq::COMPANY_LIST_THREAD;
    rt::post(listThread, rt::Event{rt::EVENT_CLOSEWINDOW});
    EXPECT_TRUE(rt::waitThread(program_, std::chrono::milliseconds(20000)));
    EXPECT_TRUE(rt::waitThread(listThread, std::chrono::milliseconds(5000)));
    rt::ui::processUntilIdle();
  }
  // The company form of the practice's company, opened from the Company List.
  QWidget* openCompany(QWidget* list) {
    clickRow(list, tq::colist::LIST, "Acme Widgets Limited", 6);
    click(list, tq::colist::OPEN_BUTTON);
    return HasFatalFailure() ? nullptr : windowTitled("Combined Register");
  }

  std::string base_, folder_, previous_;
  std::shared_ptr<rt::ui::Backend> backend_;
  int program_ = 0;
};

TEST_F(QtRoad, TheAp01EfileWindowTakesClicksWhileTheScreenKeepsItsOwnersBlocked) {
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickTab(company, tq::coform::CURRENTTAB, "Directors etc."));
  ASSERT_NO_FATAL_FAILURE(clickRow(company, tq::coform::BROWSE_OFFICERS, "Smith", 1));
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CHANGE3));
  QWidget* officer = windowTitled("Amending Director Entry");
  ASSERT_NE(officer, nullptr);
  shoot(officer, "officer_form.png");

  ASSERT_NO_FATAL_FAILURE(click(officer, tq::officers::UD_FORMS));
  QWidget* menu = windowTitled("Forms/Reports");
  ASSERT_NE(menu, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(menu, tq::RSD_LIST, "Form AP01"));
  ASSERT_NO_FATAL_FAILURE(click(menu, tq::RSD_SELECT));
  QWidget* screen = windowTitled("Appointment Form (AP01-04)");
  ASSERT_NE(screen, nullptr);

  ASSERT_NO_FATAL_FAILURE(click(screen, tq::OSCR_EFILE));
  QWidget* efile = windowTitled("eFile Officer Appointment");
  ASSERT_NE(efile, nullptr);
  EXPECT_NE(windowTitled("Appointment Form (AP01-04)"), nullptr);  // the screen stays open under it
  auto* file = control<QAbstractButton>(efile, tq::EFO_EFILE);
  ASSERT_NE(file, nullptr);
  const QString before = file->text();
  // The filing button says what it will do now.
  ASSERT_NO_FATAL_FAILURE(click(efile, tq::EFO_AWAIT));
  EXPECT_NE(file->text().toStdString(), before.toStdString());
  shoot(efile, "ap01_efile_window.png");

  // The screen still blocks its owners: the officer form and the frame with the company form.
  ASSERT_NO_FATAL_FAILURE(expectBlocked(officer, tq::officers::UD_FORMS));
  ASSERT_NO_FATAL_FAILURE(expectBlocked(company, tq::coform::CHANGE3));

  ASSERT_NO_FATAL_FAILURE(click(efile, tq::EFO_CLOSE));
  EXPECT_EQ(windowTitled("eFile Officer Appointment"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(screen, tq::OSCR_CLOSE));
  EXPECT_EQ(windowTitled("Appointment Form (AP01-04)"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(officer, tq::officers::UD_CANCEL));
  EXPECT_EQ(windowTitled("Amending Director Entry"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));
  exitProgram();
}

TEST_F(QtRoad, TheSh01WindowTakesClicksWhileSelectFormKeepsItsOwnersBlocked) {
  QWidget* list = startProgram();
  ASSERT_NE(list, nullptr);
  QWidget* company = openCompany(list);
  ASSERT_NE(company, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickTask(company, tq::coform::XPTASKPANEL, "Forms/Reports"));
  QWidget* menu = windowTitled("Forms/Reports");
  ASSERT_NE(menu, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(menu, tq::REPORTMENU_LIST, "Statutory Forms"));
  ASSERT_NO_FATAL_FAILURE(click(menu, tq::REPORTMENU_SELECT));
  QWidget* select = windowTitled("Select Form");
  ASSERT_NE(select, nullptr);
  ASSERT_NO_FATAL_FAILURE(clickRow(select, tq::SFS_LIST, "Form SH01"));
  ASSERT_NO_FATAL_FAILURE(click(select, tq::SFS_EFILE));
  QWidget* sh01 = windowTitled("Return of Allotment of Shares");
  ASSERT_NE(sh01, nullptr);
  EXPECT_NE(windowTitled("Select Form"), nullptr);
  auto* file = control<QAbstractButton>(sh01, tq::companyforms::SH_FILE);
  ASSERT_NE(file, nullptr);
  const QString before = file->text();
  ASSERT_NO_FATAL_FAILURE(click(sh01, tq::companyforms::SH_AWAIT));
  EXPECT_NE(file->text().toStdString(), before.toStdString());
  shoot(sh01, "sh01_window.png");

  ASSERT_NO_FATAL_FAILURE(expectBlocked(company, tq::coform::CANCEL));

  ASSERT_NO_FATAL_FAILURE(click(sh01, tq::companyforms::SH_EXIT));
  EXPECT_EQ(windowTitled("Return of Allotment of Shares"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(select, tq::SFS_CLOSE));
  EXPECT_EQ(windowTitled("Select Form"), nullptr);
  ASSERT_NO_FATAL_FAILURE(click(company, tq::coform::CANCEL));
  exitProgram();
}

}  // namespace
