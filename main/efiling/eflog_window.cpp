/*
 * Runs the e-filing log window. EF_ViewEFLog checks rights and that no other instance is open,
 * opens the tables, asks for the server password in server mode, then drives an event loop. Each
 * event goes to handleEfLogEvent, which hands it to the EfLog routines. afterEvent then applies
 * any reload a send and receive cycle asked for through GLO::REFRESHEFLOG, and redraws the status
 * line. The atomic EfLogThread holds the thread of the open window, so a second start only brings
 * the first one forward; close saves the send-on-open choice and the headings, and reloads the
 * caller's company and presenter records.
 */
#include "main/efiling/eflog_window.h"

#include <atomic>
#include <cstdlib>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "main/common/form_rights.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_filter_bar.h"
#include "main/efiling/eflog_state.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_rules.h"
#include "main/efiling/server_settings_window.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/toolbar.h"

namespace tq {

namespace {

using namespace rt::ui;

// The thread of the open window; 0 when none.
std::atomic<int> EfLogThread{0};

constexpr const char* kEfLogAccessKey = "eFilingLog";
constexpr const char* kEfLogRights = "Access|Delete/Archive|ReSubmit|Authorise";

// Rights, then the single instance: false when this start ends here.
bool mayOpen(uint32_t& rights) {
  rights = askRights(kEfLogAccessKey, kEfLogRights);
  if (!(rights & EFLOG_RIGHT_ACCESS)) {
    showAccessRestricted(kEfLogAccessKey);
    // When access is refused, the start ends here with the response 2, before any table is opened
    // or the instance slot is taken.
    GLOBALRESPONSE = 2;
    return false;
  }
  int expected = 0;
  // The slot is claimed only while it holds 0, so two starts racing cannot both open. On failure,
  // expected holds the open window's thread, which is told to take focus.
  if (!EfLogThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return false;
  }
  return true;
}

void open(EfLog& log) {
  declareWindow(log.w, log);
  log.w.open();
  log.bar = std::make_unique<EfLogFilterBar>();
  log.bar->INIT(EFLOG_FILTER, 1);
  log.title();
  // The frame's record toolbar pages the history; its change button presses "Details".
  setToolbarTarget(log.w, EFLOG_TRANS, 0, EFLOG_DETAILS, 0);
  enableToolbar(log.w, {TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP, TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM,
                        TOOLBAR_CHANGE});
  log.w.enable(EFLOG_SENDRECEIVE, GLO::WORKSTATIONCANEMAIL);
  GLO::SENDRECEIVEOK = 3;
  // Headings are set before the first reload, and reload(true) builds the list from the top.
  log.setHeadings();
  log.reload(true);
  // Only a window that is not the server sends on opening, and only when the workstation can
  // e-mail, no cycle is running and send-on-open is 1.
  if (!GLO::SENDRECEIVEINPROGRESS && GLO::WORKSTATIONCANEMAIL && log.sendOnOpen == 1 && !log.server)
    log.runCycle("ShowErrors");
  log.refreshStatus();
}

void gainedFocus(EfLog& log) {
  log.w.showWindow(true);
  // Rights are asked again on each focus, so any change made while the window was in the
  // background applies, and the slot is set to this thread again.
  log.rights = askRights(kEfLogAccessKey, kEfLogRights);
  EfLogThread = rt::thisThread();
  log.reload();
}

void keyPressed(EfLog& log, const rt::Event& e) {
  // The access key opens the rights settings for this window, and F1 opens its help page.
  if (e.param == rt::kSetAccessKey) return rt::ds_SetAccess(kEfLogAccessKey, kEfLogRights);
  if (e.param == KEY_F1) return callProcedure(proc::ShowHelp, "EFiling_Server.htm");
  const int key = int(e.param);
  // On the history list, Ctrl+Enter opens the details and a right click or the menu key opens its
  // popup; any other key there is ignored.
  if (e.control == EFLOG_TRANS) {
    if (key == (KEY_CTRL | KEY_ENTER)) return log.command(EFLOG_DETAILS);
    if (key == KEY_MOUSERIGHT || key == KEY_APPS) return log.transPopup();
    return;
  }
  if (e.control != EFLOG_LIST) return;
  if (key == (KEY_CTRL | KEY_ENTER)) return log.command(EFLOG_VIEW);
  log.keyTyped(key, e.text);
}

void accepted(EfLog& log, const rt::Event& e) {
  if (e.control == EFLOG_LIST) {  // a double click: "View"
    // Row numbers in events are 1-based, so param 3 highlights row index 2; a 0 leaves the
    // highlight as it was.
    if (e.param > 0) log.list.setHighlight(int(e.param) - 1);
    return log.command(EFLOG_VIEW);
  }
  if (e.control == EFLOG_TRANS) return log.command(EFLOG_DETAILS);
  log.command(e.control);
}

void newSelection(EfLog& log, const rt::Event& e) {
  if (e.control == EFLOG_LIST && e.param > 0) {
    log.list.setHighlight(int(e.param) - 1);
    log.list.selectionChanged(rt::clockNow());
    // Moving in the instruction list reloads the history for the newly highlighted instruction;
    // the current time is passed to the list's selection tracking.
    log.showTransactions();
  } else if (e.control == EFLOG_TRANS && e.param > 0) {
    log.trans.setHighlight(int(e.param) - 1);
  }
}

void handleEfLogEvent(EfLog& log, const rt::Event& e) {
  if (forwardToolbarButton(log.w, e)) return;
  switch (e.code) {
    case rt::EVENT_CLOSEWINDOW:
      // A locked server refuses to close until it is unlocked.
      if (log.locked) log.w.keepOpen();
      break;
    case rt::EVENT_GAINFOCUS: gainedFocus(log); break;
    case rt::EVENT_TIMER: log.timer(); break;
    case rt::EVENT_SIZED: log.reload(); break;
    case rt::EVENT_ALERTKEY: keyPressed(log, e); break;
    case rt::EVENT_HEADERPRESSED:
      if (e.control == EFLOG_LIST) log.headingClicked(int(e.param));
      // Only a click on the history's second column reaches transHeadingClicked.
      if (e.control == EFLOG_TRANS && e.param == 2) log.transHeadingClicked();
      break;
    case rt::EVENT_NEWSELECTION: newSelection(log, e); break;
    case rt::EVENT_SCROLLUP: case rt::EVENT_SCROLLDOWN: case rt::EVENT_PAGEUP: case rt::EVENT_PAGEDOWN:
    case rt::EVENT_SCROLLTOP: case rt::EVENT_SCROLLBOTTOM:
      log.scrolled(e.control, e.code, e.param);
      break;
    case EVENT_EFLOG_FILTER:
      // The filter bar's event carries the chosen filter, and the list starts again from the top.
      log.filter = int(e.param);
      log.reload(true);
      break;
    case rt::EVENT_ACCEPTED: accepted(log, e); break;
    default: break;
  }
}

// After every event: the refresh asked for by a cycle, the status line.
void afterEvent(EfLog& log) {
  if (GLO::REFRESHEFLOG) {
    GLO::REFRESHEFLOG = 0;
    log.reload();
  }
  log.refreshStatus();
}

void close(EfLog& log) {
  rt::putIni("eFiling Log", "Send/Receive on Open", log.sendOnOpen, "tessalon.ini");
  log.setHeadings(true);
  // Nothing is restored for the all-companies view or for the server.
  if (log.company == 0 || log.server) return;
  // The caller's company and presenter as they were.
  COMPANY.clear();
  COM.COMPANYID = log.company;
  // When the company cannot be read, the presenter buffer is left as it is.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) return;
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  PRESENTERS.get(PRE.IDKEY);
}

}  // namespace

EfLog::EfLog(rt::ui::Window& window) : w(window) {}
EfLog::~EfLog() = default;

void EF_ViewEFLog(std::string_view companyIdText, std::string_view modeText) {
  // A blank company id or mode becomes "0".
  const std::string companyText = rt::clip(companyIdText).empty() ? "0" : rt::clip(companyIdText);
  const std::string mode = rt::clip(modeText).empty() ? "0" : rt::clip(modeText);
  if (GLO::CH_EMAILADDRESS.blank()) GLO::CH_EMAILADDRESS = GLO::CH_LIVEEMAILADDRESS.clip();
  efiling::loadSendReceiveInterval();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  // Every mode except "1", including a blank one, opens the server.
  const bool server = mode != "1";
  uint32_t rights = 0;
  // The rights check and the single-instance claim both come before any table is opened.
  if (!mayOpen(rights)) return;
  bool opened = false;
  {
    rt::TableUse companies(COMPANY), aliases(ALIAS_COMPANY), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS),
        presenters(PRESENTERS), settings(SUBSCRIPTION);
    Window w("eFiling Log", "EF_ViewEFLog");
    EfLog log(w);
    log.companyText = companyText;
    log.company = std::atoi(companyText.c_str());
    log.server = server;
    log.rights = rights;
    // Only the server needs the password; a wrong one skips the whole window, its loop and close.
    if (!server || log.serverPasswordGiven()) {
      log.sendOnOpen = int(rt::getIniNumber("eFiling Log", "Send/Receive on Open", 1, "tessalon.ini"));
      log.largeLogWarning();
      // With no company given, the list starts with all companies shown.
      log.showAll = log.company == 0 ? 1 : 0;
      open(log);
      opened = true;
      for (;;) {
        rt::Event e = w.accept();
        if (e.code == rt::EVENT_NONE) break;
        handleEfLogEvent(log, e);
        afterEvent(log);
      }
      close(log);
    }
  }
  // The slot is freed only after the window and the tables have gone out of scope.
  EfLogThread = 0;
  // The e-filing server is the program: closing it ends the program (a wrong
  // password at the start leaves the frame open).
  if (server && opened) rt::post(1, rt::Event{rt::EVENT_CLOSEDOWN});
}

namespace {
ProcedureRegistration registerEfLog(proc::EF_ViewEFLog,
                                    [](const rt::ThreadParameters& p) { EF_ViewEFLog(p.p1, p.p2); });
}  // namespace

}  // namespace tq
