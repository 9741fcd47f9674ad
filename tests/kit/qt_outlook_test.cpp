// The Outlook bar under the Qt backend (offscreen): gradient header bars,
// the real scroll bar when the tasks do not fit, and a click on a task. Set
// TQ_KIT_BAR_SHOT to a file name to keep a picture of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>
#include <mutex>

#include "kit/outlook_bar.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"
#include "runtime/ui/window.h"
#include "tests/support/thread_end.h"

namespace {

std::mutex clickMutex;
std::vector<std::string> clicked;

class StatusBar final : public tq::POOutlookBarClass {
 public:
  void INIT(int control, int style, bool inner, bool outer, bool frame) override {
    std::int32_t h = ADDHEADER("Display", "", 0, 5, 32);
    for (int i = 1; i <= 10; ++i) ADDTASK(h, "Status " + std::to_string(i), 0);
    ADDHEADER("Archive", "", 0, 5, 32);
    POOutlookBarClass::INIT(control, style, inner, outer, frame);
  }
  void EXECUTEACTION(std::int32_t header, std::int32_t task, int button, std::int32_t) override {
    std::lock_guard<std::mutex> l(clickMutex);
    clicked.push_back(GETTITLE(header, task) + " " + std::to_string(button));
  }
};

void BarFrame(const rt::ThreadParameters&) {
  rt::ui::Window w("Filing log");
  w.at({0, 0, 200, 160});
  w.add(rt::ui::Kind::Panel, 1, "", {0, 0, 80, 160});
  StatusBar bar;
  w.open();
  bar.INIT(1, 1, false, false, false);
  for (;;)
    if (w.accept().code == rt::EVENT_NONE) break;
}

TEST(QtOutlookBar, DrawsGradientHeadersScrollsAndReportsClicks) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kit_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
  (void)app;
  QTemporaryDir settings;
  setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
  rt::ui::setBackend(rt::ui::makeQtBackend());

  int thread = rt::start(BarFrame);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Filing log") top = w;
  ASSERT_NE(top, nullptr);
  QWidget* bar = top->findChild<QWidget*>("c1");
  ASSERT_NE(bar, nullptr);
  if (const char* shot = std::getenv("TQ_KIT_BAR_SHOT")) top->grab().save(shot);
  QImage image = bar->grab().toImage();
  // Scheme 1: the header's gradient runs from white at the top to grey at the bottom.
  QColor topColour = image.pixelColor(30, 2), bottomColour = image.pixelColor(30, 39);
  EXPECT_GT(topColour.red(), 240) << topColour.name().toStdString();
  EXPECT_LT(bottomColour.red(), 225) << bottomColour.name().toStdString();

  auto* scroll = bar->findChild<QScrollBar*>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(scroll->isVisible());  // ten 69-pixel rows do not fit
  EXPECT_EQ(scroll->minimum(), 1);

  QPoint task(20, 45 + 10);  // the first row starts 3 below the 42-pixel header
  QMouseEvent press(QEvent::MouseButtonPress, task, bar->mapToGlobal(task), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, task, bar->mapToGlobal(task), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  scroll->setValue(2);  // one row down: the first row shown is now the second task
  QApplication::sendEvent(bar, &press);
  QApplication::sendEvent(bar, &release);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  {
    std::lock_guard<std::mutex> l(clickMutex);
    EXPECT_EQ(clicked, (std::vector<std::string>{"Status 1 1", "Status 2 1"}));
  }

  rt::Event close;
  close.code = rt::EVENT_CLOSEWINDOW;
  rt::post(thread, close);
  rt::ui::processUntilIdle();
  EXPECT_TRUE(threadEnds(thread));
  rt::ui::setBackend(nullptr);
}

}  // namespace
