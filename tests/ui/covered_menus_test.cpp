// A window covered by another window of its thread takes no events: its menu
// items, which the frame's menus carry where the user can still reach them,
// are disabled while it is covered and come back as the procedure left them.
#include <gtest/gtest.h>

#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"

namespace {

using namespace rt::ui;

constexpr int SHOW_LIST = 101, OTHER = 102, TILE = 103, OPEN_INNER = 1, CLOSE_INNER = 2;
constexpr int ENABLE_OTHER = rt::EVENT_USER + 1;  // the outer procedure enables OTHER

// An outer window with three menu items (the second disabled, the third a
// standard action) that opens an inner window on its own thread.
void outerProcedure(const rt::ThreadParameters&) {
  Window w("Outer");
  w.at({0, 0, 200, 100});
  MenuItem other{OTHER, "Other"};
  other.disabled = true;
  MenuItem tile{TILE, "Tile"};
  tile.standard = "tile";
  w.menus({{0, "Forms/Reports", "", "", false, {{SHOW_LIST, "Show List"}, other, tile}}});
  w.add(Kind::Button, OPEN_INNER, "Open", {4, 4, 40, 14});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED || e.control != OPEN_INNER) continue;
    Window inner("Inner");
    inner.at({0, 0, 100, 50});
    inner.add(Kind::Button, CLOSE_INNER, "Close", {4, 4, 40, 14});
    inner.open();
    for (;;) {
      rt::Event i = inner.accept();
      if (i.code == rt::EVENT_NONE) break;
      if (i.code == ENABLE_OTHER) w.enableMenu(OTHER);
      if (i.code == rt::EVENT_ACCEPTED && i.control == CLOSE_INNER) inner.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

TEST(CoveredMenus, AreDisabledWhileCoveredAndComeBackAsTheProcedureLeftThem) {
  TestDriver d;
  const int thread = rt::start(outerProcedure);
  d.settle();
  const int outer = d.window("Outer");
  auto enabled = [&](int item) {
    auto menus = d.state(outer).menuEnabled;
    return menus.count(item) ? menus.at(item) : true;
  };
  EXPECT_TRUE(enabled(SHOW_LIST));

  d.press(outer, OPEN_INNER);
  const int inner = d.window("Inner");
  EXPECT_FALSE(enabled(SHOW_LIST));
  EXPECT_FALSE(enabled(OTHER));
  EXPECT_TRUE(enabled(TILE));  // the screen's own action
  EXPECT_THROW(d.press(outer, SHOW_LIST), std::runtime_error);
  d.postEvent(inner, rt::Event{ENABLE_OTHER});
  d.settle();
  EXPECT_FALSE(enabled(OTHER));  // enabled by the procedure, still covered

  d.press(inner, CLOSE_INNER);
  EXPECT_FALSE(d.hasWindow("Inner"));
  EXPECT_TRUE(enabled(SHOW_LIST));
  EXPECT_TRUE(enabled(OTHER));

  d.closeWindow(outer);
  EXPECT_TRUE(rt::waitThread(thread));
}

}  // namespace
