/*
 * Prepares each test's practice and drives the program's Qt windows the way a user would.
 * SetUpTestSuite creates the one QApplication. SetUp makes a fresh temporary folder, runs the
 * install conversion on a thread of its own, seeds the practice rows and then installs the Qt
 * backend. startProgram and openCompany lead from the supervisor window to the Company List and on
 * to the company form, and exitProgram or TearDown closes the program down. The helpers find
 * controls by the object name "c<id>" and send each click to the top window's QWindow, so a window
 * that a modal window blocks gets nothing.
 */
#include "road_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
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
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/company_list/company_list_controls.h"
#include "main/company_list/company_list_window.h"
#include "main/frame/program_entry.h"
#include "main/members/folio_rules.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/storage/data_folder.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/rights/password_hash.h"
#include "runtime/rights/rights.h"
#include "runtime/rights/rights_windows.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"

namespace road {

namespace {
// This is read once at load, before any SetUp points TMPDIR at its own test folder. Without it,
// each later test's folder would be made inside the previous test's folder, which by then has been
// deleted.
const std::string kTempBase = std::filesystem::temp_directory_path().string();
}  // namespace

QWidget* windowTitled(const QString& title) {
  // Only a widget that has children counts, so a visible widget with no children that happens to
  // carry the same title is passed over. The first match in allWidgets order wins. A null result
  // is how the tests check that a window has closed.
  for (QWidget* w : QApplication::allWidgets())
    if (w->windowTitle() == title && w->isVisible() && !w->findChildren<QWidget*>().isEmpty()) return w;
  return nullptr;
}

// Through the window system, as the mouse's click: a window that a modal window blocks does not get it.
void clickAt(QWidget* w, QPoint at) {
  QWidget* top = w->window();
  QWindow* handle = top->windowHandle();
  ASSERT_NE(handle, nullptr);
  // The event goes to the top-level QWindow, in that window's own coordinates. mapTo does the
  // conversion: for example, point (10,20) of a button placed at (100,50) of its window becomes
  // (110,70).
  QTest::mouseClick(handle, Qt::LeftButton, {}, w->mapTo(top, at));
  // The program's threads react to the click, and the helper waits for the UI to go idle. Without
  // this wait, the next windowTitled call could miss a window that is still opening or closing.
  ASSERT_TRUE(rt::ui::processUntilIdle());
}

void click(QWidget* window, int id) {
  auto* b = control<QAbstractButton>(window, id);
  ASSERT_NE(b, nullptr) << id;
  // A hidden or disabled button would ignore the click without any sign. This check fails at that
  // point and reports the id.
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << id;
  clickAt(b, b->rect().center());
}

void clickRow(QWidget* window, int id, const QString& text, int column) {
  auto* view = control<QTreeView>(window, id);
  ASSERT_NE(view, nullptr) << id;
  // Rows are matched by prefix in the given column, and the first match wins. scrollTo comes
  // before visualRect because the rectangle of a row outside the viewport would miss. The click
  // goes to the viewport because visualRect is in the viewport's coordinates.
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
  // The tab bar is looked up by the object name "tabs<sheet>". The '&' mnemonic markers are
  // removed before comparing, so "&Directors etc." matches "Directors etc.".
  auto* tabs = window->findChild<QTabBar*>(QString("tabs%1").arg(sheet));
  ASSERT_NE(tabs, nullptr);
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabText(i).remove('&') == caption) return clickAt(tabs, tabs->tabRect(i).center());
  FAIL() << "no tab " << caption.toStdString();
}

// The panel is scrolled down with its scroll bar until the task is in sight.
void clickTask(QWidget* window, int panel, const QString& title) {
  QWidget* p = window->findChild<QWidget*>(QString("c%1").arg(panel));
  ASSERT_NE(p, nullptr);
  // Tasks come from the panel's "tqTasks" property, a list of maps that each hold a title and a
  // rect in the panel's pixels. The rects are read again on each page because scrolling moves
  // them. If several tasks share a title, the last one wins. The search gives up after 10 pages.
  for (int page = 0; page < 10; ++page) {
    QRect at;
    for (const QVariant& t : p->property("tqTasks").toList())
      if (t.toMap().value("title").toString() == title) at = t.toMap().value("rect").toRect();
    ASSERT_FALSE(at.isNull()) << "no task " << title.toStdString();
    if (p->rect().contains(at)) return clickAt(p, at.center());
    auto* bar = p->findChild<QScrollBar*>();
    ASSERT_TRUE(bar && bar->isVisible()) << "task " << title.toStdString() << " out of sight";
    // The click lands in the trough just above the down arrow. For example, a scroll bar 16 wide
    // and 400 high is clicked at (8,380).
    clickAt(bar, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));  // a page down
  }
  FAIL() << "task " << title.toStdString() << " never came into sight";
}

void expectBlocked(QWidget* window, int id) {
  auto* b = control<QAbstractButton>(window, id);
  ASSERT_NE(b, nullptr) << id;
  // The spy counts pressed signals. A button in a window blocked by a modal window must never emit
  // one, even after clickAt has let the UI go idle.
  QSignalSpy pressed(b, &QAbstractButton::pressed);
  clickAt(b, b->rect().center());
  EXPECT_EQ(pressed.count(), 0) << window->windowTitle().toStdString() << " took a click under a modal window";
}

void shoot(QWidget* w, const char* file) {
  const char* folder = std::getenv("TQ_SCREENSHOT");
  // Without TQ_SCREENSHOT this does nothing, and a null widget is ignored.
  if (!folder || !w) return;
  // On a display the whole screen, with the windows under this one; offscreen the window.
  QScreen* screen = QGuiApplication::platformName() == "xcb" ? QGuiApplication::primaryScreen() : nullptr;
  (screen ? screen->grabWindow(0) : w->window()->grab()).save(QString(folder) + "/" + file);
}

}  // namespace road

namespace {

// The practice: a presenter that files electronically, one company ready to
// e-file, a director appointed today whose appointment is not filed yet, and
// a member holding 100 shares of the company's one class.
void seedPractice() {
  // Every row is written in the same order: clear, set the fields, then add. add must return 0, or
  // the test fails with the table's errorText. The ids join the rows: the company points at
  // presenter 1, and the director at company 1 and person 1.
  rt::TableUse presenters(PRESENTERS), companies(COMPANY), persons(PERSON), directors(DIRECTORS), members(MEMBERS),
      classes(SHARETYPES), movements(MOVEMENTS);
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
  SHARETYPES.clear();
  SHA.SHARETYPEID = 1;
  SHA.COMPANYID = 1;
  SHA.DESCRIPTION = "Ordinary";
  SHA.S_1 = "1.00";
  ASSERT_EQ(SHARETYPES.add(), 0) << SHARETYPES.errorText();
  MEMBERS.clear();
  MEM.COMPANYID = 1;
  MEM.PERSONID = 1;
  MEM.MEMBERID = "0001";
  // The member's link is built from the member id and company id. The movement at MEMBE_COMPANYRID
  // copies this value, which ties the 100 shares to this member.
  MEM.MEMBER_COMPANYID = tq::members::memberLink("0001", 1);
  MEM.FILEDAS = "Smith, John";
  MEM.UNIQUEREF = "M1";
  MEM.DATE_ENTERED = rt::makeDate(1, 1, 2020);
  MEM.SERVICEADDRESSOPTION = 1;
  ASSERT_EQ(MEMBERS.add(), 0) << MEMBERS.errorText();
  MOVEMENTS.clear();
  MOV.MOVEMENTID = 1;
  MOV.COMPANYID = 1;
  MOV.MEMBE_COMPANYRID = MEM.MEMBER_COMPANYID;
  MOV.SHARETYPEID = 1;
  MOV.TYPE = "Allotment";
  MOV.NOSHARES = rt::Decimal(100);
  MOV.DATE = rt::makeDate(1, 1, 2020);
  MOV.FORM42CONVERSIONFLAG = "A";
  ASSERT_EQ(MOVEMENTS.add(), 0) << MOVEMENTS.errorText();
}

}  // namespace

using namespace road;

void PracticeOnScreen::SetUpTestSuite() {
  // The final 0 keeps any QT_QPA_PLATFORM already set. Otherwise the platform is xcb when DISPLAY
  // is set and offscreen when it is not. It must be set before the QApplication is built.
  setenv("QT_QPA_PLATFORM", std::getenv("DISPLAY") ? "xcb" : "offscreen", 0);
  // argc and argv are static because QApplication needs them to stay valid for its whole life. The
  // application is created once for the suite and is never deleted.
  static int argc = 1;
  static char name[] = "qt_road_tests";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

void PracticeOnScreen::SetUp() {
  previous_ = rt::currentFolder();
  // mkdtemp replaces the XXXXXX in the writable buffer. base_ holds the whole tree that TearDown
  // removes, with the data and settings folders inside it.
  std::string tmpl = kTempBase + "/tq-road-qt-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  base_ = tmpl;
  folder_ = tmpl + "/data";
  std::filesystem::create_directories(folder_);
  std::filesystem::create_directories(tmpl + "/settings");
  setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
  // Temporary files made by the program land in the test folder and are removed along with it.
  setenv("TMPDIR", tmpl.c_str(), 1);
  ASSERT_TRUE(rt::setCurrentFolder(folder_));
  rt::setHaltThrows(true);
  rt::rights::setPasswordHashCost(1000);
  rt::ds_SetPath(folder_);
  rt::ds_Logout(0);
  rt::setCommandLine({"convert", "/install"});
  // The "convert /install" command line is set before the conversion thread starts. Seeding begins
  // only after that thread ends within 20 seconds.
  int install = rt::start([](const rt::ThreadParameters&) { tq::convert::ConvertData(); });
  ASSERT_TRUE(rt::waitThread(install, std::chrono::milliseconds(20000)));
  seedPractice();
  // With this set to "0", exitProgram's close meets no backup question.
  rt::putIni("preferences", "Prompt to Backup on Exit", "0", "tessalon.ini");
  rt::headless::clearMessages();
  // The backend is installed last, once the data is ready. backend_ keeps it alive until TearDown.
  backend_ = rt::ui::makeQtBackend();
  rt::ui::setBackend(backend_);
}

void PracticeOnScreen::TearDown() {
  // A test that stopped half way leaves the program running: it is closed
  // down window by window ("Are you sure you wish to exit?" answered yes).
  for (int round = 0; round < 20 && !rt::runningThreads().empty(); ++round) {
    for (int t : rt::runningThreads()) rt::post(t, rt::Event{rt::EVENT_CLOSEDOWN});
    rt::ui::processUntilIdle();
  }
  rt::joinEndedThreads();
  // The backend is unset from the runtime before this fixture's pointer is released.
  rt::ui::setBackend(nullptr);
  backend_.reset();
  rt::ds_Logout(0);
  rt::setDataFolder("");  // the program set its own, which goes with this test's folder
  // The previous folder is restored before remove_all, so the process is not sitting in the tree
  // being deleted. The error_code overload keeps a failed removal from throwing.
  rt::setCurrentFolder(previous_);
  std::error_code ec;
  std::filesystem::remove_all(base_, ec);
}

QWidget* PracticeOnScreen::startProgram() {
  // This is reset so that a shutdown flag left by an earlier test's exit in the same process does
  // not carry into the new run.
  GLO::SHUTTINGDOWN = 0;
  rt::setCommandLine({"tessalon"});
  // program_ is kept so exitProgram can wait for this thread.
  program_ = rt::start([](const rt::ThreadParameters&) { tq::ProgramEntry(); });
  EXPECT_TRUE(rt::ui::processUntilIdle());
  QWidget* supervisor = windowTitled("Create Supervisor");
  // A missing Create Supervisor window or field returns nullptr, and the caller's ASSERT_NE then
  // fails.
  if (!supervisor) return nullptr;
  for (auto [id, text] : {std::pair{rt::rights::USER_NAME, "Ann Smith"}, {rt::rights::USER_LOGIN, "ann"},
                          {rt::rights::USER_PASSWORD, "longer1"}, {rt::rights::USER_CONFIRM, "longer1"}}) {
    auto* e = control<QLineEdit>(supervisor, id);
    if (!e) return nullptr;
    e->setText(text);
    // setText alone neither marks the box modified nor emits editingFinished. Both are done here,
    // as typing and then leaving the box would do.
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

void PracticeOnScreen::exitProgram() {
  // "Are you sure you wish to exit?" is answered yes; no backup is offered.
  const int listThread = tq::COMPANY_LIST_THREAD;
  // The Company List thread's id is read once, used for the post and then waited on. The program
  // thread gets up to 20 seconds and the list thread up to 5.
  rt::post(listThread, rt::Event{rt::EVENT_CLOSEWINDOW});
  EXPECT_TRUE(rt::waitThread(program_, std::chrono::milliseconds(20000)));
  EXPECT_TRUE(rt::waitThread(listThread, std::chrono::milliseconds(5000)));
  rt::ui::processUntilIdle();
}

QWidget* PracticeOnScreen::openCompany(QWidget* list) {
  // The practice's company is matched by name in column 6 of the list.
  clickRow(list, tq::colist::LIST, "Acme Widgets Limited", 6);
  click(list, tq::colist::OPEN_BUTTON);
  // HasFatalFailure is true if clickRow or click failed. The caller then gets nullptr instead of
  // whatever window carries the title.
  return HasFatalFailure() ? nullptr : windowTitled("Combined Register");
}
