/*
 * Finds the next reminder number by reading the last row in FILINGACTIONID order, saving and
 * restoring the FIA buffer around the read.
 */
#include "functions/filing_actions/next_filing_action_id.h"

#include "dictionary/tables/events/filingaction.h"

namespace tq {

int32_t GetNextFilingActionID() {
  const FILINGACTION_RECORD keep = FIA;
  int32_t next = 1;
  if (FILINGACTION.setEnd(FIA.BYFILINGACTIONID) == rt::kNoError && FILINGACTION.previous() == rt::kNoError)
    next = FIA.FILINGACTIONID + 1;
  FIA = keep;
  return next;
}

}  // namespace tq
