#pragma once
// UpdateFirm: the firm's account with the formation agent (the one BWA
// record). One window per process: a second call brings the open one
// forward. Leaves GLOBALRESPONSE 1 when saved or closed unchanged, 2 when
// cancelled.
#include <string_view>

namespace tq::ecorp {

void UpdateFirm();

// True when a changed account number should ask whether to reset the last
// instruction number: the number changed and was not blank before.
bool askToResetNumber(std::string_view before, std::string_view now);

// The event that brings a single-instance window of the program forward.
inline constexpr int kBringForwardEvent = 1024 + 77;

}  // namespace tq::ecorp
