#pragma once
// REMOVEFILE: deletes a file before it is rewritten.
#include <cstdint>
#include <string_view>

namespace tq {

// 1 (after the "File Error" message) when the file exists and cannot be
// deleted; 0 when it was deleted or did not exist.
uint8_t REMOVEFILE(std::string_view fileName);

}  // namespace tq
