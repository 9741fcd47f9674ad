#pragma once
// The one submission of every e-filed form: the request's body in the GovTalk
// envelope (the body alone while the client's authority is awaited), recorded
// as an instruction of the e-filing log before anything is sent, then sent to
// the gateway, left queued for the e-filing server on a workstation that may
// not send, or handed to the client-authority request. A document longer than
// its form allows is refused, never sent cut; the outcome of a send is written
// to the log before it is told, and a log write that fails is told instead of
// success.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "main/filing/filing_request.h"
#include "main/filing/outcome_rules.h"
#include "runtime/core/message.h"

namespace tq::filing {

struct SubmitOptions {
  bool awaitAuthority = false;
  // This workstation (or this run: a failed post ends the sending of a run
  // over many companies) may send; else the instruction waits in the log.
  bool maySend = true;
  // A run over many companies shows no outcome of its own: it counts them.
  bool quiet = false;
  rt::Icon problemIcon = rt::Icon::Exclamation;
  // A gateway error the form explains in words of its own: the box and the
  // transaction row's reject text, or nothing for the general ones.
  std::function<std::optional<std::pair<std::string, std::string>>(int32_t number, const std::string& errorText)>
      ownGatewayError;
};

// The outcome beyond the gateway's (0 taken, a gateway error number, the
// transport's 9999xx): nothing logged or sent, left queued, handed to the
// client-authority request.
inline constexpr int32_t kNotFiled = -1;
inline constexpr int32_t kQueued = 222222;
inline constexpr int32_t kHandedForAuthority = 333333;

int32_t submit(const FilingRequest& request, const SubmitOptions& options);

// Whether the instruction reached Companies House or went for the client's authority.
inline bool handedOver(int32_t outcome) { return outcome == 0 || outcome == kHandedForAuthority; }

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

// Reads the company `companyId` into the thread's COMPANY buffer (cleared but
// for its identifier when missing) and its presenter into PRESENTERS (cleared
// when it has none). False when the company is missing.
bool readCompanyAndPresenter(int32_t companyId);

}  // namespace tq::filing
