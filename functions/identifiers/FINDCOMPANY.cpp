/*
 * Looks up an imported company in ALIAS_COMPANY by three rules in turn. The first is the outside
 * identifier. The second is the short-name key together with a matching registration number. The
 * third is a full scan comparing the long name, case-insensitively, together with a matching
 * number. Each later match overwrites the result, so a match from the scan beats the earlier
 * rules.
 */
#include "functions/identifiers/FINDCOMPANY.h"

#include "dictionary/tables/company.h"
#include "functions/identifiers/REGNOMATCHES.h"
#include "runtime/core/text.h"

namespace tq {

int32_t FINDCOMPANY(std::string_view shortName, std::string_view longName, std::string_view regno,
                    std::string_view guid3rdParty, uint8_t& noSyncIn) {
  rt::TableUse use(ALIAS_COMPANY);
  ALIAS_COMPANY.clear();
  int32_t result = 0;
  // A blank outside identifier skips the lookup by that key.
  if (!rt::clip(guid3rdParty).empty()) {
    A_COM.GUID_3RDPARTY = guid3rdParty;
    if (ALIAS_COMPANY.get(A_COM.GUID_3RDPARTYKEY) == 0) {
      result = A_COM.COMPANYID;
      noSyncIn = A_COM.NOSYNCIN;
    }
  }
  A_COM.NAME = shortName;
  if (ALIAS_COMPANY.get(A_COM.NAMEKEY) == 0 && REGNOMATCHES(regno, A_COM.REGNO.view())) {
    result = A_COM.COMPANYID;
    noSyncIn = A_COM.NOSYNCIN;
  }
  if (!rt::clip(longName).empty()) {
    std::string wanted = rt::upper(rt::clip(longName));
    ALIAS_COMPANY.set(-1);
    // Every row is read; the last matching row in file order is the one returned.
    while (ALIAS_COMPANY.next() == 0) {
      if (rt::upper(rt::clip(A_COM.CORRESPADDRESS.view())) == wanted && REGNOMATCHES(regno, A_COM.REGNO.view())) {
        result = A_COM.COMPANYID;
        noSyncIn = A_COM.NOSYNCIN;
      }
    }
  }
  return result;
}

}  // namespace tq
