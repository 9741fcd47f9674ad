/*
 * Drives one Consentry authority request for the instruction in the EFL buffer. RequestAuthority
 * fills an AuthorityRequest from the PRE, COM and PDF globals and builds its subject and message
 * with the rules helpers. It then either shows the window or, for later filings of a multi-filing,
 * sends at once. send() mails the request, calls AddEFLogTrans and sets the header buffer's
 * status. Afterwards a cancel deletes the instruction unless resending and clears the PDF names;
 * any other result runs keepPdf, which copies the PDF and writes its name and checksum to the
 * stored header.
 */
#include "main/efiling/request_authority_window.h"

#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/mm.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/SetDefaultAuthorityEmails.h"
#include "functions/efiling/efiling_log.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/paths/GETFILECRC.h"
#include "main/efiling/request_authority_controls.h"
#include "main/efiling/request_authority_rules.h"
#include "main/efiling/consentry_pdf.h"
#include "main/efiling/mail_reply_rules.h"
#include "main/efiling/send_email.h"
#include "main/common/ShellOpenFile.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"
#include "runtime/core/work_file.h"

namespace tq {

namespace {

using namespace rt::ui;
using namespace efiling;

// Result 0 and kAwaitingAuthority when the mail went out, 2 when sending failed, 3 when this
// workstation does not send; the last two leave kConsentryNotSent. Message boxes are skipped for
// the later filings of a multi-filing.
void send(AuthorityRequest& r) {
  std::string entry, status;
  // later is cleared only when the e-mail went out now, and is passed with the logged row to
  // AddEFLogTrans.
  uint8_t later = 1;
  if (GLO::WORKSTATIONCANEMAIL) {
    const bool sent =
        SendEfileEmail(PRE.CHEF_SMTP_PORT, PRE.CHEF_SMTP_SSL, PRE.CHEF_SMTP_USERNAME.clip(),
                       PRE.CHEF_SMTP_PASSWORD.clip(), PRE.CHEF_SMTP_SERVER.clip(), r.sender, r.to,
                       PRE.CHEF_CC_EMAIL.clip(), r.subject, r.text, "\"" + PDF_FILENAME.clip() + "\"") == 1;
    if (sent) {
      if (!r.multi)
        rt::message("This form has been added to the eFiling queue, and|a PDF copy has been sent to the client to "
                    "authorise.||Once authority has been received, the form will be eFiled|automatically by the "
                    "eFiling Server or the receiving workstation.",
                    "Companies House eFiling", rt::Icon::Information);
      entry = kEntryRequestSent;
      status = kAwaitingAuthority;
      later = 0;
      r.result = 0;
    } else {
      if (!r.multi)
        rt::message("There was a problem sending the Consentry request.||This may be caused by a problem connecting "
                    "to the Internet, your security settings,|incorrect Email parameters, or a problem with your "
                    "email account.||The instruction has been added to the electronic filing log ready to be "
                    "re-sent.",
                    "Problem sending Email", rt::Icon::Exclamation);
      entry = kEntryRequestPending;
      status = kConsentryNotSent;
      r.result = 2;
    }
  } else {
    if (!r.multi)
      rt::message("This workstation is set not to send or receive Companies House emails.||This form has been added "
                  "to the eFiling queue to be sent by the eFiling Server or another workstation.",
                  "Companies House eFiling", rt::Icon::Information);
    entry = kEntryRequestPending;
    status = kConsentryNotSent;
    r.result = 3;
  }
  // Whatever AddEFLogTrans leaves in EFL, the instruction's header is put back before its status
  // and Consentry action are set; these change the buffer, not the stored record.
  const EF_LOG_HEADER_RECORD kept = EFL;
  AddEFLogTrans(kept.EF_LOG_HEADERID, kept.ENVELOPENUMBER, later, r.subject, r.to, EFILE_CONTACT_REF.clip(), entry,
                r.xmlBody, r.text, r.form);
  EFL = kept;
  EFL.FILINGSTATUS = status;
  EFL.CONSENTRYACTION = 1;
  // Kept so that the later filings of a multi-filing, which skip the window, go to the same
  // address.
  MM::TOADDRESS = r.to;
}

// An error making the folder is not returned; the result rests on the copy and its commit alone.
bool copyTo(const std::string& from, const std::string& folder, const std::string& name) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  rt::WorkFile copy(folder + name, 0644, true);
  return copy.copyFrom(from) && copy.commit();
}

// The instruction keeps the client's copy of the form: it is written with the
// copy's name and checksum, or left as the caller wrote it when the copies are abandoned.
void keepPdf() {
  const std::string name = PDF_FILEDESCRIPTION.clip();
  if (name.empty()) return;
  const std::string data = ADDSLASH(GLO::DATAPATH.clip());
  // The name must pass plainFileName, and both copies, under Consentry/ and Reports/, must
  // succeed; Try Again (answer 1) repeats all three, and any other answer leaves PDF_FILENAME and
  // the record untouched.
  for (;;) {
    const bool ok = plainFileName(name) && copyTo(PDF_FILENAME.clip(), data + "Consentry/", name) &&
                    copyTo(PDF_FILENAME.clip(), data + "Reports/", name);
    if (ok) break;
    if (rt::message("There was an error trying to save the PDF copy of this form.|Please make sure that your PDF "
                    "viewer is closed, and try again.||If this error persists, please contact technical support.",
                    "Error Saving PDF", rt::Icon::Exclamation, "Try Again|Cancel") != 1)
      return;
  }
  const std::string copy = data + "Consentry/" + name;
  PDF_FILENAME = copy;
  const EF_LOG_HEADER_RECORD wanted = EFL;
  // The get sets the table on the stored header so put updates it; the buffer then takes back the
  // caller's fields, so the record gets those plus the copy's name and checksum. If the header
  // cannot be read, only the buffer is restored.
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = wanted.EF_LOG_HEADERID;
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) {
    EFL = wanted;
    return;
  }
  EFL = wanted;
  EFL.PDF_FILENAME = name;
  // The checksum comes from the Consentry copy, the file that sendQueuedEmails checks before
  // attaching it.
  EFL.ATTACHMENTCHECKSUM = uint32_t(GETFILECRC(copy));
  EF_LOG_HEADER.put();
}

void deleteInstruction(int32_t id) {
  EF_LOG_HEADER.clear();
  EFL.EF_LOG_HEADERID = id;
  // A header that does not read back by id is left alone.
  if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) == 0) EF_LOG_HEADER.deleteRecord();
}

void handleAuthorityRequestEvent(Window& w, AuthorityRequest& r, const rt::Event& e) {
  // Send is re-enabled on every event, so it follows whether the To field is blank.
  w.enable(REQAUTH_SEND, !rt::clip(r.to).empty());
  if (e.code != rt::EVENT_ACCEPTED) return;
  if (e.control == REQAUTH_VIEWPDF) ShellOpenFile(0, PDF_FILENAME.clip(), 0);
  if (e.control == REQAUTH_CANCEL) {
    r.result = 1;
    w.close();
  }
  // A Send with a blank To is ignored.
  if (e.control == REQAUTH_SEND && !rt::clip(r.to).empty()) {
    r.to = rt::clip(r.to);
    send(r);
    w.close();
  }
}

void showWindow(AuthorityRequest& r) {
  // A multi-filing count of 1 marks the first filing, whose note asks for the address the rest
  // will reuse.
  r.firstOfMulti = GLO::CSQ_MULTIFILINGCOUNT == 1;
  r.note = r.firstOfMulti ? authorityFirstOfMultiNote() : authorityNote();
  r.attachment = PDF_FILENAME.clip();
  Window w("Request Authority to eFile", "RequestAuthority");
  declareWindow(w, r);
  w.open();
  w.enable(REQAUTH_SEND, !rt::clip(r.to).empty());
  // Events run until accept returns EVENT_NONE; a close by any way other than Send leaves result
  // at its default of 1, which RequestAuthority treats as cancelled.
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    handleAuthorityRequestEvent(w, r, e);
  }
}

}  // namespace

uint8_t RequestAuthority(int32_t date, uint8_t resend, std::string_view recipient, std::string_view reference,
                         std::string_view form, std::string_view xmlBody) {
  rt::TableUse headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  SetDefaultAuthorityEmails();
  AuthorityRequest r;
  r.form = std::string(form);
  r.xmlBody = std::string(xmlBody);
  // A blank recipient falls back to COM.T1.
  r.to = rt::clip(recipient).empty() ? COM.T1.clip() : rt::clip(recipient);
  r.sender = "\"" + PRE.NAME.clip() + "\" <" + PRE.CSQ_EMAILADDRESS.clip() + ">";
  // The printed PDF's checksum goes into both the subject reference and the message markers.
  const uint32_t checksum = uint32_t(GETFILECRC(PDF_FILENAME.clip()));
  r.subject = authoritySubject(form, EFL.EF_LOG_HEADERID, checksum);
  AuthorityMessageInput in;
  in.form = r.form;
  in.date = date;
  const std::string longName = rt::clip(COM.CORRESPADDRESS.view());
  // A non-blank CORRESPADDRESS is used as the company name in the message, else NAME.
  in.companyName = longName.empty() ? COM.NAME.clip() : longName;
  in.reference = rt::clip(reference);
  in.requestText = PRE.USEDEFAULTAUTHEMAILBODY ? GLO::DEFAULTAUTHEMAILBODY.clip() : rt::clip(PRE.AUTHEMAILBODY.view());
  in.footer = PRE.EMAIL_FOOTER.clip();
  in.instructionId = EFL.EF_LOG_HEADERID;
  in.checksum = checksum;
  r.text = authorityMessage(in);
  // Later filings send straight away to the address kept by the first filing's send.
  if (GLO::CSQ_MULTIFILINGCOUNT > 1) {
    r.multi = true;
    r.to = MM::TOADDRESS.clip();
    send(r);
  } else {
    showWindow(r);
  }
  // On a cancel the instruction is deleted unless this is a resend and both PDF names are cleared;
  // any other result runs keepPdf.
  if (r.result == 1) {
    if (!resend) deleteInstruction(EFL.EF_LOG_HEADERID);
    PDF_FILENAME = "";
    PDF_FILEDESCRIPTION = "";
  } else {
    keepPdf();
  }
  return r.result;
}

void ClientAuthorityNotAvailable(uint8_t somePresentersNotXml) {
  // Checked in order: some non-XML presenters gives 'A', a presenter not on method XM gives 'B',
  // Consentry enabled returns with no message, otherwise 'C'.
  char which = 0;
  if (somePresentersNotXml)
    which = 'A';
  else if (PRE.EFILEMETHOD.clip() != "XM")
    which = 'B';
  else if (PRE.USECONSENTRY)
    return;
  else
    which = 'C';
  rt::message(efiling::consentryNotAvailableText(which), "Consentry Not Available", rt::Icon::Exclamation);
}

namespace {

// By name (the officer and company forms): p1 the form text, p2 the recipient,
// p3 the reference; the XML body in MM:MESSAGETEXT is not large enough, so
// callers by name pass it in the instruction's stored body. GLOBALRESPONSE
// takes the result.
ProcedureRegistration registerRequestAuthority(proc::RequestAuthority, [](const rt::ThreadParameters& p) {
  const std::string body(EFL.BODYTEXTBLOB.view());
  // Calls by name always use today's date and are never resends.
  GLOBALRESPONSE = RequestAuthority(rt::today(), 0, p.p2, p.p3, p.p1, body);
});

// By name: p1 "1" when some presenters do not file by XML.
ProcedureRegistration registerClientAuthorityNotAvailable(proc::ClientAuthorityNotAvailable,
                                                          [](const rt::ThreadParameters& p) {
                                                            ClientAuthorityNotAvailable(p.p1 == "1" ? 1 : 0);
                                                          });

}  // namespace

}  // namespace tq
