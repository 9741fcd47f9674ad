/*
 * Declares the controls of the e-filing server's two modal windows without opening or running
 * them. The "Change Settings" window gets a sheet with a password tab and an interval tab, plus OK
 * and Cancel below it. Entry and spin controls are bound with use() to strings the caller owns,
 * and the caller reads the typed values from those strings after its event loop.
 */
#include "main/efiling/server_settings_controls.h"

#include "runtime/ui/window.h"

namespace tq {

using namespace rt::ui;

namespace {

void declarePasswordTab(Window& w, ServerSettingsValues& v) {
  w.add(Kind::Tab, SRVSET_PASSWORD_TAB, "Server Mode Password").parent(SRVSET_SHEET);
  w.add(Kind::Prompt, SRVSET_PASSWORD_PROMPT, "Enter Server Mode Password:", {12, 26, 110, 10})
      .parent(SRVSET_PASSWORD_TAB);
  // The password entry is bound to v.password and masked with CF_PASSWORD.
  w.add(Kind::Entry, SRVSET_PASSWORD, "", {126, 25, 90, 11})
      .parent(SRVSET_PASSWORD_TAB)
      .use(v.password)
      .flags(CF_PASSWORD);
  w.add(Kind::String, SRVSET_PASSWORD_NOTE,
        "If a password is entered, it will be requested each time the Efile server is started, or when returning "
        "from being minimized.",
        {12, 44, 236, 24})
      .parent(SRVSET_PASSWORD_TAB);
}

void declareIntervalTab(Window& w, ServerSettingsValues& v) {
  w.add(Kind::Tab, SRVSET_INTERVAL_TAB, "Send/Receive Interval").parent(SRVSET_SHEET);
  w.add(Kind::Prompt, SRVSET_INTERVAL_PROMPT, "Automatically Send && Receive every", {12, 26, 130, 10})
      .parent(SRVSET_INTERVAL_TAB);
  // The interval is edited as text in v.interval, stepping by 10 between 10 and 600, the same
  // bounds that intervalAccepted checks on OK.
  w.add(Kind::Spin, SRVSET_INTERVAL, "", {146, 25, 40, 11})
      .parent(SRVSET_INTERVAL_TAB)
      .use(v.interval)
      .range(10, 600, 10);
  w.add(Kind::Prompt, SRVSET_MINUTES, "minutes", {190, 26, 40, 10}).parent(SRVSET_INTERVAL_TAB);
}

void declareSettingsButtons(Window& w) {
  // OK is the default button and Cancel the cancel button. Both sit below the sheet: the sheet
  // ends at 4 + 96 = 100, and the buttons run from 108 to 122 within the window's 130.
  w.add(Kind::Button, SRVSET_OK, "OK", {140, 108, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, SRVSET_CANCEL, "Cancel", {200, 108, 54, 14}).flags(CF_CANCEL).tip("Cancel operation");
}

}  // namespace

// The sheet is declared before the tabs that name SRVSET_SHEET as their parent.
void declareSettingsWindow(Window& w, ServerSettingsValues& v) {
  w.at({0, 0, 260, 130}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Sheet, SRVSET_SHEET, "", {4, 4, 252, 96});
  declarePasswordTab(w, v);
  declareIntervalTab(w, v);
  declareSettingsButtons(w);
}

// The prompt's only button is OK, and the entry writes into the caller's typed string.
void declarePasswordWindow(Window& w, std::string& typed) {
  w.at({0, 0, 220, 90}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, SRVPWD_PICTURE, "padlock2.gif", {6, 6, 30, 30});
  w.add(Kind::String, SRVPWD_TEXT,
        "A Master Password has previously been entered in order to protect access to the Efiling server.",
        {42, 6, 172, 24});
  w.add(Kind::Prompt, SRVPWD_PROMPT, "Please enter it now:", {42, 36, 80, 10});
  w.add(Kind::Entry, SRVPWD_ENTRY, "", {126, 35, 88, 11}).use(typed).flags(CF_PASSWORD).tip("Enter Password");
  w.add(Kind::Button, SRVPWD_OK, "OK", {160, 70, 54, 14}).flags(CF_DEFAULT).tip("Accept Entry");
}

}  // namespace tq
