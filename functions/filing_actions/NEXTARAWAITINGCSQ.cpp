#include "functions/filing_actions/NEXTARAWAITINGCSQ.h"

#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "functions/filing_actions/annual_return_forms.h"

namespace tq {

uint8_t NEXTARAWAITINGCSQ(int32_t companyId) {
  if (!EF_LOG_HEADER.isOpen()) return 0;
  EF_LOG_HEADER.clear();
  EFL.COMPANYID = companyId;
  EFL.CONSENTRYACTION = 1;
  EF_LOG_HEADER.readAhead(2);  // a company has few returns awaiting authority; log records are large
  if (EF_LOG_HEADER.setAt(EFL.CONSENTRYACTIONKEY) != 0) return 0;
  while (EF_LOG_HEADER.next() == 0 && EFL.COMPANYID == companyId && EFL.CONSENTRYACTION != 0)
    if (fia::isAnnualReturnForm(EFL.FORMNUMBER.view())) return 1;
  return 0;
}

}  // namespace tq
