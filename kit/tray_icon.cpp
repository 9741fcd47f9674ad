/*
 * Lets a window hide itself in the desktop's tray and come back, and answers the desktop's session
 * queries for it. Each thread keeps a chain of extenders: INIT pushes the object once by linking
 * PRVWINEXT to the previous current one, and the destructor pops it only while it is still the
 * current one. ONTRAY is the one tray state; SENDTOTRAY, RESTOREFROMTRAY and TAKEEVENT switch it.
 * Every tray call is keyed by the window's id. Icon and tooltip changes reach the tray at once
 * only while the icon is shown.
 */
#include "kit/tray_icon.h"

#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/ui/tray.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// thread_local, so every thread has its own innermost extender.
thread_local WindowExtenderClass* currentExtender = nullptr;
}

WindowExtenderClass* WindowExtenderClass::current() { return currentExtender; }

WindowExtenderClass::~WindowExtenderClass() {
  // Takes the icon out so no icon stays in the tray for this object's window.
  if (ONTRAY) DELETETRAYICON();
  // An extender destroyed while another is current leaves the current pointer untouched.
  if (pushed_ && currentExtender == this) currentExtender = PRVWINEXT;
}

void WindowExtenderClass::INIT(rt::ui::Window& window, bool allowShutdown, bool allowTrayIcon,
                               const std::string& iconName, std::optional<std::string> tooltip) {
  MAINWINDOW = &window;
  ALLOWTRAYICON = allowTrayIcon;
  ALLOWSHUTDOWN = allowShutdown;
  TOTRAYONLOSEFOCUS = false;
  // The thread of INIT is the sender of tray entries, the target of notifications, and is matched
  // in TAKEEVENT.
  thread_ = rt::thisThread();
  // A repeated INIT does not push again, so PRVWINEXT never points to this object.
  if (!pushed_) {
    PRVWINEXT = currentExtender;
    currentExtender = this;
    pushed_ = true;
  }
  SETICONNAME(iconName);
  if (tooltip) SETTOOLTIP(*tooltip);
}

void WindowExtenderClass::SETICONNAME(const std::string& name) {
  // A linked icon file is known by its file name with the dot of a
  // three-letter extension replaced by "_".
  ICONNAME = rt::cut(name, 127);
  // For example, "app.ico" (size 7, index 3 is '.') becomes "app_ico"; names shorter than 4
  // characters stay as they are.
  if (ICONNAME.size() >= 4 && ICONNAME[ICONNAME.size() - 4] == '.') ICONNAME[ICONNAME.size() - 4] = '_';
  if (ONTRAY && ALLOWTRAYICON) MODIFYTRAYICON();
}

void WindowExtenderClass::SETTOOLTIP(const std::string& text) {
  TOOLTIP = rt::cut(text, 63);
  if (ONTRAY && ALLOWTRAYICON) MODIFYTRAYICON();
}

void WindowExtenderClass::SETALLOWTRAYICON(bool on) {
  // Frozen while the icon is shown.
  if (!ONTRAY) ALLOWTRAYICON = on;
}

void WindowExtenderClass::SETALLOWSHUTDOWN(bool on) {
  // Frozen once a shutdown was accepted.
  if (!ONSHUTDOWN) ALLOWSHUTDOWN = on;
}

bool WindowExtenderClass::ADDTRAYICON() {
  if (!MAINWINDOW) return false;
  return rt::ui::trayArea().add({MAINWINDOW->id(), thread_, ICONNAME, TOOLTIP});
}

void WindowExtenderClass::MODIFYTRAYICON() {
  if (MAINWINDOW) rt::ui::trayArea().modify({MAINWINDOW->id(), thread_, ICONNAME, TOOLTIP});
}

void WindowExtenderClass::DELETETRAYICON() {
  if (MAINWINDOW) rt::ui::trayArea().remove(MAINWINDOW->id());
}

bool WindowExtenderClass::SENDTOTRAY() {
  // Not allowed or already on the tray: nothing changes and the present state is returned. A
  // refused add keeps the window shown and returns false.
  if (ALLOWTRAYICON && !ONTRAY) {
    if (ADDTRAYICON()) {
      MAINWINDOW->showWindow(false);
      ONTRAY = true;
    } else {
      ONTRAY = false;
    }
  }
  return ONTRAY;
}

void WindowExtenderClass::RESTOREFROMTRAY() {
  if (!ONTRAY) return;
  ONTRAY = false;
  DELETETRAYICON();
  MAINWINDOW->showWindow(true);
}

bool WindowExtenderClass::QUERYENDSESSION() {
  if (!ALLOWSHUTDOWN) return false;
  // The virtual answer is kept in ONSHUTDOWN, which then locks ALLOWSHUTDOWN.
  ONSHUTDOWN = PROCESSSHUTDOWN();
  return ONSHUTDOWN;
}

bool WindowExtenderClass::ENDSESSION() {
  if (!ALLOWSHUTDOWN) return false;
  rt::notify(thread_, rt::EVENT_CLOSEDOWN, MAINWINDOW ? MAINWINDOW->id() : 0);
  return true;
}

void WindowExtenderClass::APPDEACTIVATED() {
  rt::notify(thread_, rt::EVENT_LOSEFOCUS, MAINWINDOW ? MAINWINDOW->id() : 0);
}

void WindowExtenderClass::TAKEEVENT(const rt::Event& e) {
  if (!MAINWINDOW) return;
  switch (e.code) {
    case rt::EVENT_CLOSEWINDOW:
      // Closing while on the tray removes the icon and shows the window again.
      if (ONTRAY) {
        DELETETRAYICON();
        MAINWINDOW->showWindow(true);
        ONTRAY = false;
      }
      break;
    case rt::EVENT_NOTIFY: {
      // Notifications of this object's window: from its own thread, or from
      // the tray and the desktop naming the window.
      bool ours = e.sender == thread_ || e.param == MAINWINDOW->id();
      if (!ours) break;
      if (ONTRAY) {
        switch (e.control) {
          case rt::ui::TRAY_LEFTUP: TRAYICONMOUSELEFT(); break;
          case rt::ui::TRAY_RIGHTUP: TRAYICONMOUSERIGHT(); break;
          case rt::ui::TRAY_LEFTDOUBLE: TRAYICONMOUSELEFT2(); break;
          case rt::ui::TRAY_RIGHTDOUBLE: TRAYICONMOUSERIGHT2(); break;
          default: break;
        }
      } else if (e.control == rt::EVENT_LOSEFOCUS && TOTRAYONLOSEFOCUS) {
        SENDTOTRAY();
      }
      // A close-down notice, such as the one ENDSESSION sends, is posted to the window whether or
      // not it is on the tray.
      if (e.control == rt::EVENT_CLOSEDOWN) MAINWINDOW->post(rt::EVENT_CLOSEDOWN);
      break;
    }
    case rt::ui::EVENT_MAXIMIZE:
      if (ONTRAY) RESTOREFROMTRAY();
      break;
    case rt::ui::EVENT_ICONIZED:
      // When the window cannot go to the tray, it posts itself a maximize; ONTRAY is false then,
      // so no restore runs.
      if (!SENDTOTRAY()) MAINWINDOW->post(rt::ui::EVENT_MAXIMIZE);
      break;
    default: break;
  }
}

}  // namespace tq
