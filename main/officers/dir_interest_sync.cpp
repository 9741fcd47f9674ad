/*
 * Keeps the automatic own-shares interest rows in line with the officer and member registers. Each
 * routine first reads everything it needs into vectors: a Pending entry per existing row says
 * whether to delete it or only clear its own-shares mark, and the fresh automatic rows are built
 * from ownSharesRow. Only then does one DIRINTEREST transaction apply the pending entries by
 * record number and add the new rows. CheckDirIntOwnShares does this for the current company.
 * Convert_DirInt and Create_DirInt each sweep a whole file under a progress window, and
 * CrossCheckDirInt runs them in that order.
 */
#include "main/officers/dir_interest_sync.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/officers/officer_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq {

namespace {

struct Officer {
  int32_t id = 0, person = 0, appointed = 0, left = 0;
};

// folio is the member number (MEMBERID) and link is the MEMBER_COMPANYID that interest rows point
// at.
struct Member {
  std::string folio, link;
  int32_t person = 0, entered = 0, ceased = 0;
  bool noInterest = false;
};

Member memberOf(const MEMBERS_RECORD& m) {
  return {m.MEMBERID.clip(), m.MEMBER_COMPANYID.clip(), m.PERSONID, m.DATE_ENTERED, m.DATE_CEASED,
          m.NODIRINTEREST != 0};
}

// The automatic row of `o`'s interest in `m`'s shares, when their periods overlap.
bool ownSharesRow(const Officer& o, const Member& m, DIRINTEREST_RECORD& row) {
  // Only a member row of the officer's own person, not opted out, qualifies. No overlap between
  // appointment and membership means no row.
  if (m.noInterest || m.person != o.person) return false;
  const auto period = officers::ownSharesPeriod(o.appointed, o.left, m.entered, m.ceased);
  if (!period) return false;
  row = DIRINTEREST_RECORD{};
  row.DIRECTORID = o.id;
  row.MEMBERID = m.folio;
  row.MEMBER_COMPANYID = m.link;
  row.FROMDATE = period->from;
  row.TODATE = period->to;
  row.NARRATIVE = "Own shares";
  row.OWNSHARES = 1;
  return true;
}

// Walks the company key from `company` and stops at the first member of another company; a failed
// seek gives an empty list.
std::vector<Member> membersOfCompany(rt::Table& table, MEMBERS_RECORD& buffer, int key, int32_t company) {
  std::vector<Member> out;
  table.clear();
  buffer.COMPANYID = company;
  if (table.setAt(key) != rt::kNoError) return out;
  while (table.next() == rt::kNoError && buffer.COMPANYID == company) out.push_back(memberOf(buffer));
  return out;
}

// What the cross-check does to one existing row.
struct Pending {
  // The row's record number, so the row can be read back inside the transaction.
  int64_t at = 0;
  bool remove = false;
};

void applyPending(const std::vector<Pending>& pending) {
  for (const Pending& p : pending) {
    // A row that can no longer be read by number is skipped. A row already unmarked is not
    // rewritten.
    if (DIRINTEREST.getRecordNumber(p.at) != rt::kNoError) continue;
    if (p.remove) {
      DIRINTEREST.deleteRecord();
    } else if (DIRINT.OWNSHARES != 0) {
      DIRINT.OWNSHARES = 0;
      DIRINTEREST.put();
    }
  }
}

}  // namespace

void CheckDirIntOwnShares() {
  rt::TableUse di(DIRINTEREST), ad(ALIAS_DIRECTORS), am(ALIAS_MEMBERS);
  const int32_t company = currentCompanyId();
  std::vector<Officer> officersOfCompany;
  ALIAS_DIRECTORS.clear();
  A_DIR.COMPANYID = company;
  if (ALIAS_DIRECTORS.setAt(A_DIR.COMPANYIDKEY) == rt::kNoError)
    while (ALIAS_DIRECTORS.next() == rt::kNoError && A_DIR.COMPANYID == company)
      officersOfCompany.push_back({A_DIR.DIRECTORID, A_DIR.PERSONID, A_DIR.DATE_APPOINTED, A_DIR.DATE_LEFT});
  const std::vector<Member> members = membersOfCompany(ALIAS_MEMBERS, A_MEM, A_MEM.COMPANYIDKEY, company);
  std::vector<Pending> pending;
  std::vector<DIRINTEREST_RECORD> added;
  for (const Officer& o : officersOfCompany) {
    DIRINTEREST.clear();
    DIRINT.DIRECTORID = o.id;
    if (DIRINTEREST.setAt(DIRINT.DIRECTORIDKEY) == rt::kNoError)
      while (DIRINTEREST.next() == rt::kNoError && DIRINT.DIRECTORID == o.id) {
        const int64_t at = DIRINTEREST.recordNumber();
        ALIAS_MEMBERS.clear();
        A_MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
        const bool found = !DIRINT.MEMBER_COMPANYID.blank() && ALIAS_MEMBERS.get(A_MEM.MEMBERCOMPANYIDKEY) == 0;
        // The row is deleted when its link is blank or unknown, or when the member is the
        // officer's own person; such rows are rebuilt below when still due. Otherwise only the
        // mark is cleared. For example, officer person 5 with the member's person 5 is deleted,
        // and with person 7 it is kept and unmarked.
        pending.push_back({at, !found || A_MEM.PERSONID == o.person});
      }
    DIRINTEREST_RECORD row;
    for (const Member& m : members)
      if (ownSharesRow(o, m, row)) added.push_back(row);
  }
  // With nothing to do, no transaction is opened.
  if (pending.empty() && added.empty()) return;
  rt::Transaction tx({&DIRINTEREST}, 2);
  // When the transaction could not start, nothing is written in this run.
  if (!tx.active()) return;
  applyPending(pending);
  for (const DIRINTEREST_RECORD& r : added) {
    DIRINT = r;
    DIRINTEREST.add();
  }
  tx.commit();
}

void Convert_DirInt() {
  rt::TableUse di(DIRINTEREST), d(DIRECTORS), m(MEMBERS);
  std::vector<Pending> pending;
  RecordsProcess p{"Convert_DirInt", "Checking Directors Interests in Shares..", "DirInterest",
                   DIRINTEREST.records(), 1000};
  // Read-ahead is used only during the sweep and is switched off again before the writes.
  DIRINTEREST.readAhead(1000);
  const bool started = DIRINTEREST.set() == rt::kNoError;
  runRecordsProcess(p, DIRINTEREST, started, [&] {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = DIRINT.MEMBER_COMPANYID.clip();
    if (DIRINT.MEMBER_COMPANYID.blank() || MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != rt::kNoError) MEMBERS.clear();
    DIRECTORS.clear();
    DIR.DIRECTORID = DIRINT.DIRECTORID;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != rt::kNoError) DIRECTORS.clear();
    // Deleted when the member's person equals the director's or is 0. A member or director that
    // cannot be read is cleared first, so its identifiers take the cleared values.
    pending.push_back({DIRINTEREST.recordNumber(), !(MEM.PERSONID != DIR.PERSONID && MEM.PERSONID != 0)});
  });
  DIRINTEREST.readAhead(0);
  if (pending.empty()) return;
  rt::Transaction tx({&DIRINTEREST}, 2);
  if (!tx.active()) return;
  applyPending(pending);
  tx.commit();
}

void Create_DirInt() {
  rt::TableUse di(DIRINTEREST), d(DIRECTORS), m(MEMBERS), pe(PERSON);
  std::vector<DIRINTEREST_RECORD> added;
  RecordsProcess p{"Create_DirInt", "Checking Directors Interests in Shares..", "Directors", DIRECTORS.records(),
                   1000};
  DIRECTORS.readAhead(1000);
  const bool started = DIRECTORS.set() == rt::kNoError;
  runRecordsProcess(p, DIRECTORS, started, [&] {
    const Officer o{DIR.DIRECTORID, DIR.PERSONID, DIR.DATE_APPOINTED, DIR.DATE_LEFT};
    DIRINTEREST_RECORD row;
    // The members of the director's company are read again for each director.
    for (const Member& mem : membersOfCompany(MEMBERS, MEM, MEM.COMPANYIDKEY, DIR.COMPANYID))
      if (ownSharesRow(o, mem, row)) added.push_back(row);
  });
  DIRECTORS.readAhead(0);
  if (added.empty()) return;
  rt::Transaction tx({&DIRINTEREST}, 2);
  if (!tx.active()) return;
  for (const DIRINTEREST_RECORD& r : added) {
    DIRINT = r;
    DIRINTEREST.add();
  }
  tx.commit();
}

void CrossCheckDirInt() {
  Convert_DirInt();
  Create_DirInt();
  // The flag is lowered only after both passes have run.
  GLO::MERGEPERSONFLAG = 0;
}

namespace {
const ProcedureRegistration kCheck(proc::CheckDirIntOwnShares, [](const rt::ThreadParameters&) {
  CheckDirIntOwnShares();
});
const ProcedureRegistration kConvert(proc::Convert_DirInt, [](const rt::ThreadParameters&) { Convert_DirInt(); });
const ProcedureRegistration kCreate(proc::Create_DirInt, [](const rt::ThreadParameters&) { Create_DirInt(); });
const ProcedureRegistration kCross(proc::CrossCheckDirInt, [](const rt::ThreadParameters&) { CrossCheckDirInt(); });
}  // namespace

}  // namespace tq
