#pragma once
// IDFROMSTRING: the scrambled unique reference given to new persons, officers
// and members: "UID:" and the text with "|" and a random 7-digit number,
// rotated within the printable characters 32..125.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// With reverse = 1 scrambles a reference back (without its "UID:").
std::string IDFROMSTRING(std::string_view text, uint8_t reverse = 0);

}  // namespace tq
