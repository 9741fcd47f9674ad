#pragma once
// LOOKUPCOUNTRYISO: the name of a country code.
#include <string>
#include <string_view>

namespace tq {

// The name in COUNTRIES; blank for an unknown code.
std::string LOOKUPCOUNTRYISO(std::string_view countryIso);

}  // namespace tq
