/*
 * Shows one e-filing log row in the read-only "eFiling Detail" window, where only the notes can be
 * edited. UpdateEF_Log_Trans refuses insert and delete requests, snapshots the row, loads its
 * instruction header and copies each field once into local strings bound to the controls.
 * transTabsFor and the row's own values decide which tabs are hidden. The event loop then handles
 * Mark as Sent through markRowAsSent, which writes both the header and the row buffers, and saves
 * on OK through RIUpdate_EF_Log_Trans only when the notes changed. GLOBALREQUEST carries the
 * caller's request in, and GLOBALRESPONSE carries the outcome back.
 */
#include "main/efiling/transaction_form.h"

#include <cstdio>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/email_filing.h"
#include "functions/efiling/xml_text.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/instruction_form_controls.h"
#include "main/efiling/instruction_form_rules.h"
#include "main/efiling/instruction_form_window.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/common/ShellOpenFile.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

// Types are compared after trimming. For example, "Received Email" shows both the sent and headers
// tabs and relabels the sent tab. Any type matched by no branch shows only the data tab.
TransTabs transTabsFor(std::string_view entryType) {
  const std::string t = rt::clip(entryType);
  TransTabs tabs;
  if (t == "Sent Email") {
    tabs.sent = true;
  } else if (t == "Received Email") {
    tabs.sent = tabs.headers = true;
    tabs.sentLabel = "Received Email";
  } else if (t == "Consentry Received from Client" || t.rfind("Consentry Not Authorised", 0) == 0) {
    tabs.headers = tabs.data = true;
    tabs.dataLabel = "Received Email";
  } else if (t == kEntryRequestSent || t == kEntryAckSent || t == kEntryAckPending || t == kEntryRequestPending) {
    tabs.sent = tabs.consentry = true;
  } else {
    tabs.data = true;
  }
  return tabs;
}

// A pending acknowledgement only has its type changed. A pending request also moves the
// instruction to awaiting authority with CONSENTRYACTION 1, and the header is written first: if
// that write fails the function returns false before the row is changed or written. Any other type
// only has its send flag cleared.
bool markRowAsSent() {
  const std::string type = EFLTRAN.TYPEENTRY.clip();
  if (type == kEntryAckPending) EFLTRAN.TYPEENTRY = "Consentry Acknowledgement Manually Marked as \"Sent\"";
  if (type == kEntryRequestPending) {
    EFL.FILINGSTATUS = kAwaitingAuthority;
    EFL.CONSENTRYACTION = 1;
    if (EF_LOG_HEADER.put() != 0) return false;
    EFLTRAN.TYPEENTRY = "Consentry Request Manually Marked as \"Sent\"";
  }
  // Every path that reaches here clears the queue flag and writes the row; the result is the row
  // write's result.
  EFLTRAN.SENDOUTGOINGEMAIL = 0;
  return EF_LOG_TRANS.put() == 0;
}

}  // namespace efiling

namespace {

using namespace rt::ui;
using namespace efiling;

// A zero date gives an empty string. Hour 0 prints as "12 AM" and hour 13 as "1 PM", so 13:05
// reads "1:05 PM". A month outside 1 to 12 leaves the month name blank.
std::string longDateTime(int32_t d, int32_t t) {
  static const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                                 "July",    "August",   "September", "October", "November", "December"};
  if (!d) return {};
  const int m = rt::monthOf(d);
  char buf[64];
  const int h = rt::hourOf(t);
  std::snprintf(buf, sizeof buf, "%s %d, %04d %d:%02d %s", m >= 1 && m <= 12 ? months[m - 1] : "", rt::dayOf(d),
                rt::yearOf(d), h % 12 == 0 ? 12 : h % 12, rt::minuteOf(t), h < 12 ? "AM" : "PM");
  return buf;
}

// Only the memo is compared, because the notes are the one editable field.
bool changed(const EF_LOG_TRANS_RECORD& was) { return EFLTRAN.USERMEMO.view() != was.USERMEMO.view(); }

}  // namespace

void UpdateEF_Log_Trans() {
  // The request is consumed and cleared at once. GLOBALRESPONSE stays 2 unless a close through OK
  // sets it to 1.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  // Requests 1 (insert) and 3 (delete) are refused, as the messages say; any other value opens the
  // form.
  if (request == 1 || request == 3) {
    rt::message(request == 1 ? "This procedure was called to insert a record, however inserts are not allowed for this "
                               "procedure.  Press OK to return to the calling procedure"
                             : "This procedure was called to delete a record, however deletions are not allowed for "
                               "this procedure.  Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  rt::TableUse a(EF_LOG_TRANS), b(EF_LOG_HEADER);
  // Taken while EFLTRAN still holds the row as opened.
  RISnap_EF_Log_Trans();
  // The copy restores EFLTRAN after the header read. It is also the baseline for changed() and for
  // resetting the memo during Mark as Sent.
  const EF_LOG_TRANS_RECORD opened = EFLTRAN;
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = EFLTRAN.EF_LOG_HEADERID;
  // If no header is found the buffer is cleared, so PDF, checksum, status and method show blank.
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) EF_LOG_HEADER.clear();
  EFLTRAN = opened;
  char env[16] = "";
  // Zero-padded to six digits; an envelope number of 0 shows blank.
  if (EFLTRAN.ENVELOPENUMBER) std::snprintf(env, sizeof env, "%06d", EFLTRAN.ENVELOPENUMBER);
  auto dateText = [](int32_t d) {
    char buf[16] = "";
    if (d) std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
    return std::string(buf);
  };
  auto timeText = [](int32_t t) {
    char buf[16] = "";
    if (t) std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
    return std::string(buf);
  };
  // These strings are the storage the controls are bound to, so they are filled once here. Later
  // buffer changes appear only where the code copies them back, as with `type` after Mark as Sent.
  // The data text is cut to kBodyLimit, and the transaction ID line appears only when the method
  // is "XML".
  std::string envelope = env, form = EFLTRAN.FORMNUMBER.clip(), type = EFLTRAN.TYPEENTRY.clip(),
              date = dateText(EFLTRAN.DATE), time = timeText(EFLTRAN.TIME),
              contact = EFLTRAN.REJECTEXAMINERCONTACT.clip(), comment = EFLTRAN.REJECTEXAMINERCOMMENT.clip(),
              rejectCode = EFLTRAN.REJECTCODE.clip(), rejectText = EFLTRAN.REJECTTEXT.clip(),
              iteration = EFLTRAN.REJECTDATAITERATION ? std::to_string(EFLTRAN.REJECTDATAITERATION) : "",
              envCode = EFLTRAN.REJECTENVELOPEEXCEPTIONCODE.clip(), envText = EFLTRAN.REJECTENVELOPEEXCEPTIONTEXT.clip(),
              reference = EFLTRAN.REJECTREFERENCE.clip(), messages(EFLTRAN.MESSAGEOFTHEDAY.view()),
              dateTime = longDateTime(EFLTRAN.DATE, EFLTRAN.TIME), to = EFLTRAN.TOADDRESS.clip(),
              subject = EFLTRAN.SUBJECT.clip(), sentText(EFLTRAN.SENTEMAILTEXT.view()),
              data = rt::cut(EFLTRAN.BODYTEXTBLOB.view(), kBodyLimit), headers(EFLTRAN.RECEIVEDEMAILHEADERS.view()),
              pdfName = EFL.PDF_FILENAME.clip(), crc = EFL.ATTACHMENTCHECKSUM ? std::to_string(EFL.ATTACHMENTCHECKSUM) : "",
              pdfCheck, notes(EFLTRAN.USERMEMO.view()),
              txid = EFL.EFILEMETHOD.clip() == "XML" ? "XML eFiling Transaction ID: " + EFLTRAN.CH_XML_TRANSACTIONID.clip() : "";
  const TransTabs tabs = transTabsFor(type);
  Window w("eFiling Detail", "UpdateEF_Log_Trans");
  w.at({0, 0, 420, 300}).flags(WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Sheet, EFT_SHEET, "", {4, 4, 412, 260});
  // Prompt ids start at 200, above every value of UpdateEF_Log_Trans_CONTROL, so prompts never
  // share an id with a field.
  int next = 200;
  auto entry = [&](int parent, int id, const char* label, std::string& var, Rect at, bool multi = false) {
    w.add(Kind::Prompt, next++, label, {at.x - 84, at.y, 80, 10}).parent(parent);
    w.add(multi ? Kind::Text : Kind::Entry, id, "", at).use(var).flags(CF_READONLY).parent(parent);
  };
  w.add(Kind::Tab, EFT_TAB_GENERAL, "General").parent(EFT_SHEET);
  entry(EFT_TAB_GENERAL, EFT_ENVELOPE, "Envelope Number:", envelope, {100, 24, 50, 11});
  entry(EFT_TAB_GENERAL, EFT_FORM, "Form Number:", form, {100, 38, 60, 11});
  w.add(Kind::Button, EFT_MARKSENT, "Mark as Sent", {300, 24, 70, 14}).parent(EFT_TAB_GENERAL);
  entry(EFT_TAB_GENERAL, EFT_TYPE, "Type Entry:", type, {100, 52, 300, 11});
  entry(EFT_TAB_GENERAL, EFT_DATE, "Date:", date, {100, 66, 60, 11});
  entry(EFT_TAB_GENERAL, EFT_TIME, "Time:", time, {100, 80, 60, 11});
  w.add(Kind::Group, EFT_EXAMINER_GROUP, "Companies House Examiner", {10, 96, 396, 80}).parent(EFT_TAB_GENERAL);
  entry(EFT_TAB_GENERAL, EFT_EXAMINER_CONTACT, "Contact:", contact, {100, 110, 300, 11});
  entry(EFT_TAB_GENERAL, EFT_EXAMINER_COMMENT, "Comment:", comment, {100, 124, 300, 44}, true);
  w.add(Kind::Tab, EFT_TAB_REJECTION, "Rejection Details").parent(EFT_SHEET);
  entry(EFT_TAB_REJECTION, EFT_REJECT_CODE, "Code:", rejectCode, {100, 24, 80, 11});
  entry(EFT_TAB_REJECTION, EFT_REJECT_TEXT, "Text:", rejectText, {100, 38, 300, 80}, true);
  entry(EFT_TAB_REJECTION, EFT_REJECT_ITERATION, "Data Iteration:", iteration, {100, 122, 40, 11});
  entry(EFT_TAB_REJECTION, EFT_ENV_EXC_CODE, "Envelope Exception code:", envCode, {100, 136, 80, 11});
  entry(EFT_TAB_REJECTION, EFT_ENV_EXC_TEXT, "Envelope Exception Text:", envText, {100, 150, 300, 11});
  entry(EFT_TAB_REJECTION, EFT_REJECT_REF, "Reference:", reference, {100, 164, 80, 11});
  w.add(Kind::Tab, EFT_TAB_MESSAGES, "Companies House Messages").parent(EFT_SHEET);
  w.add(Kind::Text, EFT_MESSAGES, "", {10, 24, 400, 230}).use(messages).flags(CF_READONLY).parent(EFT_TAB_MESSAGES);
  w.add(Kind::Tab, EFT_TAB_SENT, tabs.sentLabel).parent(EFT_SHEET);
  entry(EFT_TAB_SENT, EFT_DATETIME, "Date/Time:", dateTime, {100, 24, 200, 11});
  entry(EFT_TAB_SENT, EFT_TO, "To:", to, {100, 38, 300, 11});
  entry(EFT_TAB_SENT, EFT_SUBJECT, "Subject:", subject, {100, 52, 300, 11});
  w.add(Kind::Text, EFT_SENTTEXT, "", {10, 66, 400, 170}).use(sentText).flags(CF_READONLY).parent(EFT_TAB_SENT);
  w.add(Kind::Button, EFT_PRINT, "Print", {356, 240, 50, 14}).parent(EFT_TAB_SENT);
  w.add(Kind::Tab, EFT_TAB_DATA, tabs.dataLabel).parent(EFT_SHEET);
  w.add(Kind::Text, EFT_DATA, "", {10, 24, 400, 230}).use(data).flags(CF_READONLY).parent(EFT_TAB_DATA);
  w.add(Kind::Tab, EFT_TAB_HEADERS, "Received Email Headers").parent(EFT_SHEET);
  w.add(Kind::Text, EFT_HEADERS, "", {10, 24, 400, 230}).use(headers).flags(CF_READONLY).parent(EFT_TAB_HEADERS);
  w.add(Kind::Tab, EFT_TAB_CONSENTRY, "Consentry").parent(EFT_SHEET);
  // The Consentry tab's To field is bound to the same `to` string as the sent tab's.
  entry(EFT_TAB_CONSENTRY, EFT_CSQ_TO, "To:", to, {100, 24, 300, 11});
  entry(EFT_TAB_CONSENTRY, EFT_PDFNAME, "PDF Filename:", pdfName, {100, 38, 300, 11});
  entry(EFT_TAB_CONSENTRY, EFT_CRC, "CRC Checksum:", crc, {100, 52, 100, 11});
  w.add(Kind::String, EFT_PDFCHECK, "", {10, 68, 390, 10}).use(pdfCheck).parent(EFT_TAB_CONSENTRY);
  w.add(Kind::Button, EFT_VIEWPDF, "View PDF", {10, 84, 70, 14}).parent(EFT_TAB_CONSENTRY);
  w.add(Kind::Button, EFT_RESEND, "Re-send Auth Email", {86, 84, 90, 14}).parent(EFT_TAB_CONSENTRY)
      .tip("Re-send the Consentry email, with the option of choosing a different email address.");
  w.add(Kind::Tab, EFT_TAB_NOTES, "Notes").parent(EFT_SHEET);
  w.add(Kind::Text, EFT_NOTES, "", {10, 24, 400, 230}).use(notes).parent(EFT_TAB_NOTES);
  w.add(Kind::String, EFT_TXID, "", {4, 268, 300, 10}).use(txid);
  w.add(Kind::Button, EFT_OK, "OK", {300, 282, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, EFT_CANCEL, "Cancel", {360, 282, 54, 14}).flags(CF_CANCEL);
  w.open();
  // The tabs are hidden after open(). The messages tab shows only when GetKeyValueFromText finds
  // "10" under "6110" in the row's data.
  w.hide(EFT_TAB_MESSAGES, GetKeyValueFromText("6110", data) != "10");
  w.hide(EFT_TAB_REJECTION, rejectCode.empty() && envCode.empty());
  w.hide(EFT_TAB_SENT, !tabs.sent);
  w.hide(EFT_TAB_CONSENTRY, !tabs.consentry);
  w.hide(EFT_TAB_HEADERS, !tabs.headers);
  w.hide(EFT_TAB_DATA, !tabs.data);
  w.hide(EFT_EXAMINER_GROUP, contact.empty() && comment.empty());
  // Mark as Sent is offered only while the row's SENDOUTGOINGEMAIL is exactly 1.
  w.hide(EFT_MARKSENT, EFLTRAN.SENDOUTGOINGEMAIL != 1);
  const std::string status = EFL.FILINGSTATUS.clip();
  // Re-send is offered only for the three Consentry statuses awaiting authority, not authorised,
  // and not sent.
  w.hide(EFT_RESEND, status != kAwaitingAuthority && status != kNotAuthorised && status != kConsentryNotSent);
  if (!EFL.PDF_FILENAME.blank()) {
    pdfCheck = consentryPdfCheck(EFL.PDF_FILENAME.view(), EFL.ATTACHMENTCHECKSUM);
    // This matches the exact text consentryPdfCheck returns, so the buttons stay enabled if that
    // message's wording changes.
    if (pdfCheck == "PDF report file not found") {
      w.disable(EFT_VIEWPDF);
      w.disable(EFT_RESEND);
    }
  }
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    // The notes go back into the buffer on every event, so changed() and a later save both see the
    // latest edit.
    EFLTRAN.USERMEMO = notes;
    // Closing with changed notes asks for confirmation; the default button is No, which keeps the
    // window open. After OK has set GLOBALRESPONSE to 1, the close is not questioned.
    if (ev.code == rt::EVENT_CLOSEWINDOW && GLOBALRESPONSE != 1 && changed(opened) &&
        rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No", 2) != 1) {
      w.keepOpen();
      continue;
    }
    if (ev.code != rt::EVENT_ACCEPTED) continue;
    switch (ev.control) {
      // Cancel posts a close instead of closing directly, so it goes through the same
      // unsaved-notes prompt.
      case EFT_CANCEL: w.post(rt::EVENT_CLOSEWINDOW); break;
      case EFT_MARKSENT:
        if (rt::message("Are you sure you wish to mark this entry as \"Sent\"?", "Mark as Sent", rt::Icon::Question,
                        "&Yes|&No", 2) == 1) {
          // The memo is reset to its opened value before markRowAsSent writes the row, so
          // unconfirmed notes are not saved with it. Afterwards the edit is put back, the Type
          // field is refreshed, and the button is disabled against a second marking.
          const std::string memo = notes;
          EFLTRAN.USERMEMO = opened.USERMEMO.view();
          markRowAsSent();
          type = EFLTRAN.TYPEENTRY.clip();
          EFLTRAN.USERMEMO = memo;
          w.disable(EFT_MARKSENT);
        }
        break;
      case EFT_PRINT: callProcedure(proc::EF_PRINTEMAILSENT); break;
      case EFT_VIEWPDF: ShellOpenFile(0, consentryPdfPath(EFL.PDF_FILENAME.view()), 0); break;
      case EFT_RESEND: ResendAuthorityRequest(); break;
      case EFT_OK: {
        if (!changed(opened)) {
          GLOBALRESPONSE = 1;
          w.close();
          break;
        }
        // A result of 0 closes with success. A result of 1 asks the user, and only No (2) closes
        // without success; Yes or Cancel leave the window open so OK can be pressed again. Any
        // other result leaves the window open with no message.
        const auto r = RIUpdate_EF_Log_Trans();
        if (r == 0) {
          GLOBALRESPONSE = 1;
          w.close();
        } else if (r == 1 && rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                         "Record Update Error", rt::Icon::Question, "&Yes|&No|&Cancel") == 2) {
          w.close();
        }
        break;
      }
      default: break;
    }
  }
}

namespace {
// The handler ignores the thread parameters; the row comes from the thread's EF_LOG_TRANS buffer.
ProcedureRegistration registerTransForm(proc::UpdateEF_Log_Trans, [](const rt::ThreadParameters&) { UpdateEF_Log_Trans(); });
}  // namespace

}  // namespace tq
