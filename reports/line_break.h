#pragma once

namespace tq {

// The line break between the lines of a form's address, name and description texts.
inline constexpr const char* kCrlf = "\r\n";

}  // namespace tq
