#pragma once
// WindowExtenderClass lets a window hide itself into the desktop's tray and
// come back: when the window is minimised (or, if so set, when the
// application loses the focus) it is hidden and an icon with a tooltip is put
// into the tray; clicks on the icon reach the window as overridable
// operations; and the object answers the desktop's shut-down query for the
// window. Pass every event of the window to TAKEEVENT; the host routes the
// desktop's session and deactivation messages to QUERYENDSESSION, ENDSESSION
// and APPDEACTIVATED.
#include <optional>
#include <string>

#include "runtime/core/event.h"

namespace rt::ui {
class Window;
}

namespace tq {

class WindowExtenderClass {
 public:
  WindowExtenderClass() = default;
  // Pops the thread's current extender back to the one before this.
  virtual ~WindowExtenderClass();
  WindowExtenderClass(const WindowExtenderClass&) = delete;
  WindowExtenderClass& operator=(const WindowExtenderClass&) = delete;

  void INIT(rt::ui::Window& window, bool allowShutdown, bool allowTrayIcon, const std::string& iconName,
            std::optional<std::string> tooltip = std::nullopt);
  void SETICONNAME(const std::string& name);
  void SETTOOLTIP(const std::string& text);
  void SETALLOWTRAYICON(bool on);
  void SETALLOWSHUTDOWN(bool on);
  void SETTOTRAYONLOSEFOCUS(bool on) { TOTRAYONLOSEFOCUS = on; }
  bool GETONTRAY() const { return ONTRAY; }
  bool GETALLOWTRAYICON() const { return ALLOWTRAYICON; }
  bool GETALLOWSHUTDOWN() const { return ALLOWSHUTDOWN; }
  bool GETTOTRAYONLOSEFOCUS() const { return TOTRAYONLOSEFOCUS; }
  bool ADDTRAYICON();
  void MODIFYTRAYICON();
  void DELETETRAYICON();
  bool SENDTOTRAY();
  void RESTOREFROMTRAY();
  void TAKEEVENT(const rt::Event& event);

  virtual void TRAYICONMOUSELEFT() {}
  virtual void TRAYICONMOUSERIGHT() {}
  virtual void TRAYICONMOUSELEFT2() {}
  virtual void TRAYICONMOUSERIGHT2() {}
  virtual bool PROCESSSHUTDOWN() { return true; }

  // The desktop asks whether the session may end: the answer.
  bool QUERYENDSESSION();
  // The session ends: true when the window was told to close down.
  bool ENDSESSION();
  // The application lost the focus: notifies the window's thread.
  void APPDEACTIVATED();

  // The thread's current extender (the innermost INIT), null when none.
  static WindowExtenderClass* current();

  rt::ui::Window* MAINWINDOW = nullptr;
  WindowExtenderClass* PRVWINEXT = nullptr;
  bool ALLOWTRAYICON = false, TOTRAYONLOSEFOCUS = false, ALLOWSHUTDOWN = false;
  bool ONTRAY = false, ONSHUTDOWN = false;
  std::string ICONNAME;  // the icon's resource name
  std::string TOOLTIP;

 private:
  bool pushed_ = false;
  int thread_ = 0;
};

}  // namespace tq
