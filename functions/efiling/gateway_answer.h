#pragma once
// What an answer of the Companies House gateway means: the outcome code of one
// exchange and the communications-log line that records it; and the masking
// of the secrets an envelope carries before it is shown or kept for support.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// Outcome codes of one exchange (besides 0 and the gateway's own error numbers).
constexpr int32_t kOutcomeOk = 0;
constexpr int32_t kOutcomeCancelled = 999990;
constexpr int32_t kOutcomeOtherTransaction = 999991;
constexpr int32_t kOutcomeUnrecognised = 999992;
constexpr int32_t kOutcomeEmpty = 999993;
constexpr int32_t kOutcomeNoTransactionId = 999994;
constexpr int32_t kOutcomeCommsError = 999999;

// The fixed message key of an outcome ("efile_ok" ...), blank when the caller
// words its own.
std::string standardMessageKey(int32_t outcome);

struct AnswerVerdict {
  int32_t outcome = 0;
  std::string errorText;  // the gateway error's Text
  std::string logLine;    // blank when nothing is to be logged
};

// Judges a received answer, read once (efiling::XmlAnswer) as a GovTalk
// message (govtalk_answer.h). Success only for an acknowledgement or a
// response whose header echoes the TransactionID sent, or the "no new
// statuses" error 8026 of GetSubmissionStatus. Otherwise: a blank answer
// 999993; text with no "TransactionID" anywhere 999994; XML that is no
// GovTalk message, or a GovTalk message without the identifier sent, 999991;
// an answer that is not well-formed (cut, an HTML page, a document type,
// foreign entities) or an unknown qualifier 999992, its reason in
// `errorText` and the answer in the log line; a GovTalk error its number.
// `logHead` is "(XML: <class>) CH Presenter ID <id>", `ip` the gateway's
// address, `gatewayAddress` where the post went.
AnswerVerdict judgeAnswer(std::string_view answer, std::string_view sentTransactionId, std::string_view logHead,
                          std::string_view ip, std::string_view gatewayAddress, bool noOkLine);

// The text with the secrets of an envelope hidden: the authentication Value
// digest (inside Authentication) and every CompanyAuthenticationCode, each
// character made "*".
std::string maskSecrets(std::string_view text);

// The text with only the gateway credential hidden (the authentication Value,
// each character made "*", so the text keeps its layout): what the e-filing
// log keeps of an envelope. The form's own data, the company authentication
// code among it, stays for the filing; withPresenterCredential puts the
// credential back when a kept envelope is posted.
std::string maskCredential(std::string_view text);

}  // namespace tq::efiling
