#pragma once
// URLHANDLER: opens or prints a file or web address with the program the
// desktop associates with it.
#include <cstdint>
#include <string_view>

namespace tq {

// `sendPrintCmd` non-zero prints, else opens. The result is not checked.
void URLHANDLER(int32_t windowHandle, std::string_view url, uint8_t sendPrintCmd);

}  // namespace tq
