// The e-filing log window as the e-filing server, and what every mode
// shares of it: the title and scope, the status line, the send and receive
// cycle, the master password, the lock and the timer.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/subscription.h"
#include "functions/passwords/password_digest.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_state.h"
#include "main/efiling/send_receive.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_rules.h"
#include "main/efiling/server_settings_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

using namespace efiling;

namespace {

// The password typed at the server's prompt matches the master password.
bool typedServerPassword() {
  // Prompts through the shared entry global, then copies and blanks it at once, so the typed text
  // stays only in the local, which is wiped before returning.
  EnterServerPassword();
  std::string typed = ENTERED_PWRD.str();
  ENTERED_PWRD = "";
  // A blank master password never matches here, so a caller that allows a blank password has to
  // test for it first, as serverPasswordGiven does.
  const bool ok = !SUB.EFILESERVERMASTERPASSWORD.blank() && serverPasswordMatches(typed, SUB.EFILESERVERMASTERPASSWORD.view());
  pwd::wipe(typed);
  return ok;
}

}  // namespace

bool EfLog::serverPasswordGiven() {
  SUBSCRIPTION.clear();
  // With no settings record, or one without a master password, the server opens with no prompt.
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0 || SUB.EFILESERVERMASTERPASSWORD.blank()) return true;
  if (typedServerPassword()) return true;
  rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
  return false;
}

void EfLog::largeLogWarning() {
  // Logs of 500 records or fewer never warn.
  if (EF_LOG_HEADER.records() <= 500) return;
  const std::string last = rt::getIni("preferences", "Last EF Log Records Warning", "", "tessalon.ini");
  int32_t when = 0;
  // The saved text is read only when it is exactly 10 characters long, as three numbers at offsets
  // 0, 3 and 6. Any other length leaves the date at 0, which always counts as older than a week.
  if (last.size() == 10)
    when = rt::makeDate(std::atoi(last.substr(0, 2).c_str()), std::atoi(last.substr(3, 2).c_str()),
                        std::atoi(last.substr(6, 4).c_str()));
  // The warning shows at most once a week. A date saved seven days ago gives a value equal to
  // today minus 7 and returns here; one saved eight days ago falls through and warns.
  if (when >= rt::today() - 7) return;
  if (rt::message("There are a large number of entries in the eFiling Log.|It is recommended that you Archive old "
                  "entries. (NB: Any archived entries|can easily be restored if required)||Do you wish to go to the "
                  "Archive window now?",
                  "eFiling Log", rt::Icon::Question, "&Yes|&No") == 1)
    callProcedure(proc::ArchiveEfilingLog, "0", "1");
  // The date is stored whatever the answer, so choosing No also silences the warning for a week.
  rt::putIni("preferences", "Last EF Log Records Warning", rt::format(rt::today(), "@d06"), "tessalon.ini");
}

void EfLog::refreshStatus() {
  status = statusLine(GLO::SENDRECEIVEOK, server, GLO::NEXTSENDRECEIVETIME);
  // The lock button shows only on a server that has a master password set, and not while it is
  // already locked.
  w.hide(EFLOG_LOCK, !(server && !SUB.EFILESERVERMASTERPASSWORD.blank()) || locked);
}

void EfLog::title() {
  if (server) {
    // The server always lists all companies, so its show-all and send-on-open options are hidden
    // and the settings button is shown instead.
    showAll = 1;
    w.setTitle(GLO::PRODUCTNAME.clip() + " - eFiling Server");
    w.hide(EFLOG_SHOWALL);
    w.hide(EFLOG_SENDONOPEN);
    w.hide(EFLOG_SETTINGS, false);
    return;
  }
  w.hide(EFLOG_SETTINGS);
  w.hide(EFLOG_SHOWALL, company == 0);
  // One company's name goes in the title only when a company was given and show-all is off.
  // Otherwise the title adds any presenter and manager filters that narrow the list.
  if (company != 0 && !showAll) {
    COMPANY.clear();
    COM.COMPANYID = company;
    COMPANY.get(COM.COMPANYIDKEY);
    w.setTitle("eFiling Log for " + COM.NAME.clip());
    return;
  }
  std::string t = "eFiling Log for All Companies";
  if (!ALL_PRESENTERS) t += ", Presenter: " + PRESENTER_SELECTED.clip();
  if (!ALLMANAGERS) t += ", Manager: " + MANAGERREF.clip();
  w.setTitle(t);
}

void EfLog::runCycle(const char* mode) {
  // A cycle that is already running is left alone; the status and the list are refreshed only
  // after a cycle this call ran itself.
  if (GLO::SENDRECEIVEINPROGRESS) return;
  EfileServerSendReceive(mode);
  refreshStatus();
  reload();
}

void EfLog::lock(bool on) {
  locked = on;
  // The global flag mirrors the lock for code outside this window.
  GLO::EFILESERVERLOCKED = on ? 1 : 0;
  // Locking hides every content control from EFLOG_FILTER through EFLOG_LAST_CONTENT and shows the
  // locked picture, text and unlock button. Unlocking reverses this and rebuilds the title and the
  // list.
  for (int id = EFLOG_FILTER; id <= EFLOG_LAST_CONTENT; ++id) w.hide(id, on);
  for (int id : {EFLOG_LOCKED_PICTURE, EFLOG_LOCKED_TEXT, EFLOG_UNLOCK}) w.hide(id, !on);
  if (!on) {
    title();
    reload();
  }
}

void EfLog::unlock() {
  if (typedServerPassword()) {
    lock(false);
    return;
  }
  rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
}

void EfLog::timer() {
  // Only the server runs cycles from the timer, and it uses the mode HideErrors; a window opened
  // by hand sends with ShowErrors.
  if (server && !GLO::SENDRECEIVEINPROGRESS && runDue(GLO::NEXTSENDRECEIVETIME, rt::clockNow(), GLO::SENDRECEIVEINTERVAL))
    runCycle("HideErrors");
}

}  // namespace tq
