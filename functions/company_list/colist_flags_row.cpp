/*
 * Adds or updates one company's COLISTFLAGS row, and skips the write when both flags are
 * unchanged.
 */
#include "functions/company_list/colist_flags_row.h"

#include "dictionary/tables/company/colistflags.h"

namespace tq::colist {

int storeFlags(int32_t companyId, uint8_t consentry, uint8_t filingAction) {
  COLISTFLAGS.clear();
  CLF.COMPANYID = companyId;
  const bool existing = COLISTFLAGS.get(CLF.BYCOMPANYID) == 0;
  // A failed lookup may leave the buffer altered, so it is cleared and the company id set again
  // before the add.
  if (!existing) {
    COLISTFLAGS.clear();
    CLF.COMPANYID = companyId;
  }
  // An unchanged row is not rewritten, and 0 is returned as though it had been written.
  if (existing && CLF.CONSENTRY == consentry && CLF.FILINGACTION == filingAction) return 0;  // as it was
  CLF.CONSENTRY = consentry;
  CLF.FILINGACTION = filingAction;
  return existing ? COLISTFLAGS.put() : COLISTFLAGS.add();
}

}  // namespace tq::colist
