#include "functions/company_list/PUTCOLISTFLAGS.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "functions/company_list/colist_flags_row.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"

namespace tq {

void PUTCOLISTFLAGS() {
  const uint8_t consentry = CHECKCONSENTRY(COM.COMPANYID, 1);
  CHECKFILINGACTION("COM", COM.REGNO.view(), "");
  colist::storeFlags(COM.COMPANYID, consentry, GLO::CHECKFILINGACTIONCOUNT.load() > 0 ? 1 : 0);
}

}  // namespace tq
