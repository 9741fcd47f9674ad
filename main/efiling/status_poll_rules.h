#pragma once
// The parts of the submission status poll that need neither the gateway nor
// the log: the request and acknowledgement bodies, what a reported status
// does to the instruction and its new row, and the log line of a page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq {
struct XmlBuffer;
}

namespace tq::efiling {

// Schema paths by date and mode.
std::string statusRequestSchema(int32_t today, bool testMode);
std::string statusAckSchema(int32_t today);
std::string commsTestSchema(int32_t today, bool testMode);

// The body of a status request (level 2 and 3) and of an acknowledgement.
void writeStatusRequestBody(XmlBuffer& xml, std::string_view submissionNumber, std::string_view presenterId,
                            std::string_view schemaPath);
void writeStatusAckBody(XmlBuffer& xml, int32_t today);

// One status as the gateway reports it.
struct ReportedStatus {
  std::string submissionNumber, statusCode, companyNumber, rejectCode, description, instanceNumber, telephone,
      comment;
};
// What a poll answer reports: its statuses, up to the first without a
// submission number, and its TransactionID. An answer that holds neither an
// error nor a SubmissionStatus of the forms namespace in its body reports
// nothing: `problem` says why.
struct StatusPage {
  std::vector<ReportedStatus> statuses;
  std::string transactionId;
  std::string problem;
};
StatusPage readStatusPage(std::string_view answer);

// What a status code means: the instruction's new status (blank: unchanged),
// whether the acceptance time is set, the row's entry type and processing status.
struct StatusEffect {
  std::string filingStatus;
  bool accepted = false;
  std::string entryType;
  int32_t processingStatus = -1;
};
StatusEffect effectOf(std::string_view statusCode);

// "(XML: GetSubmissionStatus[ - Envelope No.nnnnnn]) CH Presenter ID <id>: <n> new result(s). (Transaction ID = <id>)".
std::string statusPageLine(std::string_view submissionNumber, std::string_view presenterId, int count,
                           std::string_view transactionId);

}  // namespace tq::efiling
