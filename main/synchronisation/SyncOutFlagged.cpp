#include "main/synchronisation/SyncOutFlagged.h"

#include <cstdint>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/sync_out/company_sync_out.h"
#include "main/sync_out/person_sync_out.h"

namespace tq {

namespace {

// The identifiers of the flagged records, in the order of the flag key. They
// are taken first and each record is fetched again before its flag is
// cleared, so that clearing the flag (a component of the key walked) cannot
// move the walk.
std::vector<int32_t> flaggedCompanies() {
  std::vector<int32_t> ids;
  COMPANY.clear();
  COM.SYNCOUTREQUIRED = 1;
  if (COMPANY.setAt(COM.SYNCOUTKEY) != 0) return ids;
  while (COMPANY.next() == 0 && COM.SYNCOUTREQUIRED == 1) ids.push_back(COM.COMPANYID);
  return ids;
}

std::vector<int32_t> flaggedPersons() {
  std::vector<int32_t> ids;
  PERSON.clear();
  PER.SYNCOUTREQUIRED = 1;
  if (PERSON.setAt(PER.SYNCOUTKEY) != 0) return ids;
  while (PERSON.next() == 0 && PER.SYNCOUTREQUIRED == 1) ids.push_back(PER.PERSONID);
  return ids;
}

bool fetchCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == 0;
}

void sendCompanies() {
  for (int32_t id : flaggedCompanies()) {
    if (!fetchCompany(id) || COM.SYNCOUTREQUIRED != 1) continue;
    if (!COM.NOSYNCOUT) CompanySyncOut("", "", SyncAction("ReplaceAll"));
    // The row writer may have moved the buffer: fetch the record again.
    if (!fetchCompany(id)) continue;
    COM.SYNCOUTREQUIRED = 0;
    COMPANY.put();  // a failed update leaves the flag: sent again next run
  }
}

// The appointments (officers) or holdings (members) of the person in the
// PERSON buffer, each written after a header for the first row. The rows are
// listed first and then read back one by one, as the writers read other
// tables on this thread.
template <class Rows>
void sendRows(Rows& table, int key, int32_t& rowsWritten, unsigned char (*writer)(std::string_view, const SyncAction&),
              int32_t personId, int32_t& (*personOf)(), int32_t& (*companyOf)()) {
  std::vector<int64_t> rows;
  table.clear();
  personOf() = personId;
  if (table.setAt(key) != 0) return;
  while (table.next() == 0 && personOf() == personId) rows.push_back(table.recordNumber());
  for (int64_t row : rows) {
    if (table.getRecordNumber(row) != 0) continue;
    fetchCompany(companyOf());
    if (rowsWritten == 0 && writer("header", SyncAction(1)) != 0) continue;
    if (table.getRecordNumber(row) != 0) continue;
    if (writer("data", SyncAction(1)) == 0) ++rowsWritten;
  }
}

int32_t& directorPerson() { return DIR.PERSONID; }
int32_t& directorCompany() { return DIR.COMPANYID; }
int32_t& memberPerson() { return MEM.PERSONID; }
int32_t& memberCompany() { return MEM.COMPANYID; }

bool fetchPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == 0;
}

void sendPersons() {
  for (int32_t id : flaggedPersons()) {
    if (!fetchPerson(id) || PER.SYNCOUTREQUIRED != 1) continue;
    int32_t rowsWritten = 0;
    sendRows(DIRECTORS, DIR.PERSONIDKEY, rowsWritten, &DirectorSyncOut, id, &directorPerson, &directorCompany);
    fetchPerson(id);
    sendRows(MEMBERS, MEM.PERSONIDKEY, rowsWritten, &MemberSyncOut, id, &memberPerson, &memberCompany);
    if (rowsWritten > 0) DirectorSyncOut("close", SyncAction(1));
    if (!fetchPerson(id)) continue;
    PER.SYNCOUTREQUIRED = 0;
    PERSON.put();
  }
}

}  // namespace

void SyncOutFlagged() {
  rt::TableUse useCompany(COMPANY), useDirectors(DIRECTORS), useMembers(MEMBERS), useMinwiz(MINWIZ), usePerson(PERSON);
  MINWIZ.clear();
  if (MINWIZ.set() != 0 || MINWIZ.next() != 0) MINWIZ.clear();
  sendCompanies();
  sendPersons();
}

}  // namespace tq
