// The commands of the e-filing log window: those on the highlighted
// instruction (each reads it again first), on its history, and on the log.
#include <cstdio>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/xml_text.h"
#include "main/efiling/comms_log_window.h"
#include "main/efiling/eflog_controls.h"
#include "main/efiling/eflog_state.h"
#include "main/efiling/log_report_window.h"
#include "main/efiling/manual_actions_save.h"
#include "main/efiling/manual_actions_window.h"
#include "main/efiling/server_settings_controls.h"
#include "main/efiling/server_settings_rules.h"
#include "main/efiling/server_settings_window.h"
#include "main/efiling/status_poll.h"
#include "main/efiling/support_file.h"
#include "reports/efiling/efiling_reports.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "main/efiling/mail_reply_rules.h"
#include "runtime/ui/backend.h"

namespace tq {

namespace {

using namespace efiling;

// Formats the date and time as dd/mm/yyyy, two spaces, then hh:mm:ss. That is 20 characters, which
// fits the 32-byte buffer.
std::string dateAndTime(int32_t d, int32_t t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d  %02d:%02d:%02d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d),
                rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
  return buf;
}

// The company of the instruction in the buffer made current, and its presenter.
void instructionCompany() {
  COMPANY.clear();
  COM.COMPANYID = EFL.COMPANYID;
  // When the read fails, the record is cleared again, so COM.PRESENTER_ID holds its cleared value.
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  PRESENTERS.clear();
  // With COMPANYID 0, the presenter is taken from COMMSTESTPRESENTERID instead of the company
  // record.
  PRE.ID = EFL.COMPANYID ? COM.PRESENTER_ID : EFL.COMMSTESTPRESENTERID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

void getStatus(EfLog& log) {
  if (GLO::SENDRECEIVEINPROGRESS || !log.highlighted()) return;
  const int32_t envelope = EFL.ENVELOPENUMBER;
  instructionCompany();
  // Without a presenter (PRE.ID 0), no request is sent, but the status and the list are still
  // refreshed.
  if (PRE.ID != 0) GLO::SENDRECEIVEOK = RequestSubmissionStatus(envelopeText(envelope));
  log.refreshStatus();
  log.reload();
}

void resubmit(EfLog& log) {
  if (!(log.rights & EFLOG_RIGHT_RESUBMIT) || !log.highlighted()) return;
  if (rt::message("You should only re-submit an instruction to Companies House if the original submission has been "
                  "\"lost in transit\".|Do NOT use this option unless you have been specifically requested by "
                  "Companies House to re-submit it.||Are you sure you want to re-submit now?",
                  "Re-submit instruction", rt::Icon::Exclamation, "&Yes|&No", 2) != 1)
    return;
  // By its envelope number: another workstation may have changed it meanwhile.
  const int32_t envelope = EFL.ENVELOPENUMBER;
  EF_LOG_HEADER.clear();
  EFL.ENVELOPENUMBER = envelope;
  // If the re-read by envelope number fails, nothing is written and no send cycle starts.
  if (EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) != 0) return;
  // Only a status starting with "Submitted" is reset to not submitted, together with a memo noting
  // when it was submitted. Any other status is written back unchanged before the cycle starts.
  if (EFL.FILINGSTATUS.clip().rfind("Submitted", 0) == 0) {
    EFL.FILINGSTATUS = kNotSubmitted;
    EFL.USERMEMO = appendNote(EFL.USERMEMO.view(), "Re-submitted (previously submitted on " +
                                                       dateAndTime(EFL.DATESUBMITTED, EFL.TIMESUBMITTED) + ")");
  }
  EF_LOG_HEADER.put();
  startProcedure(proc::EfileServerSendReceive, "ShowErrors", {}, {}, 25000);
  log.reload();
}

void cancelInstruction(EfLog& log) {
  if (!(log.rights & EFLOG_RIGHT_AUTHORISE) || !log.highlighted()) return;
  if (rt::message("Are you sure you want to cancel this instruction?", "Cancel instruction", rt::Icon::Exclamation,
                  "&Yes|&No", 2) != 1)
    return;
  // Works on the header already in EFL; unlike resubmit, it does not re-read the record first.
  EFL.FILINGSTATUS = kCancelled;
  EFL.CONSENTRYACTION = 0;
  EFL.USERMEMO = appendNote(EFL.USERMEMO.view(), "Cancelled on " + dateAndTime(rt::today(), rt::clockNow()) + ".\r\n");
  EF_LOG_HEADER.put();
  log.reload();
}

void headerForm(EfLog& log, int request) {
  // Request 2 views the header and request 3 deletes it; deleting needs the delete right. The row
  // is dropped from the list only when the form returns GLOBALRESPONSE 1.
  if (request == 3 && !(log.rights & EFLOG_RIGHT_DELETE)) return;
  if (log.highlighted()) {
    GLOBALREQUEST = request;
    callProcedure(proc::UpdateEFLog_Header);
    if (request == 3 && GLOBALRESPONSE == 1) log.list.removeHighlighted();
  }
  log.reload();
}

void details(EfLog& log) {
  // A selected row above 0 is treated as 1-based, so the highlight moves to row minus one.
  if (log.w.selectedRow(EFLOG_TRANS) > 0) log.trans.setHighlight(log.w.selectedRow(EFLOG_TRANS) - 1);
  // The transaction form opens with request 2 only when a transaction is selected, and the history
  // is redrawn either way.
  if (log.trans.select()) {
    GLOBALREQUEST = 2;
    callProcedure(proc::UpdateEF_Log_Trans);
  }
  log.showTransactions();
}

}  // namespace

void EfLog::reports() {
  GLO::FILTER_TYPE = filterItem(filter).value;
  if (highlighted()) {
    // EFL is copied before instructionCompany and restored after it, so the globals below and the
    // report use the highlighted header.
    const EF_LOG_HEADER_RECORD h = EFL;
    instructionCompany();
    EFL = h;
    COID = std::to_string(h.COMPANYID);
    // The correspondence address serves as the long name when it is not blank; otherwise the
    // company name is used.
    ARLONGCONAME = rt::clip(COM.CORRESPADDRESS.view()).empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.view());
    PDF_COEMAIL = COM.T1.clip();
  }
  switch (rt::ui::popup(kEfLogReportMenu)) {
    case EFLOG_REPORT_SUMMARY:
      if (highlighted()) EF_PRINT_LOG_HEADER("Instruction", 0, rt::today(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
      break;
    case EFLOG_REPORT_OPTIONS: EfilingLogReport(company, uint8_t(showAll), uint8_t(showHidden)); break;
    case EFLOG_REPORT_XMLDATA: SendXMLData(); break;
    default: break;
  }
}

void EfLog::transPopup() {
  // With no transaction rows, the alternative menu string is shown; choosing entry 1 opens the
  // details.
  if (rt::ui::popup(transRows.size() ? kEfLogTransMenu : kEfLogTransMenuEmpty) == 1) details(*this);
}

void EfLog::command(int control) {
  switch (control) {
    case EFLOG_SENDRECEIVE: runCycle("ShowErrors"); break;
    // Show-all also retitles the window before a full reload; show-hidden only reloads.
    case EFLOG_SHOWALL: title(); reload(true); break;
    case EFLOG_SHOWHIDDEN: reload(true); break;
    case EFLOG_STATUS: getStatus(*this); break;
    case EFLOG_RESUBMIT: resubmit(*this); break;
    case EFLOG_CANCEL: cancelInstruction(*this); break;
    case EFLOG_ACCEPT:
      if (highlighted()) {
        std::string reason;
        // The manual note is recorded only when the call reports success and returns its reason;
        // the list reloads either way.
        if (MarkInstructionAccepted(reason)) acceptManually(reason);
      }
      reload();
      break;
    case EFLOG_AUTHORISE:
      if ((rights & EFLOG_RIGHT_AUTHORISE) && highlighted()) {
        std::string reason;
        if (AuthoriseInstruction(reason)) authoriseManually(reason);
      }
      reload();
      break;
    case EFLOG_RESEND:
      if (highlighted()) {
        // Loads the instruction's company into COMPANY before ResendAuthorityRequest runs.
        COMPANY.clear();
        COM.COMPANYID = EFL.COMPANYID;
        COMPANY.get(COM.COMPANYIDKEY);
        callProcedure(proc::ResendAuthorityRequest);
      }
      reload();
      break;
    case EFLOG_LINK:
      if (highlighted()) LinkToInstruction();
      reload();
      break;
    case EFLOG_VIEW: headerForm(*this, 2); break;
    case EFLOG_DELETE: headerForm(*this, 3); break;
    case EFLOG_DETAILS: details(*this); break;
    case EFLOG_PRINT:
      if (highlighted()) EF_PRINTEMAIL();
      break;
    case EFLOG_ARCHIVE:
      // The company text and the show-all flag are passed to the archive procedure as text
      // parameters.
      if (rights & EFLOG_RIGHT_DELETE) callProcedure(proc::ArchiveEfilingLog, companyText, std::to_string(showAll));
      reload();
      break;
    // ViewSRLog runs its own event loop and returns when that window closes, or returns at once if
    // the window is already open elsewhere; the list then reloads.
    case EFLOG_COMMSLOG: ViewSRLog(); reload(); break;
    case EFLOG_REPORTS: reports(); break;
    case EFLOG_SETTINGS: EfileServerSettings(); reload(); break;
    case EFLOG_LOCK: lock(true); break;
    case EFLOG_UNLOCK: unlock(); break;
    case EFLOG_CLOSE:
      // Close is ignored while the server is locked.
      if (!locked) w.close();
      break;
    default: break;
  }
}

}  // namespace tq
