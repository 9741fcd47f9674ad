/*
 * Returns 1 only when both codes count as UK; on either side a blank code or UNDEF counts, and
 * only the own side accepts the four GB- subdivision codes.
 */
#include "functions/address/FUZZYMATCHUK.h"

#include <string>

#include "runtime/core/text.h"

namespace tq {

uint8_t FUZZYMATCHUK(std::string_view chCountryIso, std::string_view ownCountryIso) {
  std::string ch = rt::clip(chCountryIso), own = rt::clip(ownCountryIso);
  bool chUk = rt::trimLeft(ch).empty() || ch == "UNDEF" || ch == "GBR";
  bool ownUk = rt::trimLeft(own).empty() || own == "UNDEF" || own == "GB-NIR" || own == "GB-SCT" || own == "GB-WLS" ||
               own == "GB-ENG" || own == "GBR";
  return chUk && ownUk ? 1 : 0;
}

}  // namespace tq
