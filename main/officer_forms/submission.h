#pragma once
// The submissions of the officer forms by name, for a caller that holds only
// the kept work record: the record on the workstation's work file filed as
// its form through the one submission (main/filing/submission.h), the
// company, officer and contact reference from the hand-over. The officer
// forms' own windows build their requests and submit them directly.
#include <cstdint>

#include "main/filing/submission.h"
#include "main/officer_forms/submission_rules.h"

namespace tq {

void Efile_AP01_submit(uint8_t awaitAuthority);
void Efile_TM01_submit(uint8_t awaitAuthority);
void Efile_288a_submit(uint8_t awaitAuthority);
void Efile_288b_submit(uint8_t awaitAuthority);

// The change submissions show nothing and return the outcome (0 sent, 222222
// queued, 333333 handed to the client-authority request, 999990 cancelled,
// 999999 post failed, -1 nothing filed, any other value a problem).
int32_t Efile_CH01_submit(uint8_t awaitAuthority, bool maySend);
int32_t Efile_288c_submit(uint8_t awaitAuthority, bool maySend);

namespace officer_forms {

// Files the kept record as the form of `family`; the interactive families
// show their outcome, the change families return it.
int32_t submitKeptRecord(Family family, uint8_t awaitAuthority, bool maySend);

}  // namespace officer_forms

}  // namespace tq
