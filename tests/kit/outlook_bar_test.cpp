// The Outlook bar on a window under the headless backend, its layout, its
// colour schemes and its remembered header.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>

#include "kit/outlook_bar.h"
#include "runtime/core/ini.h"
#include "runtime/core/thread.h"
#include "runtime/ui/kit_view.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/theme.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::OutlookBarView;
using rt::ui::TestDriver;

enum : int { BAR = 1, COMPANIES = 2, SUBMIT = 3, LOCK = 4 };

// Shared by the window thread and the test thread: add and take lock the mutex. The id fields are
// written by FilingBar::INIT on the window thread and read by the tests after settle.
struct BarLog {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::int32_t display = 0, archive = 0, all = 0, pending = 0, submit = 0;
  void add(std::string s) {
    std::lock_guard<std::mutex> l(mutex);
    lines.push_back(std::move(s));
  }
  // Returns the lines collected so far and leaves the log empty, so each check sees only new
  // events.
  std::vector<std::string> take() {
    std::lock_guard<std::mutex> l(mutex);
    return std::exchange(lines, {});
  }
} barLog;

// Headers and tasks are added before the base INIT. Display is in wizard mode and starts on "All".
// Submit is tied to the SUBMIT button, and Archive holds one plain task.
class FilingBar final : public tq::POOutlookBarClass {
 public:
  void INIT(int control, int style, bool inner, bool outer, bool frame) override {
    barLog.display = ADDHEADER("Display", "F_email.ico", 1, 1, 16);
    SETWIZARDMODE(barLog.display, true);
    barLog.all = ADDTASK(barLog.display, "All", 0, false, "F_all.ico");
    barLog.pending = ADDTASK(barLog.display, "Pending", 0, false, "F_pending.ico", false, 0, "Sent, no answer yet");
    barLog.submit = ADDTASK(barLog.display, "Submit", SUBMIT, true, "F_submit.ico");
    barLog.archive = ADDHEADER("Archive");
    ADDTASK(barLog.archive, "2024", 0);
    SETACTIVEWIZARDTASK(barLog.display, barLog.all);
    POOutlookBarClass::INIT(control, style, inner, outer, frame);
  }
  // Logs "1 if Display, task title, button, value". A left click on a header (task 0) expands that
  // header. The tests show that this also collapses the other header, so the override alone
  // decides the expansion.
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int button, std::int32_t value) override {
    barLog.add(std::to_string(header == barLog.display) + "," + GETTASKTITLE(header, task) + "," +
               std::to_string(button) + "," + std::to_string(value));
    if (header && !task && button == 1) SETEXPANDED(header, true);
  }
};

// The bar is initialised after open. Lock toggles Submit, and the bar mirrors that state onto the
// Submit task.
void FilingLog(const rt::ThreadParameters&) {
  rt::ui::Window w("E-filing log");
  w.at({0, 0, 300, 200});
  w.add(rt::ui::Kind::Panel, BAR, "", {0, 0, 90, 200});
  w.add(rt::ui::Kind::List, COMPANIES, "", {96, 4, 200, 170}).column({"Company", 100});
  w.add(rt::ui::Kind::Button, SUBMIT, "&Submit", {96, 180, 50, 14});
  w.add(rt::ui::Kind::Button, LOCK, "&Lock", {150, 180, 50, 14});
  FilingBar bar;
  w.open();
  bar.INIT(BAR, 1, true, false, false);
  bool locked = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SUBMIT) barLog.add("submit pressed");
    if (e.control == LOCK) {
      locked = !locked;
      w.enable(SUBMIT, !locked);
    }
  }
}

class BarWindow : public ::testing::Test {
 protected:
  // The log is emptied before the thread starts, so lines from the previous test cannot leak in.
  void SetUp() override {
    barLog.take();
    thread = rt::start(FilingLog);
    drv.settle();
    win = drv.window("E-filing log");
  }
  void TearDown() override {
    if (drv.hasWindow("E-filing log")) drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
  }
  // Fetches the bar's current view on each call. shown keeps the shared_ptr alive, so the returned
  // reference stays valid until the next call replaces it.
  const OutlookBarView& view() {
    shown = std::dynamic_pointer_cast<const OutlookBarView>(drv.kit(win, BAR));
    if (!shown) throw std::runtime_error("the bar shows nothing");
    return *shown;
  }
  // Searches every header's tasks and throws when the id is missing, so a wrong id fails the test
  // instead of reading garbage.
  const rt::ui::BarTask& task(std::int32_t id) {
    for (auto& h : view().headers)
      for (auto& t : h.tasks)
        if (t.id == id) return t;
    throw std::runtime_error("no such task");
  }
  TestDriver drv;
  int thread = 0, win = 0;
  std::shared_ptr<const OutlookBarView> shown;
};

TEST_F(BarWindow, HeaderClicksGoToExecuteActionWhichDecidesTheExpansion) {
  ASSERT_EQ(view().headers.size(), 2u);
  EXPECT_TRUE(view().headers[0].expanded);
  EXPECT_FALSE(view().headers[1].expanded);
  unsigned serial = view().scrollSerial;
  drv.clickItem(win, BAR, barLog.archive, 0);
  // "0,,1,0": the header is not Display, a header has no task title, it was a left click, and the
  // value is 0.
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"0,,1,0"}));
  EXPECT_FALSE(view().headers[0].expanded);
  EXPECT_TRUE(view().headers[1].expanded);
  EXPECT_EQ(view().scrollPos, 1);
  EXPECT_NE(view().scrollSerial, serial);  // the backend scrolls back to the top
  // A right click on a header reaches EXECUTEACTION, which leaves it alone here.
  drv.clickItem(win, BAR, barLog.display, 0, 2);
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"1,,2,0"}));
  EXPECT_TRUE(view().headers[1].expanded);
}

TEST_F(BarWindow, TaskClicksMoveTheWizardStepAndPressTheMirroredButton) {
  EXPECT_TRUE(task(barLog.all).bold);
  drv.clickItem(win, BAR, barLog.display, barLog.pending, 2);  // right: no wizard step
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"1,Pending,2,0"}));
  EXPECT_TRUE(task(barLog.all).bold);
  drv.clickItem(win, BAR, barLog.display, barLog.pending);
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"1,Pending,1,0"}));
  EXPECT_FALSE(task(barLog.all).bold);
  EXPECT_TRUE(task(barLog.pending).bold);
  EXPECT_EQ(task(barLog.pending).tooltip, "Sent, no answer yet");

  drv.clickItem(win, BAR, barLog.display, barLog.submit);
  // Submit's value is the SUBMIT number, 3. The left click then also presses the button, which
  // logs "submit pressed".
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"1,Submit,1,3", "submit pressed"}));
  drv.clickItem(win, BAR, barLog.display, barLog.submit, 2);  // right: the button is not pressed
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"1,Submit,2,3"}));
  // A click on no header and no task still reaches EXECUTEACTION with header 0.
  drv.clickItem(win, BAR, 0, 0);
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"0,,1,0"}));
}

TEST_F(BarWindow, ADisabledButtonDisablesItsTaskWhichThenIgnoresClicks) {
  drv.press(win, LOCK);
  ASSERT_FALSE(drv.enabled(win, SUBMIT));
  EXPECT_FALSE(task(barLog.submit).enabled);
  drv.clickItem(win, BAR, barLog.display, barLog.submit);
  // The disabled task is reported as header 0 and task 0, and the button is not pressed.
  EXPECT_EQ(barLog.take(), (std::vector<std::string>{"0,,1,0"}));  // as a click on nothing
  drv.press(win, LOCK);
  EXPECT_TRUE(task(barLog.submit).enabled);
}

// The base EXECUTEACTION only shows a message, with an empty title.
TEST(OutlookBar, ExecuteActionOfTheClassAsksToBeOverridden) {
  rt::headless::clearMessages();
  tq::POOutlookBarClass bar;
  bar.EXECUTEACTION(1, 2, 1, 0);
  auto shown = rt::headless::shownMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, "You should override the ExecuteAction-method of the POOutlookBarClass");
  EXPECT_EQ(shown[0].title, "");
}

// With a missing header or task, ADDTASK returns 0, SETTASKTITLE changes nothing, GETTASKTITLE
// gives "" and GETTASKINFO gives ID 0.
TEST(OutlookBar, OperationsOnMissingHeadersOrTasksChangeAndReadNothing) {
  tq::POOutlookBarClass bar;
  std::int32_t h = bar.ADDHEADER("One");
  std::int32_t t = bar.ADDTASK(h, "Task", 7);
  EXPECT_EQ(bar.ADDTASK(h + 1, "Lost", 1), 0);
  bar.SETTASKTITLE(h, t + 1, "x");
  EXPECT_EQ(bar.GETTASKTITLE(h, t), "Task");
  EXPECT_EQ(bar.GETTASKTITLE(h + 1, t), "");
  bar.SETTASKTITLE(h, t, "Renamed");
  EXPECT_EQ(bar.GETTASKTITLE(h, t), "Renamed");
  EXPECT_EQ(bar.GETTASKINFO(h, t).LEFTACTIONFEQ, 7);
  EXPECT_EQ(bar.GETTASKINFO(h, t + 1).ID, 0);
  bar.SETTOOLTIPMODE(2);
  bar.SETTOOLTIPMODE(3);
  // After mode 2 and then mode 3, the mode reads 0.
  EXPECT_EQ(bar.TOOLTIPMODE, 0);
  bar.ROWSPACING = 5;
  bar.ADDHEADER("Two");
  EXPECT_EQ(bar.GETHEADERHEIGHT(), 42);  // 32-pixel icons, 11-pixel font, spacing 5, plus 5
}

TEST(OutlookBar, ColourSchemesAndColourResolution) {
  tq::POOutlookBarClass bar;
  // Scheme 2 sets the header gradient, and scheme 4 then leaves it as it was.
  bar.SETCOLORSCHEME(2);
  EXPECT_EQ(bar.CHEADERS.gradientFrom, tq::POOutlookBarClass::RGB(204, 228, 252));
  auto before = bar.CHEADERS.gradientFrom;
  bar.SETCOLORSCHEME(4);
  EXPECT_EQ(bar.CHEADERS.gradientFrom, before);
  // A background of -1 resolves to the button-face colour, and 0x8000000F resolves to
  // systemColour(15). The border setter keeps -1 as given.
  bar.SETHEADERCOLORS(-1, static_cast<std::int32_t>(0x8000000F), 0x00FF00, 0, 0);
  EXPECT_EQ(bar.CHEADERS.background, rt::ui::systemColour(rt::ui::COLOR_BTNFACE));
  EXPECT_EQ(bar.CHEADERS.gradientFrom, rt::ui::systemColour(15));
  EXPECT_EQ(bar.CHEADERS.gradientTo, 0x00FF00);
  bar.SETBORDERCOLORS(-1, -1, -1);
  EXPECT_EQ(bar.CBORDERS.gradientFrom, -1);
  // RGB puts red in the low byte, so RGB(1, 2, 3) = 1 + 512 + 196608 = 197121.
  EXPECT_EQ(tq::POOutlookBarClass::RGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
}

TEST(OutlookBar, RemembersTheExpandedHeaderInTheIniFile) {
  std::string ini = (std::filesystem::path(::testing::TempDir()) / "outlook_bar_test.ini").string();
  std::filesystem::remove(ini);
  tq::POOutlookBarClass bar;
  std::int32_t a = bar.ADDHEADER("Display");
  std::int32_t b = bar.ADDHEADER("Archive");
  // Writes go to section "OutlookBar" under the given key. Nothing is written until LOADEXPANDED
  // has run once.
  bar.SAVEEXPANDED("Log", ini);  // before any LOADEXPANDED: nothing written
  EXPECT_EQ(rt::getIni("OutlookBar", "Log", "none", ini), "none");
  bar.LOADEXPANDED("Log", ini);  // no entry: no header has that title, nothing changes
  EXPECT_TRUE(bar.GETEXPANDED(a));
  bar.SAVEEXPANDED("Log", ini);
  EXPECT_EQ(rt::getIni("OutlookBar", "Log", "", ini), "Display");
  rt::putIni("OutlookBar", "Log", "Archive", ini);
  tq::POOutlookBarClass again;
  std::int32_t a2 = again.ADDHEADER("Display");
  std::int32_t b2 = again.ADDHEADER("Archive");
  again.LOADEXPANDED("Log", ini);
  EXPECT_FALSE(again.GETEXPANDED(a2));
  EXPECT_TRUE(again.GETEXPANDED(b2));
  again.SETEXPANDED(b2, false);
  again.SAVEEXPANDED("Log", ini);
  // With no header expanded, "0" is written instead of a title.
  EXPECT_EQ(rt::getIni("OutlookBar", "Log", "", ini), "0");
  (void)b;
}

// The layout the drawing uses.
OutlookBarView barView(int tasks, bool showHeaders = true) {
  OutlookBarView v;
  rt::ui::BarHeader h;
  h.id = 1;
  h.expanded = true;
  for (int i = 1; i <= tasks; ++i) h.tasks.push_back({i, "Task"});
  v.headers.push_back(h);
  v.showHeaders = showHeaders;
  return v;
}

TEST(OutlookBarLayout, DefaultSizesAndTheScrollBarWhenRowsJustFit) {
  // A 42-pixel header, then 64-pixel rows each followed by 5 pixels, from 3 below it.
  auto lay = rt::ui::layoutOutlookBar(barView(2), 200, 400, 1);
  ASSERT_EQ(lay.places.size(), 3u);
  EXPECT_EQ(lay.places[0].bar, (rt::ui::Rect{0, 0, 200, 42}));
  EXPECT_EQ(lay.places[1].bar.y, 45);
  EXPECT_EQ(lay.places[1].bar.h, 64);
  EXPECT_EQ(lay.places[2].bar.y, 45 + 69);
  EXPECT_FALSE(lay.scroll);

  // Free height 42 + 1 + 3 * 69 = 250: three rows fit exactly, and the bar still shows.
  lay = rt::ui::layoutOutlookBar(barView(3), 200, 42 + 1 + 3 * 69, 1);
  EXPECT_TRUE(lay.scroll);
  EXPECT_EQ(lay.scrollPage, 3);
  EXPECT_EQ(lay.scrollMax, 4);
  EXPECT_EQ(lay.places[1].bar.w, 200 - 20 - 1);  // the rows make room for the scroll bar

  // Scrolled down by one: the first row is not shown.
  lay = rt::ui::layoutOutlookBar(barView(3), 200, 42 + 1 + 3 * 69, 2);
  EXPECT_EQ(lay.places[1].at.x, -1);
  EXPECT_EQ(lay.places[2].bar.y, 45);
}

TEST(OutlookBarLayout, WithoutHeaderBarsOnlyTasksCanBeHitAndTheFirstStartsAtTwo) {
  auto v = barView(1, false);
  v.innerBorder = v.outerBorder = true;
  // With header bars hidden, the header's place has at.x = −1 and the task starts at y 2. A view
  // with no headers gives no places at all.
  auto lay = rt::ui::layoutOutlookBar(v, 200, 300, 1);
  ASSERT_EQ(lay.places.size(), 2u);
  EXPECT_EQ(lay.places[0].at.x, -1);
  EXPECT_EQ(lay.places[1].bar.y, 2);
  EXPECT_TRUE(rt::ui::layoutOutlookBar(OutlookBarView{}, 200, 300, 1).places.empty());
}

}  // namespace
