#pragma once
// URLENCODE: a text made safe for a web address (or, with underscores, for a
// folder name).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// Keeps characters 33 to 127 other than *$&+,/:;=?@"<>#%{}|\^~[]` and writes
// every other byte as %XX, or as "_" when `useUnderscore` is set. At most
// 2048 characters.
std::string URLENCODE(std::string_view normalString, uint8_t useUnderscore = 0);

}  // namespace tq
