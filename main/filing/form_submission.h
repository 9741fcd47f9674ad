#pragma once
// The form bodies' common ground: the company number as filed, dates as the
// registrar's schemas write them and the authoriser's designation code.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::filing {

// The company number as filed: all digits gives eight digits with leading
// zeros, anything else is upper-cased.
std::string normalisedCompanyNumber(std::string_view number);

// A date held as dd/mm/yyyy written as yyyy-mm-dd; empty when it is no date.
std::string isoDate(std::string_view ddmmyyyy);
std::string isoDate(int32_t date);

// The authoriser designation as the forms before October 2009 send it
// ("Secretary" SEC ... anything else DIR); case counts, trailing blanks do not.
std::string designationCode(std::string_view designation);

}  // namespace tq::filing
