// The task panel under the Qt backend (offscreen): gradient header bars in
// the panel's colours, a hover underline, and a click that presses the tied
// button. Set TQ_KIT_SHOT to a file name to keep a picture of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdlib>

#include "dictionary/globals/col.h"
#include "panel_window.h"
#include "runtime/core/event.h"
#include "runtime/ui/program.h"
#include "tests/support/thread_end.h"

namespace {

using namespace kitfixture;

QColor qcolour(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 && std::abs(a.blue() - b.blue()) < 12;
}

TEST(QtTaskPanel, DrawsGradientHeadersAndPressesTheTiedButton) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kit_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
  (void)app;
  QTemporaryDir settings;
  setenv("TESSALON_SETTINGS", settings.path().toLocal8Bit().constData(), 1);
  auto backend = rt::ui::makeQtBackend();
  rt::ui::setBackend(backend);
  log().take();

  int thread = rt::start(CompanyWindow);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Companies") top = w;
  ASSERT_NE(top, nullptr);
  QWidget* panel = top->findChild<QWidget*>("c1");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->hasMouseTracking());  // the panel's own widget, not the plain frame

  QImage image = panel->grab().toImage();
  // The first header bar: margin 15 from the top, 5 from the left, 25 high; its gradient starts in the "from" colour.
  EXPECT_TRUE(near(image.pixelColor(7, 27), qcolour(COL::TASKPANEL_HEADERGRADIENT_FROM)))
      << image.pixelColor(7, 27).name().toStdString();
  int right = panel->width() - 5 - 30;
  EXPECT_FALSE(near(image.pixelColor(right, 27), qcolour(COL::TASKPANEL_HEADERGRADIENT_FROM)));
  // The very corner is the panel's background, not the bar: the corners are rounded.
  EXPECT_FALSE(near(image.pixelColor(5, 15), qcolour(COL::TASKPANEL_HEADERGRADIENT_FROM)));

  // Hover the first task (just under the first bar) and click it.
  QPoint task(60, 15 + 30 + 12);
  QMouseEvent move(QEvent::MouseMove, task, panel->mapToGlobal(task), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &move);
  EXPECT_EQ(panel->cursor().shape(), Qt::PointingHandCursor);
  if (const char* shot = std::getenv("TQ_KIT_SHOT")) top->grab().save(shot);
  QMouseEvent press(QEvent::MouseButtonPress, task, panel->mapToGlobal(task), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, task, panel->mapToGlobal(task), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panel, &press);
  QApplication::sendEvent(panel, &release);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_EQ(log().take(), (std::vector<std::string>{"task New company kind 1", "insert pressed"}));

  rt::Event close;
  close.code = rt::EVENT_CLOSEWINDOW;
  rt::post(thread, close);
  rt::ui::processUntilIdle();
  EXPECT_TRUE(threadEnds(thread));
  rt::ui::setBackend(nullptr);
}

}  // namespace
