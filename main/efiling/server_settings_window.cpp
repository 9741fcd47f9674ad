#include "main/efiling/server_settings_window.h"

#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/subscription.h"
#include "functions/passwords/password_digest.h"
#include "main/common/standard_warning.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_rules.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Cancel or the close box asks only when the password was changed; true when
// the window may close. No puts the focus back on OK.
bool mayCancel(Window& w, const ServerSettingsValues& v, const SUBSCRIPTION_RECORD& read) {
  if (rt::clip(v.password) == read.EFILESERVERMASTERPASSWORD.clip()) return true;
  if (rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No", 2) == 1)
    return true;
  w.select(SRVSET_OK);
  return false;
}

// Writes the changed password through the integrity layer, asking again after
// a failed write; true when the window may close. A change by another station
// has been shown by the update, which read that station's record back: the
// window shows it and stays open.
bool writeSettings(Window& w, ServerSettingsValues& v) {
  for (;;) {
    SUB.EFILESERVERMASTERPASSWORD = v.password;
    const auto r = RIUpdate_Subscription();
    if (r == 0) return true;
    if (r == 2) {
      v.password = SUB.EFILESERVERMASTERPASSWORD.clip();
      w.display();
      return false;
    }
    const int32_t answer = STANDARDWARNING(WARN_RETRY_CHANGE);
    if (answer == rt::BUTTON_NO) return true;  // closes without saving
    if (answer != rt::BUTTON_YES) return false;
  }
}

// OK: the interval to efile.INI, a changed password to the settings record;
// true when the window may close.
bool saveServerSettings(Window& w, ServerSettingsValues& v, const SUBSCRIPTION_RECORD& read) {
  const long n = std::strtol(v.interval.c_str(), nullptr, 10);
  if (!efiling::intervalAccepted(n)) return false;
  GLO::SENDRECEIVEINTERVAL = int32_t(n);
  rt::putIni("Settings", "Send/Receive Interval", n, "efile.INI");
  if (rt::clip(v.password) == read.EFILESERVERMASTERPASSWORD.clip()) return true;
  return writeSettings(w, v);
}

}  // namespace

void EnterServerPassword() {
  std::string typed;
  ENTERED_PWRD = "";
  Window w("Enter Password", "EnterServerPassword");
  declarePasswordWindow(w, typed);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == SRVPWD_OK) w.close();
  }
  ENTERED_PWRD = typed;
  pwd::wipe(typed);
}

void EfileServerSettings() {
  rt::TableUse use(SUBSCRIPTION);
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  const SUBSCRIPTION_RECORD read = SUB;
  ServerSettingsValues v;
  v.password = SUB.EFILESERVERMASTERPASSWORD.clip();
  v.interval = std::to_string(GLO::SENDRECEIVEINTERVAL ? GLO::SENDRECEIVEINTERVAL : 10);
  Window w("Change Settings", "EfileServerSettings");
  declareSettingsWindow(w, v);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_CLOSEWINDOW && !mayCancel(w, v, read)) w.keepOpen();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == SRVSET_CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
    if (e.control == SRVSET_OK && saveServerSettings(w, v, read)) w.close();
  }
  pwd::wipe(v.password);
}

}  // namespace tq
