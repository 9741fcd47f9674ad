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

#include "main/filing/outcome_rules.h"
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

}  // namespace officer_forms

}  // namespace tq
