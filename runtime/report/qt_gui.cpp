/*
 * Creates one off-screen Qt GUI application per process, and only when no Qt application object
 * exists yet.
 */
#include "runtime/report/qt_gui.h"

#include <QGuiApplication>
#include <mutex>

namespace rt::detail {

void ensureGuiApplication() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (QCoreApplication::instance()) return;
    // These are static because Qt keeps using argc and argv while the application lives.
    static int argc = 3;
    static char arg0[] = "tessalon";
    static char arg1[] = "-platform";
    static char arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    new QGuiApplication(argc, argv);  // lives as long as the process
  });
}

}  // namespace rt::detail
