#pragma once
// Private to the storage drivers: the check value kept in a data file that is
// protected by an owner password (a salted hash, never the password itself).
#include <string>
#include <string_view>

namespace rt::sqlite {

// A new check value for `password`: "salt:hash", both in hexadecimal.
std::string makePasswordCheck(std::string_view password);
// True when `password` matches the check value.
bool passwordMatches(std::string_view check, std::string_view password);

}  // namespace rt::sqlite
