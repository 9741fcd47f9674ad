/*
 * Looks the code up in UKCOUNTRIES through BYCODE and returns the clipped name, or a blank when
 * get is not 0.
 */
#include "functions/regno/LOOKUPUK_COUNTRYISO.h"

#include "dictionary/tables/settings/ukcountries.h"
#include "runtime/core/text_value.h"

namespace tq {

std::string LOOKUPUK_COUNTRYISO(std::string_view countryIso) {
  rt::TableUse use(UKCOUNTRIES);
  UKCOUNTRIES.clear();
  UKCOU.CODE = countryIso;
  std::string name = UKCOUNTRIES.get(UKCOU.BYCODE) == 0 ? UKCOU.NAME.clip() : std::string();
  // This is tested after the lookup, so "UNDEF" shows "* Not Specified *" whatever the table holds
  // for it.
  if (rt::clip(countryIso) == "UNDEF") name = "* Not Specified *";
  return name;
}

}  // namespace tq
