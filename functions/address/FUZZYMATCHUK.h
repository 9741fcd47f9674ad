#pragma once
// FUZZYMATCHUK: whether a Companies House country code and one of the
// system's own both stand for the United Kingdom.
#include <cstdint>
#include <string_view>

namespace tq {

uint8_t FUZZYMATCHUK(std::string_view chCountryIso, std::string_view ownCountryIso);

}  // namespace tq
