#include "functions/efiling/windows1252.h"

#include "functions/text/code_points.h"

namespace tq::efiling {

namespace {

// Code points of Windows-1252 bytes 128..159 (0 where the byte is undefined).
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int windows1252Of(char32_t c) {
  if (c < 0x80) return int(c);
  if (c < 0xA0) return 129;
  if (c < 0x100) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == c) return 128 + i;
  return -1;
}

std::string toWindows1252(std::string_view text) {
  std::string out;
  for (char32_t c : chars::decode(text)) {
    int b = windows1252Of(c);
    out += b < 0 ? '?' : char(b);
  }
  return out;
}

}  // namespace tq::efiling
