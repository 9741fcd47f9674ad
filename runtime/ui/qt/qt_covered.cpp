// Input to a window that another window of its thread covers: its procedure
// is not listening, so the clicks, keys and wheel turns meant for it are
// dropped before any widget sees them, not kept for later.
#include <QApplication>
#include <QEvent>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

namespace {

bool isInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

class CoveredInputFilter final : public QObject {
 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!isInput(event->type())) return false;
    for (QObject* o = target; o; o = o->parent())
      if (o->property(kCoveredProperty).toBool()) return true;
    return false;
  }
};

}  // namespace

QObject* installCoveredInputFilter() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return nullptr;
  auto* filter = new CoveredInputFilter;
  app->installEventFilter(filter);
  return filter;
}

}  // namespace rt::ui::qt
