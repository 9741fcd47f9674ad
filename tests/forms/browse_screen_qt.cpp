// The forms browse window under the Qt backend (offscreen): its controls lie
// inside the window. With TQ_SCREENSHOT set to a folder, the window is saved
// there as a PNG.
#include <QApplication>
#include <QWidget>
#include <cstdlib>

#include "forms/browse_forms_window.h"
#include "forms_fixture.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/program.h"

namespace {

class BrowseOnScreen : public FormsTest {};

TEST_F(BrowseOnScreen, ControlsLieInsideTheWindow) {
  // QApplication keeps references to argc and argv, so they are static to stay valid for the
  // application's whole lifetime.
  static int argc = 1;
  static char name[] = "forms_qt_tests";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  rt::setCommandLine(std::vector<std::string>{"forms"});
  addStandard({{1, "Company", "Officers", "Appointment of director", "AP01", "http://x/AP01.pdf", "AP01.pdf"},
               {2, "Company", "Capital", "Return of allotment of shares", "SH01", "http://x/SH01.pdf", "SH01.pdf"},
               {3, "LLP", "Officers", "Appointment of member", "LL AP01", "http://x/LLAP01.pdf", ""}});
  addFavourite(2, "", 1);
  addFavourite(3, "http://mine/LLAP01.pdf", 0);
  writeFile(path("forms/AP01.pdf"), std::string(3000, 'x'));
  auto backend = rt::ui::makeQtBackend();
  rt::ui::setBackend(backend);
  // The browse window runs on its own thread. processUntilIdle pumps the Qt backend until that
  // thread has built and shown the window.
  const int thread = rt::start([](const rt::ThreadParameters&) { tq::forms::BrowseForms_Standard(); });
  ASSERT_TRUE(rt::ui::processUntilIdle());
  QWidget* window = nullptr;
  // If more than one window matches, the last visible top-level window titled "Forms" is kept.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Forms" && w->isVisible()) window = w;
  ASSERT_NE(window, nullptr);
  const QRect area = window->rect();
  for (QWidget* c : window->findChildren<QWidget*>()) {
    // Only visible controls with an object name are measured.
    if (!c->isVisible() || c->objectName().isEmpty()) continue;
    // mapTo turns the control's origin into window coordinates, so controls nested in panels are
    // checked against the window's own rectangle.
    EXPECT_TRUE(area.contains(QRect(c->mapTo(window, QPoint(0, 0)), c->size()))) << c->objectName().toStdString();
  }
  // The screenshot is taken only when TQ_SCREENSHOT names a folder.
  if (const char* folder = std::getenv("TQ_SCREENSHOT")) window->grab().save(QString(folder) + "/forms_browse.png");
  // Closing goes through the browse thread's event queue, and a second pump lets it finish before
  // waitThread.
  rt::Event close;
  close.code = rt::EVENT_CLOSEWINDOW;
  rt::post(thread, close);
  ASSERT_TRUE(rt::ui::processUntilIdle());
  EXPECT_TRUE(rt::waitThread(thread));
  // The runtime stops using the backend before the backend is destroyed.
  rt::ui::setBackend(nullptr);
  backend.reset();
}

}  // namespace
