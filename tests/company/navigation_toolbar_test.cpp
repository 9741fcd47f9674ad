// The company form and the frame's record toolbar: the certificate log is
// its target, paged by the toolbar's buttons while the log has the focus;
// an officer form opened from the officers list moves along that list.
// Set TQ_COFORM_SHOT to a folder to keep toolbar.png (the frame with the
// form on its certificate tab).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTreeView>
#include <cstdlib>
#include <string>

#include "company_fixture.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/certlog.h"
#include "main/company/company_controls.h"
#include "main/company/company_window.h"
#include "main/officers/update_directors_controls.h"
#include "runtime/core/decimal.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using namespace tq::coform;
using namespace rt::ui;

constexpr int kCertificates = 60;

std::string certNo(int i) {
  char text[8];
  std::snprintf(text, sizeof text, "C%03d", i);
  return text;
}

// `kCertificates` log rows of company 1, one a day, numbered C001 up in date order.
void addDailyCertificates() {
  rt::TableUse use(CERTLOG);
  for (int i = 1; i <= kCertificates; ++i) {
    CERTLOG.clear();
    CERTLOG.ID = i;
    CERTLOG.COID = 1;
    // Consecutive day numbers, one per certificate, so date order matches the ids and numbers.
    CERTLOG.DATE = 80000 + i;
    CERTLOG.SHARETYPEDESCRIPTION = "Ordinary";
    CERTLOG.CERTIFICATENUMBER = certNo(i);
    CERTLOG.CERPREFIX = "C";
    CERTLOG.CERTSUFFIX = i;
    CERTLOG.NUMBERSHARES = rt::Decimal(100);
    ASSERT_EQ(CERTLOG.add(), 0) << CERTLOG.errorText();
  }
}

// The certificate number of the log's highlighted row.
std::string highlighted(TestDriver& d, int win) {
  int row = d.selectedRow(win, LIST_CERTLOG);
  // A selected row of 0 or less means nothing is highlighted, and an empty string comes back.
  // Column 4 holds the certificate number.
  return row > 0 ? d.cell(win, LIST_CERTLOG, row, 4) : std::string();
}

TEST_F(CompanyFormTest, ToolbarServesTheCertificateLog) {
  cofixture::addCompany(1, "Paged Holdings Ltd", "01234567");
  addDailyCertificates();
  runForm(2, 1, [](TestDriver& d, int win) {
    ToolbarState s = d.toolbar(win);
    // The log is the toolbar's target even without focus. The paging buttons are on, while history
    // and insert are off; insert keeps its tip all the same.
    EXPECT_EQ(s.target, LIST_CERTLOG);
    for (int b : {TOOLBAR_BOTTOM, TOOLBAR_TOP, TOOLBAR_PAGEDOWN, TOOLBAR_PAGEUP, TOOLBAR_DOWN, TOOLBAR_UP, TOOLBAR_LOCATE})
      EXPECT_TRUE(s.isEnabled(b)) << b;
    EXPECT_FALSE(s.isEnabled(TOOLBAR_HISTORY));
    EXPECT_FALSE(s.isEnabled(TOOLBAR_INSERT));
    EXPECT_EQ(s.tip(TOOLBAR_BOTTOM), "Go to the Last Page");
    EXPECT_EQ(s.tip(TOOLBAR_TOP), "Go to the First Page");
    EXPECT_EQ(s.tip(TOOLBAR_PAGEDOWN), "Go to the Next Page");
    EXPECT_EQ(s.tip(TOOLBAR_PAGEUP), "Go to the Prior Page");
    EXPECT_EQ(s.tip(TOOLBAR_DOWN), "Go to the Next Record");
    EXPECT_EQ(s.tip(TOOLBAR_UP), "Go to the Prior Record");
    EXPECT_EQ(s.tip(TOOLBAR_INSERT), "Insert a new Record");
    // Pressing a disabled toolbar button throws in the driver.
    EXPECT_THROW(d.pressToolbar(win, TOOLBAR_HISTORY), std::runtime_error);

    d.chooseTab(win, CURRENTTAB, CERTTAB);
    d.chooseRow(win, LIST_CERTLOG, 1);
    auto rows = d.rows(win, LIST_CERTLOG);
    // Between 3 and 59 rows are shown, so the 60 certificates span more than one page.
    ASSERT_GT(rows.size(), 2u);
    ASSERT_LT(rows.size(), size_t(kCertificates));
    EXPECT_EQ(d.cell(win, LIST_CERTLOG, 1, 4), "C001");

    // Not focused: the log stays where it is.
    d.focus(win, NAME);
    // With focus on NAME, the paging press leaves the log's first row at C001.
    d.pressToolbar(win, TOOLBAR_PAGEDOWN);
    EXPECT_EQ(d.cell(win, LIST_CERTLOG, 1, 4), "C001");

    d.focus(win, LIST_CERTLOG);
    d.pressToolbar(win, TOOLBAR_PAGEDOWN);
    // Compared as strings, which works because certNo pads every number to three digits.
    EXPECT_GT(d.cell(win, LIST_CERTLOG, 1, 4), "C001");
    d.pressToolbar(win, TOOLBAR_BOTTOM);
    size_t n = d.rows(win, LIST_CERTLOG).size();
    // Driver rows count from 1, so row n is the last shown, and after Bottom it holds the final
    // certificate.
    EXPECT_EQ(d.cell(win, LIST_CERTLOG, int(n), 4), certNo(kCertificates));
    std::string before = highlighted(d, win);
    ASSERT_FALSE(before.empty());
    d.pressToolbar(win, TOOLBAR_UP);
    // Up moves the highlight back one row. If before is "C060", stoi of "060" gives 60, and the
    // expected text is "C059".
    EXPECT_EQ(highlighted(d, win), certNo(std::stoi(before.substr(1)) - 1));
    d.pressToolbar(win, TOOLBAR_TOP);
    EXPECT_EQ(d.cell(win, LIST_CERTLOG, 1, 4), "C001");
    d.closeWindow(win);
  });
}

TEST_F(CompanyFormTest, ToolbarHistoryButtonStaysOffInViewMode) {
  cofixture::addCompany(1, "Viewed Ltd", "07654321");
  runForm(6, 1, [](TestDriver& d, int win) {
    // Even in view mode, history stays off while paging stays on.
    EXPECT_FALSE(d.toolbar(win).isEnabled(TOOLBAR_HISTORY));
    EXPECT_TRUE(d.toolbar(win).isEnabled(TOOLBAR_PAGEDOWN));
    d.closeWindow(win);
  });
}

// The officer form opened from the officers list: the toolbar's moves open
// the officer the list moves to, the last again past the end, and the list
// stands on the officer last shown when the form closes.
TEST_F(CompanyFormTest, ToolbarMovesTheOfficerFormAlongTheOfficersList) {
  cofixture::addCompany(1, "Officers Ltd", "01234567");
  int id = 10;
  // Officer ids 10, 11 and 12, each with the same number; the comma expression raises id after
  // each add.
  for (const char* surname : {"Adams", "Brown", "Clark"}) cofixture::addOfficer(id, 1, id, surname), ++id;
  runForm(2, 1, [](TestDriver& d, int win) {
    d.chooseTab(win, CURRENTTAB, DIRECTORSTAB);
    d.chooseRow(win, BROWSE_OFFICERS, 1);
    // Row 1 is Adams. CHANGE3 opens the officer form titled "Amending Director Entry".
    d.press(win, CHANGE3);
    // Each move first saves the officer form. The date-of-birth warning is answered before the
    // press, and any other message fails the test. The window is looked up again afterwards, and
    // the heading returned names the officer now shown.
    auto move = [&](int button) {
      int officer = d.window("Amending Director Entry");
      d.focus(officer, tq::officers::UD_NOTES);
      // Saved as Save would: its own warning for the date of birth comes first.
      d.answerInAdvance("Warning.  The date of birth field has not been completed", rt::BUTTON_OK);
      d.pressToolbar(officer, button);
      for (const auto& m : d.pendingMessages()) ADD_FAILURE() << m.title << ": " << m.text;
      return d.read(d.window("Amending Director Entry"), tq::officers::UD_HEADING);
    };
    EXPECT_NE(move(rt::ui::TOOLBAR_DOWN).find("Brown"), std::string::npos);
    EXPECT_NE(move(rt::ui::TOOLBAR_BOTTOM).find("Clark"), std::string::npos);
    // DOWN on the last officer opens Clark again rather than going past the end.
    EXPECT_NE(move(rt::ui::TOOLBAR_DOWN).find("Clark"), std::string::npos);  // the last again
    EXPECT_NE(move(rt::ui::TOOLBAR_UP).find("Brown"), std::string::npos);
    d.press(d.window("Amending Director Entry"), tq::officers::UD_CANCEL);
    EXPECT_FALSE(d.hasWindow("Amending Director Entry"));
    // After the officer form is cancelled, the list's highlighted row, column 6, names Brown, the
    // officer last shown.
    EXPECT_NE(d.cell(win, BROWSE_OFFICERS, d.selectedRow(win, BROWSE_OFFICERS), 6).find("Brown"), std::string::npos);
    d.press(win, CANCEL);
  });
}

// The frame with its toolbar and the form on its certificate tab, under Qt offscreen.
void Frame(const rt::ThreadParameters&) {
  Window frame("Tessalon", "");
  frame.at({0, 0, 640, 400}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
  frame.toolbar(toolbarDeclaration());
  frame.statusZones({200, -1});
  frame.open();
  // Takes events until accept returns EVENT_NONE, after which the function returns and the frame
  // thread ends.
  while (frame.accept().code != rt::EVENT_NONE) {
  }
}

TEST_F(CompanyFormTest, FrameToolbarPagesTheCertificateLogOnScreen) {
  cofixture::addCompany(1, "Paged Holdings Ltd", "01234567");
  addDailyCertificates();
  // The last argument 0 keeps any QT_QPA_PLATFORM already set. It must be in place before the
  // QApplication is built.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Reuses a QApplication left by an earlier test in the same process.
  if (!qApp) {
    static int argc = 1;
    static char name[] = "company_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  auto backend = makeQtBackend();
  setBackend(backend);
  int frameThread = rt::start(Frame);
  ASSERT_TRUE(processUntilIdle());
  int formThread = rt::start([](const rt::ThreadParameters&) {
    rt::TableUse use(COMPANY);
    cofixture::readCompany(1);
    tq::GLOBALREQUEST = 2;
    tq::UpdateCompany();
  });
  ASSERT_TRUE(processUntilIdle());

  QMainWindow* frame = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Tessalon") frame = qobject_cast<QMainWindow*>(w);
  ASSERT_NE(frame, nullptr);
  auto* mdi = qobject_cast<QMdiArea*>(frame->centralWidget());
  ASSERT_NE(mdi, nullptr);
  ASSERT_EQ(mdi->subWindowList().size(), 1);
  QMdiSubWindow* sub = mdi->subWindowList().first();
  mdi->setActiveSubWindow(sub);
  sub->showMaximized();
  auto* sheet = sub->widget()->findChild<QTabBar*>(QString("tabs%1").arg(CURRENTTAB));
  ASSERT_NE(sheet, nullptr);
  // The certificate tab is found by its text, not by a fixed index.
  for (int i = 0; i < sheet->count(); ++i)
    if (sheet->tabText(i).contains("Share Certificates")) sheet->setCurrentIndex(i);
  ASSERT_TRUE(processUntilIdle());
  // Toolbar actions are named "toolbar" plus the button id.
  auto action = [&](int b) { return frame->findChild<QAction*>(QString("toolbar%1").arg(b)); };
  ASSERT_NE(action(TOOLBAR_PAGEDOWN), nullptr);
  EXPECT_TRUE(action(TOOLBAR_PAGEDOWN)->isEnabled());
  EXPECT_FALSE(action(TOOLBAR_HISTORY)->isEnabled());
  EXPECT_EQ(action(TOOLBAR_BOTTOM)->toolTip(), "Go to the Last Page");

  auto* log = sub->widget()->findChild<QWidget*>(QString("c%1").arg(LIST_CERTLOG));
  ASSERT_NE(log, nullptr);
  // The log widget may contain the tree view or be the view itself.
  auto* view = log->findChild<QTreeView*>();
  if (!view) view = qobject_cast<QTreeView*>(log);
  ASSERT_NE(view, nullptr);
  ASSERT_GT(view->model()->rowCount(), 0);
  // Model columns count from 0, so column 3 is the driver's column 4, the certificate number.
  EXPECT_EQ(view->model()->index(0, 3).data().toString(), "C001");
  // The toolbar pages the log only while it has focus, as the earlier test showed.
  view->setFocus();
  action(TOOLBAR_BOTTOM)->trigger();
  ASSERT_TRUE(processUntilIdle());
  int n = view->model()->rowCount();
  EXPECT_EQ(view->model()->index(n - 1, 3).data().toString().toStdString(), certNo(kCertificates));
  if (const char* shots = std::getenv("TQ_COFORM_SHOT")) frame->grab().save(QString(shots) + "/toolbar.png");

  // The form thread is closed and waited for before the frame thread, and the backend is cleared
  // last.
  rt::post(formThread, rt::Event{rt::EVENT_CLOSEWINDOW});
  processUntilIdle();
  EXPECT_TRUE(threadEnds(formThread));
  rt::post(frameThread, rt::Event{rt::EVENT_CLOSEWINDOW});
  processUntilIdle();
  EXPECT_TRUE(threadEnds(frameThread));
  setBackend(nullptr);
}

}  // namespace
