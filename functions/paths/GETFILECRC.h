#pragma once
// GETFILECRC: the standard CRC-32 (zip, PNG) of a file's bytes.
#include <cstdint>
#include <string_view>

namespace tq {

// The checksum as a signed 32-bit value (0x80000000 and above are negative);
// 0 for an empty file, and 0 after the "Opening file: " message when the file
// cannot be opened and the user carries on.
int32_t GETFILECRC(std::string_view fileName);

}  // namespace tq
