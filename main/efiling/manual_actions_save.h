#pragma once
// What the manual actions write: an instruction accepted, or authorised and
// released, by hand with the row recording it; an unmatched received e-mail
// moved onto the instruction it belongs to. Each in one transaction.
#include <cstdint>
#include <string_view>

namespace tq::efiling {

// The instruction in the EF_LOG_HEADER buffer accepted (or authorised and
// released) by hand with `reason`: the header and its new row in one
// transaction. False when nothing was written.
bool acceptManually(std::string_view reason);
bool authoriseManually(std::string_view reason);
// The e-mail row `emailId` becomes a "Received Email" row of `instructionId`, in one transaction.
bool linkEmail(int32_t emailId, int32_t instructionId);

}  // namespace tq::efiling
