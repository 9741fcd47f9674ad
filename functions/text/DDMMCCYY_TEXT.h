#pragma once
// DDMMCCYY_TEXT: a date written dd/mm/yyyy as ddmmyyyy (characters 1-2, 4-5 and 7-10).
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string DDMMCCYY_TEXT(std::string_view date);

}  // namespace tq
