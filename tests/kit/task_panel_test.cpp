// The task panel on a window under the headless backend, and its operations
// on their own.
#include <gtest/gtest.h>

#include "kit/pxp_global.h"
#include "kit/task_panel.h"
#include "panel_window.h"
#include "runtime/ui/kit_view.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/theme.h"
#include "tests/support/thread_end.h"

namespace {

using namespace kitfixture;
using rt::ui::TaskPanelView;
using rt::ui::TestDriver;

// Runs CompanyWindow on its own thread for each test and reaches it by title through the headless
// test driver. The panel's view is fetched afresh from the driver on every view() call.
class PanelWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drains entries left by an earlier test, so each take() below holds only this test's entries.
    log().take();
    thread = rt::start(CompanyWindow);
    // Lets the window thread open its window before it is looked up by title.
    drv.settle();
    win = drv.window("Companies");
  }
  void TearDown() override {
    // Closes the window only if it is still open; threadEnds then checks that its thread finished.
    if (drv.hasWindow("Companies")) drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
  }
  const TaskPanelView& view() {
    // A null cast means the control shows no task panel view; throwing keeps tests from
    // dereferencing null. Keeping the pointer in shown keeps the returned reference valid until
    // the next call.
    shown = std::dynamic_pointer_cast<const TaskPanelView>(drv.kit(win, PANEL));
    if (!shown) throw std::runtime_error("the panel shows nothing");
    return *shown;
  }
  // Looks through every header for the id pair and throws when the task is not shown. The result
  // lives inside shown, so it is valid only until the next view() or shownTask() call.
  const rt::ui::PanelTask& shownTask(std::int32_t header, std::int32_t task) {
    for (auto& h : view().headers)
      for (auto& t : h.tasks)
        if (h.id == header && t.id == task) return t;
    throw std::runtime_error("task not shown");
  }
  TestDriver drv;
  int thread = 0, win = 0;
  std::shared_ptr<const TaskPanelView> shown;
};

TEST_F(PanelWindow, ShowsTwoHeadersAndFiveTasks) {
  auto& v = view();
  ASSERT_EQ(v.headers.size(), 2u);
  EXPECT_EQ(v.headers[0].title, "Company Actions");
  // Five tasks in total across the two headers; how they are split is not checked.
  EXPECT_EQ(v.headers[0].tasks.size() + v.headers[1].tasks.size(), 5u);
  // The tied task keeps its own text and shows the button's tooltip.
  EXPECT_EQ(shownTask(log().actions, log().insertTask).title, "New company");
  EXPECT_EQ(shownTask(log().actions, log().insertTask).tooltip, "Insert a company");
  EXPECT_EQ(shownTask(log().actions, log().insertTask).icon, "NEW.ICO");
  // The info task starts disabled.
  EXPECT_TRUE(shownTask(log().filing, log().infoTask).disabled);
  EXPECT_EQ(v.fontName, "MS Sans Serif");
  EXPECT_EQ(v.leftMargin, 5);
}

TEST_F(PanelWindow, ClickingTheTiedTaskPressesTheButtonAndDisablingTheButtonDisablesTheTask) {
  drv.clickItem(win, PANEL, log().actions, log().insertTask);
  // A left click logs the task with kind 1 first, then the tied insert button's press.
  EXPECT_EQ(log().take(), (std::vector<std::string>{"task New company kind 1", "insert pressed"}));

  // A right click reaches EXECUTEACTION but presses nothing.
  drv.clickItem(win, PANEL, log().actions, log().insertTask, 2);
  EXPECT_EQ(log().take(), (std::vector<std::string>{"task New company kind 1"}));

  // LOCK toggles. This first press disables INSERT, the tied task shows disabled, and a click on
  // it logs nothing at all.
  drv.press(win, LOCK);
  EXPECT_FALSE(drv.enabled(win, INSERT));
  EXPECT_TRUE(shownTask(log().actions, log().insertTask).disabled);
  drv.clickItem(win, PANEL, log().actions, log().insertTask);
  EXPECT_TRUE(log().take().empty());

  // The second press re-enables INSERT, and the click again logs both the task and the press.
  drv.press(win, LOCK);
  EXPECT_FALSE(shownTask(log().actions, log().insertTask).disabled);
  drv.clickItem(win, PANEL, log().actions, log().insertTask);
  EXPECT_EQ(log().take().size(), 2u);
}

TEST_F(PanelWindow, CollapsingAHeaderHidesItsTasks) {
  // Task id 0 addresses the header itself. The logged number is 1 when the click collapses the
  // header and 0 when it expands it, as the reopening click below shows.
  drv.clickItem(win, PANEL, log().actions, 0);
  EXPECT_EQ(log().take(), (std::vector<std::string>{"header 1"}));
  EXPECT_FALSE(view().headers[0].expanded);
  // The laid-out panel holds no place for the collapsed header's tasks.
  auto layout = rt::ui::layoutTaskPanel(view(), 160, [](const std::string&, bool, int, bool) { return 13; });
  // A place with task 0 is the header bar, which is still laid out.
  for (auto& p : layout.places) EXPECT_FALSE(p.header == log().actions && p.task != 0);
  // Its tasks cannot be clicked; the other header's still can.
  drv.clickItem(win, PANEL, log().actions, log().printTask);
  EXPECT_TRUE(log().take().empty());
  drv.clickItem(win, PANEL, log().actions, 0);
  EXPECT_TRUE(view().headers[0].expanded);
  drv.clickItem(win, PANEL, log().actions, log().printTask);
  // Reopening logs "header 0", and the print task is clickable again.
  EXPECT_EQ(log().take(), (std::vector<std::string>{"header 0", "task Print registers kind 1"}));
  // A disabled task ignores clicks.
  drv.clickItem(win, PANEL, log().filing, log().infoTask);
  EXPECT_TRUE(log().take().empty());
}

TEST_F(PanelWindow, ARenamedTaskShowsAtTheNextRefresh) {
  // RENAME's handler retitles the print task; the view read afterwards carries the new title.
  drv.press(win, RENAME);
  EXPECT_EQ(shownTask(log().actions, log().printTask).title, "Print all registers");
}

// ---- the panel on its own ----

TEST(TaskPanel, TitlesRoundTripAndMissingIdsReadEmpty) {
  tq::POTaskPanelClass p;
  auto h = p.ADDHEADER("Actions", 0);
  auto t = p.ADDTASK(h, "Print", 0);
  // Trailing spaces are dropped from the stored title.
  p.SETTASKTITLE(h, t, "Print registers   ");
  EXPECT_EQ(p.GETTASKTITLE(h, t), "Print registers");
  p.SETHEADERTITLE(h, "Company");
  EXPECT_EQ(p.GETHEADERTITLE(h), "Company");

  // Operations on missing ids are quiet: a set is ignored, reads give "", false or an empty info
  // record, and ADDTASK returns 0.
  p.SETTASKTITLE(h, t + 1, "x");
  EXPECT_EQ(p.GETTASKTITLE(h, t + 1), "");
  EXPECT_EQ(p.GETTASKTITLE(h + 1, t), "");
  EXPECT_FALSE(p.GETVISIBLE(h + 1, t));
  EXPECT_EQ(p.ADDTASK(h + 1, "nowhere", 0), 0);
  EXPECT_EQ(p.GETTASKINFO(h + 1, 0).TITLE, "");

  auto info = p.GETTASKINFO(h, t);
  EXPECT_EQ(info.TITLE, "Print registers");
  EXPECT_TRUE(info.ISVISIBLE);
  EXPECT_EQ(info.ID, 0);
  // Task id 0 reads the header's own info; a new header starts expanded.
  EXPECT_TRUE(p.GETTASKINFO(h, 0).ISEXPANDED);

  // SETVISIBLE with a flag alone hides the task added last.
  p.SETVISIBLE(false);
  EXPECT_FALSE(p.GETVISIBLE(h, t));
  // The header itself stays visible.
  EXPECT_TRUE(p.GETVISIBLE(h));
}

TEST(TaskPanel, ColoursAreResolvedAsTheyAreStored) {
  tq::POTaskPanelClass p;
  // The -1 and the high-bit colour both come back as the system button face, while plain RGB
  // values are stored as given.
  p.SETCOLORGRP(2, -1, static_cast<std::int32_t>(0x8000000F), 0x00FF00, 0x123456, 0x654321);
  auto face = rt::ui::systemColour(rt::ui::COLOR_BTNFACE);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.background, face);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.gradientFrom, face);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.gradientTo, 0x00FF00);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.hovered, 0x654321);
  // The disabled task colour follows the text unless given.
  p.SETCOLORGRP(4, 1, 2, 3, 0x0000AA, 5);
  EXPECT_EQ(p.COLORSCHEMA.TASKS.disabled, 0x0000AA);
  p.SETCOLORGRP(4, 1, 2, 3, 0x0000AA, 5, 0x808080);
  EXPECT_EQ(p.COLORSCHEMA.TASKS.disabled, 0x808080);
  p.SETCOLORGRP(6, 1, 1, 1, 1, 1);  // no such group: nothing changes
  // Still the initial panel background, RGB(122, 160, 230) packed with red in the low byte.
  EXPECT_EQ(p.COLORSCHEMA.PANEL.background, 0xE6A07A);
  EXPECT_EQ(tq::POTaskPanelClass::RGB(122, 160, 230), 0xE6A07A);

  p.SETTOOLTIPMODE(2);
  EXPECT_EQ(p.GETTOOLTIPMODE(), 2);
  // A mode outside the accepted values resets to 0 instead of being kept.
  p.SETTOOLTIPMODE(3);
  EXPECT_EQ(p.GETTOOLTIPMODE(), 0);

  // The fallback colours: a silver panel, blue headers with white text, black task blocks.
  p.USEFALLBACK();
  // The fallback also switches the gradient off.
  EXPECT_TRUE(p.NOGRADIENT);
  EXPECT_EQ(p.COLORSCHEMA.PANEL.background, 0xC0C0C0);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.background, 0xFF0000);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS.text, 0xFFFFFF);
  EXPECT_EQ(p.COLORSCHEMA.HEADERS2.text, 0x808080);
  EXPECT_EQ(p.COLORSCHEMA.TASKS.background, 0);
  EXPECT_EQ(p.COLORSCHEMA.TASKS.text, 0xFFFFFF);
}

// Each case sets the process-wide theme and builds a fresh panel that reads it through the shared
// PXPGlobal. The last case, a file not in the table, gives the button face and black task text.
TEST(TaskPanel, ThemeColoursFollowTheColourScheme) {
  struct Case {
    const char* file;
    const char* scheme;
    std::int32_t panel, taskText;
  };
  const Case cases[] = {
      {"Luna.msstyles", "HomeStead", 0xBCD9D3, 0x2D6656},
      {"Luna.msstyles", "Metallic", 0xD4C8C4, 0x3D3D3F},
      {"Luna.msstyles", "NormalColor", 0xE6A07A, 0xBC3139},
      {"fusion", "", rt::ui::systemColour(rt::ui::COLOR_BTNFACE), 0},
  };
  for (auto& c : cases) {
    rt::ui::setTheme(rt::ui::ThemeState{true, c.file, c.scheme});
    tq::POTaskPanelClass p;
    p.SETPXP(&tq::PXPGlobal);
    p.SETTHEMECOLORS();
    EXPECT_EQ(p.COLORSCHEMA.PANEL.background, c.panel) << c.scheme;
    EXPECT_EQ(p.COLORSCHEMA.TASKS.text, c.taskText) << c.scheme;
  }
  rt::ui::setTheme(std::nullopt);
}

TEST(TaskPanel, WizardModeMovesTheBoldStep) {
  tq::POTaskPanelClass p;
  auto h = p.ADDHEADER("Steps", 0);
  auto a = p.ADDTASK(h, "One", 0), b = p.ADDTASK(h, "Two", 0);
  // Sets the icons for the active and the idle wizard step.
  p.SETWIZARDSTYLE("~ACTIVE.ICO", "~IDLE.ICO", true);
  p.SETACTIVEWIZARDTASK(h, a);
  EXPECT_TRUE(p.GETTASKINFO(h, a).ISBOLD);
  EXPECT_EQ(p.GETTASKICON(h, a), "~ACTIVE.ICO");
  EXPECT_EQ(p.GETTASKICON(h, b), "~IDLE.ICO");
  // Moving the active step clears bold from the previous one.
  p.SETACTIVEWIZARDTASK(h, b);
  EXPECT_FALSE(p.GETTASKINFO(h, a).ISBOLD);
  EXPECT_TRUE(p.GETTASKINFO(h, b).ISBOLD);
  EXPECT_EQ(p.WIZARDLASTTASKID, b);
  // Clearing removes the bold, but WIZARDLASTTASKID keeps the last active task.
  p.CLEARACTIVEWIZARDTASK();
  EXPECT_FALSE(p.GETTASKINFO(h, b).ISBOLD);
  EXPECT_EQ(p.WIZARDLASTTASKID, b);
}

// ---- layout ----

rt::ui::TextHeight lines(int lineHeight, int charWidth) {
  // Wrapping gives ceil(length / characters per line) lines, never fewer than one; without
  // wrapping one line. For 200 characters in 130 pixels at 6 each: 21 a line, (200 + 20) / 21 = 10
  // lines.
  return [=](const std::string& text, bool, int width, bool wrap) {
    int perLine = std::max(1, width / charWidth);
    int n = wrap ? (static_cast<int>(text.size()) + perLine - 1) / perLine : 1;
    return std::max(1, n) * lineHeight;
  };
}

TEST(TaskPanelLayout, EmptyPanelNeedsTwentyPixels) {
  TaskPanelView v;
  auto l = rt::ui::layoutTaskPanel(v, 200, lines(13, 6));
  // Even with no headers the content needs 20 pixels.
  EXPECT_EQ(l.contentHeight, 20);
  EXPECT_TRUE(l.places.empty());
}

TEST(TaskPanelLayout, LongTitlesGrowTheRowOnlyWhenWrapIsOn) {
  TaskPanelView v;
  rt::ui::PanelHeader h;
  h.id = 1;
  rt::ui::PanelTask t;
  t.id = 2;
  t.title = std::string(200, 'x');
  h.tasks = {t};
  v.headers = {h};
  auto l = rt::ui::layoutTaskPanel(v, 200, lines(13, 6));
  ASSERT_EQ(l.places.size(), 2u);
  // Row width 191 - 10 = 181; text width 181 - 10 - 35 - 6 = 130: 21 characters a line, 10 lines.
  EXPECT_EQ(l.places[1].at.h, 10 * 13 + 6);
  EXPECT_EQ(l.places[0].at.h, 25);  // the bar is 5 less than the slot
  // The task row starts 30 pixels below the first 20, one header slot down.
  EXPECT_EQ(l.places[1].at.y, 20 + 30);

  // Wrapping can be turned off for the whole panel or for one header; either gives the single-line
  // height.
  v.wordWrap = false;
  l = rt::ui::layoutTaskPanel(v, 200, lines(13, 6));
  EXPECT_EQ(l.places[1].at.h, 25);  // the icon space: 24 + 1
  v.wordWrap = true;
  v.headers[0].wordWrap = false;
  l = rt::ui::layoutTaskPanel(v, 200, lines(13, 6));
  EXPECT_EQ(l.places[1].at.h, 25);
}

}  // namespace
