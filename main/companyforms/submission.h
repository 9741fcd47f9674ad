#pragma once
// The submissions of the company forms: the form body from the work file
// wrapped in the GovTalk envelope, recorded as an instruction in the e-filing
// log, then sent to the gateway, left for the e-filing server, or handed to
// the client-authority request. The log row is written before any outcome is
// shown; a text longer than the limit is refused, never sent cut.
#include <cstdint>

#include "main/companyforms/form_rules.h"

namespace tq::companyforms {

// The filing of `form` for the hand-over `h` on the calling thread, whose
// work file holds the row the window wrote (EFILE_123_CSV too for Form 123).
// `accRefDate` and `accRefNewDate` are read by Form AA01 only.
void submitCompanyForm(Form form, uint8_t awaitAuthority, const filing::HandOver& h, int32_t accRefDate = 0,
                       int32_t accRefNewDate = 0);

}  // namespace tq::companyforms

namespace tq {

// Over the process-wide hand-over values (and ACCREFDATE, ACCREFNEWDATE).
void Submit_AD01(uint8_t awaitAuthority);
void Submit_287(uint8_t awaitAuthority);
void Submit_AA01(uint8_t awaitAuthority);
void Submit_123(uint8_t awaitAuthority);
void Submit_190(uint8_t awaitAuthority);
void Submit_353(uint8_t awaitAuthority);
void Submit_AD02(uint8_t awaitAuthority);
void Submit_AD03(uint8_t awaitAuthority);
void Submit_AD04(uint8_t awaitAuthority);

}  // namespace tq
