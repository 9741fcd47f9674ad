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

namespace tq {

void Efile_AP01_submit(uint8_t awaitAuthority);
void Efile_TM01_submit(uint8_t awaitAuthority);

namespace officer_forms {

// The shared frame of the interactive members.
void submitForm(Family family, uint8_t awaitAuthority);

// The client-authority request works on the log row just added (the
// thread's EF_LOG_HEADER buffer). By default it is the procedure
// "RequestAuthority" called by name; tests replace it.
struct SubmissionHooks {
  std::function<void(std::string_view recipient, std::string_view reference, std::string_view title,
                     std::string_view document, int32_t formDate, uint8_t existingRow)>
      requestAuthority;
};
SubmissionHooks& submissionHooks();

// The message told when the log could not be written.
std::string logFailureText(std::string_view detail);

}  // namespace officer_forms

}  // namespace tq
