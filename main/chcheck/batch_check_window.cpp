/*
 * Runs the batch check in a window driven by its timer. start gathers the company ids in name
 * order. Each tick of step either confirms a stop, handles the last processed answer through
 * afterAnswer, or picks the next unskipped company and has post send its request without waiting.
 * When the transfer's done event arrives, answered grades the reply, writes the status and sets
 * processed for the next tick. All these steps share the BatchWindow state and the global COM
 * buffer, so a company is re-read before its status is written. A single atomic thread id keeps
 * one run at a time, and the grading function comes from setLiveGrade under a mutex.
 */
#include "main/chcheck/batch_check_window.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "dictionary/globals/ch_data.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/subscription.h"
#include "functions/dialogs/CALPOP.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/data_service_answer.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "main/chcheck/batch_check_rules.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/form_rights.h"
#include "main/data_check_dispatch/RunCHDataCheck.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/net/async_transfer.h"
#include "runtime/net/resolve.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::chcheck {

namespace {

using namespace rt::ui;

constexpr const char* kBatchCheckTitle = "Companies House Data Check";
// Answers longer than this are refused with "999998" before they are parsed.
constexpr size_t kAnswerLimit = 500000;
// Posted to the running window's thread by a second start, so that window shows itself.
constexpr int EVENT_BRING_FORWARD = rt::EVENT_USER + 61;

// Thread id of the window that owns the run; 0 while none runs.
std::atomic<int> batchThread{0};
// Guards liveGrade, which setLiveGrade may replace from another thread while graded is copying it.
std::mutex gradeMutex;
LiveGrade& liveGrade() {
  static LiveGrade g;
  return g;
}

// The int flags are bound to the check boxes and the counters to the window's strings. running,
// outstanding and processed decide what each timer tick does.
struct BatchWindow {
  int runMinimized = 0, closeWhenComplete = 0, ignoreDate = 1, skipHidden = 1, includeExcluded = 0, detailed = 1,
      skipDormant = 0;
  int32_t skipAfter = 0;
  int total = 0, progress = 0, skipped = 0, ok = 0, okDetail = 0, notOk = 0, notOkDetail = 0, nonCritical = 0,
      nonCriticalDetail = 0, notFound = 0;
  std::string log, company, activity;

  // outstanding holds while a request is in flight. processed marks an answer, or an invalid
  // number, that the next tick must pass to afterAnswer.
  bool running = false, stopRequested = false, outstanding = false, processed = false;
  std::vector<int32_t> ids;
  // next indexes ids. visited counts companies passed, skipped ones included, and is only used for
  // the progress.
  size_t next = 0;
  int visited = 0;
  std::string sentId, lastError, ip;
  int32_t currentId = 0;
  rt::net::AsyncTransfer transfer;
};

void declare(Window& w, BatchWindow& s) {
  // The 10 timer is what drives step; without it no company is ever sent.
  w.at({0, 0, 330, 250}).flags(WF_SYSTEM_MENU | WF_CENTRED).timer(10);
  w.add(Kind::Sheet, BCK_SHEET, "", {4, 4, 322, 220});
  w.add(Kind::Tab, BCK_TAB_PROGRESS, "Progress").parent(BCK_SHEET);
  const int T = BCK_TAB_PROGRESS;
  bind(w.add(Kind::Check, BCK_RUNMINIMIZED, "Run Minimized", {10, 22, 140, 10}).parent(T), s.runMinimized);
  bind(w.add(Kind::Check, BCK_CLOSEWHENCOMPLETE, "Close window when finished", {160, 22, 150, 10}).parent(T),
       s.closeWhenComplete);
  bind(w.add(Kind::Check, BCK_IGNOREDATE, "Skip Companies last checked on or after:", {10, 34, 160, 10}).parent(T),
       s.ignoreDate);
  bindPicture(w.add(Kind::Entry, BCK_SKIPAFTERDATE, "", {172, 33, 56, 12}).parent(T), s.skipAfter, "@d06b");
  w.add(Kind::Button, BCK_CALENDAR, "...", {230, 33, 14, 12}).parent(T);
  bind(w.add(Kind::Check, BCK_SKIPHIDDEN, "Skip \"Hidden\" Companies", {10, 46, 150, 10}).parent(T), s.skipHidden);
  bind(w.add(Kind::Check, BCK_INCLUDEDONTCHECK, "Include Companies Marked as \"Exclude from Auto Check\"",
             {10, 58, 250, 10})
           .parent(T),
       s.includeExcluded);
  bind(w.add(Kind::Check, BCK_DODETAIL, "Perform a Detailed Data Check of each company", {10, 70, 250, 10}).parent(T),
       s.detailed);
  bind(w.add(Kind::Check, BCK_SKIPDORMANT, "Skip Dormant Companies", {10, 82, 150, 10}).parent(T), s.skipDormant);
  const struct {
    int id;
    const char* caption;
    int* value;
  } counters[] = {{BCK_TOTAL, "Companies to process:", &s.total},
                  {BCK_SKIPPED, "Companies Skipped:", &s.skipped},
                  {BCK_OK, "Companies House Record - Matches own Data", &s.ok},
                  {BCK_NOTOK, "Companies House Record - Critical Differences", &s.notOk},
                  {BCK_NONCRITICAL, "Companies House Record - Non-Critical Differences", &s.nonCritical},
                  {BCK_NOTFOUND, "Companies House Record - Company no. Not Found", &s.notFound}};
  int y = 98;
  for (auto& c : counters) {
    // Prompt ids are numbered on from BCK_CLOSE by the counter's position, so each is distinct.
    w.add(Kind::Prompt, BCK_CLOSE + 1 + int(&c - counters), c.caption, {10, y, 200, 10}).parent(T);
    // Rows fall at 98, 109, 120, 131, 142 and 153. The detail strings at 120, 131 and 142
    // therefore sit beside the OK, critical and non-critical rows.
    bind(w.add(Kind::String, c.id, "", {220, y, 40, 10}).parent(T), *c.value);
    y += 11;
  }
  bind(w.add(Kind::String, BCK_OK_DETAIL, "", {270, 120, 40, 10}).parent(T), s.okDetail);
  bind(w.add(Kind::String, BCK_NOTOK_DETAIL, "", {270, 131, 40, 10}).parent(T), s.notOkDetail);
  bind(w.add(Kind::String, BCK_NONCRITICAL_DETAIL, "", {270, 142, 40, 10}).parent(T), s.nonCriticalDetail);
  w.add(Kind::Progress, BCK_PROGRESS, "", {10, 168, 300, 10}).parent(T).range(0, 100);
  w.add(Kind::String, BCK_COMPANY, "", {10, 182, 300, 10}).parent(T).use(s.company);
  w.add(Kind::String, BCK_ACTIVITY, "", {10, 194, 200, 10}).parent(T).use(s.activity).flags(CF_HIDDEN);
  w.add(Kind::Image, BCK_WAIT, "wait.gif", {290, 190, 16, 16}).parent(T).flags(CF_HIDDEN);
  w.add(Kind::Tab, BCK_TAB_LOG, "Results Log").parent(BCK_SHEET);
  w.add(Kind::Text, BCK_LOG, "", {10, 22, 306, 196}).parent(BCK_TAB_LOG).flags(CF_READONLY).use(s.log);
  w.add(Kind::Button, BCK_START, "Start", {4, 230, 60, 14});
  w.add(Kind::Button, BCK_STOP, "Stop", {68, 230, 60, 14}).flags(CF_DISABLED);
  w.add(Kind::Button, BCK_RESET, "Reset Status", {132, 230, 60, 14});
  w.add(Kind::Button, BCK_CLOSE, "Close", {266, 230, 60, 14}).flags(CF_CANCEL);
}

void appendLog(BatchWindow& s, const std::string& line) {
  s.log = rt::cut(s.log + line, 2500000);  // text beyond the log's size is lost
}

void logCompany(BatchWindow& s, const std::string& message) {
  // A non-blank correspondence address is used as the company's name in the log; otherwise the
  // company name is.
  const std::string name = COM.CORRESPADDRESS.str().empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.str());
  appendLog(s, companyLogLine(name, message));
}

// COM holds the record afterwards; false when no company has this id.
bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == 0;
}

// Writes the company's status fields onto its record as it now stands.
void writeStatus(int32_t id, const std::function<void()>& set) {
  // The copy lets a failed re-read put the buffer back. set runs on the record as now stored, so
  // only the fields it changes differ from the stored record.
  const COMPANY_RECORD keep = COM;
  if (!readCompany(id)) {
    COM = keep;
    return;
  }
  set();
  // A failed write only shows a message, and the run carries on.
  if (COMPANY.put() != 0) rt::message("The check status of " + COM.NAME.clip() + " could not be stored.||" +
                                          COMPANY.errorText(), kBatchCheckTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
}

void setButtons(Window& w, bool running) {
  w.enable(BCK_START, !running);
  w.enable(BCK_RESET, !running);
  w.enable(BCK_CLOSE, !running);
  w.enable(BCK_STOP, running);
}

// Cancels any transfer. It then either posts a close, when asked to close on completion, or shows
// the window again after a minimized run.
void finish(Window& w, BatchWindow& s) {
  s.running = false;
  s.outstanding = false;
  s.transfer.cancel();
  setButtons(w, false);
  w.hide(BCK_ACTIVITY);
  w.hide(BCK_WAIT);
  if (s.closeWhenComplete) w.post(rt::EVENT_CLOSEWINDOW);
  else w.showWindow(true);
  w.display();
}

void markNotFound(BatchWindow& s, bool status3) {
  ++s.notFound;
  logCompany(s, COM.REGNO.clip().empty() ? "Company Number is BLANK"
                                          : "Company Number " + COM.REGNO.clip() + " NOT FOUND");
  // Flag 3 is written only for not-found answers or an invalid number, and only when the company
  // does not already hold it.
  if (status3 && COM.CHDATAFLAG != 3)
    writeStatus(COM.COMPANYID, [] {
      COM.CHDATAFLAG = 3;
      COM.DATECHECKED = rt::today();
    });
}

// Raises the practice's instruction number in one transaction; 0 when it could not be taken.
int32_t takeInstructionNumber() {
  // The subscription record read first is raised by one and written back inside the transaction.
  // Any failure returns 0 and no number is used.
  rt::Transaction tx({&SUBSCRIPTION}, 5);
  if (!tx.active()) return 0;
  SUBSCRIPTION.clear();
  if (SUBSCRIPTION.set(-1) != 0 || SUBSCRIPTION.next() != 0) return 0;
  ++SUB.XMLLASTINSTRUCTIONID;
  if (SUBSCRIPTION.put() != 0 || tx.commit() != 0) return 0;
  return SUB.XMLLASTINSTRUCTIONID;
}

void post(Window& w, BatchWindow& s) {
  const std::string number = batchCompanyNumber(COM.REGNO.clip());
  // An invalid number is recorded as not found and marked processed. lastError stays blank, so
  // afterAnswer continues with the next company.
  if (!validCompanyNumber(number)) {
    markNotFound(s, true);
    s.processed = true;
    return;
  }
  const int32_t instruction = takeInstructionNumber();
  if (instruction == 0) {
    rt::message("The practice's Companies House request number could not be taken, so no request was sent.||" +
                    SUBSCRIPTION.errorText(),
                kBatchCheckTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
    // No request was sent, so the run ends here.
    finish(w, s);
    return;
  }
  s.sentId = batchTransactionId(instruction);
  TEMPSTRING = s.sentId;
  rt::net::Request rq;
  rq.url = efiling::gatewayAddress();
  rq.method = rt::net::Method::Post;
  rq.headers = {{"Content-Type", "text/xml"}, {"Pragma", "no-cache"}, {"Cache-Control", "No-Cache"}};
  // The password goes only into the authentication part of the request.
  rq.body = rt::clip(companyDetailsRequest(number, s.sentId, SUB.XMLUSERID.clip(), SUB.XMLPASSWORD.clip()));
  // The proxy is used unless the ini setting, default 1, says otherwise.
  rq.allowProxy = rt::getIniNumber("Proxy", "Use HTTP Proxy", 1, "tessalon.ini") == 1;
  rq.openTimeoutMs = 12000;
  rq.inactivityTimeoutMs = 90000;
  rq.failOnHttpError = false;
  // The address is resolved only for the comms log lines.
  s.ip = rt::net::resolveHost(efiling::gatewayHostName());
  // While outstanding, step does nothing until answered clears it.
  s.outstanding = true;
  // The transfer reports back to this thread and window; handle passes its progress and done
  // events on.
  s.transfer.start(std::move(rq), rt::thisThread(), w.id());
}

void detailedCheck(Window& w, BatchWindow& s) {
  // A status beginning with DISSOLVED, in any case, counts as dissolved; rfind at 0 is a prefix
  // test.
  const bool dissolved = rt::upper(GLO::CH_DATA.COMPANYSTATUS.clip()).rfind("DISSOLVED", 0) == 0;
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // A missing presenter leaves the buffer cleared, so its method reads blank rather than "NO".
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  const bool noEfiling = PRE.EFILEMETHOD.clip() == "NO";
  // The detailed check needs a six-character tag marked accepted. Otherwise its status is reset to
  // 0 and only a log line is written.
  if (dissolved || noEfiling || COM.EF_TAG.clip().size() != 6 || COM.EF_TAG_ACCEPTED != 1) {
    writeStatus(COM.COMPANYID, [] {
      COM.CHDATAFLAG_DETAILED = 0;
      COM.DATECHECKED_DETAILED = 0;
    });
    // When several reasons hold, the presenter's is logged first, then dissolution, then the tag.
    appendLog(s, detailLogLine(
                     noEfiling ? "Cannot perform Detailed data check as the Presenter for this company does not use "
                                 "eFiling direct with Companies House."
                     : dissolved ? "Cannot perform Detailed data check as company has been DISSOLVED."
                                 : "Cannot perform Detailed data check as company does not have a valid CAC code, "
                                   "marked as \"accepted\"."));
    return;
  }
  // The check runs inside this timer call, so Stop is disabled until it returns.
  w.disable(BCK_STOP);
  s.activity = "Detailed Check";
  w.unhide(BCK_ACTIVITY);
  w.unhide(BCK_WAIT);
  w.display();
  const int32_t id = COM.COMPANYID;
  const int32_t result = RunCHDataCheck(id, COM.EF_TAG.clip(), rt::today(), COM.CHDATAFLAG == 1 ? 1 : 0, 1, 0);
  // COM is read afresh after the check, before its result is stored.
  readCompany(id);
  writeStatus(id, [result] {
    // Every result is stored, but only 1, 2 and 20 are counted and logged.
    COM.CHDATAFLAG_DETAILED = uint8_t(result);
    COM.DATECHECKED_DETAILED = rt::today();
  });
  switch (result) {
    case 1:
      ++s.okDetail;
      appendLog(s, detailLogLine("Detailed Data Check: Companies House Data Matches Own Data"));
      break;
    case 2:
      ++s.notOkDetail;
      appendLog(s, detailLogLine("Detailed Data Check: CRITICAL differences"));
      break;
    case 20:
      ++s.nonCriticalDetail;
      appendLog(s, detailLogLine("Detailed Data Check: Data matches, with exception of non-critical differences"));
      break;
    default: break;
  }
  w.enable(BCK_STOP);
  // The activity and wait image stay shown until finish hides them.
  s.activity = "Non-Detailed Check";
}

void graded(Window& w, BatchWindow& s, const std::string& body) {
  // A reply that is not company details records nothing; its code is left for afterAnswer to act
  // on.
  if (!fillChData(body)) {
    s.lastError = efiling::kDataUnknownAnswer;
    return;
  }
  LiveGrade grade;
  {
    std::lock_guard<std::mutex> lock(gradeMutex);
    // The copy is taken under the lock, so a concurrent setLiveGrade cannot change it during the
    // call.
    grade = liveGrade();
  }
  // With no grading function, nothing is counted or written, though the detailed check still runs
  // when chosen.
  if (!grade) {
    logCompany(s, "Non-detailed Data Check: not available");
    if (s.detailed) detailedCheck(w, s);
    return;
  }
  const int32_t g = grade();
  const int32_t id = COM.COMPANYID;
  // Grade 1 stores flag 2, clears the detailed status and skips the detailed check.
  if (g == 1) {
    ++s.notOk;
    logCompany(s, "Non-detailed Data Check: CRITICAL differences");
    writeStatus(id, [] {
      COM.CHDATAFLAG = 2;
      COM.DATECHECKED = rt::today();
      COM.CHDATAFLAG_DETAILED = 0;
      COM.DATECHECKED_DETAILED = 0;
    });
    return;
  }
  if (g == 20) {
    ++s.nonCritical;
    logCompany(s, "Non-detailed Data Check: Data matches, with exception of non-critical differences");
  } else {
    ++s.ok;
    logCompany(s, "Non-detailed Data Check: Companies House Data Matches Own Data");
  }
  writeStatus(id, [g] {
    // 20 is stored as 20. Any other grade is stored as 1 and counted as a match: grade 5, say,
    // gives flag 1.
    COM.CHDATAFLAG = g == 20 ? 20 : 1;
    COM.DATECHECKED = rt::today();
  });
  if (s.detailed) detailedCheck(w, s);
}

void answered(Window& w, BatchWindow& s) {
  auto result = s.transfer.result();
  s.outstanding = false;
  // processed is set whatever the answer, so the next tick always goes through afterAnswer.
  s.processed = true;
  // COM is reloaded by the current id before anything is logged or written.
  readCompany(s.currentId);
  if (!result || !result->ok) {
    // No result or a failed transfer gives "999999", which errorStep turns into a retry question.
    s.lastError = "999999";
    WriteCommsLog("(Output Service: CompanyDetails) Error communicating with Companies House \"Output Service\" "
                  "[IP Address: " + s.ip + "]" + (result ? " - " + result->errorText : std::string()));
    return;
  }
  const std::string& body = result->body;
  const std::string head = "(Output Service: CompanyDetails) ";
  if (body.size() > kAnswerLimit) {
    s.lastError = "999998";
    WriteCommsLog(head + "Response from Companies House \"Output Service\" [IP Address: " + s.ip +
                  "] too long to use (" + std::to_string(body.size()) + " characters)");
    return;
  }
  const efiling::XmlAnswer parsed(body);
  const efiling::DataServiceVerdict v =
      efiling::judgeDataServiceAnswer(parsed, s.sentId, efiling::expectationOf("CompanyDetails"));
  s.lastError = rt::cut(v.code, 20);
  WriteCommsLog(efiling::dataServiceLogLine("CompanyDetails", v, s.sentId, s.ip, body));
  // For these two verdicts nothing is counted; afterAnswer decides from the code alone.
  if (v.code == efiling::kDataUnknownAnswer || v.code == efiling::kDataOtherTransaction) return;
  if (!v.code.empty()) {
    // Any other code counts as not found. Flag 3 is written only for notFoundCode, and errorStep
    // then decides whether the run goes on.
    markNotFound(s, notFoundCode(v.code));
    return;
  }
  graded(w, s, body);
}

// After a processed answer: the run goes on, asks to retry, or stops.
bool afterAnswer(Window& w, BatchWindow& s) {
  // The code is consumed, so the next company starts without one.
  const std::string code = s.lastError;
  s.lastError.clear();
  switch (errorStep(code)) {
    case ErrorStep::Continue: return true;
    case ErrorStep::AskRetry:
      if (rt::message("A problem occurred communicating with Companies House (error code " + code + ")", kBatchCheckTitle,
                      rt::Icon::Exclamation, "Cancel|Try Again", 2) == 2) {
        // Stepping both counts back one makes the next tick send the same company again, since
        // step advanced past it before posting.
        if (s.next > 0) --s.next;
        if (s.visited > 0) --s.visited;
        return true;
      }
      // Cancel falls through to finish like the stop cases.
      break;
    case ErrorStep::StopUnexpected:
      rt::message("An unexpected error has ocurred (error code " + code +
                      ").||If this problem persists, please contact your supplier.",
                  kBatchCheckTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
      break;
    case ErrorStep::StopUnavailable:
      rt::message("Companies House \"Output Service\" is not currently available (errorcode " + code +
                      ")||Please try again later.",
                  kBatchCheckTitle, rt::Icon::Exclamation, rt::BUTTON_OK);
      break;
  }
  finish(w, s);
  return false;
}

BatchOptions optionsOf(const BatchWindow& s) {
  // The date applies only while its box is ticked, and the values follow the order of
  // BatchOptions' fields.
  return {s.skipHidden != 0, s.includeExcluded != 0, s.skipDormant != 0, s.detailed != 0,
          s.ignoreDate ? s.skipAfter : 0};
}

void step(Window& w, BatchWindow& s) {
  if (!s.running || s.outstanding) return;
  if (s.stopRequested) {
    s.stopRequested = false;
    // A Stop press is only confirmed on the next idle tick. Refusing it re-enables the running
    // buttons.
    if (rt::message("Are you sure you want to cancel?", kBatchCheckTitle, rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                    rt::BUTTON_NO) == rt::BUTTON_YES) {
      appendLog(s, "\r\n*** CANCELLED BY USER ***");
      finish(w, s);
      return;
    }
    setButtons(w, true);
  }
  // A processed answer takes a tick of its own, and the next company waits for the following one.
  if (s.processed) {
    s.processed = false;
    afterAnswer(w, s);
    w.display();
    return;
  }
  const BatchOptions options = optionsOf(s);
  for (;;) {
    if (s.next >= s.ids.size()) {
      // finish may already have posted the close before the final message is shown.
      finish(w, s);
      s.progress = 100;
      w.setProgress(BCK_PROGRESS, 100);
      s.company.clear();
      w.display();
      rt::message("Companies House Data Check has finished.", kBatchCheckTitle, rt::Icon::Information, rt::BUTTON_OK);
      return;
    }
    const int32_t id = s.ids[s.next++];
    // An id that no longer reads is passed over without being counted as skipped.
    if (!readCompany(id)) continue;
    // The hidden rule reads ARCHIVE_FLAG.
    if (skipCompany({COM.CHDATA_DONTCHECK, COM.ARCHIVE_FLAG, COM.DORMANT_FLAG, COM.DATECHECKED}, options)) {
      ++s.skipped;
      ++s.visited;
      continue;
    }
    break;
  }
  ++s.visited;
  s.currentId = COM.COMPANYID;
  s.company = COM.NAME.clip();
  // For example, 25 visited out of 200 shows 12.
  s.progress = s.total ? s.visited * 100 / s.total : 0;
  w.setProgress(BCK_PROGRESS, s.progress);
  post(w, s);
  w.display();
}

void start(Window& w, BatchWindow& s) {
  s.log.clear();
  s.visited = s.skipped = s.ok = s.okDetail = s.notOk = s.notOkDetail = s.nonCritical = s.nonCriticalDetail =
      s.notFound = s.progress = 0;
  s.stopRequested = s.processed = false;
  s.lastError.clear();
  s.ids.clear();
  COMPANY.clear();
  // Ids are gathered in NAMEKEY order. If set fails the list is empty, and the first tick ends the
  // run.
  if (COMPANY.set(COM.NAMEKEY) == 0)
    while (COMPANY.next() == 0) s.ids.push_back(COM.COMPANYID);
  s.total = int(s.ids.size());
  s.next = 0;
  s.running = true;
  setButtons(w, true);
  s.activity = "Non-Detailed Check";
  w.unhide(BCK_ACTIVITY);
  // Hidden while running minimized; finish shows it again unless it closes.
  if (s.runMinimized) w.showWindow(false);
  w.display();
}

void resetStatus(Window& w, BatchWindow& s) {
  s.total = COMPANY.records();
  if (rt::message("Are you sure you wish to reset the Companies House Data Check Status for all companies?",
                  "Reset Status", rt::Icon::Question, rt::BUTTON_YES | rt::BUTTON_NO,
                  rt::BUTTON_NO) != rt::BUTTON_YES)
    return;
  w.disable(BCK_START);
  {
    WaitCursor busy(&w);
    rt::Transaction tx({&COMPANY}, 5);
    // All companies are cleared in one transaction. The first failed put ends the loop, and what
    // was done so far is still committed.
    if (tx.active() && COMPANY.set(-1) == 0) {
      while (COMPANY.next() == 0) {
        COM.DATECHECKED = COM.CHDATAFLAG = COM.DATECHECKED_DETAILED = COM.CHDATAFLAG_DETAILED = 0;
        if (COMPANY.put() != 0) break;
      }
      tx.commit();
    }
  }
  s.company.clear();
  s.ok = s.okDetail = s.notOk = s.notOkDetail = s.nonCritical = s.nonCriticalDetail = s.notFound = 0;
  // The bar stays full while the message is up, then returns to 0.
  w.setProgress(BCK_PROGRESS, 100);
  w.display();
  rt::message("Companies House Data Check Status has been reset for all companies.", "Status Reset",
              rt::Icon::Information, rt::BUTTON_OK);
  w.setProgress(BCK_PROGRESS, 0);
  w.enable(BCK_START);
}

void handle(Window& w, BatchWindow& s, const rt::Event& e) {
  switch (e.code) {
    case rt::EVENT_TIMER: return step(w, s);
    case rt::net::EVENT_NET_PROGRESS: s.transfer.progress(); return;
    // The answer is only graded here; what follows happens on the next tick through afterAnswer.
    case rt::net::EVENT_NET_DONE: answered(w, s); w.display(); return;
    case EVENT_BRING_FORWARD: w.showWindow(true); return;
    case rt::EVENT_CLOSEWINDOW:
      // Closing is refused while a run is going.
      if (s.running) w.keepOpen();
      return;
    case rt::EVENT_ACCEPTED: break;
    default: return;
  }
  switch (e.control) {
    case BCK_START: return start(w, s);
    case BCK_STOP:
      s.stopRequested = true;
      return;
    case BCK_RESET: return resetStatus(w, s);
    case BCK_CLOSE:
      if (!s.running) w.post(rt::EVENT_CLOSEWINDOW);
      return;
    case BCK_IGNOREDATE:
      // Ticking the box sets the date thirty days back, and unticking it gives 0.
      s.skipAfter = s.ignoreDate ? rt::today() - 30 : 0;
      w.enable(BCK_SKIPAFTERDATE, s.ignoreDate);
      w.enable(BCK_CALENDAR, s.ignoreDate);
      w.display();
      return;
    case BCK_CALENDAR:
      CALPOP(s.skipAfter);
      w.display();
      return;
    default: return;
  }
}

bool haveAccount() {
  SUBSCRIPTION.clear();
  // Only the first subscription record's own-account setting is read; any other outcome asks the
  // user.
  if (SUBSCRIPTION.set(-1) == 0 && SUBSCRIPTION.next() == 0 && SUB.USEOWNXMLACCOUNT) return true;
  if (rt::message("The Companies House Data Check needs a Companies House XML Gateway account of the practice's "
                  "own.||Its Sender ID and password are entered in the practice settings (Preferences).",
                  "Companies House XML Gateway Account", rt::Icon::Information, "OK|Apply to CH", 1) == 2)
    {
    // The environment variable, when set and non-empty, replaces the application address.
    const char* address = std::getenv("TESSALON_CH_ACCOUNT_APPLICATION");
    ShellOpenFile(0, address && *address ? std::string(address) : efiling::schemaBase(), 0);
  }
  return false;
}

}  // namespace

void setLiveGrade(LiveGrade grade) {
  std::lock_guard<std::mutex> lock(gradeMutex);
  liveGrade() = std::move(grade);
}

void CHDataCheckAll() {
  // Only the window's own run clears the flag and the single-instance mark: a
  // second start that just brings the window forward leaves both alone.
  struct Running {
    bool owner = false;
    ~Running() {
      if (!owner) return;
      GLO::BULKDATACHECKRUNNING = 0;
      batchThread = 0;
    }
  } running;
  if (!(askRights("CHDataCheckAll", "Access") & 1)) {
    showAccessRestricted("CHDataCheckAll");
    return;
  }
  int expected = 0;
  // The first caller stores its thread id. A later one posts bring-forward to that thread and
  // returns with owner still false, so it clears nothing.
  if (!batchThread.compare_exchange_strong(expected, rt::thisThread())) {
    rt::post(expected, {EVENT_BRING_FORWARD});
    return;
  }
  running.owner = true;
  GLO::BULKDATACHECKRUNNING = 1;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), settings(SUBSCRIPTION);
  // With no account the destructor still clears the flag and the mark, as this call owns them.
  if (!haveAccount()) return;
  BatchWindow s;
  // Until Start, the total shown is the number of company records.
  s.total = COMPANY.records();
  s.skipAfter = rt::today() - 30;
  Window w(kBatchCheckTitle, "CHDataCheckAll");
  declare(w, s);
  w.open();
  COMPANY.clear();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the event loop once the window has closed.
    if (e.code == rt::EVENT_NONE) break;
    handle(w, s, e);
  }
  // Any request still in flight is cancelled once the window is gone.
  s.transfer.cancel();
}

namespace {
// Registers CHDataCheckAll under its procedure name; the thread parameters are not used.
ProcedureRegistration batchCheckRegistration(proc::CHDataCheckAll.view(), [](const rt::ThreadParameters&) { CHDataCheckAll(); });
}  // namespace

}  // namespace tq::chcheck
