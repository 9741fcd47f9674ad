/*
 * Shows the e-filing log: a paged list of instruction headers, newest first, narrowed by scope and
 * status filter, with the history of the highlighted header and command buttons for it.
 * EF_ViewEFLog checks rights, lets one thread at a time run the window, builds controls bound to a
 * State, then loops on events. Most commands act on the header that highlighted() re-reads into
 * the EFL buffer, then call reload, which rebuilds the list, the filter counts and, through
 * showTransactions, the history and buttons. In server mode the timer runs send and receive cycles
 * and the view can be locked.
 */
#include "main/efiling/log_window.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/xml_text.h"
#include "functions/passwords/password_digest.h"
#include "functions/text/STRIPNULLS.h"
#include "main/common/paged_list.h"
#include "main/common/form_rights.h"
#include "main/efiling/comms_log_viewer.h"
#include "main/efiling/log_window_rules.h"
#include "main/efiling/manual_actions.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/send_receive.h"
#include "main/efiling/server_windows.h"
#include "main/efiling/status_poll.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/thread.h"
#include "runtime/rights/rights.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace efiling;
using namespace rt::ui;

// Id of the thread that has the window open, 0 when none; EF_ViewEFLog claims it with
// compare_exchange so a second call only brings the open window forward.
std::atomic<int> EfLogThread{0};

constexpr const char* kAccessKey = "eFilingLog";
// The bit values of the rights enum below follow the order of these names.
constexpr const char* kRightsList = "Access|Delete/Archive|ReSubmit|Authorise";
enum { RIGHT_ACCESS = 1, RIGHT_DELETE = 2, RIGHT_RESUBMIT = 4, RIGHT_AUTHORISE = 8 };
constexpr Colour kBand = rgb(238, 241, 255);
constexpr Colour kGrey = rgb(128, 128, 128);

const std::vector<std::string> kIcons = {"notfiled.ico", "F_receive.ico", "F_userA.ico",  "F_clock.ico",
                                         "F_later.ico",  "F_notes.ico",   "F_reject.ico", "f_reslvd.ico",
                                         "F_accept.ico", "f_doccrs.ico",  "F_Envel.ico",  "F_write.ico"};

// Returns the 1-based position in kIcons, which the list control is given; 0 means no icon, also
// for a name not in the list.
int iconIndex(const std::string& name) {
  for (size_t i = 0; i < kIcons.size(); ++i)
    if (kIcons[i] == name) return int(i) + 1;
  return 0;
}

// Builds day/month/year text and, when the time is not 0, appends two spaces and hh:mm:ss; a 0
// date with a 0 time gives empty text. largeLogWarning stores this date form and reads it back.
std::string dateTime(int32_t d, int32_t t) {
  char buf[32] = "";
  if (d) std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  std::string out = buf;
  if (t) {
    std::snprintf(buf, sizeof buf, "  %02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
    out += buf;
  }
  return out;
}

// Copies the fields the filters and scope test from whatever header is in the EFL buffer.
LogRow rowOfBuffer() {
  LogRow r;
  r.companyId = EFL.COMPANYID;
  r.envelope = EFL.ENVELOPENUMBER;
  r.status = EFL.FILINGSTATUS.clip();
  r.form = EFL.FORMNUMBER.clip();
  r.manual = EFL.MANUALLYCREATED == 1;
  r.hidden = EFL.HIDDEN == 1;
  return r;
}

// Keeps at most the first 255 characters of the memo for a notes column.
std::string notesCell(std::string_view memo) {
  std::string notes(memo.substr(0, 255));
  STRIPNULLS(notes, 1, 0);
  return notes;
}

// The window's state; several fields are bound to controls with use() or rows(), so the window
// reads and writes them between events.
struct State {
  int32_t company = 0;
  bool server = false;
  // Index into the LogFilter items; reload reads filterCaptions at this index.
  int filter = FILTER_ALL;
  int showAll = 0, showHidden = 0, sendOnOpen = 1;
  uint32_t rights = 0;
  bool locked = false;
  std::string filterText, caption, status;
  std::vector<std::string> filterCaptions;
  // list pages the headers, trans the history of the highlighted header; rows and transRows hold
  // what the two list controls show.
  common::PagedList<> list, trans;
  ListRows rows, transRows;
};

// selectionDrops is always false here, so the Company List selection never narrows this window.
bool inScopeNow(const State& s) {
  return inScope(rowOfBuffer(), s.company, s.showAll == 1, s.showHidden == 1, false);
}

common::PagedView headerView(State& s) {
  common::PagedView v;
  v.table = &EF_LOG_HEADER;
  v.key = EFL.DATETIMECREATEDENVKEY;
  // Captures s by reference, so the view must not outlive the State it was built from.
  v.qualifies = [&s] { return inScopeNow(s) && passesFilter(s.filter, rowOfBuffer()); };
  // Builds 13 cells in the order of the 13 columns EF_ViewEFLog declares.
  v.build = [] {
    Row r;
    r.key = EFL.EF_LOG_HEADERID;
    const bool hidden = EFL.HIDDEN == 1;
    auto cell = [&](std::string text, int icon = 0, bool grey = false) {
      Cell c;
      c.text = std::move(text);
      c.icon = icon;
      // Greying applies only to hidden headers and only to the cells marked grey.
      if (hidden && grey) c.fg = kGrey;
      return c;
    };
    char env[16] = "";
    // Envelope numbers are zero-padded to six digits; 0 leaves the cell empty.
    if (EFL.ENVELOPENUMBER) std::snprintf(env, sizeof env, "%06d", EFL.ENVELOPENUMBER);
    r.cells = {cell({}, iconIndex(statusIcon(EFL.FILINGSTATUS.view(), EFL.ENVELOPENUMBER))),
               cell({}, EFL.MANUALLYCREATED == 1 ? iconIndex("F_write.ico") : 0),
               cell(dateTime(EFL.DATECREATED, EFL.TIMECREATED), 0, true),
               cell(env, 0, true),
               cell(EFL.FORMNUMBER.clip(), 0, true),
               cell(formDescription(EFL.FORMNUMBER.view())),
               cell(EFL.FILINGSTATUS.clip(), 0, true),
               cell(EFL.COMPANYNAME.clip()),
               cell(EFL.EFILEMETHOD.clip()),
               cell(dateTime(EFL.DATESUBMITTED, EFL.TIMESUBMITTED), 0, true),
               cell(dateTime(EFL.DATEACCEPTED, EFL.TIMEACCEPTED), 0, true),
               cell(consentryReference(EFL.EF_LOG_HEADERID, EFL.ATTACHMENTCHECKSUM)),
               cell(notesCell(EFL.USERMEMO.view()), 0, true)};
    return r;
  };
  return v;
}

common::PagedView transView(int32_t headerId) {
  common::PagedView v;
  v.table = &EF_LOG_TRANS;
  v.key = EFLTRAN.BYEF_LOG_HEADERID;
  // Starts the key at the header's first history row by clearing the buffer and setting only the
  // header id.
  v.primeStart = [headerId] {
    EF_LOG_TRANS.clear();
    EFLTRAN.EF_LOG_HEADERID = headerId;
  };
  // Tells the paged list whether the buffered row lies before (-1), on (0) or after (1) this
  // header's rows.
  v.side = [headerId] { return EFLTRAN.EF_LOG_HEADERID < headerId ? -1 : EFLTRAN.EF_LOG_HEADERID > headerId ? 1 : 0; };
  v.build = [] {
    Row r;
    r.key = EFLTRAN.EF_LOG_TRANSID;
    Cell when, type, notes;
    when.text = dateTime(EFLTRAN.DATE, EFLTRAN.TIME);
    type.text = EFLTRAN.TYPEENTRY.clip();
    notes.text = notesCell(EFLTRAN.USERMEMO.view());
    r.cells = {when, type, notes};
    return r;
  };
  return v;
}

// Unless BROWSEBARS is set, colours every second row: with five rows, indexes 1 and 3. Greyed
// cells keep their colour.
void band(std::vector<Row>& rows) {
  if (BROWSEBARS) return;
  for (size_t i = 1; i < rows.size(); i += 2)
    for (auto& c : rows[i].cells)
      if (c.fg != kGrey) c.bg = kBand;
}

// Counts every in-scope header once for each filter it passes, so one header adds to several
// counts; qualifies is replaced so the current filter is ignored. With totals disabled no record
// is read and the plain captions are used.
void countFilters(State& s) {
  std::vector<long> counts(FILTER_COUNT, 0);
  if (!GLO::DISABLEEFTOTALS) {
    common::PagedList<> counter;
    common::PagedView v = headerView(s);
    v.qualifies = [&s] { return inScopeNow(s); };
    counter.setView(v);
    counter.count([&] {
      const LogRow r = rowOfBuffer();
      for (int f = 0; f < FILTER_COUNT; ++f) counts[f] += passesFilter(f, r);
    });
  }
  s.filterCaptions.clear();
  for (int f = 0; f < FILTER_COUNT; ++f)
    s.filterCaptions.push_back(GLO::DISABLEEFTOTALS ? filterItem(f).caption : filterCaption(f, counts[f]));
}

// With no highlighted header, clears the history and caption and leaves the buttons as they are.
void showTransactions(State& s, Window& w) {
  const auto* h = s.list.highlighted();
  if (!h) {
    s.transRows.replace({});
    s.caption.clear();
    return;
  }
  // Loads the highlighted header into the EFL buffer; everything below reads that buffer.
  s.list.select();
  const LogRow r = rowOfBuffer();
  s.caption = historyCaption(r);
  s.trans.setView(transView(EFL.EF_LOG_HEADERID));
  s.trans.setLines(12);
  s.trans.top();
  auto shown = s.trans.shownRows();
  band(shown);
  s.transRows.replace(std::move(shown));
  const RowCommands c = commandsFor(r, EFL.EFILEMETHOD.view());
  const std::pair<int, unsigned> buttons[] = {{EFLOG_CANCEL, BTN_CANCEL_INSTRUCTION}, {EFLOG_AUTHORISE, BTN_AUTHORISE},
                                              {EFLOG_RESEND, BTN_RESEND_AUTH},        {EFLOG_ACCEPT, BTN_MARK_ACCEPTED},
                                              {EFLOG_STATUS, BTN_GET_STATUS},         {EFLOG_RESUBMIT, BTN_RESUBMIT},
                                              {EFLOG_LINK, BTN_LINK}};
  // Each button shows only when its bit is in the row's commands.
  for (auto& [id, bit] : buttons) w.hide(id, !(c.shown & bit));
  // Delete needs both the row's own rule and the Delete/Archive right; the other enables depend on
  // rights alone.
  w.enable(EFLOG_DELETE, c.deleteEnabled && (s.rights & RIGHT_DELETE));
  w.enable(EFLOG_RESUBMIT, s.rights & RIGHT_RESUBMIT);
  w.enable(EFLOG_AUTHORISE, s.rights & RIGHT_AUTHORISE);
  w.enable(EFLOG_CANCEL, s.rights & RIGHT_AUTHORISE);
  w.enable(EFLOG_ARCHIVE, s.rights & RIGHT_DELETE);
}

// fromTop restarts at the newest header; otherwise the list reloads around its current position.
void reload(State& s, Window& w, bool fromTop = false) {
  s.list.setView(headerView(s));
  s.list.setDescending(true);
  // At least 8 lines even when the control shows fewer.
  s.list.setLines(std::max(8, w.visibleLines(EFLOG_LIST)));
  if (fromTop)
    s.list.top();
  else
    s.list.reload();
  auto shown = s.list.shownRows();
  band(shown);
  s.rows.replace(std::move(shown));
  // The control counts rows from 1, the paged list's highlight from 0.
  w.selectRow(EFLOG_LIST, s.list.highlight() + 1);
  countFilters(s);
  w.setChoices(EFLOG_FILTER, s.filterCaptions);
  // The filter event finds the filter by comparing filterText with the captions, so it is reset to
  // the current caption with its new count.
  s.filterText = s.filterCaptions[size_t(s.filter)];
  // An empty list hides all row commands, since showTransactions returns early and would leave
  // them as they were.
  if (s.list.rows().empty())
    for (int id : {EFLOG_CANCEL, EFLOG_AUTHORISE, EFLOG_RESEND, EFLOG_ACCEPT, EFLOG_STATUS, EFLOG_RESUBMIT, EFLOG_LINK})
      w.hide(id);
  // Delete starts disabled; showTransactions enables it again only for a highlighted row that
  // allows it.
  w.enable(EFLOG_DELETE, false);
  showTransactions(s, w);
}

void refreshStatus(State& s, Window& w) {
  s.status = statusLine(GLO::SENDRECEIVEOK, s.server, GLO::NEXTSENDRECEIVETIME);
  // The Lock button shows only in server mode, with a master password set, while not locked.
  w.hide(EFLOG_LOCK, !(s.server && !SUB.EFILESERVERMASTERPASSWORD.blank()) || s.locked);
}

// In server mode every company is shown and the Show all and Send/Receive on open checks are
// hidden; otherwise Settings is hidden, and Show all too when the window has no company.
void title(State& s, Window& w) {
  if (s.server) {
    s.showAll = 1;
    w.setTitle(GLO::PRODUCTNAME.clip() + " - eFiling Server");
    w.hide(EFLOG_SHOWALL);
    w.hide(EFLOG_SENDONOPEN);
    return;
  }
  // Loads the company into the COMPANY buffer for its name in the title.
  if (s.company != 0 && !s.showAll) {
    COMPANY.clear();
    COM.COMPANYID = s.company;
    COMPANY.get(COM.COMPANYIDKEY);
    w.setTitle("eFiling Log for " + COM.NAME.clip());
  } else {
    w.setTitle("eFiling Log for All Companies");
  }
  w.hide(EFLOG_SHOWALL, s.company == 0);
  w.hide(EFLOG_SETTINGS);
}

void runCycle(State& s, Window& w, std::string_view mode) {
  // Skips when a cycle is already running, leaving status and list unchanged.
  if (GLO::SENDRECEIVEINPROGRESS) return;
  EfileServerSendReceive(mode);
  refreshStatus(s, w);
  reload(s, w);
}

// The highlighted instruction read again into the buffer.
bool highlighted(State& s, Window& w) {
  // Takes the row chosen in the control as the highlight before loading it.
  if (w.selectedRow(EFLOG_LIST) > 0) s.list.setHighlight(w.selectedRow(EFLOG_LIST) - 1);
  if (!s.list.select()) return false;
  const int32_t id = EFL.EF_LOG_HEADERID;
  // Reads the header again by its id so the command works on the stored record rather than the
  // list's copy; false when that read fails.
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  return EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0;
}

// Returns true without asking when there is no subscription record or its master password is
// blank.
bool serverPasswordGiven() {
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set() != 0 || SUBSCRIPTION.next() != 0 || SUB.EFILESERVERMASTERPASSWORD.blank()) return true;
  EnterServerPassword();
  // The typed password is copied, the global cleared at once and the copy wiped after the
  // comparison.
  std::string typed = ENTERED_PWRD.str();
  ENTERED_PWRD = "";
  const bool ok = serverPasswordMatches(typed, SUB.EFILESERVERMASTERPASSWORD.view());
  pwd::wipe(typed);
  if (!ok) rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
  return ok;
}

// Asks only above 500 headers and when the last warning is more than seven days old. A missing or
// malformed ini date gives 0, so then it asks.
void largeLogWarning() {
  if (EF_LOG_HEADER.records() <= 500) return;
  const std::string last = rt::getIni("preferences", "Last EF Log Records Warning", "", "tessalon.ini");
  int32_t when = 0;
  if (last.size() == 10)
    when = rt::makeDate(std::atoi(last.substr(0, 2).c_str()), std::atoi(last.substr(3, 2).c_str()),
                        std::atoi(last.substr(6, 4).c_str()));
  if (when >= rt::today() - 7) return;
  if (rt::message("There are a large number of entries in the eFiling Log.|It is recommended that you Archive old "
                  "entries. (NB: Any archived entries|can easily be restored if required)||Do you wish to go to the "
                  "Archive window now?",
                  "eFiling Log", rt::Icon::Question, "&Yes|&No") == 1)
    callProcedure(proc::ArchiveEfilingLog, "0", "1");
  // Stored whatever the answer, so the next warning waits seven days.
  rt::putIni("preferences", "Last EF Log Records Warning", dateTime(rt::today(), 0), "tessalon.ini");
}

}  // namespace

void EF_ViewEFLog(std::string_view companyIdText, std::string_view modeText) {
  // Blank parameters become "0".
  const std::string companyText = rt::clip(companyIdText).empty() ? "0" : rt::clip(companyIdText);
  const std::string mode = rt::clip(modeText).empty() ? "0" : rt::clip(modeText);
  loadSendReceiveInterval();
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  State s;
  s.company = std::atoi(companyText.c_str());
  // Any mode other than "1", a blank one included, is server mode.
  s.server = mode != "1";
  s.rights = askRights(kAccessKey, kRightsList);
  // Without the Access right, GLOBALRESPONSE is set to 2 and the window does not open.
  if (!(s.rights & RIGHT_ACCESS)) {
    showAccessRestricted(kAccessKey);
    GLOBALRESPONSE = 2;
    return;
  }
  int expected = 0;
  // If another thread has the window, expected receives its id and that thread is told to take
  // focus.
  if (!EfLogThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, rt::Event{rt::EVENT_GAINFOCUS});
    return;
  }
  {
    // The tables stay in use until the end of this block, which closes before EfLogThread is
    // released.
    rt::TableUse companies(COMPANY), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS), presenters(PRESENTERS),
        settings(SUBSCRIPTION);
    // A wrong server password releases the thread slot before returning, so the window can be
    // opened again.
    if (s.server && !serverPasswordGiven()) {
      EfLogThread = 0;
      return;
    }
    s.sendOnOpen = int(rt::getIniNumber("eFiling Log", "Send/Receive on Open", 1, "tessalon.ini"));
    largeLogWarning();
    // With no company given, all companies are shown.
    s.showAll = s.company == 0 ? 1 : 0;
    Window w("eFiling Log", "EF_ViewEFLog");
    w.at({0, 0, 560, 360}).flags(WF_RESIZABLE).timer(100);
    w.add(Kind::DropList, EFLOG_FILTER, "", {4, 4, 120, 11}).use(s.filterText);
    auto& list = w.add(Kind::List, EFLOG_LIST, "", {130, 4, 426, 170}).rows(s.rows).icons(kIcons);
    list.tip("To re-sort the list, click on the column headings.\r\nTo find records in the list, simply start typing.");
    for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
             {"", 12}, {"", 12}, {"Created", 70}, {"Env. No.", 36}, {"Form", 40}, {"", 80}, {"Filing Status", 90},
             {"Company", 100}, {"Method", 30}, {"Submitted", 70}, {"Accepted", 70}, {"Consentry Ref. (ID#)", 90},
             {"", 120}}) {
      Column c;
      c.heading = heading;
      c.width = width;
      // Width 12 marks the two icon-only columns, status and manual.
      c.iconOnly = width == 12;
      list.column(c);
    }
    w.add(Kind::String, EFLOG_CAPTION, "", {130, 178, 300, 10}).use(s.caption);
    auto& trans = w.add(Kind::List, EFLOG_TRANS, "", {130, 190, 370, 120}).rows(s.transRows);
    for (auto [heading, width] : std::initializer_list<std::pair<const char*, int>>{
             {"Date / Time", 70}, {"Entry Type", 160}, {"", 140}}) {
      Column c;
      c.heading = heading;
      c.width = width;
      trans.column(c);
    }
    w.add(Kind::Button, EFLOG_DETAILS, "Details", {504, 190, 52, 14});
    w.add(Kind::Check, EFLOG_SHOWALL, "Show all companies", {4, 20, 120, 10}).use(s.showAll)
        .tip("Show all companies, including \"other\" emails");
    w.add(Kind::Check, EFLOG_SHOWHIDDEN, "Show hidden entries", {4, 32, 120, 10}).use(s.showHidden);
    w.add(Kind::Check, EFLOG_SENDONOPEN, "Send/Receive on opening", {4, 44, 120, 10}).use(s.sendOnOpen)
        .tip("Perform a Send & Receive when the window is opened");
    // Command buttons stack down the left side, 16 units apart, in this order.
    int y = 60;
    auto button = [&](int id, const char* text, const char* tip = "") {
      w.add(Kind::Button, id, text, {4, y, 120, 14}).tip(tip);
      y += 16;
    };
    button(EFLOG_SENDRECEIVE, "Send/Receive", "Send/Receive outstanding instructions/emails");
    button(EFLOG_RESUBMIT, "Re-submit");
    button(EFLOG_ACCEPT, "Mark as Accepted");
    button(EFLOG_AUTHORISE, "Manually Authorise");
    button(EFLOG_RESEND, "Re-send Auth Email");
    button(EFLOG_STATUS, "Get Status", "Request Filing Status from Companies House\r\nfor highlighted instruction only");
    button(EFLOG_CANCEL, "Cancel Instruction");
    button(EFLOG_LINK, "Link to Instruction",
           "Allocate the highlighted \"other email\" to an existing instruction envelope no.");
    button(EFLOG_VIEW, "View");
    button(EFLOG_DELETE, "Delete");
    button(EFLOG_ARCHIVE, "Archive", "Archive or Restore eFiling entries");
    button(EFLOG_COMMSLOG, "Comms Log",
           "View Communications Log\r\nGives details of Companies House communications\r\nand email "
           "sending/receiving with details of any errors");
    button(EFLOG_REPORTS, "Reports",
           "Produce reports of either highlighted eFiling instruction\r\nor eFiling log summary for a range of dates");
    button(EFLOG_SETTINGS, "Settings");
    button(EFLOG_LOCK, "Lock Server");
    button(EFLOG_CLOSE, "Close");
    // The padlock, message and Unlock button start hidden; lockView swaps them with the normal
    // controls.
    w.add(Kind::Image, EFLOG_LOCKED_PICTURE, "padlock.gif", {200, 100, 40, 40}).flags(CF_HIDDEN);
    w.add(Kind::String, EFLOG_LOCKED_TEXT, "The eFile Server is currently running, but has been locked.",
          {180, 150, 240, 10})
        .flags(CF_HIDDEN);
    w.add(Kind::Button, EFLOG_UNLOCK, "Unlock Now", {250, 170, 60, 14}).flags(CF_HIDDEN);
    w.add(Kind::String, EFLOG_STATUSLINE, "", {4, 344, 552, 10}).use(s.status);
    w.alertKey(rt::kSetAccessKey);
    w.open();
    title(s, w);
    w.enable(EFLOG_SENDRECEIVE, GLO::WORKSTATIONCANEMAIL);
    GLO::SENDRECEIVEOK = 3;
    reload(s, w, true);
    // The opening cycle runs only outside server mode, on a workstation that can email, with the
    // preference set; server cycles come from the timer.
    if (!GLO::SENDRECEIVEINPROGRESS && GLO::WORKSTATIONCANEMAIL && s.sendOnOpen == 1 && !s.server)
      runCycle(s, w, "ShowErrors");
    refreshStatus(s, w);
    // Locking hides every control from EFLOG_FILTER to EFLOG_CLOSE, relying on their contiguous
    // enum values, and shows the three lock controls; the status line lies after them and stays
    // visible. Unlocking re-titles and reloads.
    auto lockView = [&](bool on) {
      s.locked = on;
      GLO::EFILESERVERLOCKED = on ? 1 : 0;
      for (int id = EFLOG_FILTER; id <= EFLOG_CLOSE; ++id) w.hide(id, on);
      for (int id : {EFLOG_LOCKED_PICTURE, EFLOG_LOCKED_TEXT, EFLOG_UNLOCK}) w.hide(id, !on);
      if (!on) {
        title(s, w);
        reload(s, w);
      }
    };
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // While locked the window refuses to close.
      if (e.code == rt::EVENT_CLOSEWINDOW && s.locked) {
        w.keepOpen();
        continue;
      }
      if (e.code == rt::EVENT_ALERTKEY && e.param == rt::kSetAccessKey) rt::ds_SetAccess(kAccessKey, kRightsList);
      // Focus, including the event a second call posts, re-reads the rights and reloads.
      if (e.code == rt::EVENT_GAINFOCUS) {
        s.rights = askRights(kAccessKey, kRightsList);
        reload(s, w);
      }
      // In server mode the timer runs a cycle whenever runDue says the due time has come.
      if (e.code == rt::EVENT_TIMER && s.server && !GLO::SENDRECEIVEINPROGRESS &&
          runDue(GLO::NEXTSENDRECEIVETIME, rt::clockNow(), GLO::SENDRECEIVEINTERVAL))
        runCycle(s, w, "HideErrors");
      if (e.code == rt::EVENT_NEWSELECTION && e.control == EFLOG_LIST) {
        if (e.param > 0) s.list.setHighlight(int(e.param) - 1);
        showTransactions(s, w);
      }
      if ((e.code == rt::EVENT_NEWSELECTION || e.code == rt::EVENT_ACCEPTED) && e.control == EFLOG_FILTER) {
        // The filter is found by its caption text; with no match it keeps its previous value.
        for (int f = 0; f < FILTER_COUNT; ++f)
          if (s.filterCaptions[size_t(f)] == s.filterText) s.filter = f;
        reload(s, w, true);
      }
      if (e.code == rt::EVENT_ACCEPTED) switch (e.control) {
          case EFLOG_SENDRECEIVE: runCycle(s, w, "ShowErrors"); break;
          case EFLOG_SHOWALL: title(s, w); reload(s, w, true); break;
          case EFLOG_SHOWHIDDEN: reload(s, w, true); break;
          case EFLOG_STATUS:
            if (!GLO::SENDRECEIVEINPROGRESS && highlighted(s, w)) {
              // The presenter is the company's one, or for a header without a company the comms
              // test presenter; the request is sent only when that presenter's record is found.
              const EF_LOG_HEADER_RECORD h = EFL;
              PRESENTERS.clear();
              if (h.COMPANYID) {
                COMPANY.clear();
                COM.COMPANYID = h.COMPANYID;
                if (COMPANY.get(COM.COMPANYIDKEY) == 0) PRE.ID = COM.PRESENTER_ID;
              } else {
                PRE.ID = h.COMMSTESTPRESENTERID;
              }
              if (PRESENTERS.get(PRE.IDKEY) == 0) GLO::SENDRECEIVEOK = RequestSubmissionStatus(envelopeText(h.ENVELOPENUMBER));
              refreshStatus(s, w);
              reload(s, w);
            }
            break;
          case EFLOG_RESUBMIT:
            if ((s.rights & RIGHT_RESUBMIT) && highlighted(s, w) &&
                rt::message("You should only re-submit an instruction to Companies House if the original submission "
                            "has been \"lost in transit\".|Do NOT use this option unless you have been specifically "
                            "requested by Companies House to re-submit it.||Are you sure you want to re-submit now?",
                            "Re-submit instruction", rt::Icon::Exclamation, "&Yes|&No", 2) == 1) {
              // Only a status starting with "Submitted" is reset and noted; any other status is
              // stored unchanged before the send and receive procedure starts.
              if (EFL.FILINGSTATUS.clip().rfind("Submitted", 0) == 0) {
                EFL.FILINGSTATUS = kNotSubmitted;
                EFL.USERMEMO = appendNote(EFL.USERMEMO.view(), "Re-submitted (previously submitted on " +
                                                                   dateTime(EFL.DATESUBMITTED, EFL.TIMESUBMITTED) + ")");
              }
              EF_LOG_HEADER.put();
              startProcedure(proc::EfileServerSendReceive, "ShowErrors", {}, {}, 25000);
              reload(s, w);
            }
            break;
          case EFLOG_CANCEL:
            // Cancelling needs the Authorise right, as the Cancel button's enable does.
            if ((s.rights & RIGHT_AUTHORISE) && highlighted(s, w) &&
                rt::message("Are you sure you want to cancel this instruction?", "Cancel instruction",
                            rt::Icon::Exclamation, "&Yes|&No", 2) == 1) {
              EFL.FILINGSTATUS = kCancelled;
              EFL.CONSENTRYACTION = 0;
              EFL.USERMEMO = appendNote(EFL.USERMEMO.view(), "Cancelled on " + dateTime(rt::today(), rt::clockNow()) + ".\r\n");
              EF_LOG_HEADER.put();
              reload(s, w);
            }
            break;
          case EFLOG_ACCEPT:
            // The dialog fills reason; the header changes only when it returns true. This command
            // checks no right.
            if (highlighted(s, w)) {
              std::string reason;
              if (MarkInstructionAccepted(reason)) acceptManually(reason);
            }
            reload(s, w);
            break;
          case EFLOG_AUTHORISE:
            if ((s.rights & RIGHT_AUTHORISE) && highlighted(s, w)) {
              std::string reason;
              if (AuthoriseInstruction(reason)) authoriseManually(reason);
            }
            reload(s, w);
            break;
          case EFLOG_RESEND:
            if (highlighted(s, w)) {
              // Loads the header's company into the COMPANY buffer for the procedure.
              COMPANY.clear();
              COM.COMPANYID = EFL.COMPANYID;
              COMPANY.get(COM.COMPANYIDKEY);
              callProcedure(proc::ResendAuthorityRequest);
            }
            reload(s, w);
            break;
          case EFLOG_LINK:
            if (highlighted(s, w)) LinkToInstruction();
            reload(s, w);
            break;
          case EFLOG_VIEW:
          case EFLOG_DELETE:
            // Delete needs the Delete/Archive right; View does not.
            if (e.control == EFLOG_DELETE && !(s.rights & RIGHT_DELETE)) break;
            if (highlighted(s, w)) {
              // GLOBALREQUEST tells the header procedure the action: 3 for Delete, 2 for View.
              GLOBALREQUEST = e.control == EFLOG_DELETE ? 3 : 2;
              callProcedure(proc::UpdateEFLog_Header);
            }
            reload(s, w);
            break;
          case EFLOG_DETAILS:
            // Opens the highlighted history row, if any, with request 2, then refreshes only the
            // history.
            if (s.trans.select()) {
              GLOBALREQUEST = 2;
              callProcedure(proc::UpdateEF_Log_Trans);
            }
            showTransactions(s, w);
            break;
          case EFLOG_ARCHIVE:
            if (s.rights & RIGHT_DELETE) callProcedure(proc::ArchiveEfilingLog, companyText, std::to_string(s.showAll));
            reload(s, w);
            break;
          case EFLOG_COMMSLOG: ViewSRLog(); reload(s, w); break;
          case EFLOG_REPORTS:
            // Passes company, show-all and show-hidden as text, in the order EfilingLogReport's
            // registration reads them.
            callProcedure(proc::EfilingLogReport, std::to_string(s.company), std::to_string(s.showAll),
                          std::to_string(s.showHidden));
            break;
          case EFLOG_SETTINGS: EfileServerSettings(); reload(s, w); break;
          case EFLOG_LOCK: lockView(true); break;
          case EFLOG_UNLOCK: {
            EnterServerPassword();
            std::string typed = ENTERED_PWRD.str();
            ENTERED_PWRD = "";
            // Unlocking needs a match against a master password that is not blank.
            if (serverPasswordMatches(typed, SUB.EFILESERVERMASTERPASSWORD.view()) && !SUB.EFILESERVERMASTERPASSWORD.blank())
              lockView(false);
            else
              rt::message("The password entered was incorrect.", "Incorrect Password", rt::Icon::Exclamation);
            pwd::wipe(typed);
            break;
          }
          // Close is ignored while locked.
          case EFLOG_CLOSE: if (!s.locked) w.close(); break;
          default: break;
        }
      // REFRESHEFLOG lets other code ask for a reload; it is cleared before reloading.
      if (GLO::REFRESHEFLOG) {
        GLO::REFRESHEFLOG = 0;
        reload(s, w);
      }
      refreshStatus(s, w);
    }
    // The Send/Receive on open choice is saved when the window closes.
    rt::putIni("eFiling Log", "Send/Receive on Open", s.sendOnOpen, "tessalon.ini");
    // For a company window outside server mode, the company and its presenter are left loaded in
    // their buffers.
    if (s.company != 0 && !s.server) {
      COMPANY.clear();
      COM.COMPANYID = s.company;
      if (COMPANY.get(COM.COMPANYIDKEY) == 0) {
        PRESENTERS.clear();
        PRE.ID = COM.PRESENTER_ID;
        PRESENTERS.get(PRE.IDKEY);
      }
    }
  }
  // Released after the tables, so a new window can open.
  EfLogThread = 0;
  // The e-filing server is the program: closing it ends the program.
  if (s.server) rt::post(1, rt::Event{rt::EVENT_CLOSEDOWN});
}

namespace {
// The two text parameters pass straight through; blanks become "0" inside.
ProcedureRegistration registerEfLog(proc::EF_ViewEFLog,
                                    [](const rt::ThreadParameters& p) { EF_ViewEFLog(p.p1, p.p2); });
}  // namespace

}  // namespace tq
