/*
 * Builds, logs and sends one return to Companies House through the XML gateway. submitReturn first
 * assembles the document in an XmlBuffer of the form's capacity, wrapping the body in a GovTalk
 * envelope unless the form awaits authority. It then writes an EF_LOG_HEADER row with the
 * credential masked in the stored body. Only after that row is written does it hand the form to
 * the authority request or send it, then record and show the outcome. returnDetailsHead formats
 * the heading of the instruction details.
 */
#include "main/companyforms/return_submission.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "main/filing/submission.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::companyforms {

namespace {

namespace of = filing;
const char* kReturnFilingTitle = "Companies House eFiling";

// Collects one gateway exchange: the outcome code, the answer and error text, and an optional text
// pair from the form's own gateway-error handler.
struct Exchange {
  int32_t outcome = 0;
  std::string answer, errorText;
  std::optional<std::pair<std::string, std::string>> own;  // box and reject text
};

// Gives only the figure named in the overflow message, chosen by whether the buffer was built at
// XmlBuffer::kLarge or more.
std::string limitText(size_t capacity) {
  return capacity >= XmlBuffer::kLarge ? "2,500,000" : "500,000";
}

}  // namespace

// The clipped user line and the title are joined with no separator, followed by the clipped
// contact reference between CRLF pairs.
std::string returnDetailsHead(std::string_view userLine, std::string_view title, std::string_view contactRef) {
  return rt::clip(userLine) + std::string(title) + "\r\n\r\nContact Name/Reference: " + rt::clip(contactRef) +
         "\r\n\r\n";
}

// Any nonzero awaitAuthority takes the authority path: no envelope number, no GovTalk header or
// footer, and a log row marked "Preparing CSQ".
bool submitReturn(const ReturnFiling& f, uint8_t awaitAuthority) {
  const bool authority = awaitAuthority != 0;
  rt::TableUse headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  const int32_t created = rt::today(), createdTime = rt::clockNow();
  XmlBuffer document(f.capacity);
  std::string transactionId;
  int32_t envelope = 0;
  if (!authority) {
    envelope = GetNextEnvelopeNumber();
    // A zero envelope number stops the filing before anything is built or logged.
    if (envelope == 0) {
      rt::message("The next envelope number could not be taken, so this instruction HAS NOT BEEN SUBMITTED.",
                  kReturnFilingTitle, rt::Icon::Exclamation);
      return false;
    }
    document.append(WriteGovTalkHeader(f.code, created, transactionId));
  }
  BodyInput in = threadBodyInput(envelope, created);
  document.append(f.body(in));
  if (!authority) document.append(rt::clip(WriteGovTalkFooter()));
  // Overflow in either the buffer or the body builder stops the filing before any log row is
  // written.
  if (document.cutOff || in.cutOff) {
    rt::message("The document of Form " + f.code + " is longer than " + limitText(f.capacity) +
                    " characters, so it has not been filed and nothing has been sent.",
                kReturnFilingTitle, rt::Icon::Exclamation);
    return false;
  }
  const std::string stored = rt::clip(document.text);
  const std::string ref = rt::clip(EFILE.REFERENCE.view());

  EF_LOG_HEADER.clear();
  EFL.COMPANYID = COM.COMPANYID;
  EFL.COMPANYNAME = rt::cut(FULLCONAME(), 160);
  // The presenter's credential stays in the presenter record only.
  EFL.PRESENTERAUTHCODE = "";
  EFL.EFILEMETHOD = "XML";
  EFL.ENVELOPENUMBER = envelope;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  EFL.FORMNUMBER = f.code;
  // With no form date the creation day is used, both here and in the authority request.
  EFL.FORMDATE = f.formDate != 0 ? f.formDate : created;
  EFL.FILINGSTATUS = authority ? "Preparing CSQ" : std::string(efiling::kNotSubmitted);
  EFL.DATECREATED = created;
  EFL.TIMECREATED = createdTime;
  EFL.BODYTEXTBLOB = efiling::maskCredential(stored);
  EFL.DETAILSOFINSTRUCTION = f.details;
  EFL.GENERATEDBYBUILDNO = VERNO.view();
  EFL.CHANGECOMPANYARDATE = f.changeArDate;
  // The annual return dates are stored only when changeArDate is 1.
  if (f.changeArDate == 1) {
    EFL.ARDATE = f.arDate;
    EFL.ARDATENEXT = f.arDateNext;
  }
  EFL.ARSHARECLASSZERO = f.shareClassZero;
  // A nonzero result from addHeaderRow means the log row could not be written, and nothing is
  // sent.
  if (efiling::addHeaderRow() != 0) {
    rt::message(of::logFailureText(EF_LOG_HEADER.errorText()) + "||Nothing has been sent.", kReturnFilingTitle,
                rt::Icon::Exclamation);
    return false;
  }
  if (authority) {
    of::submissionHooks().requestAuthority("", "", f.authorityDescription, stored,
                                           f.formDate != 0 ? f.formDate : created, 0);
    return true;
  }
  // The log row stays with the not-submitted status when the workstation cannot send.
  if (GLO::WORKSTATIONCANEMAIL == 0) {
    STANDARDMESSAGE("efile_offline");
    return false;
  }
  Exchange x;
  x.outcome = CommunicateWithCH(f.waitText, transactionId, stored, false, x.answer, x.errorText, 0, 0);
  // The answer is limited to 50000 characters and the error text to 500 before anything uses them.
  x.answer = rt::cut(x.answer, 50000);
  x.errorText = rt::cut(x.errorText, 500);
  const of::OutcomeEffect e = of::outcomeEffect(x.outcome);
  // The form's own handler is asked only when the outcome would show the gateway error box; its
  // box text replaces the default and its reject text goes to the log.
  if (e.shown == of::OutcomeEffect::Shown::GatewayErrorBox && f.ownGatewayError)
    x.own = f.ownGatewayError(x.outcome, x.errorText);
  std::string logError;
  const int logCode = of::recordSendOutcome(e, x.outcome, f.code, ref, stored, x.answer,
                                            x.own ? x.own->second : of::gatewayRejectText(x.outcome, x.errorText),
                                            logError);
  // A successful send whose logging failed returns true after a single message, without showing
  // the gateway answer.
  if (logCode != 0 && x.outcome == 0) {
    rt::message("The instruction was sent to Companies House, but " + of::logFailureText(logError), kReturnFilingTitle,
                rt::Icon::Exclamation);
    return true;
  }
  of::showSendOutcome(e, x.answer, x.own ? x.own->first : of::gatewayErrorText(x.outcome, x.errorText), rt::Icon::Exclamation);
  // The log failure is reported after the outcome, and the result is true only for outcome 0.
  if (logCode != 0) rt::message(of::logFailureText(logError), kReturnFilingTitle, rt::Icon::Exclamation);
  return x.outcome == 0;
}

}  // namespace tq::companyforms
