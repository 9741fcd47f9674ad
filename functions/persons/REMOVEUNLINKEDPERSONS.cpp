/*
 * Walks PERSON in file order inside runDeletionProgress, handling one person per callback. Each
 * person that CHECKPERSONPASSWORD(1) reports as linked to no company is deleted through
 * RIDELETE_PERSON, and the count of deletions is shown at the end. TableUse holds the related
 * tables open for the whole walk.
 */
#include "functions/persons/REMOVEUNLINKEDPERSONS.h"

#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/filing_actions/deletion_progress.h"
#include "functions/passwords/CHECKPERSONPASSWORD.h"
#include "functions/persons/RIDELETE_PERSON.h"
#include "functions/persons/ri_warnings.h"
#include "runtime/core/message.h"

namespace tq {

namespace {

// The CHECKPERSONPASSWORD(1) result that marks a person as linked to no company.
constexpr uint8_t kLinkedToNoCompany = 13;

}  // namespace

void REMOVEUNLINKEDPERSONS() {
  rt::TableUse certificates(CERTLOG), officers(DIRECTORS), reminders(FILINGACTION), members(MEMBERS),
      others(OTHERDIRECTORSHIPS), persons(PERSON), companies(COMPANY);
  const int64_t total = PERSON.records();
  int32_t deleted = 0;
  int64_t lastRead = 0;  // record number of the last person read
  int rc = PERSON.set();
  PERSON.stream();
  // The callback returns false to stop, at the end of the file or on a read error; a read error is
  // shown unless it is only the end of the file.
  runDeletionProgress("Deleting Unlinked Persons...", "RemoveUnlinkedPersons", total, 1000, [&] {
    if (rc == 0) {
      // A delete re-reads the person by key: carry on in file order after it.
      if (lastRead != 0) rc = PERSON.setAtRecordNumber(lastRead + 1);
      if (rc == 0) rc = PERSON.next();
    }
    if (rc != 0) {
      if (rc != rt::kRecordNotAvailable) ri::retrievalWarning(rc, "PERSON");
      return false;
    }
    lastRead = PERSON.recordNumber();
    // Only a delete that returns 0 is counted. A refused or failed delete leaves the person in
    // place, and the walk goes on.
    if (CHECKPERSONPASSWORD(1) == kLinkedToNoCompany && RIDELETE_PERSON() == 0) ++deleted;
    return true;
  });
  PERSON.flush();
  rt::message(std::to_string(deleted) + " entries were deleted.", "Finished");
}

}  // namespace tq
