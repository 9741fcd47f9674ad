// The tray under the Qt backend: one QSystemTrayIcon per window, made and
// changed on the screen's thread. Where the desktop has no tray, adding
// fails, and the window stays shown. Without a Qt backend the headless tray
// is used.
#include <QSystemTrayIcon>
#include <future>
#include <map>

#include "runtime/core/event.h"
#include "runtime/ui/qt/qt_private.h"
#include "runtime/ui/tray.h"

namespace rt::ui {

namespace {

// The icon file a resource name stands for: "TRAY_ICO" is TRAY.ICO.
std::string iconFile(std::string name) {
  if (name.size() >= 4 && name[name.size() - 4] == '_') name[name.size() - 4] = '.';
  return name;
}

class QtTray final : public TrayArea {
 public:
  bool add(const TrayEntry& entry) override {
    return run([this, entry] {
      if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
      QSystemTrayIcon*& icon = icons_[entry.window];
      if (!icon) {
        icon = new QSystemTrayIcon();
        int window = entry.window, thread = entry.thread;
        QObject::connect(icon, &QSystemTrayIcon::activated, icon, [window, thread](QSystemTrayIcon::ActivationReason r) {
          if (r == QSystemTrayIcon::Trigger) notify(thread, TRAY_LEFTUP, window);
          if (r == QSystemTrayIcon::Context) notify(thread, TRAY_RIGHTUP, window);
          if (r == QSystemTrayIcon::DoubleClick) notify(thread, TRAY_LEFTDOUBLE, window);
        });
      }
      set(icon, entry);
      icon->show();
      return true;
    });
  }
  bool modify(const TrayEntry& entry) override {
    return run([this, entry] {
      auto it = icons_.find(entry.window);
      if (it == icons_.end()) return false;
      set(it->second, entry);
      return true;
    });
  }
  bool remove(int window) override {
    return run([this, window] {
      auto it = icons_.find(window);
      if (it == icons_.end()) return false;
      it->second->hide();
      it->second->deleteLater();
      icons_.erase(it);
      return true;
    });
  }

 private:
  static void set(QSystemTrayIcon* icon, const TrayEntry& e) {
    icon->setIcon(e.icon.empty() ? QIcon() : qt::iconOf(iconFile(e.icon)));
    icon->setToolTip(qt::textOf(e.tip));
  }
  // Runs on the screen's thread and waits for the answer (a procedure thread
  // may wait for the screen, never the other way round).
  template <class F>
  bool run(F work) {
    const auto held = backend();
    auto* b = dynamic_cast<qt::QtBackend*>(held.get());
    if (!b) return false;
    auto done = std::make_shared<std::promise<bool>>();
    auto answer = done->get_future();
    b->onGui([work, done] { done->set_value(work()); });
    return answer.get();
  }
  std::map<int, QSystemTrayIcon*> icons_;  // touched on the screen's thread only
};

}  // namespace

TrayArea& trayArea() {
  static QtTray qtTray;
  if (dynamic_cast<qt::QtBackend*>(backend().get())) return qtTray;
  return headlessTray();
}

}  // namespace rt::ui
