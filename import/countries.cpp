/*
 * Maps a country name to a code by a case-insensitive search of one of two fixed tables, giving a
 * fixed fallback text when no entry matches. The wider table serves countryCode, and the table of
 * United Kingdom parts serves ukCountryCode.
 */
#include "import/countries.h"

#include <array>
#include <utility>

#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {

using Pair = std::pair<const char*, const char*>;

constexpr std::array<Pair, 28> kCountries = {{
    {"United Kingdom", "GBR"}, {"England", "GB-ENG"},  {"Wales", "GB-WLS"},
    {"Scotland", "GB-SCT"},    {"Australia", "AUS"},   {"Austria", "AUT"},
    {"Belgium", "BEL"},        {"Canada", "CAN"},      {"Cyprus", "CYP"},
    {"Czech Republic", "CZE"}, {"Croatia", "HRV"},     {"Denmark", "DNK"},
    {"Germany", "DEU"},        {"France", "FRA"},      {"Greece", "GRC"},
    {"Hungary", "HUN"},        {"Ireland", "IRL"},     {"Italy", "ITA"},
    {"Lithuania", "LTU"},      {"New Zealand", "NZL"}, {"Netherlands", "NLD"},
    {"Northern Ireland", "GB-NIR"}, {"Norway", "NOR"}, {"Portugal", "PRT"},
    {"South Africa", "ZAF"},   {"Spain", "ESP"},       {"Sweden", "SWE"},
    {"United States", "USA"},
}};

constexpr std::array<Pair, 5> kUkCountries = {{
    {"United Kingdom", "GBR"}, {"England", "GB-ENG"}, {"Wales", "GB-WLS"},
    {"Scotland", "GB-SCT"},    {"Northern Ireland", "GB-NIR"},
}};

template <std::size_t N>
std::string lookUp(const std::array<Pair, N>& table, std::string_view name, const char* otherwise) {
  // The name is clipped and upper-cased once, and each entry is upper-cased on comparison, so
  // "england" matches England's entry and gives "GB-ENG".
  const std::string wanted = rt::upper(rt::clip(name));
  for (const auto& [country, code] : table)
    if (rt::upper(country) == wanted) return code;
  // No entry's name is empty, so an empty wanted text always ends here.
  return otherwise;
}

}  // namespace

std::string countryCode(std::string_view name) { return lookUp(kCountries, name, "OTHER"); }
// "France" is only in the wider table, so here it gives "NON-UK".
std::string ukCountryCode(std::string_view name) { return lookUp(kUkCountries, name, "NON-UK"); }

}  // namespace imp
