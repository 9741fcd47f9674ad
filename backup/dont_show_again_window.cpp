/*
 * Shows a message that the user can silence for good, with its setting kept in the backup ini
 * under a key built by dontShowKey from the title and message. Only a stored 1 skips the window.
 * OK writes the tick box back as 1 or 0, and closing the window any other way leaves the stored
 * value as it was.
 */
#include "backup/dont_show_again_window.h"

#include "backup/backup_rules.h"
#include "backup/dont_show_again_controls.h"
#include "runtime/core/ini.h"
#include "runtime/ui/window.h"

namespace tq::backup {

namespace {

std::string iconName(rt::Icon icon) {
  switch (icon) {
    case rt::Icon::Information: return "~information.ico";
    case rt::Icon::Exclamation: return "~exclamation.ico";
    case rt::Icon::Hand: return "~hand.ico";
    case rt::Icon::Question: return "~question.ico";
    default: return "";
  }
}

}  // namespace

void DontShowAgainMessage(std::string_view message, std::string_view title, rt::Icon icon) {
  const std::string key = dontShowKey(title, message);
  if (rt::getIniNumber("DontShowAgain", key, 0, kBackupIni) == 1) return;
  int dontShowAgain = 0;
  rt::ui::Window w(std::string(title), "DontShowAgainMessage");
  declareDontShowAgainWindow(w, iconName(icon), std::string(message), dontShowAgain);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE comes after close(), so the loop also ends after OK.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == DSA_OK) {
      rt::putIni("DontShowAgain", key, dontShowAgain ? 1 : 0, kBackupIni);
      w.close();
    }
  }
}

}  // namespace tq::backup
