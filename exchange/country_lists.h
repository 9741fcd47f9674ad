#pragma once
// The data exchange program's country lists (COUNTRIES and UKCOUNTRIES, in
// memory): the names and codes that imported addresses are given.
#include <string>
#include <utility>
#include <vector>

namespace tq::exchange {

// Fills both lists afresh (they are open on the calling thread).
void FillCountryLists();

// The country list as (name, code) pairs, filled first when it is empty.
std::vector<std::pair<std::string, std::string>> countryList();

}  // namespace tq::exchange
