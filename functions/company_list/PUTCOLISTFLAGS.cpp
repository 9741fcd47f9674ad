#include "functions/company_list/PUTCOLISTFLAGS.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"

namespace tq {

void PUTCOLISTFLAGS() {
  COLISTFLAGS.clear();
  CLF.COMPANYID = COM.COMPANYID;
  bool existing = COLISTFLAGS.get(CLF.BYCOMPANYID) == 0;
  if (!existing) {
    COLISTFLAGS.clear();
    CLF.COMPANYID = COM.COMPANYID;
  }
  CLF.CONSENTRY = CHECKCONSENTRY(COM.COMPANYID, 1);
  CHECKFILINGACTION("COM", COM.REGNO.view(), "");
  CLF.FILINGACTION = GLO::CHECKFILINGACTIONCOUNT.load() > 0 ? 1 : 0;
  if (existing)
    COLISTFLAGS.put();
  else
    COLISTFLAGS.add();
}

}  // namespace tq
