/*
 * Converts between Windows-1252 bytes and characters. Only bytes 0x80 to 0x9F go through the
 * 32-entry table `kHigh`; every other byte is the character of the same number.
 * `windows1252ToUtf8` passes each byte through `fromWindows1252` and `appendUtf8`.
 */
#include "runtime/core/windows1252.h"

#include <algorithm>

#include "runtime/core/utf8.h"

namespace rt {

namespace {
// 0x80 to 0x9F; 0 where the code page has no character (the byte stands for itself).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

char32_t fromWindows1252(unsigned char byte) {
  // A byte whose table entry is 0 falls through and keeps its own value.
  if (byte >= 0x80 && byte < 0xA0 && kHigh[byte - 0x80] != 0) return kHigh[byte - 0x80];
  return byte;
}

std::optional<unsigned char> toWindows1252(char32_t c) {
  // A character of 0 returns here, so the table's zero entries never match in the search below.
  if (c < 0x80 || (c >= 0xA0 && c < 0x100)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string windows1252ToUtf8(std::string_view bytes) {
  if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; }))
    return std::string(bytes);  // plain ASCII reads the same in both
  std::string out;
  // Each high byte grows to two or three UTF-8 bytes; the reserve is only a guess, and the string
  // grows past it when needed.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (unsigned char b : bytes) appendUtf8(out, fromWindows1252(b));
  return out;
}

}  // namespace rt
