#pragma once
// What a message fetched from a presenter's mailbox is and what it does: the
// client's Consentry reference, the kind of a reply, who may send it, the
// Companies House answer's tagged lines, and the texts written for each.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tq::efiling {

// Entry types of client authority rows.
inline constexpr std::string_view kEntryRequestSent = "Consentry Request Sent to Client";
inline constexpr std::string_view kEntryRequestPending = "Consentry Request to Client Pending";
inline constexpr std::string_view kEntryAckPending = "Consentry Acknowledgement to Client Pending";
inline constexpr std::string_view kEntryAckSent = "Consentry Acknowledgement Sent to Client";
inline constexpr std::string_view kAwaitingAuthority = "Awaiting Authority";
inline constexpr std::string_view kNotAuthorised = "Not Authorised";
inline constexpr std::string_view kConsentryNotSent = "Consentry not sent";
inline constexpr std::string_view kPreparingCsq = "Preparing CSQ";
inline constexpr std::string_view kOtherEmail = "Other Email";
inline constexpr std::string_view kOtherReceivedEmail = "Other Received Email";
inline constexpr std::string_view kCancelled = "Cancelled";

// The Consentry reference of a subject: "(ID#", 12 characters of the
// instruction identifier, one separator, 12 characters of the checksum.
struct ConsentryReference {
  bool found = false;
  int32_t instructionId = 0;
  uint32_t checksum = 0;
};
ConsentryReference referenceIn(std::string_view subject);
// "ID#" + the identifier and the checksum, each as 12 digits.
std::string consentryReference(int32_t instructionId, uint32_t checksum);

// The kind of a client's reply to an instruction with `status` and
// `storedChecksum`: "IG", "AU", "CF" or "NA".
std::string replyKind(std::string_view status, std::string_view messageText, uint32_t quotedChecksum,
                      uint32_t storedChecksum);

// True when `fromLine`'s first address is one of `allowed` (each an address
// list), compared as bare addresses without regard to letter case.
bool senderIsOneOf(std::string_view fromLine, const std::vector<std::string>& allowed);

// A Companies House answer: "6110" is "10" or "99".
bool isCompaniesHouseAnswer(std::string_view messageText);

// The row a Companies House answer adds and the status it gives.
struct ChAnswer {
  int32_t envelopeNumber = 0;
  int32_t processingStatus = 0;
  std::string entryType;
  std::string rejectCode, rejectText, rejectEnvelopeExceptionCode, rejectEnvelopeExceptionText, rejectReference,
      rejectExaminerContact, rejectExaminerComment, messageOfTheDay;
  int32_t rejectDataIteration = 0;
  int32_t date = 0, time = 0;
};
ChAnswer readChAnswer(std::string_view messageText);
// The instruction's status after the answer; `accepted` when it takes the
// acceptance date. Unchanged statuses come back as they were.
std::string statusAfterChAnswer(std::string_view current, int32_t processingStatus, bool& accepted);

// The acknowledgement of a reply of `kind`: subject prefix and opening text
// (from the default wordings or the presenter's own).
struct AckWording {
  std::string authorised, rejected, ignored;
};
std::string ackSubjectPrefix(std::string_view kind);
std::string ackOpening(std::string_view kind, const AckWording& wording, bool wrongSender);

// The notes of a reply row of `kind`.
std::string replyNotes(std::string_view kind, bool wrongSender);
std::string replyEntryType(std::string_view kind);

// "dd Mon yyyy hh:mm:ss".
std::string receivedStamp(int32_t date, int32_t time);

}  // namespace tq::efiling
