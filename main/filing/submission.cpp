#include "main/filing/submission.h"

#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "functions/net/desktop_services.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::filing {

namespace {

SubmissionHooks defaultHooks() {
  SubmissionHooks h;
  h.requestAuthority = [](std::string_view, std::string_view, std::string_view title, std::string_view, int32_t,
                          uint8_t) { callProcedure(proc::RequestAuthority, title); };
  return h;
}

}  // namespace

SubmissionHooks& submissionHooks() {
  static SubmissionHooks hooks = defaultHooks();
  return hooks;
}

int rewriteLogHeader() {
  const EF_LOG_HEADER_RECORD wanted = EFL;
  int code = 0;
  for (int attempt = 0; attempt < 10; ++attempt) {
    rt::Transaction tx({&EF_LOG_HEADER}, 10);
    if (!tx.active()) {
      code = tx.status().code;
      continue;
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = wanted.EF_LOG_HEADERID;
    if (EF_LOG_HEADER.get(EFL.BYEF_LOG_HEADERID) != 0) {
      EFL = wanted;
      return EF_LOG_HEADER.errorCode();
    }
    EFL = wanted;
    if (EF_LOG_HEADER.put() != 0) return EF_LOG_HEADER.errorCode();
    code = tx.commit();
    if (code == 0) return 0;
  }
  EFL = wanted;
  return code;
}

int recordSendOutcome(const OutcomeEffect& e, int32_t outcome, const std::string& formCode, const std::string& ref,
                      const std::string& stored, const std::string& answer, const std::string& rejectText,
                      std::string& logError) {
  if (!e.headerTouched) return 0;
  EFL.FILINGSTATUS = e.rejected ? std::string(efiling::kRejected) : std::string(efiling::kSubmittedAwaiting);
  EFL.USERMEMO = headerMemo(outcome, ref);
  EFL.SUBMITTEDBYBUILDNO = VERNO.view();
  if (!e.transactionRow) {
    EFL.DATESUBMITTED = rt::today();
    EFL.TIMESUBMITTED = rt::clockNow();
    const int code = rewriteLogHeader();
    if (code != 0) logError = EF_LOG_HEADER.errorText();
    return code;
  }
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
  EFLTRAN.BODYTEXTBLOB = exchangeRecord(efiling::maskCredential(stored), answer);
  if (!ref.empty()) EFLTRAN.USERMEMO = "Contact/Ref. " + ref;
  EFL.DATESUBMITTED = EFLTRAN.DATE;
  EFL.TIMESUBMITTED = EFLTRAN.TIME;
  const int code = efiling::saveInstructionWithRow(false);
  if (code != 0) logError = EF_LOG_TRANS.errorText().empty() ? EF_LOG_HEADER.errorText() : EF_LOG_TRANS.errorText();
  return code;
}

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

std::string logFailureText(std::string_view detail) {
  return "The eFiling Log could not be updated for this instruction (" + std::string(detail) +
         ").||Please check the eFiling Log before filing this form again.";
}

}  // namespace tq::filing
