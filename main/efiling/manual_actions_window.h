#pragma once
// Acting on an instruction by hand: accepting it when the automatic status
// processing failed, authorising it when the client gave authority some other
// way (both ask for a reason first), and linking an unmatched received e-mail
// to the instruction it belongs to.
#include <cstdint>
#include <string>

namespace tq {

// Reason dialogs: 1 and the reason (cut to 1000) on OK, 0 on Cancel.
uint8_t MarkInstructionAccepted(std::string& reason);
uint8_t AuthoriseInstruction(std::string& reason);
// Links the "Other Received Email" row in the EF_LOG_HEADER buffer to a chosen instruction.
void LinkToInstruction();

}  // namespace tq
