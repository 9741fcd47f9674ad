// The Qt backend (offscreen) handing the user's actions to a window's
// procedure: alert keys, Enter and the default button, window states and
// activation, MDI children with merged menus closing, and list columns fixed
// or resized at run time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeView>
#include <algorithm>
#include <functional>
#include <mutex>

#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/program.h"
#include "runtime/ui/tray.h"
#include "runtime/ui/window.h"
#include "qt_fixture.h"

namespace {

using namespace rt::ui;

// Control ids become widget object names "c" plus the id, so the list is found as "c1" and the
// entry as "c2"; menu item ids start at MENU_ITEM and the MDI test adds 1 and 2 for the child's
// items.
constexpr int EVENTS_LIST = 1, ENTRY = 2, MENU_ITEM = 100;
// Posted only by run(), which sets the action before posting.
constexpr int EVENTS_DO = rt::EVENT_USER + 7;  // runs the test's action on the window's thread

// What a procedure's window received, shared with the test.
struct EventsSeen {
  // Guards events, because the procedure's thread appends while the test thread reads or clears.
  std::mutex mutex;
  std::vector<rt::Event> events;
  // Copies the events with this code in arrival order without removing them, so taking the same
  // code twice returns the same events again unless clear() ran in between.
  std::vector<rt::Event> take(int code) {
    std::lock_guard<std::mutex> lock(mutex);
    std::vector<rt::Event> out;
    for (auto& e : events)
      if (e.code == code) out.push_back(e);
    return out;
  }
  // Called before an action so that later counts include only what that action caused.
  void clear() {
    std::lock_guard<std::mutex> lock(mutex);
    events.clear();
  }
};

// Each test starts one or more procedures with start(), drives their Qt widgets from the test
// thread, waits for idle, and then checks what the procedures recorded in seen.
class QtEvents : public QtBackendTest {
 protected:

  // Starts a procedure whose window `declare` builds (a list shows three
  // rows); it records every event and runs `action` (set by the test) on each EVENTS_DO event.
  int start(std::function<void(Window&, ListRows&)> declare, std::string title) {
    // declare and title are captured by copy because the procedure runs on its own thread after
    // start() returns; this is captured for seen and action, so every test closes its windows and
    // waits for idle before the fixture goes.
    return rt::start([this, declare, title](const rt::ThreadParameters&) {
      ListRows rows;
      // Three rows, "Row 1" to "Row 3", each with cells "b" and "c" and tagged with its number.
      for (int i = 1; i <= 3; ++i) rows.add(Row{{{"Row " + std::to_string(i)}, {"b"}, {"c"}}, i});
      Window w(title);
      // declare runs before open(), so the flags, menus and controls it sets are in place when the
      // window is built.
      declare(w, rows);
      w.open();
      // Runs until accept() returns EVENT_NONE, after which the thread's function returns.
      for (;;) {
        rt::Event e = w.accept();
        if (e.code == rt::EVENT_NONE) break;
        // The action runs before the event is recorded, so anything the action causes arrives
        // after this EVENTS_DO event, which is itself recorded.
        if (e.code == EVENTS_DO && action) action(w);
        std::lock_guard<std::mutex> lock(seen.mutex);
        seen.events.push_back(e);
      }
    });
  }
  // The action stays set after the call, so a later EVENTS_DO would run it again; the idle wait
  // lets the test's next checks see its effects.
  void run(int thread, std::function<void(Window&)> what) {
    action = std::move(what);
    rt::post(thread, rt::Event{EVENTS_DO});
    ASSERT_TRUE(processUntilIdle());
  }
  // Returns the first top-level widget with exactly this title, hidden ones included, or null if
  // there is none.
  static QWidget* topLevel(const QString& title) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == title) return w;
    return nullptr;
  }
  // Sends a ShortcutOverride before the KeyPress, as Qt does for real input, so shortcuts and
  // widgets that claim keys at that stage see the key too; both events go synchronously to the
  // same widget.
  static void press(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, QString text = {}) {
    QKeyEvent override(QEvent::ShortcutOverride, key, mods, text);
    QApplication::sendEvent(to, &override);
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(to, &e);
  }

  EventsSeen seen;
  std::function<void(Window&)> action;
};

// keyOfCharacter returns 0 for a character with no key, as for é in the table.
TEST(Keys, CharactersMapToTheKeysThatTypeThem) {
  struct Case {
    char32_t c;
    int key;
  } cases[] = {
      {U'a', KEY_A},         {U'A', KEY_SHIFT | KEY_A},      {U'7', KEY_0 + 7},
      {U' ', KEY_SPACE},     {U'\'', KEY_OEM_3},             {U'@', KEY_SHIFT | KEY_OEM_3},
      {U'#', KEY_OEM_7},     {U'\u00A3', KEY_SHIFT | (KEY_0 + 3)}, {U'-', KEY_OEM_MINUS},
      {U'\u00E9', 0},
  };
  // The code point is streamed as a number so that a failure names the character.
  for (auto& c : cases) EXPECT_EQ(keyOfCharacter(c.c), c.key) << static_cast<int>(c.c);
  // Every printable character has a key, and no two share one.
  auto keys = characterKeys();
  // A zero would be a printable character without a key.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), 0), 0);
  // After sorting, any duplicate key sits next to its twin, so adjacent_find reaching the end
  // proves that every key is distinct.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
}

TEST_F(QtEvents, AlertedKeysGoToTheProcedureOthersToTheWidget) {
  int t = start(
      [](Window& w, ListRows& rows) {
        // at() returns the window, so the alert key chained here belongs to the window rather than
        // to a control.
        w.at({0, 0, 200, 120}).alertKey(KEY_CTRL | KEY_ALT | KEY_F8);
        auto& list = w.add(Kind::List, EVENTS_LIST, "", {4, 4, 190, 80}).column({.heading = "A", .width = 60}).rows(rows);
        // Alerting every character key on the list makes plain typed letters on it reach the
        // procedure.
        for (int k : characterKeys()) list.alertKey(k);
        list.alertKey(KEY_INSERT).alertKey(KEY_CTRL | KEY_ENTER);
        // The entry alerts only Ctrl plus this key, so plain typing in it stays in the widget.
        w.add(Kind::Entry, ENTRY, "", {4, 90, 100, 12}).alertKey(KEY_CTRL | KEY_OEM_3);
      },
      "Keys");
  ASSERT_TRUE(processUntilIdle());
  QWidget* top = topLevel("Keys");
  ASSERT_NE(top, nullptr);
  // Object names are "c" plus the control id.
  auto* view = top->findChild<QTreeView*>("c1");
  auto* entry = top->findChild<QLineEdit*>("c2");
  ASSERT_TRUE(view && entry);

  // The presses are made in the order of the want table below.
  press(view, Qt::Key_G, Qt::NoModifier, "g");
  press(view, Qt::Key_G, Qt::ShiftModifier, "G");
  press(view, Qt::Key_At, Qt::ShiftModifier, "@");
  press(view, Qt::Key_Insert);
  press(view, Qt::Key_Return, Qt::ControlModifier);
  press(view, Qt::Key_F8, Qt::ControlModifier | Qt::AltModifier);  // the window's key, from a control
  press(entry, Qt::Key_Apostrophe, Qt::ControlModifier);
  press(entry, Qt::Key_X, Qt::NoModifier, "x");  // not alerted: typed
  ASSERT_TRUE(processUntilIdle());

  // One entry per press that should reach the procedure, in press order; the window's own key,
  // pressed while the list has it, reports the list as its control, and the typed x has no entry.
  struct Want {
    int control;
    long long key;
    std::string text;
  } want[] = {{EVENTS_LIST, KEY_A + 6, "g"},          {EVENTS_LIST, KEY_SHIFT | (KEY_A + 6), "G"},
              {EVENTS_LIST, KEY_SHIFT | KEY_OEM_3, "@"}, {EVENTS_LIST, KEY_INSERT, ""},
              {EVENTS_LIST, KEY_CTRL | KEY_ENTER, ""},   {EVENTS_LIST, 1655, ""},
              {ENTRY, 704, ""}};
  auto got = seen.take(rt::EVENT_ALERTKEY);
  // The size is asserted before indexing so that a missing event cannot index past the end.
  ASSERT_EQ(got.size(), std::size(want));
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].control, want[i].control) << i;
    EXPECT_EQ(got[i].param, want[i].key) << i;
    EXPECT_EQ(got[i].text, want[i].text) << i;
  }
  // The x reached the entry as text rather than as an alert.
  EXPECT_EQ(entry->text(), "x");
  // Asks the window to close so its procedure's loop can end before the fixture goes.
  rt::post(t, rt::Event{rt::EVENT_CLOSEWINDOW});
  ASSERT_TRUE(processUntilIdle());
}

TEST_F(QtEvents, StatesAndActivationReachTheProcedureAndShowingRestores) {
  int t = start([](Window& w, ListRows&) { w.at({0, 0, 200, 100}).flags(WF_RESIZABLE | WF_SYSTEM_MENU); }, "States");
  ASSERT_TRUE(processUntilIdle());
  QWidget* top = topLevel("States");
  ASSERT_NE(top, nullptr);
  // Drops the events from opening, so each count below starts from what the test did.
  seen.clear();

  // The Qt widget is minimised directly from the test thread, as the window system would do it.
  top->showMinimized();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(seen.take(EVENT_ICONIZED).size(), 1u);
  run(t, [](Window& w) { w.showWindow(true); });  // as the single running copy is brought forward
  EXPECT_FALSE(top->isMinimized());
  EXPECT_TRUE(top->isVisible());
  // Because take does not remove events, a count of one also shows that no earlier restore was
  // recorded.
  EXPECT_EQ(seen.take(EVENT_RESTORED).size(), 1u);
  top->showMaximized();
  ASSERT_TRUE(processUntilIdle());
  EXPECT_EQ(seen.take(EVENT_MAXIMIZE).size(), 1u);

  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(top, &activate);
  ASSERT_TRUE(processUntilIdle());
  // At least one: the test allows activation to be reported more than once.
  EXPECT_GE(seen.take(rt::EVENT_GAINFOCUS).size(), 1u);
  rt::post(t, rt::Event{rt::EVENT_CLOSEWINDOW});
  ASSERT_TRUE(processUntilIdle());
}

// A maximised MDI child whose menus join the frame's bar closes inside the
// frame, and a frame that goes while a child is still open takes it along.
TEST_F(QtEvents, MaximisedChildWithMergedMenusClosesCleanly) {
  // The frame offers a File menu holding only Exit.
  auto frameDecl = [](Window& w, ListRows&) {
    w.at({0, 0, 400, 300}).flags(WF_FRAME | WF_RESIZABLE | WF_SYSTEM_MENU);
    w.menus({{0, "&File", "", "", false, {{MENU_ITEM, "E&xit"}}}});
  };
  // The child is maximised at once and brings a Tools menu and a File menu of its own.
  auto childDecl = [](Window& w, ListRows& rows) {
    w.at({0, 0, 200, 120}).flags(WF_MDI_CHILD | WF_MAXIMISED | WF_RESIZABLE | WF_SYSTEM_MENU);
    w.menus({{0, "&Tools", "", "", false, {{MENU_ITEM + 1, "Sync Now"}}},
             {0, "&File", "", "", false, {{MENU_ITEM + 2, "&Print Setup"}}}});
    w.add(Kind::List, EVENTS_LIST, "", {4, 4, 190, 100}).column({.heading = "A", .width = 60}).rows(rows);
  };
  // The same scenario is run once for each closing order.
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child closes first" : "frame closes first");
    // The frame is up, and idle, before the child starts, so the child opens inside it.
    int frame = start(frameDecl, "Frame");
    ASSERT_TRUE(processUntilIdle());
    int child = start(childDecl, "Child");
    ASSERT_TRUE(processUntilIdle());
    // A maximised child's title joins the frame's in brackets.
    auto* main = qobject_cast<QMainWindow*>(topLevel("Frame - [Child]"));
    ASSERT_NE(main, nullptr);
    // Actions with empty text are skipped, so only captioned menus are compared.
    auto menus = [main] {
      QStringList out;
      for (QAction* a : main->menuBar()->actions())
        if (!a->text().isEmpty()) out << a->text();
      return out;
    };
    // The child's File menu joins the frame's, above its Exit, which stays last.
    auto fileItems = [main] {
      // Assumes File is the bar's first action, which the check on menus below confirms.
      QStringList out;
      for (QAction* a : main->menuBar()->actions().front()->menu()->actions())
        if (!a->isSeparator()) out << a->text();
      return out;
    };
    // The child's File merges into the frame's instead of adding a second File, and Tools follows
    // it.
    EXPECT_EQ(menus(), QStringList({"&File", "&Tools"}));
    EXPECT_EQ(fileItems(), QStringList({"&Print Setup", "E&xit"}));
    // first and second pick which thread is closed first for this pass.
    int first = childFirst ? child : frame, second = childFirst ? frame : child;
    rt::post(first, rt::Event{rt::EVENT_CLOSEWINDOW});
    ASSERT_TRUE(processUntilIdle());
    // The frame's bar can be inspected only when the child closed first; in the other order the
    // frame is already gone.
    if (childFirst) {
      EXPECT_EQ(menus(), QStringList({"&File"}));
      EXPECT_EQ(fileItems(), QStringList({"E&xit"}));
      EXPECT_TRUE(qobject_cast<QMdiArea*>(main->centralWidget())->subWindowList().isEmpty());
    }
    rt::post(second, rt::Event{rt::EVENT_CLOSEWINDOW});
    ASSERT_TRUE(processUntilIdle());
    // Both threads must end in either order.
    EXPECT_TRUE(rt::waitThread(frame));
    EXPECT_TRUE(rt::waitThread(child));
  }
}

// Enter presses the default button after taking the entry being typed in.
TEST_F(QtEvents, EnterTakesTheEntryThenPressesTheDefaultButton) {
  // The button's object name is therefore "c3".
  constexpr int OK = 3;
  int t = start(
      [](Window& w, ListRows&) {
        w.at({0, 0, 200, 80});
        w.add(Kind::Entry, ENTRY, "", {4, 4, 100, 12});
        w.add(Kind::Button, OK, "OK", {120, 50, 50, 14}).flags(CF_DEFAULT);
      },
      "Enter");
  ASSERT_TRUE(processUntilIdle());
  QWidget* top = topLevel("Enter");
  ASSERT_NE(top, nullptr);
  auto* entry = top->findChild<QLineEdit*>("c2");
  ASSERT_NE(entry, nullptr);
  // Finds the shortcut the window created for Return; if there are several, the last one wins.
  QShortcut* enter = nullptr;
  for (QShortcut* s : top->findChildren<QShortcut*>())
    if (s->key() == QKeySequence(Qt::Key_Return)) enter = s;
  ASSERT_NE(enter, nullptr);
  // The entry holds focus so that Return finds it as the entry being typed in.
  top->activateWindow();
  entry->setFocus();
  ASSERT_TRUE(processUntilIdle());
  entry->insert("typed");  // typing marks the entry changed; nothing is posted yet
  seen.clear();
  // Fires the shortcut as a Return press would, without depending on key delivery.
  emit enter->activated();
  ASSERT_TRUE(processUntilIdle());
  auto got = seen.take(rt::EVENT_ACCEPTED);
  // Exactly two accepted events, in this order: the entry with its typed text, then the default
  // button.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].control, ENTRY);
  EXPECT_EQ(got[0].text, "typed");
  EXPECT_EQ(got[1].control, OK);
  rt::post(t, rt::Event{rt::EVENT_CLOSEWINDOW});
  ASSERT_TRUE(processUntilIdle());
}

TEST_F(QtEvents, FixedColumnsStayAndWidthsChangeAtRunTime) {
  int t = start(
      [](Window& w, ListRows& rows) {
        w.at({0, 0, 200, 100}).flags(WF_RESIZABLE | WF_SYSTEM_MENU);
        // Rows may be given before the columns; the first column is fixed and the next two are
        // wide enough to need sideways scrolling.
        w.add(Kind::List, EVENTS_LIST, "", {4, 4, 190, 90})
            .rows(rows)
            .column({.heading = "Name", .width = 60, .fixed = true})
            .column({.heading = "B", .width = 200})
            .column({.heading = "C", .width = 200});
      },
      "Columns");
  ASSERT_TRUE(processUntilIdle());
  QWidget* top = topLevel("Columns");
  ASSERT_NE(top, nullptr);
  auto* view = top->findChild<QTreeView*>("c1");
  // "frozen" plus the control id names the second view that shows the fixed column.
  auto* frozen = top->findChild<QTreeView*>("frozen1");
  ASSERT_TRUE(view && frozen);
  int nameWidth = view->header()->sectionSize(0);
  // The frozen view is exactly as wide as the first column of the main view.
  EXPECT_EQ(frozen->width(), nameWidth);
  EXPECT_TRUE(frozen->isColumnHidden(1));
  EXPECT_EQ(frozen->model()->index(0, 0).data().toString(), "Row 1");

  // Scrolled sideways, the fixed column still covers the left edge.
  view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
  ASSERT_TRUE(processUntilIdle());
  EXPECT_GT(view->horizontalScrollBar()->value(), 0);
  // After sideways scrolling it still sits just inside the main view's frame.
  EXPECT_EQ(frozen->geometry().left(), view->frameWidth());
  EXPECT_TRUE(frozen->isVisible());

  // A selection in one part is the selection of the other.
  view->setCurrentIndex(view->model()->index(1, 1));
  // Setting the current row in the main view moves the frozen view at once, with no idle wait.
  EXPECT_EQ(frozen->currentIndex().row(), 1);

  // Columns are numbered from 1 here: width 0 for column 2 hides view column 1, and 120 for column
  // 1 widens view section 0 past its declared width.
  run(t, [](Window& w) {
    w.setColumnWidth(EVENTS_LIST, 2, 0);
    w.setColumnWidth(EVENTS_LIST, 1, 120);
  });
  EXPECT_TRUE(view->isColumnHidden(1));
  EXPECT_GT(view->header()->sectionSize(0), nameWidth);
  // The frozen view follows the new width of the fixed column.
  EXPECT_EQ(frozen->width(), view->header()->sectionSize(0));
  // Giving column 2 a width again shows view column 1 again.
  run(t, [](Window& w) { w.setColumnWidth(EVENTS_LIST, 2, 50); });
  EXPECT_FALSE(view->isColumnHidden(1));
  rt::post(t, rt::Event{rt::EVENT_CLOSEWINDOW});
  ASSERT_TRUE(processUntilIdle());
}

}  // namespace
