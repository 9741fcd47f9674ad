#include "functions/company_list/reminder_counts.h"

#include "dictionary/tables/events/filingaction.h"

namespace tq::colist {

std::unordered_map<std::string, int32_t> remindersByRegNo() {
  std::unordered_map<std::string, int32_t> counts;
  if (!ALIAS_FILINGACTION.isOpen()) return counts;
  ALIAS_FILINGACTION.stream();
  // In file order: the counts do not depend on the order, and the file is read
  // straight through instead of record by record along the key.
  if (ALIAS_FILINGACTION.set(-1) == 0)
    while (ALIAS_FILINGACTION.next() == 0) ++counts[A_FIA.COMPANYREGNO.clip()];
  ALIAS_FILINGACTION.flush();
  return counts;
}

}  // namespace tq::colist
