// Per-entry colours of a drop list, font attributes of list cells, a
// page-loaded list's scroll bar shown or hidden, and the wait cursor: as the
// window keeps them, as the headless screen holds them, and as the Qt widgets
// (offscreen) draw them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeView>
#include <functional>

#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/test_driver.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

using namespace rt::ui;

constexpr int LIST = 1, COMBO = 2;
constexpr int DO = rt::EVENT_USER + 9;  // runs the test's action on the window's thread
constexpr Colour LIGHT_GREEN = 0xCAFFCA, WHITE = 0xFFFFFF, GREEN = 0x008000;

// A window with a page-loaded list of three rows (the first cell struck out
// and italic) and a drop list of two entries, the second with its own
// colours. Runs `action` on each DO event.
int startWindow(const std::string& title, std::function<void(Window&)>& action) {
  return rt::start([title, &action](const rt::ThreadParameters&) {
    ListRows rows;
    for (int i = 1; i <= 3; ++i) rows.add(Row{{{"Row " + std::to_string(i)}, {"b"}}, i});
    rows.at(0).cells[0].font = FONT_STRIKEOUT | FONT_ITALIC;
    Window w(title);
    w.at({0, 0, 200, 120}).flags(WF_SYSTEM_MENU);
    w.add(Kind::List, LIST, "", {4, 4, 150, 80}).rows(rows).pageLoaded().column({.heading = "A", .width = 60}).column({.heading = "B", .width = 60});
    w.add(Kind::DropList, COMBO, "", {4, 90, 100, 12});
    w.open();
    w.setChoices(COMBO, {"Plain", "Green"}, {COLOUR_NONE, LIGHT_GREEN}, {COLOUR_NONE, WHITE}, {COLOUR_NONE, GREEN});
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == DO && action) action(w);
    }
  });
}

TEST(ListStylesHeadless, ScreenHoldsColoursStylesScrollBarAndCursor) {
  TestDriver d;
  std::function<void(Window&)> action;
  int thread = startWindow("Styles", action);
  d.settle();
  int win = d.window("Styles");
  auto run = [&](std::function<void(Window&)> what) {
    action = std::move(what);
    d.postEvent(win, rt::Event{DO});
  };

  const ControlDecl combo = d.state(win).controls.at(COMBO).decl;
  EXPECT_EQ(combo.choiceColours, (std::vector<Colour>{COLOUR_NONE, LIGHT_GREEN}));
  EXPECT_EQ(combo.choiceSelectedFg, (std::vector<Colour>{COLOUR_NONE, WHITE}));
  EXPECT_EQ(combo.choiceSelectedBg, (std::vector<Colour>{COLOUR_NONE, GREEN}));
  EXPECT_EQ(d.rows(win, LIST).at(0).cells.at(0).font, unsigned(FONT_STRIKEOUT | FONT_ITALIC));
  EXPECT_EQ(d.rows(win, LIST).at(1).cells.at(0).font, 0u);

  // The scroll bar: shown when the window opens, then as the procedure says;
  // a control that is not a list keeps none.
  EXPECT_TRUE(d.state(win).controls.at(LIST).scrollBar);
  bool answer = true;
  run([&](Window& w) {
    w.showScrollBar(LIST, false);
    w.showScrollBar(COMBO, false);
    answer = w.scrollBarShown(LIST);
  });
  EXPECT_FALSE(answer);
  EXPECT_FALSE(d.state(win).controls.at(LIST).scrollBar);
  EXPECT_TRUE(d.state(win).controls.at(COMBO).scrollBar);
  run([](Window& w) { w.showScrollBar(LIST, true); });
  EXPECT_TRUE(d.state(win).controls.at(LIST).scrollBar);

  // The wait cursor: nested scopes put it up once and take it down with the last.
  struct Seen {
    bool busy;
    int times;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    WindowState s = d.state(win);
    seen.push_back({s.busy, s.busyTimes});
  };
  run([&](Window& w) {
    WaitCursor outer(&w);
    {
      WaitCursor inner(&w);
      look();
    }
    look();
    WaitCursor none(nullptr);
  });
  look();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_TRUE(seen[0].busy && seen[1].busy);
  EXPECT_FALSE(seen[2].busy);
  EXPECT_EQ(seen[2].times, 1);
  run([](Window& w) { w.busy(false); });  // an off without an on changes nothing
  EXPECT_FALSE(d.state(win).busy);
  run([](Window& w) { EXPECT_FALSE(w.isBusy()); });

  d.closeWindow(win);
  EXPECT_TRUE(threadEnds(thread));
}

class ListStylesQt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!qApp) {
      static int argc = 1;
      static char name[] = "ui_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
  void SetUp() override {
    ASSERT_TRUE(settings.isValid());
    setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
    backend = makeQtBackend();
    setBackend(backend);
    thread = startWindow("Qt Styles", action);
    ASSERT_TRUE(processUntilIdle());
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->windowTitle() == "Qt Styles") top = w;
    ASSERT_NE(top, nullptr);
  }
  void TearDown() override {
    rt::post(thread, rt::Event{rt::EVENT_CLOSEWINDOW});
    processUntilIdle();
    EXPECT_TRUE(threadEnds(thread));
    setBackend(nullptr);
    backend.reset();
  }
  void run(std::function<void(Window&)> what) {
    action = std::move(what);
    rt::post(thread, rt::Event{DO});
    ASSERT_TRUE(processUntilIdle());
  }

  QTemporaryDir settings;
  std::shared_ptr<Backend> backend;
  std::function<void(Window&)> action;
  int thread = 0;
  QWidget* top = nullptr;
};

// How many pixels of `colour` the box's drop-down paints for an entry drawn highlighted.
int paintedIn(QComboBox* box, int entry, QColor colour) {
  QImage image(120, 20, QImage::Format_RGB32);
  image.fill(Qt::black);
  QStyleOptionViewItem opt;
  opt.initFrom(box->view());
  opt.rect = image.rect();
  opt.state |= QStyle::State_Selected | QStyle::State_Enabled | QStyle::State_Active;
  opt.widget = box->view();
  {
    QPainter p(&image);
    box->itemDelegate()->paint(&p, opt, box->model()->index(entry, 0));
  }
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

TEST_F(ListStylesQt, DropDownEntriesKeepTheirOwnHighlightColours) {
  auto* box = top->findChild<QComboBox*>("c2");
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->count(), 2);
  EXPECT_EQ(box->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(0xCA, 0xFF, 0xCA));
  EXPECT_FALSE(box->itemData(0, Qt::BackgroundRole).isValid());
  const QColor green(0x00, 0x80, 0x00), white(0xFF, 0xFF, 0xFF);
  const QColor highlight = box->view()->palette().color(QPalette::Active, QPalette::Highlight);
  ASSERT_NE(highlight, green);
  // Highlighted, the green entry is drawn white on green; the plain one in the style's highlight.
  EXPECT_GT(paintedIn(box, 1, green), 100);
  EXPECT_GT(paintedIn(box, 1, white), 0);
  EXPECT_EQ(paintedIn(box, 1, highlight), 0);
  EXPECT_EQ(paintedIn(box, 0, green), 0);
  EXPECT_GT(paintedIn(box, 0, highlight), 100);

  // Entries given again without colours lose them.
  run([](Window& w) { w.setChoices(COMBO, {"Plain", "Green"}); });
  EXPECT_EQ(paintedIn(box, 1, green), 0);
  EXPECT_FALSE(box->itemData(1, Qt::BackgroundRole).isValid());
}

TEST_F(ListStylesQt, AValueShownBeforeItsEntriesIsShownOnceTheyCome) {
  auto* box = top->findChild<QComboBox*>("c2");
  ASSERT_NE(box, nullptr);
  static std::string value;
  value = "Green";
  // As a form shows its record when it opens and fills its lists afterwards.
  run([](Window& w) {
    w.setChoices(COMBO, {});
    w.control(COMBO).use(value);
    w.display();
    w.setChoices(COMBO, {"Plain", "Green"});
    w.display();
  });
  EXPECT_EQ(box->currentText(), "Green");
}

TEST_F(ListStylesQt, CellFontScrollBarAndWaitCursorReachTheWidgets) {
  auto* view = top->findChild<QTreeView*>("c1");
  auto* bar = top->findChild<QScrollBar*>("bar1");
  ASSERT_TRUE(view && bar);
  QFont struck = view->model()->index(0, 0).data(Qt::FontRole).value<QFont>();
  EXPECT_TRUE(struck.strikeOut());
  EXPECT_TRUE(struck.italic());
  EXPECT_FALSE(struck.bold());
  EXPECT_FALSE(view->model()->index(1, 0).data(Qt::FontRole).isValid());

  // A hidden scroll bar leaves its width to the list.
  EXPECT_TRUE(bar->isVisible());
  int width = view->width();
  run([](Window& w) { w.showScrollBar(LIST, false); });
  EXPECT_FALSE(bar->isVisible());
  EXPECT_GT(view->width(), width);
  run([](Window& w) { w.showScrollBar(LIST, true); });
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(view->width(), width);

  run([](Window& w) { w.busy(true); });
  EXPECT_EQ(top->cursor().shape(), Qt::WaitCursor);
  run([](Window& w) { w.busy(false); });
  EXPECT_EQ(top->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
