#pragma once
// The e-filing server's two small windows: "Change Settings" (the master
// password and this workstation's send and receive interval) and "Enter
// Password" (the prompt for the master password): their controls, the values
// they show, and their declarations.
#include <string>

namespace rt::ui {
class Window;
}

namespace tq {

enum EfileServerSettings_CONTROL {
  SRVSET_PASSWORD_PROMPT = 1, SRVSET_PASSWORD, SRVSET_PASSWORD_NOTE, SRVSET_INTERVAL_PROMPT, SRVSET_INTERVAL,
  SRVSET_MINUTES, SRVSET_OK, SRVSET_CANCEL, SRVSET_SHEET, SRVSET_PASSWORD_TAB, SRVSET_INTERVAL_TAB
};
enum EnterServerPassword_CONTROL { SRVPWD_PICTURE = 1, SRVPWD_TEXT, SRVPWD_PROMPT, SRVPWD_ENTRY, SRVPWD_OK };

struct ServerSettingsValues {
  std::string password, interval;
};

void declareSettingsWindow(rt::ui::Window& w, ServerSettingsValues& v);
void declarePasswordWindow(rt::ui::Window& w, std::string& typed);

}  // namespace tq
