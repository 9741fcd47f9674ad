// The share class form and the Location of Registers under the Qt backend
// (offscreen): every tab, and every tab within a tab, keeps its controls
// inside the window. With TQ_SCREENSHOT set to a folder, each tab is saved
// there as a PNG.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QWidget>
#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/share_capital/registers_window.h"
#include "main/share_capital/share_class_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/program.h"

namespace {

// One QApplication serves the whole suite. Each test installs a fresh Qt backend, and TearDown
// drains pending events before detaching it so that no window outlives the test's tables.
class ShareClassOnScreen : public MembersTest {
 protected:
  static void SetUpTestSuite() {
    // argc and argv are static because QApplication keeps references to them for its whole
    // lifetime.
    static int argc = 1;
    static char name[] = "share_capital_qt_tests";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
  }
  void SetUp() override {
    MembersTest::SetUp();
    backend = rt::ui::makeQtBackend();
    rt::ui::setBackend(backend);
  }
  void TearDown() override {
    rt::ui::processUntilIdle();
    rt::ui::setBackend(nullptr);
    backend.reset();
    MembersTest::TearDown();
  }
  // Returns the first visible top-level window whose title matches exactly, or nullptr, which the
  // tests treat as a failure.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title && w->isVisible()) return w;
    return nullptr;
  }
  // Maps each visible, named child into window coordinates and requires it to lie fully inside the
  // window. Unnamed widgets, such as Qt's internal parts, are skipped.
  static void expectInside(QWidget* window) {
    const QRect area = window->rect();
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (!c->isVisible() || c->objectName().isEmpty()) continue;
      const QRect r(c->mapTo(window, QPoint(0, 0)), c->size());
      EXPECT_TRUE(area.contains(r)) << c->objectName().toStdString();
    }
  }
  static inline QApplication* app = nullptr;
  std::shared_ptr<rt::ui::Backend> backend;
};

// Opens the form in change mode for class 1 on its own thread. processUntilIdle lets the backend
// show the window before it is looked up.
TEST_F(ShareClassOnScreen, EveryTabKeepsItsControlsInside) {
  mfix::addCompany(5, "Acme Ltd");
  mfix::addPerson(1, "Able", "Amy");
  mfix::addMember(5, 1, "0001");
  mfix::addClass(1, 5, "Ordinary \xC2\xA3" "1 Shares", "A");
  mfix::addMovement(5, "0001", 1, "Allotment", 100, rt::makeDate(1, 1, 2020));
  const int thread = rt::start([](const rt::ThreadParameters&) {
    tq::COID = "5";
    rt::TableUse c(COMPANY), s(SHARETYPES);
    COM.COMPANYID = 5;
    COMPANY.get(COM.COMPANYIDKEY);
    SHARETYPES.clear();
    SHA.SHARETYPEID = 1;
    SHARETYPES.get(SHA.SHARETYOEIDKEY);
    tq::GLOBALREQUEST = 2;
    tq::UpdateShareTypes();
  });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Amending Share Type Details");
  ASSERT_NE(w, nullptr);
  auto* tabs = w->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const char* files[] = {"share_class_main.png", "share_class_rights.png", "share_class_capital.png",
                         "share_class_transactions.png"};
  // Each tab is checked after its layout has settled. When TQ_SCREENSHOT is set, a screenshot of
  // it is saved under the tab's own name.
  for (int i = 0; i < tabs->count() && i < 4; ++i) {
    tabs->setCurrentIndex(i);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    expectInside(w);
    if (const char* folder = std::getenv("TQ_SCREENSHOT")) w->grab().save(QString(folder) + "/" + files[i]);
  }
  // A close-down event ends the form's thread. Waiting on the thread proves the form closed
  // cleanly.
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

// The window has three tab bars. The outer one is found by its two tabs, "Post-Oct 09" and
// "Pre-Oct 09".
TEST_F(ShareClassOnScreen, LocationOfRegistersKeepsEveryInnerTabInside) {
  mfix::addCompany(5, "Acme Ltd");
  const int thread = rt::start([](const rt::ThreadParameters&) {
    tq::COID = "5";
    rt::TableUse c(COMPANY);
    COM.COMPANYID = 5;
    COMPANY.get(COM.COMPANYIDKEY);
    tq::LocationOfRegisters();
  });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* w = topLevel("Location of Registers");
  ASSERT_NE(w, nullptr);
  const auto bars = w->findChildren<QTabBar*>();
  ASSERT_EQ(bars.size(), 3);  // "Post-Oct 09", "Pre-Oct 09" and the tabs within each
  QTabBar* outer = nullptr;
  for (QTabBar* b : bars)
    if (b->count() == 2 && b->tabText(0) == "Post-Oct 09") outer = b;
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->tabText(1), "Pre-Oct 09");
  int shot = 0;
  for (int i = 0; i < outer->count(); ++i) {
    outer->setCurrentIndex(i);
    ASSERT_TRUE(rt::ui::processUntilIdle());
    // Only the inner bar of the current outer tab is visible, so each inner tab is checked under
    // its own outer tab.
    for (QTabBar* inner : bars) {
      if (inner == outer || !inner->isVisible()) continue;
      for (int j = 0; j < inner->count(); ++j) {
        inner->setCurrentIndex(j);
        ASSERT_TRUE(rt::ui::processUntilIdle());
        expectInside(w);
        if (const char* folder = std::getenv("TQ_SCREENSHOT"))
          w->grab().save(QString(folder) + "/registers_" + QString::number(++shot) + ".png");
      }
    }
  }
  // Closes the registers window's thread and waits for it, as in the share class test.
  rt::Event down;
  down.code = rt::EVENT_CLOSEDOWN;
  rt::post(thread, down);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace
