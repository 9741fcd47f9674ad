#pragma once
// The e-filing server's two small windows: its settings (the password that
// locks the server, kept in the practice settings record, and this
// workstation's send and receive interval in efile.INI) and the password
// prompt, which only collects what is typed into ENTERED_PWRD.
#include <string_view>

namespace tq {

enum EfileServerSettings_CONTROL {
  SRVSET_PASSWORD_PROMPT = 1, SRVSET_PASSWORD, SRVSET_PASSWORD_NOTE, SRVSET_INTERVAL_PROMPT, SRVSET_INTERVAL,
  SRVSET_MINUTES, SRVSET_OK, SRVSET_CANCEL
};
enum EnterServerPassword_CONTROL { SRVPWD_PICTURE = 1, SRVPWD_TEXT, SRVPWD_PROMPT, SRVPWD_ENTRY, SRVPWD_OK };

void EfileServerSettings();
void EnterServerPassword();

namespace efiling {

// The typed password against the stored one, compared as digests (letter
// case counts, trailing blanks do not); a blank stored password asks for none.
bool serverPasswordMatches(std::string_view typed, std::string_view stored);
// efile.INI / "Settings" / "Send/Receive Interval", kept within 10..600 and written back when corrected.
int loadSendReceiveInterval();

}  // namespace efiling

}  // namespace tq
