/*
 * Reads the class's nominal value, then walks the company's movements of that class and rewrites
 * each non-transfer movement in the date range whose payable per share is zero, counting the
 * successful writes.
 */
#include "functions/allotments/MARKMOVFULLYPAID.h"

#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/capital/share_class.h"
#include "runtime/core/text.h"

namespace tq {

int32_t MARKMOVFULLYPAID(int32_t coid, int32_t shareTypeId, int32_t fromDate, int32_t toDate) {
  rt::TableUse movements(MOVEMENTS), classes(SHARETYPES);
  // The caller's SHARETYPES record is saved around the class read and put back.
  const SHARETYPES_RECORD savedClass = SHA;
  const rt::Decimal nominal = capital::readShareClass(shareTypeId).nominal;
  SHA = savedClass;

  int32_t changed = 0;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  MOV.SHARETYPEID = shareTypeId;
  if (MOVEMENTS.setAt(MOV.COMPANYSHARETYPEDATE) != 0) return 0;
  // The key orders by movement type before date, so the dates bound each
  // movement on its own rather than the walk.
  while (MOVEMENTS.next() == 0 && MOV.COMPANYID == coid && MOV.SHARETYPEID == shareTypeId) {
    if (MOV.DATE < fromDate || (toDate != 0 && MOV.DATE > toDate)) continue;
    if (rt::upper(MOV.TYPE.clip()) == "TRANSFER") continue;
    // The value is rounded to 6 places, so a stored 0.0000001 counts as nothing payable.
    if (!MOV.PAYABLE_PER_SHARE.value().round(6).isZero()) continue;
    MOV.PAYABLE_PER_SHARE = nominal;
    // Example: a nominal of 0.01 and 1500 shares give a payable total of 15.00; a credited amount
    // above 0 is kept.
    MOV.PAYABLE_TOTAL = (nominal * MOV.NOSHARES.value()).round(2);
    if (MOV.AMOUNT_CREDITED.value().sign() <= 0) MOV.AMOUNT_CREDITED = MOV.PAYABLE_TOTAL.value();
    if (MOVEMENTS.put() == 0) ++changed;
  }
  return changed;
}

}  // namespace tq
