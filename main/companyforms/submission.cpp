/*
 * Builds, logs and sends one company form. submitCompanyForm reads the company and presenter for
 * the hand-over's COID, takes the row from the eFiling work file (and from the Form 123 file for
 * Form 123), and has buildBody pick the body writer for the form. Outside the authority path the
 * body is wrapped in a GovTalk header and footer under a fresh envelope number. The EF_LOG_HEADER
 * row is added before anything leaves. The document then goes to the client-authority request,
 * stays logged when the workstation is offline, or goes to the gateway with its outcome recorded
 * and shown.
 */
#include "main/companyforms/submission.h"

#include <cstdlib>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_work/efile_123_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "main/companyforms/form_bodies.h"
#include "main/filing/submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::companyforms {

namespace {

namespace of = filing;
const char* kFilingTitle = "Companies House eFiling";

// Fills COM and PRE for the COID text, where strtol gives 0 for text with no leading digits. An
// unknown company leaves the buffer clear but keeps the identifier, so the log row still carries
// it. The presenter buffer is left clear when the presenter id is 0 or the presenter is not found.
void readCompanyAndPresenter(std::string_view coid) {
  COMPANY.clear();
  COM.COMPANYID = int32_t(std::strtol(rt::clip(coid).c_str(), nullptr, 10));
  if (COMPANY.get(COM.COMPANYIDKEY) != 0) {
    const int32_t id = COM.COMPANYID;
    COMPANY.clear();
    COM.COMPANYID = id;
  }
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
}

// Reports whether the Form 123 file has a first row. On a closed file or no row the buffer is left
// clear, so no stale Form 123 data reaches the body.
bool read123Row() {
  rt::TableUse use(EFILE_123_CSV);
  EFILE_123_CSV.clear();
  const bool ok = EFILE_123_CSV.isOpen() && EFILE_123_CSV.set() == 0 && EFILE_123_CSV.next() == 0;
  if (!ok) EFILE_123_CSV.clear();
  return ok;
}

// Forms 190 and 353 share one writer, told apart by false and true. AD03 (true) and AD04 (false)
// share another, which also takes the LLP flag. An unlisted value gives an empty body.
std::string buildBody(Form form, bool llp, int32_t accRef, int32_t accNew, BodyInput& in) {
  switch (form) {
    case Form::AD01: return bodyAD01(EFILE, in);
    case Form::F287: return body287(EFILE, in);
    case Form::AA01: return bodyAA01(EFILE, accRef, accNew, in);
    case Form::F123: return body123(EFILE, EF123, in);
    case Form::F190: return bodyRegisterLocation(EFILE, false, in);
    case Form::F353: return bodyRegisterLocation(EFILE, true, in);
    case Form::AD02: return bodyAD02(EFILE, in);
    case Form::AD03: return bodyRecordsMoved(EFILE, true, llp, in);
    case Form::AD04: return bodyRecordsMoved(EFILE, false, llp, in);
  }
  return {};
}

}  // namespace

void submitCompanyForm(Form form, uint8_t awaitAuthority, const filing::HandOver& h, int32_t accRef,
                       int32_t accNew) {
  const bool authority = awaitAuthority != 0;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  readCompanyAndPresenter(h.coid);
  const bool llp = isLlp(COM.TYPECOMPANY.view());
  const std::string code = formCode(form, llp);
  // Form 123 needs its own row as well as the common one. Without it the work file is released and
  // nothing is built or logged.
  if (form == Form::F123 && !read123Row()) {
    of::releaseWorkFile();
    rt::message("The Form 123 work file holds no form to file, so nothing has been sent.", kFilingTitle,
                rt::Icon::Exclamation);
    return;
  }
  if (!of::readWorkRow()) {
    rt::message("The eFiling work file holds no form to file, so nothing has been sent.", kFilingTitle,
                rt::Icon::Exclamation);
    return;
  }
  const int32_t created = rt::today(), createdTime = rt::clockNow();

  XmlBuffer document(XmlBuffer::kStandard);
  std::string transactionId;
  int32_t envelope = 0;
  // The authority path takes no envelope number and writes no header or footer, so its log row
  // keeps envelope 0 and an empty transaction identifier. Otherwise WriteGovTalkHeader fills
  // transactionId, which both the log and the send use.
  if (!authority) {
    envelope = GetNextEnvelopeNumber();
    if (envelope == 0) {
      rt::message("The next envelope number could not be taken, so this instruction HAS NOT BEEN SUBMITTED.",
                  kFilingTitle, rt::Icon::Exclamation);
      return;
    }
    document.append(WriteGovTalkHeader(code, created, transactionId));
  }
  BodyInput in = threadBodyInput(envelope, created);
  const std::string body = buildBody(form, llp, accRef, accNew, in);
  document.append(body);
  if (!authority) document.append(rt::clip(WriteGovTalkFooter()));
  // A cut reported by either buffer refuses the form before any log row exists, rather than
  // sending it incomplete.
  if (document.cutOff || in.cutOff) {
    rt::message("The document of Form " + code +
                    " is longer than 500,000 characters, so it has not been filed and nothing has been sent.",
                kFilingTitle, rt::Icon::Exclamation);
    return;
  }
  const std::string stored = rt::clip(document.text);
  // The log keeps the document with the gateway credential masked; a later
  // send puts it back from the presenter record.
  const std::string kept = efiling::maskCredential(stored);
  const std::string ref = rt::clip(h.contactRef);

  EF_LOG_HEADER.clear();
  EFL.COMPANYID = COM.COMPANYID;
  EFL.COMPANYNAME = rt::cut(FULLCONAME(), 160);
  // The presenter's credential stays in the presenter record only.
  EFL.PRESENTERAUTHCODE = "";
  EFL.EFILEMETHOD = "XML";
  EFL.ENVELOPENUMBER = envelope;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  EFL.FORMNUMBER = code;
  EFL.FORMDATE = created;
  // Only the authority path is logged as "Preparing CSQ"; the send outcome later updates the
  // not-submitted status.
  EFL.FILINGSTATUS = authority ? "Preparing CSQ" : std::string(efiling::kNotSubmitted);
  EFL.DATECREATED = created;
  EFL.TIMECREATED = createdTime;
  EFL.BODYTEXTBLOB = kept;
  EFL.DETAILSOFINSTRUCTION =
      instructionDetails(USERLOGNAME.str(), code, ref, detailsLines(form, EFILE, EF123, accRef, accNew));
  EFL.GENERATEDBYBUILDNO = VERNO.view();
  // Without the header row nothing is sent.
  if (efiling::addHeaderRow() != 0) {
    rt::message(of::logFailureText(EF_LOG_HEADER.errorText()) + "||Nothing has been sent.", kFilingTitle,
                rt::Icon::Exclamation);
    return;
  }

  // The company and presenter are read again while EFL keeps the row just logged. The unmasked
  // document then goes to the authority request instead of the gateway.
  if (authority) {
    const EF_LOG_HEADER_RECORD row = EFL;
    readCompanyAndPresenter(h.coid);
    EFL = row;
    of::submissionHooks().requestAuthority("", "", authorityDescription(form, llp), stored, created, 0);
    return;
  }
  // Offline, the row stays logged as not submitted.
  if (GLO::WORKSTATIONCANEMAIL == 0) {
    STANDARDMESSAGE("efile_offline");
    return;
  }

  std::string answer, errorText;
  const int32_t outcome = CommunicateWithCH(waitText(form, llp), transactionId, stored, false, answer, errorText, 0, 0);
  answer = rt::cut(answer, 50000);
  errorText = rt::cut(errorText, 500);
  const of::OutcomeEffect e = of::outcomeEffect(outcome);
  std::string logError;
  const int logCode =
      of::recordSendOutcome(e, outcome, code, ref, kept, answer, of::gatewayRejectText(outcome, errorText), logError);
  // When the gateway accepted (outcome 0) but the log could not record it, only that is reported,
  // so the user knows the form went. Otherwise the outcome is shown first and any log failure
  // follows.
  if (logCode != 0 && outcome == 0) {
    rt::message("The instruction was sent to Companies House, but " + of::logFailureText(logError), kFilingTitle,
                rt::Icon::Exclamation);
    return;
  }
  of::showSendOutcome(e, answer, of::gatewayErrorText(outcome, errorText), rt::Icon::Exclamation);
  if (logCode != 0) rt::message(of::logFailureText(logError), kFilingTitle, rt::Icon::Exclamation);
}

}  // namespace tq::companyforms

namespace tq {

namespace {
// Takes the hand-over once; ACCREFDATE and ACCREFNEWDATE matter to AA01 only.
void submitGlobal(companyforms::Form form, uint8_t await) {
  companyforms::submitCompanyForm(form, await, filing::takeHandOver(), ACCREFDATE, ACCREFNEWDATE);
}
}  // namespace

void Submit_AD01(uint8_t a) { submitGlobal(companyforms::Form::AD01, a); }
void Submit_287(uint8_t a) { submitGlobal(companyforms::Form::F287, a); }
void Submit_AA01(uint8_t a) { submitGlobal(companyforms::Form::AA01, a); }
void Submit_123(uint8_t a) { submitGlobal(companyforms::Form::F123, a); }
void Submit_190(uint8_t a) { submitGlobal(companyforms::Form::F190, a); }
void Submit_353(uint8_t a) { submitGlobal(companyforms::Form::F353, a); }
void Submit_AD02(uint8_t a) { submitGlobal(companyforms::Form::AD02, a); }
void Submit_AD03(uint8_t a) { submitGlobal(companyforms::Form::AD03, a); }
void Submit_AD04(uint8_t a) { submitGlobal(companyforms::Form::AD04, a); }

}  // namespace tq
