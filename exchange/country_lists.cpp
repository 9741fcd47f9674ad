// The country lists of the data exchange program.
#include "exchange/country_lists.h"

#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/address/country_lists.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

void FillCountryLists() { fillStandardCountryLists(); }

// TableUse keeps both tables open for the call. An empty COUNTRIES is filled first, then rows are
// read in BYDISPLAYORDER order and rows with a blank name are skipped. Each remaining row becomes
// a (name, code) pair of clipped values. The loop ends at the first failing set or next.
std::vector<std::pair<std::string, std::string>> countryList() {
  rt::TableUse all(COUNTRIES), uk(UKCOUNTRIES);
  if (COUNTRIES.records() <= 0) FillCountryLists();
  std::vector<std::pair<std::string, std::string>> out;
  COUNTRIES.clear();
  for (int rc = COUNTRIES.set(COUNTRIES_RECORD::BYDISPLAYORDER); rc == 0 && COUNTRIES.next() == 0;)
    if (!COU.NAME.clip().empty()) out.emplace_back(COU.NAME.clip(), COU.CODE.clip());
  return out;
}

}  // namespace tq::exchange
