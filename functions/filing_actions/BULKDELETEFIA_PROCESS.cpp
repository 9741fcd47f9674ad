/*
 * Walks FILINGACTION in event-date order under a progress window, one record per callback. The
 * walk stops at the first date past the cut-off, at the end of the file, or at an error. It
 * deletes each row that matches the owner and mode and is not an annual return. At the end it
 * reports the number of rows deleted.
 */
#include "functions/filing_actions/BULKDELETEFIA_PROCESS.h"

#include <string>

#include "dictionary/tables/events/filingaction.h"
#include "functions/filing_actions/annual_return_forms.h"
#include "functions/filing_actions/deletion_progress.h"
#include "functions/persons/ri_warnings.h"
#include "runtime/core/message.h"
#include "runtime/core/text_value.h"

namespace tq {

namespace {

bool ownerMatches(std::string_view sortOrder, std::string_view id) {
  // An unknown sort order matches every row, so the deletion covers all owners.
  if (sortOrder == "COM") return FIA.COMPANYREGNO == id;
  if (sortOrder == "PER") return FIA.PERSONUNIQUEREF == id;
  if (sortOrder == "DIR") return FIA.DIRECTORUNIQUEREF == id;
  if (sortOrder == "MEM") return FIA.MEMBERUNIQUEREF == id;
  return true;
}

}  // namespace

void BULKDELETEFIA_PROCESS(int32_t toDate, uint8_t convertOnly, std::string_view sortOrderIn, std::string_view idIn) {
  const std::string sortOrder = rt::clip(sortOrderIn), id = rt::clip(idIn);
  rt::TableUse use(FILINGACTION);
  const int64_t total = FILINGACTION.records();
  int32_t deleted = 0;
  FILINGACTION.clear();
  // The buffer is cleared before setting the key, so the walk starts at the lowest event date.
  int rc = FILINGACTION.set(FIA.BYEVENTDATE);
  FILINGACTION.stream();
  runDeletionProgress("Deleting Filing Actions...", "BulkDeleteFIA_Process", total, 25, [&] {
    // A failed positioning leaves rc non-zero, so the very first callback ends the walk.
    if (rc == 0) rc = FILINGACTION.next();
    if (rc != 0) {
      // Reaching the end of the file ends the walk silently; any other read error is warned about
      // first.
      if (rc != rt::kRecordNotAvailable) ri::retrievalWarning(rc, "FILINGACTION");
      return false;
    }
    if (FIA.EVENTDATE > toDate) return false;  // the key reads dates upwards: the rest are later
    // Rows with a negative date are passed over and never deleted. So are other owners' rows,
    // annual returns, and, in conversion-only mode, rows that CREATEDBYCONVERT does not mark as 1.
    if (FIA.EVENTDATE < 0 || !ownerMatches(sortOrder, id) || fia::isAnnualReturnForm(FIA.FORMNO.view()) ||
        (convertOnly != 0 && FIA.CREATEDBYCONVERT != 1))
      return true;
    // A failed delete is reported and ends the walk; rows already deleted stay deleted.
    if (int d = FILINGACTION.deleteRecord(); d != 0) {
      ri::deleteWarning(d, "FILINGACTION");
      rc = d;
      return false;
    }
    ++deleted;
    return true;
  });
  FILINGACTION.flush();
  // The count is shown even when the walk ended on an error.
  rt::message(std::to_string(deleted) + " entries were deleted.", "Finished");
}

}  // namespace tq
