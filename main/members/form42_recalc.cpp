/*
 * Re-decides the Form 42 data of share movements in two passes. First, the movements in the
 * share-type range are read through SHARETYPEKEY and copied, with their record numbers, into a
 * pending list. Then decide rewrites each copy, and writeAll refetches each record by number and
 * puts the copy back. Because of this order, no record is written while the key scan is under way.
 * memberCounts, personOfMember and officerOn look up members and directors through the shared
 * table buffers. Create_MovForm42Info adds the progress window, the failure message and
 * GLOBALRESPONSE; recalculateForm42 returns the counts alone.
 */
#include "main/members/form42_recalc.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "main/members/folio_rules.h"
#include "main/members/form42_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq {

namespace members {

namespace {

// One movement to rewrite: its record number, for refetching, and the copy decide changes.
struct Pending {
  int64_t at;
  MOVEMENTS_RECORD record;
};

// Finds the member by its member link. The member counts when it is an employee, or when its
// person is an officer on the movement date. A member that is not found gives false and leaves
// personOut untouched.
bool memberCounts(const std::string& link, int32_t date, int32_t* personOut = nullptr) {
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = link;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) return false;
  if (personOut) *personOut = MEM.PERSONID;
  return MEM.EMPLOYEE != 0 || officerOn(MEM.COMPANYID, MEM.PERSONID, date);
}

std::string classType(int32_t id) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  return SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 ? SHA.FORM42TYPEOFSECURITIES.clip() : std::string();
}

// The new Form 42 values of the movement in the buffer.
void decide(MOVEMENTS_RECORD& m, int32_t shareClass, uint8_t allClasses) {
  // shareClass 0 means recalculation. A positive share count applies when the member counts. For a
  // negative Transfer, the member named by OTHER_MEMBERID decides instead. For example, -100
  // shares transferred to a director's member gives flag "C".
  if (shareClass == 0) {
    const bool counts = memberCounts(m.MEMBE_COMPANYRID.clip(), m.DATE);
    const int sign = m.NOSHARES.value().sign();
    bool applies = sign > 0 && counts;
    if (sign < 0 && m.TYPE == "Transfer")
      applies = memberCounts(memberLink(m.OTHER_MEMBERID.view(), m.COMPANYID), m.DATE);
    m.FORM42APPLIES = applies ? 1 : 0;
    m.FORM42CONVERSIONFLAG = applies ? "C" : "A";
  }
  // A single-class run flags every applying movement "R" and resets the class-dependent entries.
  // This also runs when shareClass is 0 but allClasses is 0, overriding the "C" just set.
  if (allClasses == 0 && m.FORM42APPLIES == 1) {
    m.FORM42CONVERSIONFLAG = "R";
    const std::string t = classType(m.SHARETYPEID);
    if (t == "B" || t == "C" || t == "D") {
      if (m.F42_RESTRICTIONELECTIONS.blank()) m.F42_RESTRICTIONELECTIONS = "1";
      m.F42_NATUREOFREDUCTION.clear();
    } else if (t == "F") {
      if (m.F42_NATUREOFREDUCTION.blank()) m.F42_NATUREOFREDUCTION = "x";
      m.F42_RESTRICTIONELECTIONS.clear();
    } else {
      m.F42_NATUREOFREDUCTION.clear();
      m.F42_RESTRICTIONELECTIONS.clear();
    }
  }
}

// Takes registered movements in the range. A movement qualifies when it is flagged "C", or does
// not apply, or belongs to a single-class run, where every movement of the class qualifies.
bool inRun(int32_t from, int32_t to, uint8_t allWithinClass) {
  return MOV.SHARETYPEID >= from && MOV.SHARETYPEID <= to &&
         (MOV.FORM42CONVERSIONFLAG == "C" || MOV.FORM42APPLIES == 0 || allWithinClass == 1) && MOV.UNREGISTERED == 0;
}

bool personOfMember(int32_t person) {
  // person 0 disables the filter. Otherwise the movement's member must belong to that person. MEM
  // is restored afterwards.
  if (person == 0) return true;
  MEMBERS_RECORD kept = MEM;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
  const bool ok = MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0 && MEM.PERSONID == person;
  MEM = kept;
  return ok;
}

// A record that cannot be refetched, or cannot be put, counts as failed. Only the first error code
// is kept; the rest still run.
Form42RunResult writeAll(std::vector<Pending>& pending) {
  Form42RunResult r;
  for (Pending& p : pending) {
    if (MOVEMENTS.getRecordNumber(p.at) != 0) {
      ++r.failed;
      if (!r.firstError) r.firstError = MOVEMENTS.errorCode();
      continue;
    }
    MOV = p.record;
    if (MOVEMENTS.put() != 0) {
      ++r.failed;
      if (!r.firstError) r.firstError = MOVEMENTS.errorCode();
    } else {
      ++r.written;
    }
  }
  return r;
}

void tellFailures(const Form42RunResult& r) {
  if (r.failed == 0) return;
  rt::message(std::to_string(r.failed) + " of the " + std::to_string(r.visited) +
                  " share movements checked could not be written, so their Form 42 information is unchanged.  Please "
                  "run the check again, or report this error to your support person.",
              "Form 42 Information", rt::Icon::Exclamation, rt::BUTTON_OK);
}

}  // namespace

bool officerOn(int32_t companyId, int32_t personId, int32_t date) {
  DIRECTORS.clear();
  DIR.COMPANYID = companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0) return false;
  while (DIRECTORS.next() == 0 && DIR.COMPANYID == companyId)
    if (DIR.PERSONID == personId && appointmentCovers(DIR.DATE_APPOINTED, DIR.DATE_LEFT, date)) return true;
  return false;
}

Form42RunResult recalculateForm42(int32_t shareClass, uint8_t allClasses, int32_t person) {
  // With allClasses set, the range is every share type from 0 up to INT32_MAX; otherwise it is the
  // one class.
  const int32_t from = allClasses ? 0 : shareClass, to = allClasses ? INT32_MAX : shareClass;
  const uint8_t within = allClasses ? 0 : 1;
  std::vector<Pending> pending;
  MOVEMENTS.clear();
  MOV.SHARETYPEID = from;
  if (MOVEMENTS.setAt(MOV.SHARETYPEKEY) == 0) {
    // The key is ordered by share type, so the first movement past `to` ends the scan.
    while (MOVEMENTS.next() == 0 && MOV.SHARETYPEID <= to) {
      if (!inRun(from, to, within) || !personOfMember(person)) continue;
      pending.push_back({MOVEMENTS.recordNumber(), MOV});
    }
  }
  for (Pending& p : pending) decide(p.record, shareClass, allClasses);
  Form42RunResult r = writeAll(pending);
  r.visited = long(pending.size());
  return r;
}

}  // namespace members

void Create_MovForm42Info(int32_t shareClass, uint8_t allClasses, int32_t person) {
  rt::TableUse d(DIRECTORS), m(MEMBERS), mv(MOVEMENTS), s(SHARETYPES);
  const int32_t from = allClasses ? 0 : shareClass, to = allClasses ? INT32_MAX : shareClass;
  const uint8_t within = allClasses ? 0 : 1;
  std::vector<members::Pending> pending;
  RecordsProcess p;
  p.procedure = "Create_MovForm42Info";
  p.text = "Checking Form 42 Data for Movements";
  p.tableName = "Movements";
  p.total = MOVEMENTS.records();
  MOVEMENTS.clear();
  MOV.SHARETYPEID = from;
  const bool started = MOVEMENTS.setAt(MOV.SHARETYPEKEY) == 0;
  bool pastEnd = false;
  runRecordsProcess(p, MOVEMENTS, started, [&] {
    // The callback cannot stop the run itself. So it sets pastEnd at the first record beyond `to`
    // and ignores everything after it.
    if (pastEnd || MOV.SHARETYPEID > to) {
      pastEnd = true;
      return;
    }
    if (!members::inRun(from, to, within) || !members::personOfMember(person)) return;
    pending.push_back({MOVEMENTS.recordNumber(), MOV});
  });
  for (auto& each : pending) members::decide(each.record, shareClass, allClasses);
  members::Form42RunResult r = members::writeAll(pending);
  r.visited = long(pending.size());
  members::tellFailures(r);
  // The process reports success only when some movement was visited, even if every write failed.
  GLOBALRESPONSE = r.visited > 0 ? 1 : 2;
}

// Each thread parameter is parsed with atoi, so an empty or non-numeric value becomes 0. An empty
// p1, for example, means recalculation.
static ProcedureRegistration form42Registration(proc::Create_MovForm42Info, [](const rt::ThreadParameters& p) {
  Create_MovForm42Info(std::atoi(p.p1.c_str()), uint8_t(std::atoi(p.p2.c_str())), std::atoi(p.p3.c_str()));
});

}  // namespace tq
