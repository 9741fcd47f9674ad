/*
 * Builds the server's settings window and password prompt with their controls laid out inline,
 * alongside the password digest check and the interval loader. EnterServerPassword clears
 * ENTERED_PWRD, runs a modal prompt, then copies the typed text there and wipes its local copy.
 * EfileServerSettings reads the single subscription record, shows its password and the current
 * interval, and on OK writes the interval to efile.INI and GLO::SENDRECEIVEINTERVAL. It writes the
 * password through RIUpdate_Subscription only when it differs from what was read. Both functions
 * wipe their local password strings before returning.
 */
#include "main/efiling/server_windows.h"

#include <algorithm>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/subscription.h"
#include "functions/passwords/password_digest.h"
#include "main/efiling/eflog_rules.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

bool serverPasswordMatches(std::string_view typed, std::string_view stored) {
  if (rt::clip(stored).empty()) return true;
  return pwd::sameDigest(pwd::digestOf(typed), pwd::digestOf(stored));
}

int loadSendReceiveInterval() {
  const long long stored = rt::getIniNumber("Settings", "Send/Receive Interval", 10, "efile.INI");
  const int interval = clampInterval(int32_t(std::clamp<long long>(stored, 0, 100000)));
  if (interval != stored) rt::putIni("Settings", "Send/Receive Interval", interval, "efile.INI");
  GLO::SENDRECEIVEINTERVAL = interval;
  return interval;
}

}  // namespace efiling

void EnterServerPassword() {
  using namespace rt::ui;
  std::string typed;
  // ENTERED_PWRD is blank while the prompt is open, and it is filled only after the loop ends.
  ENTERED_PWRD = "";
  Window w("Enter Password", "EnterServerPassword");
  w.at({0, 0, 220, 90}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Image, SRVPWD_PICTURE, "padlock2.gif", {6, 6, 30, 30});
  w.add(Kind::String, SRVPWD_TEXT,
        "A Master Password has previously been entered in order to protect access to the Efiling server.",
        {42, 6, 172, 24});
  w.add(Kind::Prompt, SRVPWD_PROMPT, "Please enter it now:", {42, 36, 80, 10});
  w.add(Kind::Entry, SRVPWD_ENTRY, "", {126, 35, 88, 11}).use(typed).flags(CF_PASSWORD).tip("Enter Password");
  w.add(Kind::Button, SRVPWD_OK, "OK", {160, 70, 54, 14}).flags(CF_DEFAULT).tip("Accept Entry");
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == SRVPWD_OK) w.close();
  }
  ENTERED_PWRD = typed;
  pwd::wipe(typed);
}

// SUBSCRIPTION is used only for the lifetime of `use`.
void EfileServerSettings() {
  using namespace rt::ui;
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  // The first record is read with set then next. If there is none, the window is not shown and no
  // record is created.
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  // The record as first read is kept so that OK and Cancel can tell whether the password was
  // changed, with trailing blanks ignored.
  const SUBSCRIPTION_RECORD read = SUB;
  std::string password = SUB.EFILESERVERMASTERPASSWORD.clip();
  // A zero global interval is shown as 10.
  std::string interval = std::to_string(GLO::SENDRECEIVEINTERVAL ? GLO::SENDRECEIVEINTERVAL : 10);
  Window w("Change Settings", "EfileServerSettings");
  w.at({0, 0, 260, 130}).flags(WF_MODAL | WF_CENTRED);
  w.add(Kind::Prompt, SRVSET_PASSWORD_PROMPT, "Enter Server Mode Password:", {6, 8, 110, 10});
  w.add(Kind::Entry, SRVSET_PASSWORD, "", {120, 7, 90, 11}).use(password).flags(CF_PASSWORD);
  w.add(Kind::String, SRVSET_PASSWORD_NOTE,
        "If a password is entered, it will be requested each time the Efile server is started, or when returning "
        "from being minimized.",
        {6, 24, 248, 24});
  w.add(Kind::Prompt, SRVSET_INTERVAL_PROMPT, "Automatically Send && Receive every", {6, 60, 130, 10});
  w.add(Kind::Spin, SRVSET_INTERVAL, "", {140, 59, 40, 11}).use(interval).range(10, 600, 10);
  w.add(Kind::Prompt, SRVSET_MINUTES, "minutes", {184, 60, 40, 10});
  w.add(Kind::Button, SRVSET_OK, "OK", {140, 108, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, SRVSET_CANCEL, "Cancel", {200, 108, 54, 14}).flags(CF_CANCEL).tip("Cancel operation");
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SRVSET_CANCEL) {
      // Cancel asks only when the password differs from the one read. Any answer other than Yes
      // (1) keeps the window open.
      if (rt::clip(password) != read.EFILESERVERMASTERPASSWORD.clip() &&
          rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No") != 1)
        continue;
      w.close();
    }
    if (e.control == SRVSET_OK) {
      const long n = std::strtol(interval.c_str(), nullptr, 10);
      // A value out of range or not numeric (strtol gives 0) leaves the window open with nothing
      // saved. For example, "5" gives 5, which is below 10.
      if (n < 10 || n > 600) continue;
      GLO::SENDRECEIVEINTERVAL = int32_t(n);
      // The interval is saved before the password is written, so it stays saved even if the record
      // update fails.
      rt::putIni("Settings", "Send/Receive Interval", n, "efile.INI");
      if (rt::clip(password) == read.EFILESERVERMASTERPASSWORD.clip()) {
        w.close();
        continue;
      }
      SUB.EFILESERVERMASTERPASSWORD = password;
      // A result of 0 closes the window. A result of 2 loads the other station's password into the
      // field. Any other result leaves the window open with SUB still holding the typed password.
      const auto r = RIUpdate_Subscription();
      if (r == 0) w.close();
      if (r == 2) {
        rt::message("This record was changed by another station. Those changes will now be displayed. Use the Ditto "
                    "Button or Ctrl+' to recall your changes.",
                    "Record Was Not Updated", rt::Icon::Exclamation);
        password = SUB.EFILESERVERMASTERPASSWORD.clip();
      }
    }
  }
  // The password copy is wiped however the loop ended.
  pwd::wipe(password);
}

}  // namespace tq
