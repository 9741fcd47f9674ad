/*
 * Empties both significant-holding work tables and blanks their record buffers, so the next fill
 * starts from empty tables and empty buffers.
 */
#include "functions/company_list/RESETSIGNIFICANTHOLDINGS.h"

#include "dictionary/tables/member/sharememholding.h"
#include "dictionary/tables/member/sharetypeissued.h"

namespace tq {

void RESETSIGNIFICANTHOLDINGS() {
  rt::TableUse holdings(SHAREMEMHOLDING);
  rt::TableUse issued(SHARETYPEISSUED);
  SHAREMEMHOLDING.empty();
  SHARETYPEISSUED.empty();
  SHAREMEMHOLDING.clear();
  SHARETYPEISSUED.clear();
}

}  // namespace tq
