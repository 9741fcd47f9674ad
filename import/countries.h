#pragma once
// The country codes the import gives to the countries it reads: persons'
// address and service-address countries, and the company's registered office.
#include <string>
#include <string_view>

namespace imp {

// Address countries: an ISO code, a part of the United Kingdom, or "OTHER".
std::string countryCode(std::string_view name);
// Registered-office countries: a United Kingdom code, or "NON-UK".
std::string ukCountryCode(std::string_view name);

}  // namespace imp
