#pragma once
// The desktop's notification area (the tray): a window may put an icon with
// a tooltip there while it hides itself. Under the Qt backend this is Qt's
// system tray; where the desktop has none, adding fails and the window stays
// shown. Headless, the tray keeps its icons as data for tests, which click
// them. A click on an icon notifies the window's thread (EVENT_NOTIFY, the
// code below in `control`, the window's id in `param`).
#include <memory>
#include <string>
#include <vector>

namespace rt::ui {

// Notification codes of clicks on a tray icon.
enum TrayNotification : int {
  TRAY_LEFTUP = 1633, TRAY_RIGHTUP = 1634, TRAY_LEFTDOUBLE = 1635, TRAY_RIGHTDOUBLE = 1636,
};

// Window events of the runtime that a tray icon needs besides those of event.h.
constexpr int EVENT_MAXIMIZE = 547;
constexpr int EVENT_ICONIZED = 564;
// The window came back to its normal size from minimised or maximised.
constexpr int EVENT_RESTORED = 565;

struct TrayEntry {
  int window = 0, thread = 0;
  std::string icon;  // resource name ("TRAY_ICO" for the file TRAY.ICO); blank: no picture
  std::string tip;
  bool operator==(const TrayEntry&) const = default;
};

class TrayArea {
 public:
  virtual ~TrayArea() = default;
  // False when the desktop refuses (it has no tray).
  virtual bool add(const TrayEntry& entry) = 0;
  virtual bool modify(const TrayEntry& entry) = 0;
  virtual bool remove(int window) = 0;
};

// The tray of the installed backend.
TrayArea& trayArea();

// The headless tray.
class HeadlessTray final : public TrayArea {
 public:
  HeadlessTray();
  bool add(const TrayEntry& entry) override;
  bool modify(const TrayEntry& entry) override;
  bool remove(int window) override;
  // A desktop without a tray refuses every icon.
  void setAvailable(bool on);
  std::vector<TrayEntry> entries() const;
  // A click on the window's icon; false when it has none.
  bool click(int window, TrayNotification what);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

HeadlessTray& headlessTray();

}  // namespace rt::ui
