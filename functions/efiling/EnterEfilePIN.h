#pragma once
// EnterEfilePIN: the window "Companies House eFiling" that asks for a
// presenter's PIN before an e-filing. Returns 1 when the PIN typed matches
// (letter case counts, trailing blanks do not), 0 when the user cancelled;
// a wrong PIN is told and asked again. The PINs are compared as digests and
// the typed text is wiped.
#include <cstdint>
#include <string_view>

namespace tq {

enum EnterEfilePIN_CONTROL { EFILEPIN_IMAGE = 1, EFILEPIN_PROMPT, EFILEPIN_ENTRY, EFILEPIN_NOTE, EFILEPIN_OK,
                             EFILEPIN_CANCEL };

uint8_t EnterEfilePIN(std::string_view pin, std::string_view presenterName);

namespace efiling {

bool pinMatches(std::string_view typed, std::string_view pin);
std::string wrongPinText(std::string_view presenterName);

}  // namespace efiling

}  // namespace tq
