/*
 * Runs the update form for one e-filing log row. It reads the row and its header record into the
 * thread's buffers, builds the shown values once, opens the window and loops on its events. Before
 * each event the edited notes are copied back into the row buffer, so the change check and the
 * save compare that buffer with the copy taken at opening. Marking a queued e-mail as sent writes
 * the row, and for a pending request also its header, in one transaction, and puts both buffers
 * back if any step fails. Insert and delete requests are refused before any table is opened.
 */
#include "main/efiling/transaction_form_window.h"

#include <cstdio>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/efiling/xml_text.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/instruction_form_rules.h"
#include "main/efiling/instruction_form_window.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/transaction_form_controls.h"
#include "main/efiling/transaction_form_rules.h"
#include "main/common/ShellOpenFile.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

// Returns false with nothing changed when the transaction cannot start. On a failed write or
// commit it also returns false, but only after putting both buffers back.
bool markRowAsSent() {
  // The row and, for a pending request, its instruction: both or neither.
  const EF_LOG_HEADER_RECORD header = EFL;
  const EF_LOG_TRANS_RECORD row = EFLTRAN;
  rt::Transaction tx({&EF_LOG_HEADER, &EF_LOG_TRANS}, 10);
  if (!tx.active()) return false;
  const std::string type = EFLTRAN.TYPEENTRY.clip();
  if (type == kEntryAckPending) EFLTRAN.TYPEENTRY = "Consentry Acknowledgement Manually Marked as \"Sent\"";
  if (type == kEntryRequestPending) {
    EFL.FILINGSTATUS = kAwaitingAuthority;
    EFL.CONSENTRYACTION = 1;
    EFLTRAN.TYPEENTRY = "Consentry Request Manually Marked as \"Sent\"";
  }
  EFLTRAN.SENDOUTGOINGEMAIL = 0;
  // Short-circuit order matters here. The header is written only for a pending request, then the
  // row, then the commit, and the first failure skips the rest.
  if ((type == kEntryRequestPending && EF_LOG_HEADER.put() != 0) || EF_LOG_TRANS.put() != 0 || tx.commit() != 0) {
    EFL = header;
    EFLTRAN = row;
    return false;
  }
  return true;
}

}  // namespace efiling

namespace {

using namespace rt::ui;
using namespace efiling;

// Only the notes count as a change. The buffer holds the typed notes because the event loop copies
// them in before each event.
bool transactionChanged(const EF_LOG_TRANS_RECORD& was) { return EFLTRAN.USERMEMO.view() != was.USERMEMO.view(); }

// A zero date gives an empty string; otherwise the order is day first, for example 05/03/2026.
std::string transDateText(int32_t d) {
  char buf[16] = "";
  if (d) std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

std::string transTimeText(int32_t t) {
  char buf[16] = "";
  if (t) std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
  return buf;
}

// What the form shows of the row in the buffer and its instruction.
TransValues valuesOfBuffers() {
  TransValues v;
  char env[16] = "";
  // A zero envelope number shows blank; other numbers are padded to six digits, so 42 shows as
  // 000042.
  if (EFLTRAN.ENVELOPENUMBER) std::snprintf(env, sizeof env, "%06d", EFLTRAN.ENVELOPENUMBER);
  v.envelope = env;
  v.form = EFLTRAN.FORMNUMBER.clip();
  v.type = EFLTRAN.TYPEENTRY.clip();
  v.date = transDateText(EFLTRAN.DATE);
  v.time = transTimeText(EFLTRAN.TIME);
  v.contact = EFLTRAN.REJECTEXAMINERCONTACT.clip();
  v.comment = EFLTRAN.REJECTEXAMINERCOMMENT.clip();
  v.rejectCode = EFLTRAN.REJECTCODE.clip();
  v.rejectText = EFLTRAN.REJECTTEXT.clip();
  v.iteration = EFLTRAN.REJECTDATAITERATION ? std::to_string(EFLTRAN.REJECTDATAITERATION) : "";
  v.envCode = EFLTRAN.REJECTENVELOPEEXCEPTIONCODE.clip();
  v.envText = EFLTRAN.REJECTENVELOPEEXCEPTIONTEXT.clip();
  v.reference = EFLTRAN.REJECTREFERENCE.clip();
  v.messages = std::string(EFLTRAN.MESSAGEOFTHEDAY.view());
  v.dateTime = longDateTime(EFLTRAN.DATE, EFLTRAN.TIME);
  v.to = EFLTRAN.TOADDRESS.clip();
  v.subject = EFLTRAN.SUBJECT.clip();
  v.sentText = std::string(EFLTRAN.SENTEMAILTEXT.view());
  v.data = rt::cut(EFLTRAN.BODYTEXTBLOB.view(), kBodyLimit);
  v.headers = std::string(EFLTRAN.RECEIVEDEMAILHEADERS.view());
  v.pdfName = EFL.PDF_FILENAME.clip();
  v.crc = EFL.ATTACHMENTCHECKSUM ? std::to_string(EFL.ATTACHMENTCHECKSUM) : "";
  v.notes = std::string(EFLTRAN.USERMEMO.view());
  // The transaction id line is filled only when the header's filing method is XML.
  if (EFL.EFILEMETHOD.clip() == "XML") v.txid = "XML eFiling Transaction ID: " + EFLTRAN.CH_XML_TRANSACTIONID.clip();
  v.tabs = transTabsFor(v.type);
  return v;
}

void layOutTransactionForm(Window& w, TransValues& v) {
  // The messages tab shows only when GetKeyValueFromText finds "10" for "6110" in the data text.
  w.hide(EFT_TAB_MESSAGES, GetKeyValueFromText("6110", v.data) != "10");
  w.hide(EFT_TAB_REJECTION, v.rejectCode.empty() && v.envCode.empty());
  w.hide(EFT_TAB_SENT, !v.tabs.sent);
  w.hide(EFT_TAB_CONSENTRY, !v.tabs.consentry);
  w.hide(EFT_TAB_HEADERS, !v.tabs.headers);
  w.hide(EFT_TAB_DATA, !v.tabs.data);
  w.hide(EFT_EXAMINER_GROUP, v.contact.empty() && v.comment.empty());
  // Mark as Sent is offered only while the row's outgoing e-mail flag is exactly 1.
  w.hide(EFT_MARKSENT, EFLTRAN.SENDOUTGOINGEMAIL != 1);
  const std::string status = EFL.FILINGSTATUS.clip();
  w.hide(EFT_RESEND, status != kAwaitingAuthority && status != kNotAuthorised && status != kConsentryNotSent);
  // With no PDF name the check text stays empty and both PDF buttons stay enabled.
  if (EFL.PDF_FILENAME.blank()) return;
  v.pdfCheck = consentryPdfCheck(EFL.PDF_FILENAME.view(), EFL.ATTACHMENTCHECKSUM);
  // Only this exact not-found text disables viewing and resending; any other check result is just
  // shown.
  if (v.pdfCheck == "PDF report file not found") {
    w.disable(EFT_VIEWPDF);
    w.disable(EFT_RESEND);
  }
}

// Any answer but Yes changes nothing. After the write, whether it worked or not, the shown type is
// reread, the typed notes go back into the buffer and the button is disabled.
void markSent(Window& w, TransValues& v, const EF_LOG_TRANS_RECORD& opened) {
  if (rt::message("Are you sure you wish to mark this entry as \"Sent\"?", "Mark as Sent", rt::Icon::Question,
                  "&Yes|&No", 2) != 1)
    return;
  // The row is written with its notes as they were; the notes typed stay in the form.
  EFLTRAN.USERMEMO = opened.USERMEMO.view();
  if (!markRowAsSent())
    rt::message("The entry could not be marked as \"Sent\": " + EF_LOG_TRANS.errorText(), "Mark as Sent",
                rt::Icon::Exclamation);
  v.type = EFLTRAN.TYPEENTRY.clip();
  EFLTRAN.USERMEMO = v.notes;
  w.disable(EFT_MARKSENT);
}

void saveTransaction(Window& w, const EF_LOG_TRANS_RECORD& opened) {
  // Unchanged notes skip the write and close as saved. A result of 1 asks whether to retry: only
  // the second button, No, closes without saving. Other non-zero results leave the form open with
  // no message.
  const auto r = transactionChanged(opened) ? RIUpdate_EF_Log_Trans() : 0;
  if (r == 0) {
    // A response of 1 tells the caller the row was saved, and it lets this close pass
    // transactionCloseRefused.
    GLOBALRESPONSE = 1;
    w.close();
  } else if (r == 1 && rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                   "Record Update Error", rt::Icon::Question, "&Yes|&No|&Cancel") == 2) {
    w.close();
  }
}

// The close is refused only when nothing was saved, the notes differ from the opened row, and the
// user does not answer Yes.
bool transactionCloseRefused(const EF_LOG_TRANS_RECORD& opened) {
  return GLOBALRESPONSE != 1 && transactionChanged(opened) &&
         rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No", 2) != 1;
}

void command(Window& w, TransValues& v, const EF_LOG_TRANS_RECORD& opened, int control) {
  switch (control) {
    case EFT_CANCEL: w.post(rt::EVENT_CLOSEWINDOW); break;
    case EFT_MARKSENT: markSent(w, v, opened); break;
    case EFT_PRINT: callProcedure(proc::EF_PRINTEMAILSENT); break;
    case EFT_VIEWPDF: ShellOpenFile(0, consentryPdfPath(EFL.PDF_FILENAME.view()), 0); break;
    case EFT_RESEND: ResendAuthorityRequest(); break;
    case EFT_OK: saveTransaction(w, opened); break;
    default: break;
  }
}

}  // namespace

void UpdateEF_Log_Trans() {
  // The request is read and reset at once. The response starts at 2 and becomes 1 only after a
  // save.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  if (request == 1 || request == 3) {
    rt::message(request == 1 ? "This procedure was called to insert a record, however inserts are not allowed for this "
                               "procedure.  Press OK to return to the calling procedure"
                             : "This procedure was called to delete a record, however deletions are not allowed for "
                               "this procedure.  Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  rt::TableUse a(EF_LOG_TRANS), b(EF_LOG_HEADER);
  RISnap_EF_Log_Trans();
  // This copy is the reference for every change check and supplies the notes that Mark as Sent
  // writes.
  const EF_LOG_TRANS_RECORD opened = EFLTRAN;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = EFLTRAN.EF_LOG_HEADERID;
  // A missing header leaves the header buffer cleared, so its fields show blank.
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) EF_LOG_HEADER.clear();
  // Puts the opened row back into the buffer after the header lookup.
  EFLTRAN = opened;
  TransValues v = valuesOfBuffers();
  Window w("eFiling Detail", "UpdateEF_Log_Trans");
  declareWindow(w, v);
  w.open();
  layOutTransactionForm(w, v);
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    // Runs before every event, so the change test, Mark as Sent and the save all see the notes as
    // typed.
    EFLTRAN.USERMEMO = v.notes;
    // keepOpen cancels the close when the user declines to lose changed notes.
    if (ev.code == rt::EVENT_CLOSEWINDOW && transactionCloseRefused(opened)) w.keepOpen();
    if (ev.code == rt::EVENT_ACCEPTED) command(w, v, opened, ev.control);
  }
}

namespace {
ProcedureRegistration registerTransForm(proc::UpdateEF_Log_Trans, [](const rt::ThreadParameters&) { UpdateEF_Log_Trans(); });
}  // namespace

}  // namespace tq
