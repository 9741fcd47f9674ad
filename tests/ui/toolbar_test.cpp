// The frame's record toolbar: a window's state as tests and the Qt frame see
// it, and a press reaching the window as its target list's own event.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>
#include <cstdlib>
#include <mutex>

#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/program.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using namespace rt::ui;

// Control ids of the browse window, numbered from 1; the toolbar target and its three buttons are
// named by these ids, and FOCUS_ENTRY exists only to take the focus away from the list.
enum { TARGET_LIST = 1, NEWBUTTON, OPENBUTTON, DELETEBUTTON, FOCUS_ENTRY };

// What the window procedure was handed, in order.
struct Seen {
  // The browse's window procedure runs on the thread that rt::start makes, while the test reads
  // from its own thread, so every access takes this lock.
  std::mutex mutex;
  std::vector<rt::Event> events;
  void add(const rt::Event& e) {
    std::lock_guard<std::mutex> lock(mutex);
    events.push_back(e);
  }
  rt::Event last() {
    std::lock_guard<std::mutex> lock(mutex);
    // An empty record gives a default Event; the Delete case relies on its code equalling
    // rt::EVENT_NONE to show that nothing arrived.
    return events.empty() ? rt::Event{} : events.back();
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex);
    events.clear();
  }
};
// One record is shared by all tests in this file; SetUp and the Qt test clear it before use.
Seen seen;

// A browse whose list is the toolbar's target; its Delete button is disabled.
void Browse(const rt::ThreadParameters&) {
  Window w("Browse", "");
  w.at({0, 0, 200, 120}).flags(WF_MDI_CHILD | WF_SYSTEM_MENU);
  w.add(Kind::List, TARGET_LIST, "", {4, 4, 190, 80}).column({"Name", 80}).pageLoaded();
  w.add(Kind::Button, NEWBUTTON, "&New", {4, 90, 40, 14});
  w.add(Kind::Button, OPENBUTTON, "&Open", {48, 90, 40, 14});
  // The disabled Delete button is what makes TOOLBAR_DELETE reach nothing while the list has the
  // focus.
  w.add(Kind::Button, DELETEBUTTON, "&Delete", {92, 90, 40, 14}).flags(CF_DISABLED);
  w.add(Kind::Entry, FOCUS_ENTRY, "", {140, 90, 50, 12});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE from accept ends the loop and so the thread; TearDown and StateGoesWithTheWindow
    // wait on that end.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) {
      // The toolbar is set up on the window's open event, so open() must settle before the state
      // is read.
      setToolbarTarget(w, TARGET_LIST, NEWBUTTON, OPENBUTTON, DELETEBUTTON);
      // Twelve buttons are enabled, and then LOCATE is turned off again; the later call wins, as
      // ShowsTheWindowsButtonsTipsAndTarget checks.
      enableToolbar(w, {TOOLBAR_INSERT, TOOLBAR_CHANGE, TOOLBAR_DELETE, TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP,
                        TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM, TOOLBAR_LOCATE, TOOLBAR_HELP, TOOLBAR_HISTORY});
      enableToolbar(w, {TOOLBAR_LOCATE}, false);
      // Only BOTTOM gets its own tip; TOP keeps the default "Go to the First Page".
      setToolbarTip(w, TOOLBAR_BOTTOM, "Last one");
      // Focusing the list is what lets presses be turned into the list's events.
      w.select(TARGET_LIST);
      continue;
    }
    // A press that forwardToolbarButton takes is not recorded here; the tests then see it recorded
    // as the list's or a button's own event. Any other event, including an untranslated press, is
    // recorded as it came.
    if (forwardToolbarButton(w, e)) continue;
    seen.add(e);
  }
}

class Toolbar : public ::testing::Test {
 protected:
  void SetUp() override { seen.clear(); }
  // The window is closed only if a test left it open, then the thread must end; a test that ended
  // the thread itself sets thread to 0 so this is skipped.
  void TearDown() override {
    if (thread) {
      if (drv.hasWindow("Browse")) drv.closeWindow(drv.window("Browse"));
      EXPECT_TRUE(threadEnds(thread));
    }
  }
  int open() {
    thread = rt::start(Browse);
    // settle lets the new thread open its window and handle EVENT_OPENWINDOW before the test looks
    // at the toolbar.
    drv.settle();
    return drv.window("Browse");
  }
  TestDriver drv;
  int thread = 0;
};

TEST_F(Toolbar, ShowsTheWindowsButtonsTipsAndTarget) {
  int w = open();
  ToolbarState s = drv.toolbar(w);
  EXPECT_EQ(s.target, TARGET_LIST);
  EXPECT_TRUE(s.isEnabled(TOOLBAR_PAGEDOWN));
  EXPECT_TRUE(s.isEnabled(TOOLBAR_HISTORY));
  EXPECT_FALSE(s.isEnabled(TOOLBAR_LOCATE));
  EXPECT_EQ(s.tip(TOOLBAR_BOTTOM), "Last one");
  EXPECT_EQ(s.tip(TOOLBAR_TOP), "Go to the First Page");
  EXPECT_EQ(drv.focused(w), TARGET_LIST);
  // A window that set nothing shows every button disabled.
  EXPECT_FALSE(drv.toolbar(w + 1000).isEnabled(TOOLBAR_PAGEDOWN));
  // The driver throws when asked to press a disabled button.
  EXPECT_THROW(drv.pressToolbar(w, TOOLBAR_LOCATE), std::runtime_error);
}

TEST_F(Toolbar, ButtonBecomesTheTargetListsEventWhileTheListHasTheFocus) {
  int w = open();
  // Scroll buttons become the list's scroll events; Help becomes an alert key with KEY_F1 as
  // param; Insert and Change become an acceptance of the New and Open buttons.
  struct Case {
    int button, code, control;
    long long param;
  } cases[] = {
      {TOOLBAR_TOP, rt::EVENT_SCROLLTOP, TARGET_LIST, 0},       {TOOLBAR_PAGEUP, rt::EVENT_PAGEUP, TARGET_LIST, 0},
      {TOOLBAR_UP, rt::EVENT_SCROLLUP, TARGET_LIST, 0},         {TOOLBAR_DOWN, rt::EVENT_SCROLLDOWN, TARGET_LIST, 0},
      {TOOLBAR_PAGEDOWN, rt::EVENT_PAGEDOWN, TARGET_LIST, 0},   {TOOLBAR_BOTTOM, rt::EVENT_SCROLLBOTTOM, TARGET_LIST, 0},
      {TOOLBAR_HELP, rt::EVENT_ALERTKEY, TARGET_LIST, KEY_F1},  {TOOLBAR_INSERT, rt::EVENT_ACCEPTED, NEWBUTTON, 0},
      {TOOLBAR_CHANGE, rt::EVENT_ACCEPTED, OPENBUTTON, 0},
  };
  for (auto& c : cases) {
    // Cleared per case so last() shows only what this press produced.
    seen.clear();
    drv.pressToolbar(w, c.button);
    rt::Event e = seen.last();
    EXPECT_EQ(e.code, c.code) << c.button;
    EXPECT_EQ(e.control, c.control) << c.button;
    EXPECT_EQ(e.param, c.param) << c.button;
  }
  // Delete presses nothing while the list's own Delete button is disabled.
  seen.clear();
  drv.pressToolbar(w, TOOLBAR_DELETE);
  EXPECT_EQ(seen.last().code, rt::EVENT_NONE);
}

TEST_F(Toolbar, ButtonReachesTheWindowAsItIsWhenAnotherControlHasTheFocus) {
  int w = open();
  // With the entry focused, no translation happens; the press arrives as EVENT_ACCEPTED naming the
  // toolbar button itself.
  drv.focus(w, FOCUS_ENTRY);
  drv.pressToolbar(w, TOOLBAR_HISTORY);
  EXPECT_EQ(seen.last().code, rt::EVENT_ACCEPTED);
  EXPECT_EQ(seen.last().control, TOOLBAR_HISTORY);
  drv.pressToolbar(w, TOOLBAR_PAGEDOWN);
  EXPECT_EQ(seen.last().control, TOOLBAR_PAGEDOWN);
}

TEST_F(Toolbar, StateGoesWithTheWindow) {
  int w = open();
  drv.closeWindow(w);
  EXPECT_TRUE(threadEnds(thread));
  // The thread has already ended, so TearDown must not wait on it again.
  thread = 0;
  // After the close, the window's toolbar state reads as for a window that set nothing: target 0
  // and buttons disabled.
  EXPECT_EQ(drv.toolbar(w).target, 0);
  EXPECT_FALSE(drv.toolbar(w).isEnabled(TOOLBAR_PAGEDOWN));
}

// The frame under Qt (offscreen): one toolbar that follows its MDI child.
void Frame(const rt::ThreadParameters&) {
  Window frame("Frame", "");
  frame.at({0, 0, 400, 250}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
  frame.toolbar(toolbarDeclaration());
  frame.open();
  int browse = 0;
  for (;;) {
    rt::Event e = frame.accept();
    if (e.code == rt::EVENT_NONE) break;
    // The browse opens as the frame's MDI child on its own thread.
    if (e.code == rt::EVENT_OPENWINDOW) browse = rt::start(Browse);
    if (e.code == rt::EVENT_CLOSEWINDOW && browse) {
      // Closing the frame first asks the browse to close and waits for its thread, so the frame
      // thread ends only after it.
      rt::post(browse, rt::Event{rt::EVENT_CLOSEWINDOW});
      EXPECT_TRUE(threadEnds(browse));
    }
  }
}

TEST(QtToolbar, FrameToolbarFollowsTheWindowAndSendsPresses) {
  // The last argument 0 keeps any platform already chosen in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Only one QApplication may exist per process; argc and argv are static because QApplication
  // keeps referring to them.
  if (!qApp) {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
  QTemporaryDir settings;
  // Settings go to a temporary folder that is removed when the test ends.
  setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
  auto backend = makeQtBackend();
  setBackend(backend);
  seen.clear();
  int frameThread = rt::start(Frame);
  // Runs events until the frame and its browse child are open.
  ASSERT_TRUE(processUntilIdle());

  QMainWindow* frame = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Frame") frame = qobject_cast<QMainWindow*>(w);
  ASSERT_NE(frame, nullptr);
  auto* bar = frame->findChild<QToolBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->actions().size(), 12);
  // Each toolbar action is found by the object name "toolbar" followed by its button id.
  auto action = [&](int button) { return frame->findChild<QAction*>(QString("toolbar%1").arg(button)); };
  ASSERT_NE(action(TOOLBAR_BOTTOM), nullptr);
  auto* mdi = qobject_cast<QMdiArea*>(frame->centralWidget());
  ASSERT_NE(mdi, nullptr);
  ASSERT_EQ(mdi->subWindowList().size(), 1);
  // The toolbar shows the enabled flags and tips of the active child, so the child is activated
  // and events are processed before they are checked.
  mdi->setActiveSubWindow(mdi->subWindowList().first());
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(action(TOOLBAR_BOTTOM)->isEnabled());
  EXPECT_FALSE(action(TOOLBAR_LOCATE)->isEnabled());
  EXPECT_EQ(action(TOOLBAR_BOTTOM)->toolTip(), "Last one");
  EXPECT_EQ(action(TOOLBAR_TOP)->toolTip(), "Go to the First Page");

  // With the list focused, next page reaches the browse as its list's page down.
  auto* list = mdi->subWindowList().first()->widget()->findChild<QTreeView*>();
  ASSERT_NE(list, nullptr);
  // The list must hold the focus for next page to become the list's page down, as in the headless
  // tests.
  list->setFocus();
  action(TOOLBAR_PAGEDOWN)->trigger();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(seen.last().code, rt::EVENT_PAGEDOWN);
  EXPECT_EQ(seen.last().control, TARGET_LIST);

  if (const char* shot = std::getenv("TQ_SCREENSHOT")) frame->grab().save(QString(shot) + "/toolbar.png");

  // Closing the frame ends its loop, which closes the browse first; the backend is unset only
  // after the frame thread has ended.
  frame->close();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(rt::waitThread(frameThread));
  setBackend(nullptr);
}

}  // namespace
