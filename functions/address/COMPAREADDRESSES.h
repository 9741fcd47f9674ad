#pragma once
// COMPAREADDRESSES: whether two addresses are the same regardless of
// punctuation, spacing and case.
#include <cstdint>
#include <string_view>

namespace tq {

// 1 when equal once blanks and punctuation are removed (ignoring case), or,
// with allowBlanks = 1, when either is empty that way.
uint8_t COMPAREADDRESSES(std::string_view add1, std::string_view add2, uint8_t allowBlanks = 0);

}  // namespace tq
