/*
 * Builds the Form 363a document from the work files, records it as an e-filing log instruction,
 * then sends it to the gateway or hands it to the client-authority request. Efile_363a_Submit
 * reads the work rows and takes an envelope number and GovTalk header only when not awaiting
 * authority. It refuses a document that was cut at the limit. The log header row is written before
 * anything is sent, so the send outcome can be recorded against it afterwards. instructionDetails
 * builds the readable summary stored on that row, and a registration lets the procedure be started
 * by name with its flag passed as text.
 */
#include "main/annual_return/submit.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/identifiers/FULLCONAME.h"
#include "functions/identifiers/GETCOMPANY.h"
#include "functions/messages/STANDARDMESSAGE.h"
#include "main/annual_return/return_rules.h"
#include "main/annual_return/return_setup.h"
#include "main/annual_return/xml_body.h"
#include "main/filing/submission.h"
#include "main/filing/work_file.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace annual_return {

// Each item is preceded by a "\r\n\r\n" separator, so "Annual Return:" is followed by two
// separators. userLine runs straight into the form text with no separator between them. With
// directors 2 the text gains "\r\n\r\nNo. Directors: 2".
std::string instructionDetails(std::string_view userLine, std::string_view contactRef, int32_t nextReturnDate,
                               int32_t directors, int32_t secretaries, int32_t members, int32_t shareTypes,
                               const std::string& currencies, const std::string& totalShares) {
  const std::string br = "\r\n\r\n";
  std::string t = rt::clip(userLine) + "eFile Form 363a (XML) direct with Companies House" + br +
                  "Contact Name/Reference: " + rt::clip(contactRef) + br + "Annual Return:" + br;
  // A zero date means there is no next return, and the whole line is left out.
  if (nextReturnDate != 0) t += br + "Next Return Date: " + dmy(nextReturnDate);
  t += br + "No. Directors: " + std::to_string(directors);
  t += br + "No. Secretaries: " + std::to_string(secretaries);
  t += br + "No. Members/Share Types: " + std::to_string(members);
  t += br + "No. Share Types: " + std::to_string(shareTypes);
  t += br + "No. Share Currencies: " + currencies;
  t += br + "No. Shares Issued: " + totalShares;
  return t;
}

}  // namespace annual_return

namespace {

namespace of = filing;
// Caption of every message box shown by the submission.
constexpr const char* kTitle = "Companies House eFiling";

// Reads the first row of each work file the body needs into its buffer.
bool readWorkRecords() {
  // Both reads always run, even when the first fails; their results are combined at the end.
  const bool company = of::readWorkRow();
  rt::TableUse use(EFILE_363A_CSV);
  EFILE_363A_CSV.clear();
  // set then next positions on the first row; a non-zero code means the file is empty or could not
  // be read.
  const bool ret = EFILE_363A_CSV.set() == 0 && EFILE_363A_CSV.next() == 0;
  return company && ret;
}

}  // namespace

// A non-zero awaitAuthority skips the envelope number, the GovTalk header and footer, and the
// send. The row is logged as "Preparing CSQ" and passed to requestAuthority. Otherwise an envelope
// number of 0 ends the run before any log row exists.
bool Efile_363a_Submit(uint8_t awaitAuthority) {
  const bool authority = awaitAuthority != 0;
  rt::TableUse companies(COMPANY), presenters(PRESENTERS), headers(EF_LOG_HEADER), rows(EF_LOG_TRANS);
  if (!readWorkRecords()) {
    rt::message("The eFiling work files hold no annual return to file, so nothing has been sent.", kTitle,
                rt::Icon::Exclamation);
    return false;
  }
  // One date and time stamp both the GovTalk header and the log row.
  const int32_t created = rt::today(), createdTime = rt::clockNow();
  XmlBuffer document(of::kDocumentLimit);
  std::string transactionId;
  int32_t envelope = 0;
  if (!authority) {
    envelope = GetNextEnvelopeNumber();
    if (envelope == 0) {
      rt::message("The next envelope number could not be taken, so this instruction HAS NOT BEEN SUBMITTED.", kTitle,
                  rt::Icon::Exclamation);
      return false;
    }
    // The header fills transactionId, which is stored on the log row and passed to
    // CommunicateWithCH.
    document.append(WriteGovTalkHeader("363a", created, transactionId));
  }
  bool bodyCut = false;
  document.append(annual_return::form363aBody(envelope, created, bodyCut));
  if (!authority) document.append(rt::clip(WriteGovTalkFooter()));
  // Truncation reported by either the body builder or the buffer refuses the whole filing, so a
  // cut document is never logged or sent.
  if (bodyCut || document.cutOff) {
    rt::message("The document of Form 363a is longer than 500,000 characters, so it has not been filed and nothing "
                "has been sent.",
                kTitle, rt::Icon::Exclamation);
    return false;
  }
  const std::string stored = rt::clip(document.text);

  EF_LOG_HEADER.clear();
  EFL.COMPANYID = annual_return::currentCompanyId();
  // Loads the company so that FULLCONAME returns its name.
  GETCOMPANY(EFL.COMPANYID);
  EFL.COMPANYNAME = FULLCONAME();
  EFL.EFILEMETHOD = "XML";
  EFL.ENVELOPENUMBER = envelope;
  EFL.CH_XML_SUBMISSIONTRANSACTIONID = transactionId;
  EFL.FORMNUMBER = "363a";
  EFL.FORMDATE = ARDATE;
  EFL.FILINGSTATUS = authority ? "Preparing CSQ" : std::string(efiling::kNotSubmitted);
  EFL.DATECREATED = created;
  EFL.TIMECREATED = createdTime;
  // Only the logged copy is masked; the unmasked stored text is what gets sent.
  EFL.BODYTEXTBLOB = efiling::maskCredential(stored);
  EFL.DETAILSOFINSTRUCTION = annual_return::instructionDetails(
      USERLOGNAME.view(), EFILE_CONTACT_REF.view(), ARDATENEXT, EF363_NODIRECTORS, EF363_NOSECRETARIES,
      EF363A_NOMEMBERS, EF363A_NOSHARETYPES, EF363A_NOCURRENCIES.value().toString(),
      EF363A_TOTAL_NOSHARES.value().toString());
  EFL.GENERATEDBYBUILDNO = VERNO.view();
  // A failed log write stops the run before any send.
  if (efiling::addHeaderRow() != 0) {
    rt::message(of::logFailureText(EF_LOG_HEADER.errorText()) + "||Nothing has been sent.", kTitle,
                rt::Icon::Exclamation);
    return false;
  }
  if (authority) {
    annual_return::readCompanyAndPresenter(EFL.COMPANYID);
    of::submissionHooks().requestAuthority("", "", "363a (Annual Return)", stored, created, 0);
    return true;
  }
  // On a workstation that cannot email, the logged row keeps its not-submitted status and false is
  // returned.
  if (GLO::WORKSTATIONCANEMAIL == 0) {
    STANDARDMESSAGE("efile_offline");
    return false;
  }
  std::string answer, errorText;
  const int32_t outcome = CommunicateWithCH("Submitting Form 363a\r\nPlease wait ...", transactionId, stored, false,
                                            answer, errorText, 0, 0);
  // The answer is cut to 50,000 characters and the error text to 500 before being logged and
  // shown.
  answer = rt::cut(answer, 50000);
  errorText = rt::cut(errorText, 500);
  const of::OutcomeEffect e = of::outcomeEffect(outcome);
  std::string logError;
  const int logCode = of::recordSendOutcome(e, outcome, "363a", rt::clip(EFILE_CONTACT_REF.view()), stored, answer,
                                            of::gatewayRejectText(outcome, errorText), logError);
  // The return reached Companies House, so only the log failure is reported and true is returned.
  if (logCode != 0 && outcome == 0) {
    rt::message("The instruction was sent to Companies House, but " + of::logFailureText(logError), kTitle,
                rt::Icon::Exclamation);
    return true;
  }
  // The gateway outcome is shown first, then any log failure. The result is true only for outcome
  // 0.
  of::showSendOutcome(e, answer, of::gatewayErrorText(outcome, errorText), rt::Icon::Exclamation);
  if (logCode != 0) rt::message(of::logFailureText(logError), kTitle, rt::Icon::Exclamation);
  return outcome == 0;
}

namespace {
// p1 is parsed with atoi, so non-numeric text gives 0, which is a direct send.
const ProcedureRegistration kSubmit(proc::Efile_363a_Submit, [](const rt::ThreadParameters& p) {
  Efile_363a_Submit(uint8_t(std::atoi(std::string(p.p1).c_str())));
});
}  // namespace

}  // namespace tq
