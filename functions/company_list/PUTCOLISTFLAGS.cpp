/*
 * Refreshes the COLISTFLAGS row of the company loaded in COMPANY, using its authority check and
 * whether any reminders exist for its registered number.
 */
#include "functions/company_list/PUTCOLISTFLAGS.h"

#include "dictionary/tables/company.h"
#include "functions/company_list/colist_flags_row.h"
#include "functions/filing_actions/CHECKCONSENTRY.h"
#include "functions/filing_actions/CHECKFILINGACTION.h"

namespace tq {

int PUTCOLISTFLAGS() {
  const uint8_t consentry = CHECKCONSENTRY(COM.COMPANYID, 1);
  const int32_t reminders = CHECKFILINGACTION("COM", COM.REGNO.view(), "");
  return colist::storeFlags(COM.COMPANYID, consentry, reminders > 0 ? 1 : 0);
}

}  // namespace tq
