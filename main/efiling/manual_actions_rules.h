#pragma once
// What the manual actions decide without a window: the reason they require,
// and the note they append to the instruction.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// The reason as kept (1000 characters at most); empty when none was typed.
std::string reasonGiven(std::string_view typed);
// "Manually accepted by user on dd/mm/yyyy." / "Manually authorised on ...", a
// line break, and "Comment:" with the reason.
std::string manualNote(bool authorised, int32_t date, std::string_view reason);

}  // namespace tq::efiling
