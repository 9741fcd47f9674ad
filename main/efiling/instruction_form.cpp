/*
 * Shows one e-filing log record read-only in the "Efiling Instruction" window. The user can change
 * only its hidden mark, the resolved state of a rejection and the notes, can delete it, and can
 * view or re-send the linked authority PDF. UpdateEFLog_Header works on the record already in the
 * EFL buffer, choosing delete or change from GLOBALREQUEST, and reports back through
 * GLOBALRESPONSE. The efiling helpers derive the PDF check text, the consentry action flag and the
 * status after a resolve. ResendAuthorityRequest passes the PDF path to RequestAuthority through
 * the PDF_FILENAME global and clears it afterwards.
 */
#include "main/efiling/instruction_form.h"

#include <cstdio>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/xml_text.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/paths/GETFILECRC.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/request_authority_window.h"
#include "main/common/ShellOpenFile.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace efiling {

// Returns an empty text only when the file exists and its CRC equals the saved checksum; a name
// that gives no path counts as not found.
std::string consentryPdfCheck(std::string_view fileName, uint32_t checksum) {
  const std::string path = consentryPdfPath(fileName);
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return "PDF report file not found";
  return uint32_t(GETFILECRC(path)) == checksum ? "" : "WARNING! - PDF report file is NOT the same as originally saved";
}

// The status is trimmed and upper-cased first, so "Not Authorised " gives 1; every other status
// gives 0.
uint8_t consentryActionFor(std::string_view status) {
  std::string s = rt::clip(status);
  for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s == "AWAITING AUTHORITY" || s == "CONSENTRY NOT SENT" || s == "NOT AUTHORISED";
}

// Only switches between kRejected and "Rejected - Resolved". A rejected record with resolved
// ticked becomes "Rejected - Resolved", and unticking turns it back. Any other status, or a tick
// that already matches, is returned trimmed and unchanged.
std::string statusAfterResolved(std::string_view status, bool resolved) {
  const std::string s = rt::clip(status);
  if (s == kRejected && resolved) return "Rejected - Resolved";
  if (s == "Rejected - Resolved" && !resolved) return std::string(kRejected);
  return s;
}

}  // namespace efiling

namespace {

using namespace rt::ui;
using namespace efiling;

// A per-thread copy of the record as it stood when OK was pressed, whether or not a write
// followed.
thread_local EF_LOG_HEADER_RECORD LastSavedHeader;

// A zero date gives an empty text rather than a formatted zero; timeText treats a zero time the
// same way.
std::string dateText(int32_t d) {
  if (!d) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(d), rt::monthOf(d), rt::yearOf(d));
  return buf;
}

std::string timeText(int32_t t) {
  if (!t) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", rt::hourOf(t), rt::minuteOf(t), rt::secondOf(t));
  return buf;
}

// Only the marks, the notes and the flag that follows the status can change here.
bool changed(const EF_LOG_HEADER_RECORD& was) {
  // A difference in any of these four fields counts as a change, which decides both the cancel
  // prompt and whether OK writes.
  return EFL.HIDDEN != was.HIDDEN || EFL.FILINGSTATUS.str() != was.FILINGSTATUS.str() ||
         EFL.USERMEMO.view() != was.USERMEMO.view() || EFL.CONSENTRYACTION != was.CONSENTRYACTION;
}

void deleteHeader() {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, "&OK|&Cancel") != 1)
    return;
  // A failed delete can be tried again as often as the user answers Yes; only a success sets the
  // response to 1.
  for (;;) {
    if (RIDelete_EF_Log_Header() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Question, "&Yes|&No") != 1)
      return;
  }
}

}  // namespace

void ResendAuthorityRequest() {
  // The path is left in PDF_FILENAME for RequestAuthority, and is blanked after every branch
  // below.
  const std::string path = consentryPdfPath(EFL.PDF_FILENAME.view());
  PDF_FILENAME = path;
  PDF_FILEDESCRIPTION = "";
  std::error_code ec;
  // Three checks in order: a stored name that gives a path, a file at that path, and a CRC equal
  // to the one saved with the record.
  if (EFL.PDF_FILENAME.blank() || path.empty()) {
    rt::message("The Request for Authority cannot be re-sent as there is no link to the original PDF document.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else if (!std::filesystem::is_regular_file(path, ec)) {
    rt::message("The Request for Authority cannot be re-sent as the original PDF document (" + path + ") is missing.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else if (uint32_t(GETFILECRC(path)) != EFL.ATTACHMENTCHECKSUM) {
    rt::message("The Request for Authority cannot be re-sent as the linked PDF document (" + path +
                    ") does not have the correct CRC Checksum, and so may have been tampered with.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else {
    // The form data is cut to kBodyLimit before it is sent.
    const std::string body = rt::cut(EFL.BODYTEXTBLOB.view(), kBodyLimit);
    RequestAuthority(EFL.FORMDATE, 1, "", EFL.FORMREFERENCE.clip(), EFL.FORMNUMBER.clip(), body);
  }
  PDF_FILENAME = "";
}

void UpdateEFLog_Header() {
  // The request is read and cleared at once. The response stays 2 unless a delete or save
  // succeeds, or OK finds nothing changed.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  // 1 asks for an insert, which this form refuses; 3 deletes the current record; any other value
  // opens it for change.
  if (request == 1) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(COMPANY), d(DIRECTORS), e(PERSON);
  // The snapshot is taken before either path changes the buffer.
  RISnap_EF_Log_Header();
  if (request == 3) {
    deleteHeader();
    return;
  }
  // The record as it was opened, kept so changed() can tell whether anything was edited.
  const EF_LOG_HEADER_RECORD opened = EFL;
  std::string companyName = EFL.COMPANYNAME.clip(), authCode = EFL.PRESENTERAUTHCODE.clip(), coNameNote,
              envelope = EFL.ENVELOPENUMBER ? envelopeText(EFL.ENVELOPENUMBER) : "", form = EFL.FORMNUMBER.clip(),
              officer, status = EFL.FILINGSTATUS.clip(), method = EFL.EFILEMETHOD.clip(),
              created = dateText(EFL.DATECREATED) + "  " + timeText(EFL.TIMECREATED) + "  " + EFL.GENERATEDBYBUILDNO.clip(),
              submitted = dateText(EFL.DATESUBMITTED) + "  " + timeText(EFL.TIMESUBMITTED) + "  " + EFL.SUBMITTEDBYBUILDNO.clip(),
              accepted = dateText(EFL.DATEACCEPTED) + "  " + timeText(EFL.TIMEACCEPTED),
              instruction(EFL.DETAILSOFINSTRUCTION.view()), emailBody(EFL.OTHEREMAILTEXT.view()),
              headers(EFL.RECEIVEDEMAILHEADERS.view()), data = rt::cut(EFL.BODYTEXTBLOB.view(), kBodyLimit),
              pdfName = EFL.PDF_FILENAME.clip(), crc = EFL.ATTACHMENTCHECKSUM ? std::to_string(EFL.ATTACHMENTCHECKSUM) : "",
              pdfCheck, notes(EFL.USERMEMO.view());
  // resolved starts ticked only when the status already reads "Rejected - Resolved".
  int hidden = EFL.HIDDEN, resolved = status == "Rejected - Resolved";
  // Reloads the company and the officer shown beside the record. A record that cannot be read has
  // its buffer cleared, so no data from another record is shown. The name note appears only when
  // the company's current name differs from the one stored with the instruction.
  auto refresh = [&] {
    COMPANY.clear();
    COM.COMPANYID = EFL.COMPANYID;
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
    const std::string current = rt::clip(FULLCONAME());
    coNameNote = current != EFL.COMPANYNAME.clip() ? "Current Company Name: " + current : "";
    officer.clear();
    if (EFL.DIRECTORID != 0) {
      DIRECTORS.clear();
      DIR.DIRECTORID = EFL.DIRECTORID;
      if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
      PERSON.clear();
      PER.PERSONID = DIR.PERSONID;
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
      // Blank parts are skipped, so a title "Mr", no forenames and a surname "Smith" give "Mr
      // Smith".
      for (std::string part : {PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip()})
        if (!part.empty()) officer += (officer.empty() ? "" : " ") + part;
    }
  };
  Window w("Efiling Instruction", "UpdateEFLog_Header");
  w.at({0, 0, 420, 330}).flags(WF_CENTRED | WF_RESIZABLE);
  int y = 6;
  // Each field adds a prompt with the id plus 100 and a read-only entry on the current row, then
  // moves y down by 14.
  auto field = [&](int id, const char* label, std::string& var, int width = 200) {
    w.add(Kind::Prompt, id + 100, label, {6, y, 80, 10});
    w.add(Kind::Entry, id, "", {90, y, width, 11}).use(var).flags(CF_READONLY);
    y += 14;
  };
  field(EFH_COMPANY, "Company Name:", companyName);
  field(EFH_AUTHCODE, "Presenter Auth Code:", authCode, 60);
  // Notes placed at y - 14 sit to the right of the row just added.
  w.add(Kind::String, EFH_CONAME_NOTE, "", {160, y - 14, 250, 10}).use(coNameNote);
  field(EFH_ENVELOPE, "Envelope Number:", envelope, 50);
  field(EFH_FORM, "Form Number:", form, 60);
  w.add(Kind::String, EFH_OFFICER, "", {160, y - 14, 250, 10}).use(officer);
  field(EFH_STATUS, "Filing Status:", status);
  field(EFH_CREATED, "Created:", created);
  field(EFH_SUBMITTED, "Submitted:", submitted);
  field(EFH_ACCEPTED, "Accepted:", accepted);
  w.add(Kind::Check, EFH_HIDDEN, "Hidden", {300, 90, 60, 10}).use(hidden);
  w.add(Kind::Check, EFH_RESOLVED, "Resolved", {300, 104, 60, 10}).use(resolved);
  w.add(Kind::Sheet, EFH_SHEET, "", {6, y, 408, 180});
  w.add(Kind::Tab, EFH_TAB_INSTRUCTION, "Instruction").parent(EFH_SHEET);
  w.add(Kind::Text, EFH_INSTRUCTION, "", {12, y + 18, 396, 156}).use(instruction).flags(CF_READONLY).parent(EFH_TAB_INSTRUCTION);
  w.add(Kind::Tab, EFH_TAB_EMAILBODY, "Email Body").parent(EFH_SHEET);
  w.add(Kind::Text, EFH_EMAILBODY, "", {12, y + 18, 396, 156}).use(emailBody).flags(CF_READONLY).parent(EFH_TAB_EMAILBODY);
  w.add(Kind::Tab, EFH_TAB_HEADERS, "Email Headers").parent(EFH_SHEET);
  w.add(Kind::Text, EFH_HEADERS, "", {12, y + 18, 396, 156}).use(headers).flags(CF_READONLY).parent(EFH_TAB_HEADERS);
  w.add(Kind::Tab, EFH_TAB_DATA, "Instruction Data").parent(EFH_SHEET);
  w.add(Kind::Text, EFH_DATA, "", {12, y + 18, 396, 156}).use(data).flags(CF_READONLY).parent(EFH_TAB_DATA);
  w.add(Kind::Tab, EFH_TAB_CONSENTRY, "Consentry").parent(EFH_SHEET);
  w.add(Kind::Entry, EFH_PDFNAME, "", {80, y + 20, 300, 11}).use(pdfName).flags(CF_READONLY).parent(EFH_TAB_CONSENTRY);
  w.add(Kind::Entry, EFH_CRC, "", {80, y + 34, 100, 11}).use(crc).flags(CF_READONLY).parent(EFH_TAB_CONSENTRY);
  w.add(Kind::String, EFH_PDFCHECK, "", {12, y + 50, 380, 10}).use(pdfCheck).parent(EFH_TAB_CONSENTRY);
  w.add(Kind::Button, EFH_VIEWPDF, "View PDF", {12, y + 66, 70, 14}).parent(EFH_TAB_CONSENTRY);
  w.add(Kind::Button, EFH_RESEND, "Re-send Auth Email", {90, y + 66, 90, 14}).parent(EFH_TAB_CONSENTRY);
  w.add(Kind::Tab, EFH_TAB_NOTES, "Notes").parent(EFH_SHEET);
  w.add(Kind::Text, EFH_NOTES, "", {12, y + 18, 396, 156}).use(notes).parent(EFH_TAB_NOTES);
  w.add(Kind::Prompt, EFH_METHOD + 100, "eFile Method:", {6, 296, 60, 10});
  w.add(Kind::Entry, EFH_METHOD, "", {70, 296, 40, 11}).use(method).flags(CF_READONLY);
  w.add(Kind::Button, EFH_OK, "OK", {300, 312, 54, 14}).flags(CF_DEFAULT).tip("Accept data and close the window");
  w.add(Kind::Button, EFH_CANCEL, "Cancel", {360, 312, 54, 14}).flags(CF_CANCEL).tip("Cancel operation");
  w.open();
  // Resolved is offered only on rejected records. Hidden is offered only on cancelled records, or
  // on forms named COMMS TEST in any case.
  w.hide(EFH_RESOLVED, status != kRejected && status != "Rejected - Resolved");
  std::string upperForm = form;
  for (auto& ch : upperForm) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  w.hide(EFH_HIDDEN, status != kCancelled && upperForm != "COMMS TEST");
  // A record with no envelope number that is neither awaiting authority nor cancelled is an
  // e-mail. A CAC Request hides the instruction, e-mail body and header tabs and opens on its
  // data. Any other e-mail hides the instruction and data tabs and opens on the notes.
  // Instructions hide the two e-mail tabs instead.
  if (EFL.ENVELOPENUMBER == 0 && status != kAwaitingAuthority && status != kCancelled) {
    const bool cac = form == "CAC Request";
    w.setTitle(cac ? "CAC Request" : "Other Email");
    w.hide(EFH_TAB_INSTRUCTION);
    w.hide(cac ? EFH_TAB_EMAILBODY : EFH_TAB_DATA);
    w.hide(EFH_TAB_HEADERS, cac);
    w.select(cac ? EFH_TAB_DATA : EFH_TAB_NOTES);
  } else {
    w.hide(EFH_TAB_EMAILBODY);
    w.hide(EFH_TAB_HEADERS);
    w.select(EFH_TAB_INSTRUCTION);
  }
  // Re-sending is offered only while authority is awaited, has been refused, or has not been sent.
  w.hide(EFH_RESEND, status != kAwaitingAuthority && status != kNotAuthorised && status != kConsentryNotSent);
  if (EFL.PDF_FILENAME.blank()) {
    w.hide(EFH_TAB_CONSENTRY);
  } else {
    // A missing PDF disables both viewing and re-sending; a CRC mismatch only shows its warning.
    pdfCheck = consentryPdfCheck(EFL.PDF_FILENAME.view(), EFL.ATTACHMENTCHECKSUM);
    if (pdfCheck == "PDF report file not found") {
      w.disable(EFH_VIEWPDF);
      w.disable(EFH_RESEND);
    }
  }
  refresh();
  if (EFL.OCT09EMAILREJECTED == 1)
    rt::message("This instruction was created with an old version of the software|and the format is no longer "
                "acceptable to Companies House.|Accordingly, this instruction has been marked by the software "
                "as|\"Rejected\".  Please note that this instruction will not have been|received by Companies House "
                "and they will have no record of the|instruction.||Please create a new eFiling instruction from "
                "first principles.");
  // Copies the editable controls back into the record and derives the status again from the
  // resolved tick.
  auto takeEdits = [&] {
    EFL.HIDDEN = uint8_t(hidden);
    EFL.FILINGSTATUS = statusAfterResolved(EFL.FILINGSTATUS.view(), resolved == 1);
    status = EFL.FILINGSTATUS.clip();
    EFL.USERMEMO = notes;
  };
  for (;;) {
    rt::Event ev = w.accept();
    if (ev.code == rt::EVENT_NONE) break;
    // Edits are taken on every event, so the close check and OK both see the latest ticks and
    // notes.
    takeEdits();
    // Closing asks only while changes are unsaved; a successful OK sets the response to 1 first,
    // so its own close does not ask. No is the default answer and keeps the window open.
    if (ev.code == rt::EVENT_CLOSEWINDOW && GLOBALRESPONSE != 1 && changed(opened) &&
        rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No", 2) != 1) {
      w.keepOpen();
      continue;
    }
    if (ev.code != rt::EVENT_ACCEPTED) continue;
    if (ev.control == EFH_CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
    if (ev.control == EFH_VIEWPDF) ShellOpenFile(0, consentryPdfPath(EFL.PDF_FILENAME.view()), 0);
    if (ev.control == EFH_RESEND) {
      // After the re-send the record is read again by its id, falling back to the copy if the read
      // fails, and the company and officer are reloaded.
      const EF_LOG_HEADER_RECORD kept = EFL;
      ResendAuthorityRequest();
      EF_LOG_HEADER.clear();
      EFL.EF_LOG_HEADERID = kept.EF_LOG_HEADERID;
      if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) EFL = kept;
      refresh();
    }
    if (ev.control == EFH_OK) {
      // The consentry flag is set from the final status before the change check, so a status
      // changed by the resolved tick also updates the flag.
      EFL.CONSENTRYACTION = consentryActionFor(EFL.FILINGSTATUS.view());
      LastSavedHeader = EFL;
      // When nothing has changed, the window closes and reports success without writing.
      if (!changed(opened)) {
        GLOBALRESPONSE = 1;
        w.close();
        continue;
      }
      const auto r = RIUpdate_EF_Log_Header();
      if (r == 0) {
        GLOBALRESPONSE = 1;
        w.close();
      } else if (r == 1) {
        // Only No closes the window; Yes and Cancel leave it open so OK can be pressed again.
        const unsigned answer = rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                            "Record Update Error", rt::Icon::Question, "&Yes|&No|&Cancel");
        if (answer == 2) w.close();
      }
    }
  }
}

namespace {
ProcedureRegistration registerHeaderForm(proc::UpdateEFLog_Header, [](const rt::ThreadParameters&) { UpdateEFLog_Header(); });
ProcedureRegistration registerResend(proc::ResendAuthorityRequest, [](const rt::ThreadParameters&) { ResendAuthorityRequest(); });
}  // namespace

}  // namespace tq
