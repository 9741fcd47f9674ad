// A window that hides itself into the tray (headless tray) and comes back.
#include <gtest/gtest.h>

#include <mutex>

#include "kit/tray_icon.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/tray.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using rt::ui::TestDriver;

// The window thread writes the log and the test thread reads it, hence the mutex.
std::mutex clicksMutex;
std::vector<std::string> clicks;

// Overrides two tray callbacks: a left click only logs, while a right double click logs and
// restores the window.
class Extender final : public tq::WindowExtenderClass {
 public:
  void TRAYICONMOUSELEFT() override { log("left"); }
  void TRAYICONMOUSERIGHT2() override {
    log("right double");
    RESTOREFROMTRAY();
  }
  static void log(std::string s) {
    std::lock_guard<std::mutex> l(clicksMutex);
    clicks.push_back(std::move(s));
  }
};

void Monitor(const rt::ThreadParameters& p) {
  rt::ui::Window w("Monitor");
  w.at({0, 0, 100, 50});
  w.add(rt::ui::Kind::Button, 99, "No tray", {4, 4, 40, 14});
  Extender ext;
  w.open();
  // The tray is allowed unless the thread was started in "no tray" mode; the tooltip is longer
  // than the tray keeps.
  ext.INIT(w, true, p.p1 != "no tray", "Monitor.ico",
           "A tooltip of seventy characters, which the tray cuts down to sixty-three.");
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Every event reaches the extender before the loop's own checks.
    ext.TAKEEVENT(e);
    if (e.code == rt::ui::EVENT_MAXIMIZE) Extender::log("maximize");
    // Button 99 refuses the tray from then on.
    if (e.code == rt::EVENT_ACCEPTED && e.control == 99) ext.SETALLOWTRAYICON(false);
  }
}

class TrayWindow : public ::testing::Test {
 protected:
  // Clears the log and makes the headless tray available before the thread starts, because an
  // earlier test may have turned the tray off.
  void start(const char* mode = "") {
    clicks.clear();
    rt::ui::headlessTray().setAvailable(true);
    thread = rt::start(Monitor, mode);
    drv.settle();
    win = drv.window("Monitor");
  }
  void TearDown() override {
    if (drv.hasWindow("Monitor")) drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
    // Leaves the tray available for whichever test runs next.
    rt::ui::headlessTray().setAvailable(true);
  }
  bool shown() { return drv.state(win).shown; }
  std::vector<std::string> taken() {
    std::lock_guard<std::mutex> l(clicksMutex);
    // Returns and empties the log in one step under the lock.
    return std::exchange(clicks, {});
  }
  TestDriver drv;
  int thread = 0, win = 0;
};

TEST_F(TrayWindow, MinimisingHidesTheWindowIntoTheTrayAndClicksReachTheOverrides) {
  start();
  drv.postEvent(win, {rt::ui::EVENT_ICONIZED});
  EXPECT_FALSE(shown());
  auto entries = rt::ui::headlessTray().entries();
  ASSERT_EQ(entries.size(), 1u);
  // The dot in the icon name becomes an underscore.
  EXPECT_EQ(entries[0].icon, "Monitor_ico");
  // The tray keeps only the first 63 characters of the tooltip.
  EXPECT_EQ(entries[0].tip.size(), 63u);

  ASSERT_TRUE(rt::ui::headlessTray().click(win, rt::ui::TRAY_LEFTUP));
  drv.settle();
  EXPECT_EQ(taken(), (std::vector<std::string>{"left"}));
  EXPECT_FALSE(shown());  // the default does nothing else

  // Allowing or refusing the tray while in it has no effect.
  drv.press(win, 99);
  rt::ui::headlessTray().click(win, rt::ui::TRAY_RIGHTDOUBLE);
  drv.settle();
  EXPECT_EQ(taken(), (std::vector<std::string>{"right double"}));
  // The right double click restores the window and removes its tray entry.
  EXPECT_TRUE(shown());
  EXPECT_TRUE(rt::ui::headlessTray().entries().empty());
}

TEST_F(TrayWindow, ClosingWhileInTheTrayRemovesTheIcon) {
  start();
  drv.postEvent(win, {rt::ui::EVENT_ICONIZED});
  ASSERT_EQ(rt::ui::headlessTray().entries().size(), 1u);
  drv.closeWindow(win);
  EXPECT_TRUE(threadEnds(thread));
  EXPECT_TRUE(rt::ui::headlessTray().entries().empty());
}

TEST_F(TrayWindow, WithoutATrayTheWindowStaysAndIsSentMaximize) {
  // The tray is missing either through the window's own setting or because the desktop has none;
  // in both cases the window stays shown and gets maximize.
  for (const char* mode : {"no tray", "desktop without tray"}) {
    start(mode);
    // The tray is turned off after the start, so availability is checked when the window iconizes,
    // not at INIT.
    if (std::string(mode) != "no tray") rt::ui::headlessTray().setAvailable(false);
    drv.postEvent(win, {rt::ui::EVENT_ICONIZED});
    EXPECT_TRUE(shown()) << mode;
    EXPECT_EQ(taken(), (std::vector<std::string>{"maximize"})) << mode;
    EXPECT_TRUE(rt::ui::headlessTray().entries().empty());
    drv.closeWindow(win);
    EXPECT_TRUE(threadEnds(thread));
  }
}

TEST(TrayIcon, IconNamesTooltipsAndTheShutDownQuery) {
  rt::ui::Window w("Unopened");
  struct Refuses final : tq::WindowExtenderClass {
    bool PROCESSSHUTDOWN() override { return false; }
  } ext;
  // A window that is never opened is enough for the name and shut-down rules.
  ext.INIT(w, false, true, "TRAY");
  EXPECT_EQ(ext.ICONNAME, "TRAY");  // no three-letter extension: unchanged
  ext.SETICONNAME("APP.ICO");
  EXPECT_EQ(ext.ICONNAME, "APP_ICO");
  EXPECT_FALSE(ext.QUERYENDSESSION());  // shut-down not allowed: refused
  ext.SETALLOWSHUTDOWN(true);
  EXPECT_FALSE(ext.QUERYENDSESSION());  // the override refuses
  tq::WindowExtenderClass inner;
  inner.INIT(w, true, false, "");
  // After inner's INIT, current() points at inner rather than ext.
  EXPECT_EQ(tq::WindowExtenderClass::current(), &inner);
  // With shut-down allowed through INIT's second argument and no override, the query agrees.
  EXPECT_TRUE(inner.QUERYENDSESSION());
}

}  // namespace
