#pragma once
// CONVERTCURRENCYSYMBOL: currency signs written as codes: pound GBP, yen JPY, euro EUR.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string CONVERTCURRENCYSYMBOL(std::string_view text);

}  // namespace tq
