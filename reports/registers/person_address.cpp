/*
 * Builds the person's address in one block from the PERSON buffer's address fields, each clipped
 * and passed to CONCATADDRESS, with or without a leading "Residential Address:" caption.
 */
#include "reports/registers/person_address.h"

#include "dictionary/tables/person/person.h"
#include "functions/address/CONCATADDRESS.h"

namespace tq::registers {

std::string personAddressText() {
  return CONCATADDRESS(PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(), PER.ADDRESSTOWN.clip(),
                       PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(), PER.ADDRESSCOUNTRY.clip());
}

std::string residentialAddressText(bool print) {
  // Returns blank without reading PER when the residential address is not printed.
  if (!print) return std::string();
  return CONCATADDRESS("Residential Address:", PER.ADDRESS1.clip(), PER.ADDRESS2.clip(), PER.ADDRESS3.clip(),
                       PER.ADDRESSTOWN.clip(), PER.ADDRESSCOUNTY.clip(), PER.ADDRESSPOSTCODE.clip(),
                       PER.ADDRESSCOUNTRY.clip());
}

}  // namespace tq::registers
