#pragma once
// The submissions of the 2009 appointment and termination forms: the form
// in the work file wrapped in the GovTalk envelope, recorded as an
// instruction in the e-filing log, then sent to the gateway, left queued for
// another workstation, or handed to the client-authority request. The log is
// written before the outcome is shown; a log write that fails is told
// instead of success.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "main/officer_forms/submission_rules.h"
#include "runtime/core/message.h"

namespace tq {

void Efile_AP01_submit(uint8_t awaitAuthority);
void Efile_TM01_submit(uint8_t awaitAuthority);
void Efile_288a_submit(uint8_t awaitAuthority);
void Efile_288b_submit(uint8_t awaitAuthority);

// The change submissions, called once per company by their windows: nothing
// is shown, the outcome is returned (0 sent, 222222 queued because this run
// may not send, 333333 handed to the client-authority request, 999990
// cancelled, 999999 post failed, any other value a problem). `maySend` is the
// run's own "this workstation may send" (it starts as GLO:WORKSTATIONCANEMAIL
// and a failed post turns it off for the rest of the run only).
int32_t Efile_CH01_submit(uint8_t awaitAuthority, bool maySend);
int32_t Efile_288c_submit(uint8_t awaitAuthority, bool maySend);

// A submission that failed before anything could be logged or sent.
inline constexpr int32_t kNotFiled = -1;

namespace officer_forms {

// The shared frame of every member; the interactive members show their
// outcome, the looping ones return it.
int32_t submitForm(Family family, uint8_t awaitAuthority, bool maySend);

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

}  // namespace officer_forms

}  // namespace tq
