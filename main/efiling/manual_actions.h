#pragma once
// Acting on an instruction by hand: accepting it when the automatic status
// processing failed, authorising it when the client gave authority some other
// way (both ask for a reason first), and linking an unmatched received e-mail
// to the instruction it belongs to.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

enum ManualReason_CONTROL { REASON_TEXT1 = 1, REASON_TEXT2, REASON_PROMPT, REASON_BOX, REASON_TEXT3, REASON_OK, REASON_CANCEL };
enum LinkToInstruction_CONTROL {
  LINK_FROM = 1, LINK_DATE, LINK_TO, LINK_TIME, LINK_SUBJECT, LINK_TEXT, LINK_PROMPT, LINK_LIST, LINK_NOTE, LINK_OK,
  LINK_CANCEL
};

// Reason dialogs: 1 and the reason (cut to 1000) on OK, 0 on Cancel.
uint8_t MarkInstructionAccepted(std::string& reason);
uint8_t AuthoriseInstruction(std::string& reason);
// Links the "Other Received Email" row in the EF_LOG_HEADER buffer to a chosen instruction.
void LinkToInstruction();

namespace efiling {

// The instruction in the EF_LOG_HEADER buffer accepted (or authorised and
// released) by hand with `reason`: the header and its new row in one
// transaction. False when nothing was written.
bool acceptManually(std::string_view reason);
bool authoriseManually(std::string_view reason);
// The e-mail row `emailId` becomes a "Received Email" row of `instructionId`, in one transaction.
bool linkEmail(int32_t emailId, int32_t instructionId);

}  // namespace efiling

}  // namespace tq
