/*
 * Walks a member's rows in SHAREMEMHOLDING by member key. It stops at the first row that is forced
 * significant or reaches the threshold.
 */
#include "functions/company_list/CHECKSIGNIFICANTHOLDINGS.h"

#include "dictionary/tables/member/sharememholding.h"
#include "runtime/core/decimal.h"

namespace tq {

uint8_t CHECKSIGNIFICANTHOLDINGS(std::string_view memberCoid, int32_t percent) {
  rt::TableUse use(SHAREMEMHOLDING);
  SHAREMEMHOLDING.clear();
  SMH.MEMBER_COMPANYID = memberCoid;
  // The member key is held as a fixed 20-character text so it compares like the stored field once
  // the walk moves on.
  const rt::Text<20> wanted(memberCoid);
  if (SHAREMEMHOLDING.setAt(SMH.BYMEMBERCOID) != 0) return 0;
  while (SHAREMEMHOLDING.next() == 0 && SMH.MEMBER_COMPANYID == wanted) {
    if (SMH.FORCESIGNIFICANTSHAREHOLDER) return 1;
    // MAXHOLDINGPERCENT is compared after multiplying by 100. For example, 5.25 × 100 = 525 ≥ 500
    // passes a 5% threshold.
    if (SMH.MAXHOLDINGPERCENT.value() * rt::Decimal(100) >= rt::Decimal(percent)) return 1;
  }
  return 0;
}

}  // namespace tq
