#pragma once
// STANDARDMESSAGE: the message box of one e-filing outcome code.
#include <string_view>

namespace tq {

// Shows the fixed message of the code ("efile_ok", "efile_offline",
// "efile_problem", "efile_cancelled", "efile_tx_id", "efile_unrecog"; compared
// exactly, trailing blanks ignored) titled "Companies House eFiling"; any other
// code shows "Undefined standard message: " and the code.
void STANDARDMESSAGE(std::string_view messageType);

}  // namespace tq
