#pragma once
// The e-filing server's two small windows: its settings (the password that
// locks the server, kept in the practice settings record, and this
// workstation's send and receive interval in efile.INI) and the password
// prompt, which only collects what is typed into ENTERED_PWRD.

namespace tq {

void EfileServerSettings();
void EnterServerPassword();

}  // namespace tq
