/*
 * Builds a reference by adding "|" and a random 7-digit number to the text, shifting each byte
 * from 32 to 125 forward by kOffset and prefixing "UID:". Reversal shifts the same bytes back by
 * kOffset.
 */
#include "functions/text/IDFROMSTRING.h"

#include <cstdio>
#include <random>

#include "runtime/core/text.h"

namespace tq {

namespace {

constexpr int kOffset = 37;  // the fixed rotation, the same in both directions

std::string rotate(std::string_view s, int k) {
  std::string out(s);
  for (char& ch : out) {
    int c = static_cast<unsigned char>(ch);
    if (c < 32 || c > 125) continue;  // only the 94 characters 32..125 rotate
    // The second modulo keeps r in 0..93 for the negative shift, e.g. 'a' (97) with k = -37: (65 -
    // 37) % 94 gives 28... for '(' (40): (8 - 37) % 94 = -29, + 94 = 65, giving 'a' back from '('.
    int r = ((c - 32 + k) % 94 + 94) % 94;
    ch = char(r + 32);
  }
  return out;
}

}  // namespace

std::string IDFROMSTRING(std::string_view text, uint8_t reverse) {
  // Starting at position 5 skips the four characters of "UID:"; the text that comes back still
  // ends in "|" and the number.
  if (reverse == 1) return rt::cut(rotate(rt::sub(text, 5, 2000), -kOffset), 2000);
  thread_local std::mt19937 random{std::random_device{}()};
  char number[16];
  std::snprintf(number, sizeof number, "%07d", std::uniform_int_distribution<int>(1, 9999999)(random));
  // The random number from 1 to 9999999 makes two references built from the same text differ.
  std::string input = rt::cut(rt::clip(text), 2100) + "|" + number;
  return rt::cut("UID:" + rotate(input, kOffset), 2000);
}

}  // namespace tq
