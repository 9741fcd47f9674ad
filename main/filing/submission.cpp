/*
 * Runs one filing from document to log. submit builds the GovTalk document, adds the instruction
 * to the e-filing log through fillInstruction, and only then sends it, queues it or hands it to
 * the client-authority hook. After a send, outcomeEffect decides the effect, recordSendOutcome
 * writes it to the log, and showSendOutcome tells it, in that order. All of these work on the
 * thread's table buffers (EFL, EFLTRAN, COM, PRE), so a step that reads a table can overwrite what
 * an earlier step left there; EFL is saved and restored around such reads.
 */
#include "main/filing/submission.h"

#include "main/filing/work_file.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::filing {

namespace {

constexpr const char* kTitle = "Companies House eFiling";

// The default hook passes only the title to the named procedure; every other argument is dropped.
SubmissionHooks defaultHooks() {
  SubmissionHooks h;
  h.requestAuthority = [](std::string_view, std::string_view, std::string_view title, std::string_view, int32_t,
                          uint8_t) { callProcedure(proc::RequestAuthority, title); };
  return h;
}

}  // namespace

// Rewrites the instruction in the EFL buffer over its stored row, in one
// transaction (retried while the file is busy); 0 or the storage failure.
int rewriteLogHeader() {
  // The caller's filled buffer is kept aside because the get below reads the stored row into EFL
  // and would overwrite it.
  const EF_LOG_HEADER_RECORD wanted = EFL;
  int code = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER}, 10);
    // A transaction that cannot start counts as busy: its status code becomes the result and the
    // loop tries again, up to ten attempts in all.
    if (!tx.active()) {
      code = tx.status().code;
      continue;
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = wanted.EF_LOG_HEADERID;
    // The row must already exist. A failed read returns the file's error at once, after putting
    // the caller's values back in EFL.
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) {
      EFL = wanted;
      return EF_LOG_HEADER.errorCode();
    }
    // The caller's values go back over the row just read, so put writes them onto that row.
    EFL = wanted;
    if (EF_LOG_HEADER.put() != 0) return EF_LOG_HEADER.errorCode();
    // A failed commit is retried too; after the last attempt its code is returned with EFL
    // restored.
    code = tx.commit();
    if (code == 0) return 0;
  }
  EFL = wanted;
  return code;
}

// Records the outcome of a send, as `e` says, in the instruction of the EFL
// buffer and, when `e` asks for one, a transaction row of form `formCode`
// holding the document `stored` and the gateway's `answer` (`rejectText` for
// a refusal; `ref` the contact reference). 0 when the log was written or
// needed no writing; else the storage failure, with the file's error text in
// `logError`.
int recordSendOutcome(const OutcomeEffect& e, int32_t outcome, const std::string& formCode, const std::string& ref,
                      const std::string& stored, const std::string& answer, const std::string& rejectText,
                      std::string& logError) {
  // Outcomes 999990 and 999999 leave the instruction as it was added, and 0 is returned.
  if (!e.headerTouched) return 0;
  EFL.FILINGSTATUS = e.rejected ? std::string(efiling::kRejected) : std::string(efiling::kSubmittedAwaiting);
  EFL.USERMEMO = headerMemo(outcome, ref);
  EFL.SUBMITTEDBYBUILDNO = VERNO.view();
  // Rejections 999991 to 999994 have no transaction row: only the header is rewritten, stamped
  // with the current date and time.
  if (!e.transactionRow) {
    EFL.DATESUBMITTED = rt::today();
    EFL.TIMESUBMITTED = rt::clockNow();
    const int code = rewriteLogHeader();
    if (code != 0) logError = EF_LOG_HEADER.errorText();
    return code;
  }
  // Outcome 0 and gateway errors add a transaction row tied to the header by its identifier,
  // envelope number and transaction ID. The header then takes the row's date and time, so both
  // agree.
  EF_LOG_TRANS.clear();
  EFLTRAN.EF_LOG_HEADERID = EFL.EF_LOG_HEADERID;
  EFLTRAN.ENVELOPENUMBER = EFL.ENVELOPENUMBER;
  EFLTRAN.CH_XML_TRANSACTIONID = EFL.CH_XML_SUBMISSIONTRANSACTIONID.view();
  EFLTRAN.FORMNUMBER = formCode;
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  if (e.rejected) {
    EFLTRAN.TYPEENTRY = efiling::kEntryRejected;
    EFLTRAN.DOCPROCESSINGSTATUS = 1;
    EFLTRAN.REJECTCODE = "Error";
    EFLTRAN.REJECTTEXT = rejectText;
    EFLTRAN.REJECTEXAMINERCOMMENT = rejectExaminerComment();
  } else {
    EFLTRAN.TYPEENTRY = efiling::kEntrySubmitted;
  }
  // The document is masked before it enters the row, as it is in the header.
  EFLTRAN.BODYTEXTBLOB = exchangeRecord(efiling::maskCredential(stored), answer);
  if (!ref.empty()) EFLTRAN.USERMEMO = "Contact/Ref. " + ref;
  EFL.DATESUBMITTED = EFLTRAN.DATE;
  EFL.TIMESUBMITTED = EFLTRAN.TIME;
  const int code = efiling::saveInstructionWithRow(false);
  // The error text comes from the transaction file when it has one, otherwise from the header
  // file.
  if (code != 0) logError = EF_LOG_TRANS.errorText().empty() ? EF_LOG_HEADER.errorText() : EF_LOG_TRANS.errorText();
  return code;
}

// Tells the outcome of a send as `e` says: `gatewayText` for a gateway
// error, the gateway's `answer` behind "Details..." when no identifier came
// back; problem boxes carry `problemIcon`.
void showSendOutcome(const OutcomeEffect& e, const std::string& answer, const std::string& gatewayText,
                     rt::Icon problemIcon) {
  using S = OutcomeEffect::Shown;
  switch (e.shown) {
    case S::StandardMessage:
      STANDARDMESSAGE(e.messageKey);
      break;
    case S::BlankAnswerBox:
      rt::message(blankAnswerText(efiling::gatewayAddress()), kProblemCaption, problemIcon);
      break;
    case S::NoIdentifierBox:
      // Only this box offers a second button. Choosing Details (result 2) copies the clipped
      // answer to the clipboard and shows it, or shows the blank-answer text when the answer is
      // empty.
      if (rt::message(noIdentifierText(), kProblemCaption, problemIcon, "&OK|Details...", 1) == 2) {
        const std::string text = rt::clip(answer);
        if (!text.empty()) {
          desktop::copyToClipboard(text);
          rt::message(text + "||The error has also been copied to the clipboard.", "XML Error Details");
        } else {
          rt::message(blankAnswerText(efiling::gatewayAddress()), "XML Error Details");
        }
      }
      break;
    case S::GatewayErrorBox:
      rt::message(gatewayText, kProblemCaption, problemIcon);
      break;
  }
}

// The message told when the log could not be written.
std::string logFailureText(std::string_view detail) {
  return "The eFiling Log could not be updated for this instruction (" + std::string(detail) +
         ").||Please check the eFiling Log before filing this form again.";
}

namespace {

// Capacities at or above XmlBuffer::kLarge report the larger limit in the refusal message; every
// other capacity reports the standard one.
std::string limitText(size_t capacity) { return capacity >= XmlBuffer::kLarge ? "2,500,000" : "500,000"; }

// The instruction as it is added to the log, before anything is sent.
void fillInstruction(const FilingRequest& r, const std::string& stored, int32_t envelope,
                     const std::string& transactionId, int32_t created, int32_t createdTime, bool authority) {
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = r.company.id;
  EFL.COMPANYNAME = FULLCONAME();
  EFL.DIRECTORID = r.directorId;
  EFL.MEMBER_COMPANYID = r.memberCompanyId;
  // The presenter's credential stays in the presenter record only.
  EFL.PRESENTERAUTHCODE = "";
  EFL.EFILEMETHOD = "XML";
  EFL.ENVELOPENUMBER = envelope;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  EFL.FORMNUMBER = r.form.code;
  EFL.FORMDATE = r.formDate.value_or(created);
  // An instruction awaiting authority gets the status "Preparing CSQ" instead of not submitted.
  EFL.FILINGSTATUS = authority ? "Preparing CSQ" : std::string(efiling::kNotSubmitted);
  EFL.DATECREATED = created;
  EFL.TIMECREATED = createdTime;
  // The log keeps the document with the gateway credential masked; a later
  // send puts it back from the presenter record.
  EFL.BODYTEXTBLOB = efiling::maskCredential(stored);
  EFL.DETAILSOFINSTRUCTION = r.log.details;
  EFL.GENERATEDBYBUILDNO = VERNO.view();
  EFL.CHANGECOMPANYARDATE = r.log.changeReturnDates;
  // The return dates are kept only when the change flag is 1.
  if (r.log.changeReturnDates == 1) {
    EFL.ARDATE = r.log.returnDate;
    EFL.ARDATENEXT = r.log.nextReturnDate;
  }
  EFL.ARSHARECLASSZERO = r.log.shareClassZero;
}

}  // namespace

SubmissionHooks& submissionHooks() {
  // Built once, on first use. Tests replace its members through this reference, and the change
  // lasts for the rest of the process.
  static SubmissionHooks hooks = defaultHooks();
  return hooks;
}

std::string FilingPresenter::reference() const { return instructionReference(account, instruction); }

bool readCompanyAndPresenter(int32_t companyId) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  COMPANY.clear();
  COM.COMPANYID = companyId;
  const bool found = COMPANY.get(COM.COMPANYIDKEY) == 0;
  if (!found) {
    COMPANY.clear();
    COM.COMPANYID = companyId;
  }
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  // A company with no presenter, or a presenter that cannot be read, leaves PRESENTERS cleared.
  if (COM.PRESENTER_ID == 0 || PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  return found;
}

int32_t submit(const FilingRequest& r, const SubmitOptions& o) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  readCompanyAndPresenter(r.company.id);
  const int32_t created = rt::today(), createdTime = rt::clockNow();

  XmlBuffer document(r.form.capacity);
  std::string transactionId;
  int32_t envelope = 0;
  // Only a document that will be sent takes an envelope number and the GovTalk header and footer.
  // While authority is awaited, the body is built with envelope 0.
  if (!o.awaitAuthority) {
    envelope = GetNextEnvelopeNumber();
    if (envelope == 0) {
      rt::message("The next envelope number could not be taken, so this instruction HAS NOT BEEN SUBMITTED.", kTitle,
                  rt::Icon::Exclamation);
      return kNotFiled;
    }
    document.append(WriteGovTalkHeader(r.form.code, created, transactionId));
  }
  bool bodyCut = false;
  document.append(formBody(r, envelope, created, &bodyCut));
  if (!o.awaitAuthority) document.append(rt::clip(WriteGovTalkFooter()));
  // A cut reported by either the form body or the buffer as a whole refuses the filing before any
  // log row exists, so a truncated document is never recorded or sent.
  if (bodyCut || document.cutOff) {
    rt::message("The document of Form " + r.form.code + " is longer than " + limitText(r.form.capacity) +
                    " characters, so it has not been filed and nothing has been sent.",
                kTitle, rt::Icon::Exclamation);
    return kNotFiled;
  }
  const std::string stored = rt::clip(document.text);

  fillInstruction(r, stored, envelope, transactionId, created, createdTime, o.awaitAuthority);
  // The instruction is recorded before any send, so a failure here stops everything and nothing is
  // sent.
  if (efiling::addHeaderRow() != 0) {
    rt::message(logFailureText(EF_LOG_HEADER.errorText()) + "||Nothing has been sent.", kTitle, rt::Icon::Exclamation);
    return kNotFiled;
  }

  if (o.awaitAuthority) {
    // Re-reading the company and presenter overwrites thread buffers. The row just added is
    // therefore kept aside and put back in EFL, where the authority hook expects it.
    const EF_LOG_HEADER_RECORD added = EFL;
    readCompanyAndPresenter(r.company.id);
    EFL = added;
    // The client-authority request names the contact reference of the instruction.
    EFILE_CONTACT_REF = r.contactRef;
    submissionHooks().requestAuthority("", "", r.log.authorityTitle, stored, r.formDate.value_or(created), 0);
    return kHandedForAuthority;
  }
  // The instruction stays in the log with its not-submitted status, waiting for the e-filing
  // server.
  if (!o.maySend) {
    if (!o.quiet) STANDARDMESSAGE("efile_offline");
    return kQueued;
  }

  std::string answer, errorText;
  const int32_t outcome = CommunicateWithCH(r.log.waitText, transactionId, stored, false, answer, errorText, 0, 0);
  // The answer and the error text are cut to 50000 and 500 characters before they are logged or
  // shown.
  answer = rt::cut(answer, 50000);
  errorText = rt::cut(errorText, 500);
  const OutcomeEffect e = outcomeEffect(outcome);
  std::optional<std::pair<std::string, std::string>> own;  // a box and reject text of the form's own
  // A form's own wording is asked for only on a gateway error. Its second text becomes the reject
  // text and its first the box.
  if (e.shown == OutcomeEffect::Shown::GatewayErrorBox && o.ownGatewayError) own = o.ownGatewayError(outcome, errorText);
  std::string logError;
  const int logCode = recordSendOutcome(e, outcome, r.form.code, rt::clip(r.contactRef), stored, answer,
                                        own ? own->second : gatewayRejectText(outcome, errorText), logError);
  // When the send succeeded but the log write failed, the sent-but-not-logged warning replaces the
  // success message, and outcome 0 is still returned.
  if (logCode != 0 && outcome == 0) {
    rt::message("The instruction was sent to Companies House, but " + logFailureText(logError), kTitle,
                rt::Icon::Exclamation);
    return outcome;
  }
  if (!o.quiet) showSendOutcome(e, answer, own ? own->first : gatewayErrorText(outcome, errorText), o.problemIcon);
  // For any other outcome, the log failure is told after the outcome itself.
  if (logCode != 0) rt::message(logFailureText(logError), kTitle, rt::Icon::Exclamation);
  return outcome;
}

}  // namespace tq::filing
