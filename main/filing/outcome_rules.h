#pragma once
// The rules of a submission that need no window: what each outcome of a send
// shows and writes in the e-filing log, and the texts of the log and of the
// boxes.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::filing {

// The wait text of the communication window.
std::string waitText(std::string_view formCode);

// What an interactive submission shows for an outcome and how it leaves the log.
struct OutcomeEffect {
  enum class Shown { StandardMessage, BlankAnswerBox, NoIdentifierBox, GatewayErrorBox };
  Shown shown = Shown::StandardMessage;
  std::string messageKey;     // for StandardMessage
  bool headerTouched = false; // false: the row stays "Not Submitted"
  bool rejected = false;      // status "Rejected" (else "Submitted - awaiting response")
  std::string memo;           // memo text A-D; empty for the rest
  bool transactionRow = false;
  bool timesFromRow = false;  // submitted date and time are the transaction row's (else now)
};
OutcomeEffect outcomeEffect(int32_t outcome);

// Memo texts A to D of the rejections that have no transaction row.
std::string memoText(int32_t outcome);

// The header memo after an outcome: the explanation (A-D or empty) and, for a
// rejection with a contact reference, two CR LF, "Contact/Ref. " and the
// reference; for outcome 0 "Contact/Ref. " and the reference alone.
std::string headerMemo(int32_t outcome, std::string_view contactReference);

// The transaction row's reject text of a gateway error and its examiner comment.
std::string gatewayRejectText(int32_t number, std::string_view errorText);
std::string rejectExaminerComment();

// The exchange kept in the transaction row: submission and answer.
std::string exchangeRecord(std::string_view document, std::string_view answer);

// The boxes of a submission that shows its outcome.
inline constexpr std::string_view kProblemCaption = "Problem sending XML Submission";
std::string blankAnswerText(std::string_view gatewayAddress);
std::string noIdentifierText();
std::string gatewayErrorText(int32_t number, std::string_view errorText);

// The longest document sent or stored.
inline constexpr size_t kDocumentLimit = 500000;

}  // namespace tq::filing
