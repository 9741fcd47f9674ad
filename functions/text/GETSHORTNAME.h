#pragma once
// GETSHORTNAME: title, initials and surname ("Mr", "john paul", "Smith" give "Mr J. P. Smith"), at most 100 characters.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

std::string GETSHORTNAME(std::string_view title, std::string_view forenames, std::string_view surname);

}  // namespace tq
