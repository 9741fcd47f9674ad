// Hidden means hidden in both backends: a tab declared hidden is not offered
// in its strip and nothing on it shows; what sits in a hidden group (through
// groups nested in it) is hidden with it and shows again when the group is
// shown, except what is hidden on its own; a sheet whose first tab is hidden
// opens on the first one shown.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <functional>

#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"
#include "qt_fixture.h"

namespace {

using namespace rt::ui;

enum : int {
  SHEET = 1, TAB_MAIN, TAB_DEBUG, TAB_NOTES, MAIN_ENTRY, DEBUG_ENTRY, NOTES_ENTRY,
  OUTER, INNER, INNER_ENTRY, INNER_CHECK, OWN_HIDDEN, PLAIN,
  SHEET2, TAB2_HIDDEN, TAB2_SHOWN, TAB2_ENTRY,
};
constexpr int SHOW_OUTER = rt::EVENT_USER + 1, SHOW_DEBUG = rt::EVENT_USER + 2, HIDE_OUTER = rt::EVENT_USER + 3;

// Tabs Main, DEBUG (hidden) and Notes; below them a hidden group holding a
// group with an entry and a check, and an entry hidden on its own; a second
// sheet whose first tab is hidden.
void Declared(const rt::ThreadParameters&) {
  Window w("Hidden");
  w.at({0, 0, 300, 200});
  w.add(Kind::Sheet, SHEET, "", {4, 4, 292, 70});
  w.add(Kind::Tab, TAB_MAIN, "Main").parent(SHEET);
  w.add(Kind::Tab, TAB_DEBUG, "DEBUG").parent(SHEET).flags(CF_HIDDEN);
  w.add(Kind::Tab, TAB_NOTES, "Notes").parent(SHEET);
  w.add(Kind::Entry, MAIN_ENTRY, "main", {10, 30, 80, 11}).parent(TAB_MAIN);
  w.add(Kind::Entry, DEBUG_ENTRY, "key", {10, 30, 80, 11}).parent(TAB_DEBUG);
  w.add(Kind::Entry, NOTES_ENTRY, "notes", {10, 30, 80, 11}).parent(TAB_NOTES);
  w.add(Kind::Group, OUTER, "Not used", {4, 80, 292, 50}).flags(CF_HIDDEN);
  w.add(Kind::Group, INNER, "Mode", {8, 90, 200, 36}).parent(OUTER);
  w.add(Kind::Entry, INNER_ENTRY, "", {12, 100, 80, 11}).parent(INNER);
  w.add(Kind::Check, INNER_CHECK, "Live", {100, 100, 60, 10}).parent(INNER);
  w.add(Kind::Entry, OWN_HIDDEN, "", {12, 114, 80, 11}).parent(INNER).flags(CF_HIDDEN);
  w.add(Kind::Entry, PLAIN, "", {4, 134, 80, 11});
  w.add(Kind::Sheet, SHEET2, "", {4, 150, 292, 46});
  w.add(Kind::Tab, TAB2_HIDDEN, "Hidden").parent(SHEET2).flags(CF_HIDDEN);
  w.add(Kind::Tab, TAB2_SHOWN, "Shown").parent(SHEET2);
  w.add(Kind::Entry, TAB2_ENTRY, "", {10, 174, 80, 11}).parent(TAB2_SHOWN);
  w.open();
  EXPECT_EQ(w.selectedTab(SHEET2), TAB2_SHOWN);
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == SHOW_OUTER) w.unhide(OUTER);
    if (e.code == SHOW_DEBUG) w.unhide(TAB_DEBUG);
    if (e.code == HIDE_OUTER) w.hide(OUTER);
  }
}

TEST(HiddenControls, HeadlessTabsAndNestedGroupsHideWhatSitsOnThem) {
  TestDriver d;
  int t = rt::start(Declared);
  d.settle();
  int w = d.window("Hidden");
  EXPECT_FALSE(d.visible(w, TAB_DEBUG));
  EXPECT_FALSE(d.visible(w, DEBUG_ENTRY));
  EXPECT_THROW(d.chooseTab(w, SHEET, TAB_DEBUG), std::runtime_error);
  EXPECT_THROW(d.type(w, DEBUG_ENTRY, "changed"), std::runtime_error);
  for (int id : {INNER, INNER_ENTRY, INNER_CHECK, OWN_HIDDEN}) EXPECT_FALSE(d.visible(w, id)) << id;
  EXPECT_THROW(d.check(w, INNER_CHECK, true), std::runtime_error);
  EXPECT_TRUE(d.visible(w, PLAIN));
  EXPECT_EQ(d.state(w).controls.at(SHEET2).selectedTab, TAB2_SHOWN);

  d.postEvent(w, rt::Event{SHOW_OUTER});
  for (int id : {INNER, INNER_ENTRY, INNER_CHECK}) EXPECT_TRUE(d.visible(w, id)) << id;
  EXPECT_FALSE(d.visible(w, OWN_HIDDEN));
  d.postEvent(w, rt::Event{SHOW_DEBUG});
  EXPECT_TRUE(d.visible(w, DEBUG_ENTRY));
  d.closeWindow(w);
  EXPECT_TRUE(rt::waitThread(t));
}

class HiddenOnScreen : public QtBackendTest {
 protected:
};

TEST_F(HiddenOnScreen, TabsAndNestedGroupsHideWhatSitsOnThemUntilShown) {
  int t = rt::start(Declared);
  ASSERT_TRUE(processUntilIdle());
  QWidget* w = nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == "Hidden") w = top;
  ASSERT_NE(w, nullptr);
  auto shown = [w](int id) {
    QWidget* c = w->findChild<QWidget*>(QString("c%1").arg(id));
    return c && c->isVisible();
  };
  auto* tabs = w->findChild<QTabBar*>(QString("tabs%1").arg(SHEET));
  ASSERT_NE(tabs, nullptr);
  EXPECT_FALSE(tabs->isTabVisible(1));  // DEBUG is not offered
  // Going through the strip from Main, the next tab is Notes.
  tabs->setCurrentIndex(2);
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(shown(NOTES_ENTRY));
  EXPECT_FALSE(shown(DEBUG_ENTRY));
  for (int id : {OUTER, INNER, INNER_ENTRY, INNER_CHECK, OWN_HIDDEN}) EXPECT_FALSE(shown(id)) << id;
  EXPECT_TRUE(shown(PLAIN));
  auto* second = w->findChild<QTabBar*>(QString("tabs%1").arg(SHEET2));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->currentIndex(), 1);
  EXPECT_TRUE(shown(TAB2_ENTRY));

  rt::post(t, rt::Event{SHOW_OUTER});
  ASSERT_TRUE(processUntilIdle());
  for (int id : {OUTER, INNER, INNER_ENTRY, INNER_CHECK}) EXPECT_TRUE(shown(id)) << id;
  EXPECT_FALSE(shown(OWN_HIDDEN));
  rt::post(t, rt::Event{HIDE_OUTER});
  ASSERT_TRUE(processUntilIdle());
  for (int id : {OUTER, INNER, INNER_ENTRY, INNER_CHECK}) EXPECT_FALSE(shown(id)) << id;

  rt::post(t, rt::Event{SHOW_DEBUG});
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(tabs->isTabVisible(1));
  tabs->setCurrentIndex(1);
  ASSERT_TRUE(processUntilIdle());
  EXPECT_TRUE(shown(DEBUG_ENTRY));
  EXPECT_FALSE(shown(NOTES_ENTRY));
}

}  // namespace
