#pragma once
// What the instruction form decides without a window: the check of the kept
// Consentry PDF, the flag and status its marks give, and which tabs it shows.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::efiling {

// The Consentry tab's check of the kept PDF: blank when it matches.
std::string consentryPdfCheck(std::string_view fileName, uint32_t checksum);
// EFL:CONSENTRYACTION as the status asks for it.
uint8_t consentryActionFor(std::string_view status);
// The status after the "Resolved" mark.
std::string statusAfterResolved(std::string_view status, bool resolved);

// The title and tabs of the form for an instruction: a received e-mail or a
// request for authentication codes (no envelope number, not waiting for
// authority nor cancelled) shows its e-mail; an instruction its data.
struct InstructionLayout {
  std::string title = "Efiling Instruction";
  bool instructionTab = true, emailBodyTab = false, headersTab = false, dataTab = true;
  bool resolvedMark = false, hiddenMark = false, resendButton = false;
  int firstTab = 0;  // the control id of the tab shown first
};
InstructionLayout instructionLayout(std::string_view status, int32_t envelope, std::string_view form);

}  // namespace tq::efiling
