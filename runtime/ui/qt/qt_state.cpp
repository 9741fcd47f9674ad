// The filter that tells a window's procedure of its state: minimised,
// maximised, restored, and activated.
#include <QEvent>
#include <QWindowStateChangeEvent>

#include "runtime/ui/qt/qt_private.h"

namespace rt::ui::qt {

namespace {

class StateFilter final : public QObject {
 public:
  StateFilter(StateHandler handler, QObject* parent) : QObject(parent), handler_(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(target);
    if (!w) return false;
    if (event->type() == QEvent::WindowStateChange) {
      auto* e = static_cast<QWindowStateChangeEvent*>(event);
      handler_(event->type(), e->oldState(), w->windowState());
    } else if (event->type() == QEvent::WindowActivate && w->isWindow()) {
      handler_(event->type(), w->windowState(), w->windowState());
    }
    return false;
  }

 private:
  StateHandler handler_;
};

}  // namespace

QObject* makeStateFilter(StateHandler handler, QObject* parent) {
  auto* filter = new StateFilter(handler, parent);
  // A sub-window of the MDI area is activated inside the frame, not by the window system.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parent))
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, filter,
                     [handler](Qt::WindowStates was, Qt::WindowStates now) {
                       if ((now & Qt::WindowActive) && !(was & Qt::WindowActive))
                         handler(QEvent::WindowActivate, was, now);
                     });
  return filter;
}

}  // namespace rt::ui::qt
