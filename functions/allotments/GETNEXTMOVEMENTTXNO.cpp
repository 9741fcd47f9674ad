/*
 * Scans the current company's movements through an alias for the highest reference of the buffer's
 * movement type, and derives the next reference from it.
 */
#include "functions/allotments/GETNEXTMOVEMENTTXNO.h"

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/tables/member/movements.h"
#include "functions/allotments/movement_reference.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"

namespace tq {

std::string GETNEXTMOVEMENTTXNO() {
  THISSHARETYPEID = MOV.SHARETYPEID;
  THISTYPE = MOV.TYPE;
  LOOKUPFLAG.clear();
  const std::string type = THISTYPE.clip();
  const int32_t coid = int32_t(rt::Decimal::fromText(COID.view()).toInt64());

  // The alias has its own buffer and position, so the caller's are kept.
  std::string kept;
  {
    rt::TableUse use(ALIAS_MOVEMENTS);
    ALIAS_MOVEMENTS.clear();
    A_MOV.COMPANYID = coid;
    if (ALIAS_MOVEMENTS.setAt(A_MOV.COIDDATETFFOLIOKEY) == 0) {
      while (ALIAS_MOVEMENTS.next() == 0 && A_MOV.COMPANYID == coid) {
        if (!(A_MOV.TYPE == type)) continue;
        std::string ref = rt::upper(A_MOV.ALLOT_TRANSFER_NUMBER.clip());
        // References are compared as text, so "A0100" ranks above "A0099" only because both have
        // the same width.
        if (ref > kept) kept = ref;
      }
    }
  }
  // An empty kept means no movement of the type exists, so the type's first letter starts the
  // numbering.
  NEXT_ALL_NO = allotments::nextMovementReference(kept, type);
  return NEXT_ALL_NO.clip();
}

}  // namespace tq
