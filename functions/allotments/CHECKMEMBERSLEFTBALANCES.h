#pragma once
// CHECKMEMBERSLEFTBALANCES: finds members whose register dates contradict
// their share movements: shares still held after the member ceased, or
// movements before the member was entered.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/core/text_value.h"

namespace tq {

// Appends one CR LF ended line per finding to `errorString` (trailing blanks
// of what it held are dropped; the text is cut to `capacity` characters).
// Movements dated after toDate and unregistered ones are left out. 1 when a
// line was added, else 0.
uint8_t CHECKMEMBERSLEFTBALANCES(int32_t coid, int32_t toDate, std::string& errorString, size_t capacity);

template <size_t N>
uint8_t CHECKMEMBERSLEFTBALANCES(int32_t coid, int32_t toDate, rt::Text<N>& errorString) {
  std::string text = errorString.str();
  const uint8_t added = CHECKMEMBERSLEFTBALANCES(coid, toDate, text, N);
  errorString = text;
  return added;
}

}  // namespace tq
