#pragma once
// TRANSLATEGROUP: one group of three digits of an amount in English words.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// `group` holds three digits (hundreds, tens, units); `sequence` is the
// group's number counted from the right (1 = units, 2 = thousands ...).
// Returns the words with the scale word and one trailing blank ("Two Hundred
// Thirty Four Thousand "), or an empty text for "000".
std::string TRANSLATEGROUP(std::string_view group, uint8_t sequence);

}  // namespace tq
