/*
 * Deletes one person under referential rules, inside a transaction framed over PERSON and the four
 * tables linked to it. Officer and member rows block the delete, while filing reminders and other
 * directorships are deleted with the person. The person row itself is deleted last, just before
 * the commit. Each failure shows a warning from the ri helpers and returns 1 at once.
 */
#include "functions/persons/RIDELETE_PERSON.h"

#include <vector>

#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/persons/ri_warnings.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

// The number of seconds the transaction waits for its locks before framing fails.
constexpr int kLockWaitSeconds = 2;

// 0 when no child row exists, 1 when one does or the read failed.
template <class Record>
int restrict(rt::Table& table, Record& buf, int32_t Record::*link, int key, int32_t personId, const char* label) {
  // Positions the table at the first row whose `link` field equals `personId`. Any such row blocks
  // the delete, and so does a read error other than end of file or not found.
  table.clear();
  buf.*link = personId;
  int rc = table.setAt(key);
  if (rc == 0) rc = table.next();
  // next() can land on another person's row, so the link field is compared as well as the read
  // status.
  if (rc == 0 && buf.*link == personId) {
    ri::restrictWarning(label);
    return 1;
  }
  if (rc != 0 && rc != rt::kRecordNotAvailable && rc != rt::kRecordNotFound) {
    ri::retrievalWarning(rc, label);
    return 1;
  }
  return 0;
}

// Deletes the rows read by `matches` from the key position; 0 or 1.
template <class Match>
int cascade(rt::Table& table, int key, Match matches, const char* label) {
  // Record numbers are gathered first and the rows deleted afterwards, so deleting does not
  // disturb the key walk.
  std::vector<int64_t> rows;
  int rc = table.setAt(key);
  while (rc == 0 && (rc = table.next()) == 0 && matches()) rows.push_back(table.recordNumber());
  if (rc != 0 && rc != rt::kRecordNotAvailable && rc != rt::kRecordNotFound) {
    ri::retrievalWarning(rc, label);
    return 1;
  }
  for (int64_t at : rows) {
    rc = table.getRecordNumber(at);
    if (rc == 0) rc = table.deleteRecord();
    if (rc != 0) {
      ri::deleteWarning(rc, label);
      return 1;
    }
  }
  return 0;
}

}  // namespace

int32_t RIDELETE_PERSON() {
  const int32_t personId = PER.PERSONID;
  rt::TableUse officers(DIRECTORS);
  rt::TableUse reminders(FILINGACTION);
  rt::TableUse members(MEMBERS);
  rt::TableUse others(OTHERDIRECTORSHIPS);

  rt::Transaction txn({&PERSON, &DIRECTORS, &FILINGACTION, &MEMBERS, &OTHERDIRECTORSHIPS}, kLockWaitSeconds);
  if (!txn.active()) {
    ri::framingWarning(txn.status().code, "Delete", "Person");
    return 1;
  }
  PERSON.clear();
  PER.PERSONID = personId;
  // The person is re-read by id inside the transaction; its unique reference is what links the
  // filing reminders.
  if (int rc = PERSON.get(PER.BYPERSONID); rc != 0) {
    ri::retrievalWarning(rc, "Person");
    return 1;
  }
  const rt::Text<250> uniqueRef = PER.UNIQUEREF;

  if (restrict(DIRECTORS, DIR, &DIRECTORS_RECORD::PERSONID, DIR.PERSONIDKEY, personId, "Directors")) return 1;
  // A blank reference would name every reminder that belongs to no person.
  if (!uniqueRef.blank()) {
    FILINGACTION.clear();
    FIA.PERSONUNIQUEREF = uniqueRef;
    if (cascade(FILINGACTION, FIA.BYPERSONUNIQUEREF, [&] { return FIA.PERSONUNIQUEREF == uniqueRef; }, "FilingAction"))
      return 1;
  }
  if (restrict(MEMBERS, MEM, &MEMBERS_RECORD::PERSONID, MEM.PERSONIDKEY, personId, "Members")) return 1;
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = personId;
  if (cascade(OTHERDIRECTORSHIPS, OTH.PERSONIDKEY, [&] { return OTH.PERSONID == personId; }, "OtherDirectorships"))
    return 1;

  // The person row is fetched again only after every child check and cascade has passed, and is
  // then deleted.
  PERSON.clear();
  PER.PERSONID = personId;
  int rc = PERSON.get(PER.BYPERSONID);
  if (rc == 0) rc = PERSON.deleteRecord();
  if (rc != 0) {
    ri::deleteWarning(rc, "Person");
    return 1;
  }
  // A failed commit is reported as a delete error on Person.
  if (int c = txn.commit(); c != 0) {
    ri::deleteWarning(c, "Person");
    return 1;
  }
  return 0;
}

}  // namespace tq
