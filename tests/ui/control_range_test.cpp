// A progress bar's or spin box's range changed after its window opened
// reaches the screen, so a bar over 200 companies stands at a quarter after
// 50 of them, not full from the start; a progress bar bound to a value moves
// with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QSpinBox>
#include <QTemporaryDir>

#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"

namespace {

using namespace rt::ui;

enum : int { BAR = 1, SPIN, BOUND };
constexpr int STEP = rt::EVENT_USER + 1;

// Opens with a bar of one step, as a run does before it knows its size; at
// STEP it learns the size (200) and reports 50 done.
void Progress(const rt::ThreadParameters&) {
  int percent = 0;
  Window w("Progress");
  w.at({0, 0, 200, 60});
  w.add(Kind::Progress, BAR, "", {4, 4, 190, 10}).range(0, 1);
  w.add(Kind::Spin, SPIN, "", {4, 18, 40, 11}).range(0, 10);
  w.add(Kind::Progress, BOUND, "", {4, 34, 190, 10}).range(0, 100).use(percent);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != STEP) continue;
    w.control(BAR).range(0, 200);
    w.setProgress(BAR, 50);
    w.control(SPIN).range(5, 500, 5);
    percent = 40;
  }
}

TEST(ControlRange, HeadlessScreenHoldsTheRangeSetAfterOpening) {
  TestDriver d;
  int t = rt::start(Progress);
  d.settle();
  int w = d.window("Progress");
  d.postEvent(w, rt::Event{STEP});
  const ControlState bar = d.state(w).controls.at(BAR);
  EXPECT_EQ(bar.decl.high, 200);
  EXPECT_EQ(bar.progress, 50);
  EXPECT_EQ(d.state(w).controls.at(SPIN).decl.step, 5);
  d.closeWindow(w);
  EXPECT_TRUE(rt::waitThread(t));
}

TEST(ControlRange, QtBarsTakeTheRangeSetAfterOpeningAndFollowTheirValue) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!qApp) {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QTemporaryDir settings;
  setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
  auto backend = makeQtBackend();
  setBackend(backend);
  int t = rt::start(Progress);
  ASSERT_TRUE(processUntilIdle());
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == "Progress") w = top;
  ASSERT_NE(w, nullptr);
  auto* bar = w->findChild<QProgressBar*>("c1");
  auto* spin = w->findChild<QSpinBox*>("c2");
  auto* bound = w->findChild<QProgressBar*>("c3");
  ASSERT_TRUE(bar && spin && bound);
  EXPECT_EQ(bar->maximum(), 1);

  rt::post(t, rt::Event{STEP});
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(bar->maximum(), 200);
  EXPECT_EQ(bar->value(), 50);
  EXPECT_EQ(bar->text(), "25%");
  EXPECT_EQ(spin->minimum(), 5);
  EXPECT_EQ(spin->maximum(), 500);
  EXPECT_EQ(spin->singleStep(), 5);
  EXPECT_EQ(bound->value(), 40);

  rt::post(t, rt::Event{rt::EVENT_CLOSEWINDOW});
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(rt::waitThread(t));
  setBackend(nullptr);
}

}  // namespace
