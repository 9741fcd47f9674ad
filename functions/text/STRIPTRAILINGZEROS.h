#pragma once
// STRIPTRAILINGZEROS: a number written without the zeros after its decimal point.
#include <string>
#include <string_view>

namespace tq {

// "1.2300" -> "1.23", "5.000" -> "5"; a text without "." comes back unchanged.
std::string STRIPTRAILINGZEROS(std::string_view inputNumber);

}  // namespace tq
