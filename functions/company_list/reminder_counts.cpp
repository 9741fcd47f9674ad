#include "functions/company_list/reminder_counts.h"

#include "dictionary/tables/events/filingaction.h"

namespace tq::colist {

std::unordered_map<std::string, int32_t> remindersByRegNo() {
  std::unordered_map<std::string, int32_t> counts;
  if (!ALIAS_FILINGACTION.isOpen()) return counts;
  ALIAS_FILINGACTION.stream();
  if (ALIAS_FILINGACTION.set(A_FIA.BYCOMPANYREGNO) == 0)
    while (ALIAS_FILINGACTION.next() == 0) ++counts[A_FIA.COMPANYREGNO.clip()];
  ALIAS_FILINGACTION.flush();
  return counts;
}

}  // namespace tq::colist
