/*
 * Looks up a company's e-filing log row whose CONSENTRYACTION is 1 by that key, and answers 0 when
 * the check is switched off or EF_LOG_HEADER is not open.
 */
#include "functions/filing_actions/CHECKCONSENTRY.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"

namespace tq {

uint8_t CHECKCONSENTRY(int32_t companyId, uint8_t forceCheck) {
  // A forced check ignores the global switch, though an unopened log file still gives 0.
  if (GLO::DISABLECSQCHECK != 0 && !forceCheck) return 0;
  if (!EF_LOG_HEADER.isOpen()) return 0;
  EFL.COMPANYID = companyId;
  EFL.CONSENTRYACTION = 1;
  return EF_LOG_HEADER.get(EFL.CONSENTRYACTIONKEY) == 0 ? 1 : 0;
}

}  // namespace tq
