/*
 * Turns the member's choice of service address into the eight display values the member form
 * shows, and looks a country code up in COUNTRIES. Both read the shared table buffers as they
 * stand; countryName also moves the COUNTRIES buffer.
 */
#include "main/members/service_address_rules.h"

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/settings/countries.h"

namespace tq::members {

std::vector<std::string> serviceAddressShown(int option) {
  switch (option) {
    case 1:
      return {PER.ADDRESS1.clip(),      PER.ADDRESS2.clip(),        PER.ADDRESS3.clip(),
              PER.ADDRESSTOWN.clip(),   PER.ADDRESSCOUNTY.clip(),   PER.ADDRESSPOSTCODE.clip(),
              PER.ADDRESSCOUNTRY.clip(), PER.COUNTRYISO.clip()};
    // Still eight values, so callers index them alike; only the first is filled.
    case 2: return {"The LLP's Registered Office", "", "", "", "", "", "", ""};
    case 3:
      return {MEM.SERVICEADDRESS1.clip(),      MEM.SERVICEADDRESS2.clip(),      MEM.SERVICEADDRESS3.clip(),
              MEM.SERVICEADDRESSTOWN.clip(),   MEM.SERVICEADDRESSCOUNTY.clip(), MEM.SERVICEADDRESSPOSTCODE.clip(),
              MEM.SERVICEADDRESSCOUNTRY.clip(), MEM.SERVICEADDRESSCOUNTRYISO.clip()};
    default: return {};
  }
}

// The buffer is cleared first so no field of an earlier record takes part in the lookup; a failed
// get gives an empty name.
std::string countryName(const std::string& code) {
  COUNTRIES.clear();
  COU.CODE = code;
  return COUNTRIES.get(COU.BYCODE) == 0 ? COU.NAME.clip() : std::string();
}

}  // namespace tq::members
