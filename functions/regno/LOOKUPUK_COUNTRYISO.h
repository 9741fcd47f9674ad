#pragma once
// LOOKUPUK_COUNTRYISO: the name of a United Kingdom country code.
#include <string>
#include <string_view>

namespace tq {

// The name in UKCOUNTRIES; blank for an unknown code; "* Not Specified *" for "UNDEF".
std::string LOOKUPUK_COUNTRYISO(std::string_view countryIso);

}  // namespace tq
