#pragma once
// The in-memory country lists COUNTRIES and UKCOUNTRIES: display order, name
// and code of each country that addresses are given. The main program and
// the data exchange program fill the same standard lists; the formation
// program fills lists of its own.
#include <span>

namespace tq {

struct CountryRow {
  int order;
  const char* name;
  const char* code;
};

// Fills both lists afresh from the rows given (the tables are open on the
// calling thread).
void fillCountryLists(std::span<const CountryRow> uk, std::span<const CountryRow> all);
// The same with the standard lists.
void fillStandardCountryLists();

}  // namespace tq
