#pragma once
// FlagDuplicatePersons: marks possible duplicate persons by name, over all
// persons (`all` not 0) or one surname (and forenames when not blank), with
// the progress window "Processing Records". GLOBALRESPONSE: 1 when a person
// was in range, else 2.
#include <cstdint>
#include <string_view>

namespace tq {
void FlagDuplicatePersons(uint8_t all, std::string_view surname, std::string_view forenames);
}  // namespace tq
