/*
 * Encodes the clipped text byte by byte and stops before passing 2048 characters.
 */
#include "functions/paths/URLENCODE.h"

#include "runtime/core/text_value.h"

namespace tq {

std::string URLENCODE(std::string_view normalString, uint8_t useUnderscore) {
  constexpr size_t kLimit = 2048;
  static constexpr std::string_view reserved = "*$&+,/:;=?@\"<>#%{}|\\^~[]`";
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : rt::clip(normalString)) {
    std::string piece;
    // For example, a space (32) becomes "%20", or "_" with useUnderscore, and the byte 0xC3
    // becomes "%C3".
    if (c >= 33 && c <= 127 && reserved.find(static_cast<char>(c)) == std::string_view::npos)
      piece = std::string(1, static_cast<char>(c));
    else if (useUnderscore)
      piece = "_";
    else
      piece = {'%', hex[c >> 4], hex[c & 15]};
    // An escape that would not fit whole is left off, and encoding stops there.
    if (out.size() + piece.size() > kLimit) break;
    out += piece;
  }
  return out;
}

}  // namespace tq
