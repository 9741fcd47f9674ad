/*
 * Looks the code up in COUNTRIES through BYCODE; any get result other than 0 gives a blank name.
 */
#include "functions/regno/LOOKUPCOUNTRYISO.h"

#include "dictionary/tables/settings/countries.h"

namespace tq {

std::string LOOKUPCOUNTRYISO(std::string_view countryIso) {
  rt::TableUse use(COUNTRIES);
  COUNTRIES.clear();
  COU.CODE = countryIso;
  return COUNTRIES.get(COU.BYCODE) == 0 ? COU.NAME.clip() : std::string();
}

}  // namespace tq
