/*
 * Runs the instruction form over the header buffer EFL, driven by GLOBALREQUEST. An insert request
 * is refused, and request 3 deletes the record after confirmation. Any other request copies the
 * buffer into InstructionValues, declares and lays out the window, and looks up the company and
 * officer. Every event first writes the edited marks and notes back into EFL, and OK saves through
 * the integrity layer only if EFL differs from the copy taken when the form opened. GLOBALRESPONSE
 * is preset to 2 and becomes 1 only on a successful save or delete. ResendAuthorityRequest
 * re-checks the Consentry PDF before asking for authority again, and both entry points are
 * registered as procedures.
 */
#include "main/efiling/instruction_form_window.h"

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
#include "main/efiling/instruction_form_controls.h"
#include "main/efiling/instruction_form_rules.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/request_authority_window.h"
#include "main/common/ShellOpenFile.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_snapshot.h"
#include "main/integrity/ri_update.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

// A thread-local copy of EFL, taken on each OK just before the change test and update.
thread_local EF_LOG_HEADER_RECORD LastSavedHeader;

std::string instructionDateText(int32_t d) { return rt::format(d, "@d06"); }

std::string instructionTimeText(int32_t t) { return rt::format(t, "@t04"); }

// Only the marks, the notes and the flag that follows the status can change here.
bool instructionChanged(const EF_LOG_HEADER_RECORD& was) {
  // CONSENTRYACTION is included because saveInstruction recomputes it from the status before this
  // test.
  return EFL.HIDDEN != was.HIDDEN || EFL.FILINGSTATUS.str() != was.FILINGSTATUS.str() ||
         EFL.USERMEMO.view() != was.USERMEMO.view() || EFL.CONSENTRYACTION != was.CONSENTRYACTION;
}

// Asks once, then retries the delete for as long as the user answers Yes. A refusal or a No leaves
// GLOBALRESPONSE at the 2 the caller set.
void deleteHeader() {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, "&OK|&Cancel") != 1)
    return;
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

// Sets the global PDF_FILENAME to the resolved path for the length of the call and clears it at
// the end on every branch. Three checks run in order (no link, missing file, CRC mismatch), and
// RequestAuthority is called only when all three pass.
void ResendAuthorityRequest() {
  const std::string path = consentryPdfPath(EFL.PDF_FILENAME.view());
  PDF_FILENAME = path;
  PDF_FILEDESCRIPTION = "";
  std::error_code ec;
  // A blank stored name and a name that resolves to an empty path both count as no link.
  if (EFL.PDF_FILENAME.blank() || path.empty()) {
    rt::message("The Request for Authority cannot be re-sent as there is no link to the original PDF document.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else if (!std::filesystem::is_regular_file(path, ec)) {
    rt::message("The Request for Authority cannot be re-sent as the original PDF document (" + path + ") is missing.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else if (uint32_t(GETFILECRC(path)) != EFL.ATTACHMENTCHECKSUM) {
    // The file's 32-bit CRC must equal ATTACHMENTCHECKSUM, or the request is refused.
    rt::message("The Request for Authority cannot be re-sent as the linked PDF document (" + path +
                    ") does not have the correct CRC Checksum, and so may have been tampered with.",
                "Error Re-Sending", rt::Icon::Exclamation);
  } else {
    // The body is cut to kBodyLimit, the same limit the Data tab uses.
    const std::string body = rt::cut(EFL.BODYTEXTBLOB.view(), kBodyLimit);
    RequestAuthority(EFL.FORMDATE, 1, "", EFL.FORMREFERENCE.clip(), EFL.FORMNUMBER.clip(), body);
  }
  PDF_FILENAME = "";
}

namespace {

// What the form shows of the instruction in the buffer.
InstructionValues valuesOfBuffer() {
  InstructionValues v;
  v.companyName = EFL.COMPANYNAME.clip();
  v.authCode = EFL.PRESENTERAUTHCODE.clip();
  // An envelope of 0 shows blank, as does a checksum of 0 further down.
  v.envelope = EFL.ENVELOPENUMBER ? envelopeText(EFL.ENVELOPENUMBER) : "";
  v.form = EFL.FORMNUMBER.clip();
  v.status = EFL.FILINGSTATUS.clip();
  v.method = EFL.EFILEMETHOD.clip();
  v.created = instructionDateText(EFL.DATECREATED) + "  " + instructionTimeText(EFL.TIMECREATED) + "  " +
              EFL.GENERATEDBYBUILDNO.clip();
  v.submitted = instructionDateText(EFL.DATESUBMITTED) + "  " + instructionTimeText(EFL.TIMESUBMITTED) + "  " +
                EFL.SUBMITTEDBYBUILDNO.clip();
  v.accepted = instructionDateText(EFL.DATEACCEPTED) + "  " + instructionTimeText(EFL.TIMEACCEPTED);
  v.instruction = std::string(EFL.DETAILSOFINSTRUCTION.view());
  v.emailBody = std::string(EFL.OTHEREMAILTEXT.view());
  v.headers = std::string(EFL.RECEIVEDEMAILHEADERS.view());
  v.data = rt::cut(EFL.BODYTEXTBLOB.view(), kBodyLimit);
  v.pdfName = EFL.PDF_FILENAME.clip();
  v.crc = EFL.ATTACHMENTCHECKSUM ? std::to_string(EFL.ATTACHMENTCHECKSUM) : "";
  v.notes = std::string(EFL.USERMEMO.view());
  v.hidden = EFL.HIDDEN;
  // The Resolved mark comes from the status text, and takeEdits turns the mark back into a status.
  v.resolved = v.status == "Rejected - Resolved";
  return v;
}

// The company's current name where it changed since filing, and the officer.
void readRelated(InstructionValues& v) {
  // If the company is not found, its buffer is cleared, so FULLCONAME works on a cleared record.
  // The note then appears only when that name differs from the one filed.
  COMPANY.clear();
  COM.COMPANYID = EFL.COMPANYID;
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) COMPANY.clear();
  const std::string current = rt::clip(FULLCONAME());
  v.coNameNote = current != EFL.COMPANYNAME.clip() ? "Current Company Name: " + current : "";
  v.officer.clear();
  // A DIRECTORID of 0 means no officer is shown.
  if (EFL.DIRECTORID == 0) return;
  DIRECTORS.clear();
  DIR.DIRECTORID = EFL.DIRECTORID;
  // A failed lookup clears the buffer, so the person lookup uses a cleared PERSONID rather than
  // one left from an earlier read.
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) DIRECTORS.clear();
  PERSON.clear();
  PER.PERSONID = DIR.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
  // Only non-blank parts are joined, with single spaces, so "Mr", "", "Jones", "" gives "Mr
  // Jones".
  for (std::string part : {PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip(), PER.HONOURS.clip()})
    if (!part.empty()) v.officer += (v.officer.empty() ? "" : " ") + part;
}

void layOutInstructionForm(Window& w, InstructionValues& v) {
  // The layout uses the numeric ENVELOPENUMBER, not the formatted text, so only 0 counts as having
  // no envelope.
  const InstructionLayout l = instructionLayout(v.status, EFL.ENVELOPENUMBER, v.form);
  w.setTitle(l.title);
  w.hide(EFH_RESOLVED, !l.resolvedMark);
  w.hide(EFH_HIDDEN, !l.hiddenMark);
  w.hide(EFH_TAB_INSTRUCTION, !l.instructionTab);
  w.hide(EFH_TAB_EMAILBODY, !l.emailBodyTab);
  w.hide(EFH_TAB_HEADERS, !l.headersTab);
  w.hide(EFH_TAB_DATA, !l.dataTab);
  w.select(l.firstTab);
  w.hide(EFH_RESEND, !l.resendButton);
  // With no PDF name, the Consentry tab is hidden and the file is never checked.
  if (EFL.PDF_FILENAME.blank()) {
    w.hide(EFH_TAB_CONSENTRY);
    return;
  }
  v.pdfCheck = consentryPdfCheck(EFL.PDF_FILENAME.view(), EFL.ATTACHMENTCHECKSUM);
  // Only the exact "not found" text disables View and Re-send. A CRC mismatch warning leaves both
  // buttons enabled, and ResendAuthorityRequest then refuses the resend itself.
  if (v.pdfCheck == "PDF report file not found") {
    w.disable(EFH_VIEWPDF);
    w.disable(EFH_RESEND);
  }
}

void oldFormatWarning() {
  // The warning appears only when the flag is exactly 1.
  if (EFL.OCT09EMAILREJECTED != 1) return;
  rt::message("This instruction was created with an old version of the software|and the format is no longer "
              "acceptable to Companies House.|Accordingly, this instruction has been marked by the software "
              "as|\"Rejected\".  Please note that this instruction will not have been|received by Companies House "
              "and they will have no record of the|instruction.||Please create a new eFiling instruction from "
              "first principles.");
}

// Runs on every event, so EFL always holds the current marks and notes. The status is worked out
// again from the current one each time, so ticking and then unticking Resolved restores
// "Rejected".
void takeEdits(InstructionValues& v) {
  EFL.HIDDEN = uint8_t(v.hidden);
  EFL.FILINGSTATUS = statusAfterResolved(EFL.FILINGSTATUS.view(), v.resolved == 1);
  v.status = EFL.FILINGSTATUS.clip();
  EFL.USERMEMO = v.notes;
}

// Keeps the buffer and re-reads the header by its id after the resend, falling back to the kept
// copy if the read fails. Edits dropped by the re-read are written back by takeEdits on the next
// event, because v still holds them.
void resend(InstructionValues& v) {
  const EF_LOG_HEADER_RECORD kept = EFL;
  ResendAuthorityRequest();
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = kept.EF_LOG_HEADERID;
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) EFL = kept;
  readRelated(v);
}

// OK: written through the integrity layer when something changed.
void saveInstruction(Window& w, const EF_LOG_HEADER_RECORD& opened) {
  // The action flag is set before the snapshot and the change test, so a status change alone
  // updates it.
  EFL.CONSENTRYACTION = consentryActionFor(EFL.FILINGSTATUS.view());
  LastSavedHeader = EFL;
  // If nothing changed, no write is made and r is 0, so the window closes with response 1. After
  // error 1, answering No (2) closes without saving, while Yes or Cancel leaves the form open. Any
  // other non-zero result leaves it open with no message.
  const auto r = instructionChanged(opened) ? RIUpdate_EF_Log_Header() : 0;
  if (r == 0) {
    GLOBALRESPONSE = 1;
    w.close();
  } else if (r == 1 && rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                                   "Record Update Error", rt::Icon::Question, "&Yes|&No|&Cancel") == 2) {
    w.close();
  }
}

// Closing is refused only if nothing has been saved yet, the record differs from the opened copy,
// and the user does not answer Yes.
bool instructionCloseRefused(const EF_LOG_HEADER_RECORD& opened) {
  return GLOBALRESPONSE != 1 && instructionChanged(opened) &&
         rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question, "&Yes|&No", 2) != 1;
}

}  // namespace

void UpdateEFLog_Header() {
  // The request is read and then cleared, and the response starts at 2, so every exit except a
  // save or delete reports failure.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 2;
  if (request == 1) {
    rt::message("This procedure was called to insert a record, however inserts are not allowed for this procedure.  "
                "Press OK to return to the calling procedure",
                "Invalid Request", rt::Icon::Exclamation);
    return;
  }
  rt::TableUse a(EF_LOG_HEADER), b(EF_LOG_TRANS), c(COMPANY), d(DIRECTORS), e(PERSON);
  // The snapshot is taken before both the delete and the edit paths.
  RISnap_EF_Log_Header();
  if (request == 3) return deleteHeader();
  // This copy is the baseline for the change test on OK and for the close confirmation.
  const EF_LOG_HEADER_RECORD opened = EFL;
  InstructionValues v = valuesOfBuffer();
  Window w("Efiling Instruction", "UpdateEFLog_Header");
  declareWindow(w, v);
  w.open();
  layOutInstructionForm(w, v);
  readRelated(v);
  oldFormatWarning();
  for (;;) {
    rt::Event ev = w.accept();
    // EVENT_NONE ends the loop once the window has closed.
    if (ev.code == rt::EVENT_NONE) break;
    takeEdits(v);
    if (ev.code == rt::EVENT_CLOSEWINDOW && instructionCloseRefused(opened)) w.keepOpen();
    if (ev.code != rt::EVENT_ACCEPTED) continue;
    // Cancel posts a close event, so it goes through the same confirmation as closing the window.
    if (ev.control == EFH_CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
    if (ev.control == EFH_VIEWPDF) ShellOpenFile(0, consentryPdfPath(EFL.PDF_FILENAME.view()), 0);
    if (ev.control == EFH_RESEND) resend(v);
    if (ev.control == EFH_OK) saveInstruction(w, opened);
  }
}

namespace {
ProcedureRegistration registerHeaderForm(proc::UpdateEFLog_Header, [](const rt::ThreadParameters&) { UpdateEFLog_Header(); });
ProcedureRegistration registerResend(proc::ResendAuthorityRequest, [](const rt::ThreadParameters&) { ResendAuthorityRequest(); });
}  // namespace

}  // namespace tq
