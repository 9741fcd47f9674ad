#pragma once
// DDMMCCYY: a day number as ddmmyyyy.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string DDMMCCYY(int32_t date);

}  // namespace tq
