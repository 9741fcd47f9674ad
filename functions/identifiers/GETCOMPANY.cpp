/*
 * Loads a company by identifier into the COMPANY buffer, skipping the read when the buffer already
 * holds that identifier.
 */
#include "functions/identifiers/GETCOMPANY.h"

#include "dictionary/tables/company.h"

namespace tq {

void GETCOMPANY(int32_t coid) {
  if (COM.COMPANYID == coid) return;
  COM.COMPANYID = coid;
  COMPANY.get(COM.COMPANYIDKEY);
}

}  // namespace tq
