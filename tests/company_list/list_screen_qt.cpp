// The Company List under the Qt backend (offscreen): 200 fixture companies,
// the task panel and the counts as the user sees them, and the keyboard's
// keys reaching the locator and the commands. With TQ_SCREENSHOT set to a
// folder, the window is saved there as company_list.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTreeView>
#include <atomic>
#include <cstdlib>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/contacts.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "dictionary/tables/subscription.h"
#include "main/company_list/company_list_window.h"
#include "main/company_list/company_row.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/program.h"

namespace {

using namespace tq::colist;

// A bare application frame to hold the list as its MDI child.
void Frame(const rt::ThreadParameters&) {
  // openList finds this window by the title Qt builds from this name and the maximised child's
  // title, so the name must stay "Tessalon".
  rt::ui::Window frame("Tessalon", "");
  frame.at({0, 0, 700, 380}).flags(rt::ui::WF_FRAME | rt::ui::WF_RESIZABLE | rt::ui::WF_SYSTEM_MENU);
  frame.open();
  // The frame's thread stays in this loop until accept reports EVENT_NONE; closeList posts
  // EVENT_CLOSEDOWN to the frame and then waits for this thread to end.
  while (frame.accept().code != rt::EVENT_NONE) {
  }
}

// Each test gets 200 seeded companies, stubbed start-up procedures and a fresh Qt backend. The
// helpers find the frame, the list window and its tree view by title and object name, send key
// presses to the view and read the highlighted company's name.
class ListOnScreen : public ColistTest {
 protected:
  // One QApplication serves the whole suite. Qt requires argc and argv to stay valid for the
  // application's lifetime, hence the statics.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "company_list_qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    ColistTest::SetUp();
    // Service messages and update checks are turned off so that start-up opens nothing beyond the
    // frame and the list.
    rt::putIni("preferences", "Service Messages at Startup", 0, "tessalon.ini");
    GLO::NOAUTOCHECKFORUPDATES = 1;
    GLO::LISTBOXLINEHEIGHT = 10;  // as the program's start-up sets it
    // The recount stub sets the counts directly: 200 companies pass the filter, 3 filing actions
    // are counted, and REFRESHCOLIST is raised. openList then posts a timer tick so the list acts
    // on that flag.
    tq::registerProcedure("LoadDateCriteria", [](const rt::ThreadParameters&) {});
    tq::registerProcedure("CountCompanyList", [](const rt::ThreadParameters&) {
      GLO::COLISTFILTERCOUNT = 200;
      GLO::FIA_COUNT = 3;
      tq::ACTUAL_COMPANIES = 200;
      GLO::REFRESHCOLIST = 1;
    });
    // Each table the list reads is opened once and closed again so that it exists before the list
    // starts; only COMPANY gets rows.
    for (rt::Table* t : std::initializer_list<rt::Table*>{&CONTACTS, &COUNTRIES, &EF_LOG_HEADER, &FILINGACTION, &MINWIZ,
                                                          &PERSON, &PRESENTERS, &SUBSCRIPTION, &UKCOUNTRIES, &INFO,
                                                          &INFOREAD}) {
      rt::openTable(*t, true);
      t->close();
    }
    rt::TableUse use(COMPANY);
    // All 200 companies go in under one transaction, committed after the loop.
    rt::Transaction tx({&COMPANY}, 5);
    const int32_t today = rt::today();
    // Flags follow from the company number. Company 20 is "Client Company 1020 Limited" with
    // CHDATAFLAG 1 and EF_TAG "ABC123". Company 28 gets CHDATAFLAG 1, not 2, because i % 4 is
    // tested first. DATE_LAST_ACS runs from today-203 for company 1 down to today-800 for company
    // 200.
    for (int i = 1; i <= 200; ++i)
      addCompany(i, "Client Company " + std::to_string(1000 + i) + " Limited", [&] {
        COM.TODO = i % 9 == 0;
        COM.CHDATAFLAG = uint8_t(i % 4 == 0 ? 1 : i % 7 == 0 ? 2 : 0);
        COM.PASSWORD = i % 11 == 0 ? "pw" : "";
        COM.EF_TAG = i % 5 == 0 ? "ABC123" : i % 13 == 0 ? "X" : "";
        COM.EF_TAG_ACCEPTED = 1;
        COM.DORMANT_FLAG = i % 6 == 0;
        COM.EXPORTED = i % 17 == 0;
        COM.YEAR_END_DAY = 31;
        COM.YEAR_END_MONTH = i % 3 ? "March" : "September";
        COM.DATE_LAST_ACS = today - 200 - 3 * i;
        COM.N1 = today + 300 - 3 * i;
        COM.DATE_LAST_AR = today - 100 - i;
        COM.NEXTARDUEDATE = today + 265 - i;
        COM.CLIENTREF = "C" + std::to_string(i);
        COM.T3 = i % 2 ? "JS" : "AB";
      });
    tx.commit();
    // The backend is installed only after the data is in place, and before any window is opened.
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    // Pending events are drained while the backend is still set; only then is it detached and
    // released.
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    ColistTest::TearDown();
  }
  // Returns the first top-level widget whose title matches exactly, or null when none does.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title) return w;
    return nullptr;
  }
  // Opens the frame and the list in it and lets the first recount be seen.
  void openList() {
    // The frame starts first so that the list can open inside it as an MDI child. Each
    // processUntilIdle must succeed before the next step.
    frame = rt::start(Frame);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    thread = tq::startProcedure(tq::proc::Company_List, {}, {}, {}, 50000);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    rt::Event tick;
    tick.code = rt::EVENT_TIMER;
    rt::post(thread, tick);  // the recount's flag is seen on the next tick
    ASSERT_TRUE(rt::ui::processUntilIdle());
    // The frame's title names its maximised child.
    frameWidget = topLevel("Tessalon - [Company List]");
    ASSERT_NE(frameWidget, nullptr);
    // Every descendant is scanned, and the last one titled "Company List" is kept.
    for (QWidget* w : frameWidget->findChildren<QWidget*>())
      if (w->windowTitle() == "Company List") window = w;
    ASSERT_NE(window, nullptr);
    // Controls carry the object name "c" plus their control number. The same rule finds the
    // DISPLAYED label, and with the prefixes "tabs" and "frozen" it finds the tab strip and the
    // fixed-column view.
    view = window->findChild<QTreeView*>("c" + QString::number(LIST));
    ASSERT_NE(view, nullptr);
  }
  // The list's thread is closed and joined before the frame is closed, so the child window goes
  // before its parent.
  void closeList() {
    rt::Event down;
    down.code = rt::EVENT_CLOSEDOWN;
    rt::post(thread, down);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    EXPECT_TRUE(rt::waitThread(thread));
    ASSERT_TRUE(rt::ui::processUntilIdle());  // the list's window is gone before the frame's
    rt::post(frame, down);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    EXPECT_TRUE(rt::waitThread(frame));
  }
  // A key press as the keyboard makes it, to the list.
  void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
    // Qt offers a ShortcutOverride before the KeyPress. Sending both, in that order, lets handlers
    // on either path see the key as they would from a real keyboard.
    QKeyEvent override(QEvent::ShortcutOverride, key, mods, text);
    QApplication::sendEvent(view, &override);
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(view, &e);
  }
  void type(const QString& text) {
    for (QChar c : text) {
      // Letters map to Qt::Key_A..Key_Z through their capital, and capitals carry Shift. Every
      // other character uses its Unicode value, which matches Qt's key codes for digits and space.
      // For example, 'c' gives Key_C with no modifier and text "c", while 'C' gives Key_C with
      // Shift.
      int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
      press(key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
  }
  QString highlighted() const {
    QModelIndex i = view->currentIndex();
    // Gives an empty string when the view has no current row; otherwise the text of column
    // kNameColumn - 1 in the current row.
    return i.isValid() ? view->model()->index(i.row(), kNameColumn - 1).data().toString() : QString();
  }

  int frame = 0, thread = 0;
  QWidget* frameWidget = nullptr;
  QWidget* window = nullptr;
  QTreeView* view = nullptr;
  static inline QApplication* app = nullptr;
  std::shared_ptr<rt::ui::Backend> backend;
};

TEST_F(ListOnScreen, ShowsCompaniesTaskPanelAndCounts) {
  openList();
  // The model has 31 columns and between 6 and 200 rows.
  EXPECT_EQ(view->model()->columnCount(), 31);
  EXPECT_GT(view->model()->rowCount(), 5);
  EXPECT_LE(view->model()->rowCount(), 200);  // one page, never the whole table
  EXPECT_EQ(view->model()->index(0, 6).data().toString(), "Client Company 1001 Limited");
  auto* displayed = window->findChild<QLabel*>("c" + QString::number(DISPLAYED));
  ASSERT_NE(displayed, nullptr);
  // The "200" here is the COLISTFILTERCOUNT written by the recount stub.
  EXPECT_EQ(displayed->text(), "200");
  // The headings show below the sheet's tab strip, the fixed columns' rows
  // line up with the rest, and narrow columns keep their declared widths.
  auto* tabs = window->findChild<QWidget*>("tabs" + QString::number(SHEET));
  ASSERT_NE(tabs, nullptr);
  // Both positions are mapped into the window's coordinates: the view's top edge must be at or
  // below the tab strip's bottom edge.
  EXPECT_GE(view->mapTo(window, QPoint(0, 0)).y(), tabs->mapTo(window, QPoint(0, tabs->height())).y());
  auto* frozen = view->findChild<QTreeView*>("frozen" + QString::number(LIST));
  ASSERT_NE(frozen, nullptr);
  // For rows 0, 3 and 8, column 0 of the frozen view must start at the same height as column 8 of
  // the main view.
  for (int row : {0, 3, 8})
    EXPECT_EQ(frozen->visualRect(frozen->model()->index(row, 0)).top(),
              view->visualRect(view->model()->index(row, 8)).top()) << row;
  EXPECT_LT(view->header()->sectionSize(0), view->header()->sectionSize(2));  // 10 and 13 units

  if (const char* folder = std::getenv("TQ_SCREENSHOT")) frameWidget->grab().save(QString(folder) + "/company_list.png");
  closeList();
}

// These counters are written by the stubbed procedures and read by the test. They sit at namespace
// scope so that the captureless lambdas can reach them.
std::atomic<int> formRequest{0}, rightsEdits{0};

TEST_F(ListOnScreen, KeyboardTypesIntoTheLocatorAndStartsTheCommands) {
  // The UpdateCompany stub notes the request the list made and sets GLOBALRESPONSE to 2 without
  // showing any form.
  tq::registerProcedure("UpdateCompany", [](const rt::ThreadParameters&) {
    formRequest = tq::GLOBALREQUEST;
    tq::GLOBALRESPONSE = 2;
  });
  // Only access-rights edits started for the "Company List" are counted.
  tq::registerProcedure("ds_SetAccess", [](const rt::ThreadParameters& p) {
    if (p.p1 == "Company List") ++rightsEdits;
  });
  openList();
  // Typing in lower and mixed case still locates the name: "client Company 115" highlights 1150,
  // the first of 1150..1159. Backspace drops the "5", and "9" makes the prefix "…119", which
  // highlights 1190.
  type("client Company 115");
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_EQ(highlighted(), "Client Company 1150 Limited");
  press(Qt::Key_Backspace);
  type("9");
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_EQ(highlighted(), "Client Company 1190 Limited");

  // Each key and the request UpdateCompany must receive: Insert 1, Delete 3, Ctrl+Return 2.
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    int request;
  } cases[] = {{Qt::Key_Insert, Qt::NoModifier, 1},
               {Qt::Key_Delete, Qt::NoModifier, 3},
               {Qt::Key_Return, Qt::ControlModifier, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // Resetting to 0 makes a key that starts no command fail the check rather than pass on the
    // previous value.
    formRequest = 0;
    press(c.key, c.mods);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    EXPECT_EQ(formRequest, c.request);
  }
  // Ctrl+Alt+F8 must start the rights editor exactly once.
  press(Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_EQ(rightsEdits, 1);
  closeList();
}

}  // namespace
