#pragma once
// What every submission shares once the instruction is in the e-filing log:
// the client-authority request it hands the instruction to, the rewriting of
// the instruction, the outcome of a send recorded in the log and then told.
// A log write that fails is told instead of success.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "main/filing/outcome_rules.h"
#include "runtime/core/message.h"

namespace tq::filing {

// The client-authority request works on the log row just added (the
// thread's EF_LOG_HEADER buffer). By default it is the procedure
// "RequestAuthority" called by name; tests replace it.
struct SubmissionHooks {
  std::function<void(std::string_view recipient, std::string_view reference, std::string_view title,
                     std::string_view document, int32_t formDate, uint8_t existingRow)>
      requestAuthority;
};
SubmissionHooks& submissionHooks();

// Rewrites the instruction in the EFL buffer over its stored row, in one
// transaction (retried while the file is busy); 0 or the storage failure.
int rewriteLogHeader();
// Tells the outcome of a send as `e` says: `gatewayText` for a gateway
// error, the gateway's `answer` behind "Details..." when no identifier came
// back; problem boxes carry `problemIcon`.
void showSendOutcome(const OutcomeEffect& e, const std::string& answer, const std::string& gatewayText,
                     rt::Icon problemIcon);

// The message told when the log could not be written.
std::string logFailureText(std::string_view detail);

// Records the outcome of a send, as `e` says, in the instruction of the EFL
// buffer and, when `e` asks for one, a transaction row of form `formCode`
// holding the document `stored` and the gateway's `answer` (`rejectText` for
// a refusal; `ref` the contact reference). 0 when the log was written or
// needed no writing; else the storage failure, with the file's error text in
// `logError`.
int recordSendOutcome(const OutcomeEffect& e, int32_t outcome, const std::string& formCode, const std::string& ref,
                      const std::string& stored, const std::string& answer, const std::string& rejectText,
                      std::string& logError);

}  // namespace tq::filing
