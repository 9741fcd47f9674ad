/*
 * Asks the filing gateway for submission statuses, either for one submission number or for all of
 * the current presenter's (PRE), 20 to a page. Each request is a GovTalk envelope (header, body,
 * footer) sent with CommunicateWithCH. Its answer is parsed by readStatusPage, and each status is
 * written into the shared EFL header and EFLTRAN row buffers by recordStatus. Every page that
 * recorded anything is acknowledged with a StatusAck envelope. The presenter's last-poll stamp is
 * saved only when every page succeeded, and the function returns 1 on success and 0 otherwise.
 */
#include "main/efiling/status_poll.h"

#include <cstdlib>
#include <string>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/efiling_log/ef_log_trans.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/efiling/comms_log.h"
#include "functions/efiling/efiling_log.h"
#include "functions/efiling/gateway.h"
#include "functions/efiling/gateway_answer.h"
#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_envelope.h"
#include "functions/efiling/xml_text.h"
#include "functions/paths/FIXCRLF.h"
#include "main/efiling/status_poll_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// transactionId is handed to the header writer, and the same value goes to the exchange and into
// the log row.
struct Envelope {
  XmlBuffer xml;
  std::string transactionId;
};

// The header must be appended before the body, and endEnvelope after it.
void startEnvelope(Envelope& e, std::string_view formCode) {
  e.xml.append(WriteGovTalkHeader(formCode, rt::today(), e.transactionId));
}

void endEnvelope(Envelope& e) { e.xml.append(WriteGovTalkFooter()); }

// Records one reported status in the log; the request and answer go into its row.
void recordStatus(const efiling::ReportedStatus& s, const std::string& request, const std::string& answer,
                  const std::string& transactionId) {
  // The submission number is read as the envelope number. Text that is not numeric gives 0, which
  // skips the lookup and makes a new header.
  const int32_t envelope = int32_t(std::strtol(s.submissionNumber.c_str(), nullptr, 10));
  bool found = false;
  EF_LOG_HEADER.clear();
  if (envelope != 0) {
    EFL.ENVELOPENUMBER = envelope;
    found = EF_LOG_HEADER.get(EFL.ENVELOPENUMBERKEY) == 0;
  }
  // With no matching header, a fresh one is built. Its company fields are filled only when a
  // company with the reported registration number is found.
  if (!found) {
    EF_LOG_HEADER.clear();
    COMPANY.clear();
    COM.REGNO = s.companyNumber;
    if (!s.companyNumber.empty() && COMPANY.get(COM.REGNOKEY) == 0) {
      EFL.COMPANYID = COM.COMPANYID;
      EFL.COMPANYNAME = rt::clip(COM.CORRESPADDRESS.view()).empty() ? COM.NAME.clip() : rt::clip(COM.CORRESPADDRESS.view());
    }
    EFL.ENVELOPENUMBER = envelope;
    EFL.DATECREATED = rt::today();
    EFL.TIMECREATED = rt::clockNow();
    EFL.EFILEMETHOD = "XML";
    EFL.GENERATEDBYBUILDNO = VERNO.clip();
    EFL.USERMEMO =
        "This entry has been automatically created for a response received from Companies House for a "
        "Submission/Envelope Number that did not exist.";
  }
  const auto effect = efiling::effectOf(s.statusCode);
  // A code with no filing status keeps the header's current one. Only an accepting code stamps the
  // acceptance date and time.
  if (!effect.filingStatus.empty()) EFL.FILINGSTATUS = effect.filingStatus;
  if (effect.accepted) {
    EFL.DATEACCEPTED = rt::today();
    EFL.TIMEACCEPTED = rt::clockNow();
  }

  EF_LOG_TRANS.clear();
  EFLTRAN.ENVELOPENUMBER = EFL.ENVELOPENUMBER;
  // The row is tied to the header's envelope number. Its form number comes from the header, which
  // a newly built header never set.
  EFLTRAN.FORMNUMBER = EFL.FORMNUMBER.clip();
  EFLTRAN.CH_XML_TRANSACTIONID = transactionId;
  EFLTRAN.DATE = rt::today();
  EFLTRAN.TIME = rt::clockNow();
  // The gateway credential is not kept: the request is stored with it masked.
  EFLTRAN.BODYTEXTBLOB = rt::cut("-----Status Request-----\r\n\r\n" + efiling::maskCredential(request) +
                                     "\r\n\r\n-----Companies House XML Response-----\r\n\r\n" + FIXCRLF(answer),
                                 efiling::kBodyLimit);
  EFLTRAN.TYPEENTRY = effect.entryType;
  EFLTRAN.DOCPROCESSINGSTATUS = effect.processingStatus;
  const std::string code = rt::clip(s.statusCode);
  // Examiner contact and comment are kept for ACCEPT and REJECT, cut to 80 and 250 characters. The
  // reject details are kept only for REJECT, where a non-numeric instance number becomes 0.
  if (code == "ACCEPT" || code == "REJECT") {
    EFLTRAN.REJECTEXAMINERCONTACT = rt::cut(s.telephone, 80);
    EFLTRAN.REJECTEXAMINERCOMMENT = rt::cut(s.comment, 250);
  }
  if (code == "REJECT") {
    EFLTRAN.REJECTCODE = s.rejectCode;
    EFLTRAN.REJECTTEXT = s.description;
    EFLTRAN.REJECTDATAITERATION = int32_t(std::strtol(s.instanceNumber.c_str(), nullptr, 10));
  }
  // !found tells the save whether the header is new. A failed save is only logged, and the page
  // goes on.
  if (efiling::saveInstructionWithRow(!found) != 0)
    WriteCommsLog("(XML: GetSubmissionStatus) The status of envelope " + s.submissionNumber +
                  " could not be written to the eFiling log: " + EF_LOG_HEADER.errorText() +
                  EF_LOG_TRANS.errorText());
}

// The acknowledgement's answer is discarded. The result is true only when the exchange returns 0.
bool acknowledge(bool hidden) {
  Envelope ack;
  startEnvelope(ack, "StatusAck");
  efiling::writeStatusAckBody(ack.xml, rt::today());
  endEnvelope(ack);
  std::string answer, error;
  return CommunicateWithCH("Sending Acknowledgement\r\nPlease wait ...", ack.transactionId, ack.xml.text,
                           ack.xml.cutOff, answer, error, hidden ? 1 : 0, 0) == 0;
}

// Stamps the presenter's last poll on its stored record.
void stampLastPoll() {
  // The stamps are set on the in-memory PRE first, then the stored record is re-read by id so that
  // only the two stamp fields are put onto it. If the re-read fails, PRE is restored to the
  // stamped copy and nothing is stored.
  const int32_t id = PRE.ID;
  const int32_t date = rt::today(), time = rt::clockNow();
  PRE.DATELAST_GETSUBMISSIONSTATUS = date;
  PRE.TIMELAST_GETSUBMISSIONSTATUS = time;
  const PRESENTERS_RECORD kept = PRE;
  PRESENTERS.clear();
  PRE.ID = id;
  if (PRESENTERS.get(PRE.IDKEY) == 0) {
    PRE.DATELAST_GETSUBMISSIONSTATUS = date;
    PRE.TIMELAST_GETSUBMISSIONSTATUS = time;
    PRESENTERS.put();
  } else {
    PRE = kept;
  }
}

}  // namespace

uint8_t RequestSubmissionStatus(std::string_view submissionNumber, uint8_t hidden) {
  rt::TableUse headers(EF_LOG_HEADER);
  rt::TableUse rows(EF_LOG_TRANS);
  rt::TableUse companies(COMPANY);
  rt::TableUse presenters(PRESENTERS);
  // A blank number asks for all of the presenter's statuses, and any other number asks for that
  // single submission.
  const std::string number = rt::clip(submissionNumber);
  const std::string presenterId = PRE.CHEF_PRESENTERID.clip();
  uint8_t result = 1;
  std::string firstOfPreviousPage;
  // Pages continue while each one is full. For example, pages of 20, 20 and 7 take three requests
  // and three acknowledgements. Pages of 20 then 0 end after the second, which is not
  // acknowledged.
  for (int page = 1;; ++page) {
    Envelope request;
    startEnvelope(request, "GetSubmissionStatus");
    efiling::writeStatusRequestBody(request.xml, number, presenterId,
                                    efiling::statusRequestSchema(rt::today(), efiling::testMode()));
    endEnvelope(request);
    const std::string prompt = std::string("Requesting Submission Status\r\n") +
                               (!number.empty() ? "Single submission ..."
                                : page == 1     ? "First 20 results ..."
                                                : "Next 20 results ...");
    std::string answer, error;
    if (CommunicateWithCH(prompt, request.transactionId, request.xml.text, request.xml.cutOff, answer, error,
                          hidden, 1) != 0) {
      result = 0;
      break;
    }
    const efiling::StatusPage statusPage = efiling::readStatusPage(answer);
    if (!statusPage.problem.empty()) {
      // Taken by the exchange but not a status answer: nothing is recorded or acknowledged.
      WriteCommsLog("(XML: GetSubmissionStatus) CH Presenter ID " + presenterId +
                    ": the status answer could not be read: " + statusPage.problem);
      result = 0;
      break;
    }
    int count = 0;
    bool repeated = false;
    std::string firstOfPage;
    for (const efiling::ReportedStatus& status : statusPage.statuses) {
      if (count == 0) {
        firstOfPage = status.submissionNumber;
        // When a later page starts with the same submission as the previous page, the page is
        // taken as repeated. count is set to 1 so the page is still acknowledged, but none of its
        // statuses is recorded again.
        if (page > 1 && status.submissionNumber == firstOfPreviousPage) {
          repeated = true;
          count = 1;
          break;
        }
      }
      recordStatus(status, request.xml.text, answer, request.transactionId);
      ++count;
    }
    // One log line is written per page with its recorded count.
    WriteCommsLog(efiling::statusPageLine(number, presenterId, count, statusPage.transactionId));
    if (count > 0 && !acknowledge(hidden != 0)) {
      result = 0;
      break;
    }
    if (count < 20 || repeated) break;
    firstOfPreviousPage = firstOfPage;
  }
  // The stamp is skipped when any exchange, parse or acknowledgement failed.
  if (result == 1) stampLastPoll();
  return result;
}

}  // namespace tq
