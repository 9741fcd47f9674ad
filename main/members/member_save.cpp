/*
 * Saves and deletes the member held in the MEMBERS buffer. writeMember first records the ditto
 * copy and returns early when nothing changed. Otherwise it writes the member inside one
 * transaction over MEMBERS, MOVEMENTS, DIVI_WAIVERS and CERTLOG, and after a folio change it moves
 * rows keyed on the old member link to the new one. Only after the commit does it write the
 * synchronisation line. memberDittoLock guards the copy that memberDitto hands to other callers.
 * Because the shared buffers (MEM, MOV, PER) are reused by reads, MEM is restored from a local
 * copy after every step that may read through it.
 */
#include "main/members/member_save.h"

#include <mutex>
#include <optional>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "functions/events/WRITEOZLX.h"
#include "functions/text/IDFROMSTRING.h"
#include "main/integrity/ri_delete.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/members/folio_rules.h"
#include "main/sync_out/person_sync_out.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::members {

namespace {

// Passed to the transaction; when the transaction does not become active, writeMember warns with a
// framing error and returns 1.
constexpr int kMemberSaveWaitSeconds = 2;

// Guards lastSavedMember, which writeMember sets and memberDitto reads, possibly on different
// threads.
std::mutex memberDittoLock;
// Set before the change test and before the write, so the ditto copy holds the form's values even
// when nothing changed or the write then fails.
MEMBERS_RECORD lastSavedMember{};

// TQ_MEMBERS_FIELDS expands to `true && (a.F == b.F) && ...`, one term per listed field.
bool sameMember(const MEMBERS_RECORD& a, const MEMBERS_RECORD& b) {
#define TQ_SAME(NAME, ...) &&(a.NAME == b.NAME)
  return true TQ_MEMBERS_FIELDS(TQ_SAME);
#undef TQ_SAME
}

// The record numbers of the rows of `table` whose text field holds `link`
// (letter case ignored), walked through `key` from it.
template <class Field>
std::vector<int64_t> rowsLinkedTo(rt::Table& table, int key, Field field, const std::string& link) {
  // Record numbers are collected first and the rows are updated afterwards, because a put changes
  // the very key field the walk follows.
  std::vector<int64_t> out;
  const std::string upper = rt::upper(link);
  // Clears the buffer so only the link field positions the key.
  table.clear();
  field() = link;
  // Positions the key at the link; a non-zero result means no rows, so the list stays empty. The
  // walk then stops at the first row whose field differs.
  if (table.setAt(key) != 0) return out;
  while (table.next() == 0 && rt::upper(field().clip()) == upper) out.push_back(table.recordNumber());
  return out;
}

// Records the table's error, warns with the label, and returns false so callers can write `return
// failed(...)`.
bool failed(rt::Table& table, const char* label) {
  RISAVEERROR(table);
  STANDARDWARNING(WARN_UPDATE_ERROR, label);
  return false;
}

// The folio changed: the member's movements, the other side of its
// transfers, its waivers and its certificate-log rows take the new link.
bool carryNewLink(const std::string& oldLink, const std::string& newLink, const std::string& newFolio, int& carried) {
  // Each row is re-read by record number because the walk, and the read of the matching movement,
  // leave other rows in the MOV buffer.
  for (int64_t at : rowsLinkedTo(MOVEMENTS, MOV.MEMBERCOMPANYIDKEY, []() -> auto& { return MOV.MEMBE_COMPANYRID; }, oldLink)) {
    if (MOVEMENTS.getRecordNumber(at) != 0) return failed(MOVEMENTS, "Movements");
    MOV.MEMBE_COMPANYRID = newLink;
    // Taken before the put because the buffer is then refilled with the matching movement.
    const int32_t other = MOV.MATCHINGMOVEMENTID;
    if (MOVEMENTS.put() != 0) return failed(MOVEMENTS, "Movements");
    ++carried;
    if (other == 0) continue;
    MOVEMENTS.clear();
    MOV.MOVEMENTID = other;
    if (MOVEMENTS.get(MOV.BYMOVEMENTID) != 0) continue;  // the other side was entered without a link
    // The other side stores the folio, not the link. For example, if folio A12 becomes A15, the
    // matching movement's OTHER_MEMBERID becomes "A15".
    MOV.OTHER_MEMBERID = newFolio;
    if (MOVEMENTS.put() != 0) return failed(MOVEMENTS, "Movements");
  }
  for (int64_t at : rowsLinkedTo(DIVI_WAIVERS, DIVW.MEMBER_COIDKEY, []() -> auto& { return DIVW.MEMBER_CO_ID; }, oldLink)) {
    if (DIVI_WAIVERS.getRecordNumber(at) != 0) return failed(DIVI_WAIVERS, "Divi_Waivers");
    DIVW.MEMBER_CO_ID = newLink;
    if (DIVI_WAIVERS.put() != 0) return failed(DIVI_WAIVERS, "Divi_Waivers");
    ++carried;
  }
  for (int64_t at : rowsLinkedTo(CERTLOG, CERTLOG.MEMBERKEY, []() -> auto& { return CERTLOG.MEMCOID; }, oldLink)) {
    if (CERTLOG.getRecordNumber(at) != 0) return failed(CERTLOG, "CertLog");
    CERTLOG.MEMCOID = newLink;
    if (CERTLOG.put() != 0) return failed(CERTLOG, "CertLog");
    ++carried;
  }
  return true;
}

// The text hashed into UNIQUEREF: surname, forenames, birth date, postcode and member link, joined
// by '|'. It is read from the PER and MEM buffers, so PER must hold the member's person.
std::string uniqueRefSource() {
  // An unset birth date gives an empty part, so the separators stay in place.
  const std::string born = PER.DATE_BIRTH ? rt::format(int64_t(PER.DATE_BIRTH), "@d06") : std::string();
  return PER.SURNAME.clip() + "|" + PER.FORENAMES.clip() + "|" + born + "|" + PER.ADDRESSPOSTCODE.clip() + "|" +
         MEM.MEMBER_COMPANYID.clip();
}

// Returns the number of lines written. It is 0 when sync-out is off globally or for the company,
// or when the header fails. Once the header succeeds, "close" is called even if "data" failed.
int writeSyncLine(int request) {
  if (!GLO::ENABLESYNCOUT || COM.NOSYNCOUT) return 0;
  if (MemberSyncOut("header", request) != 0) return 0;
  const int lines = MemberSyncOut("data", request) == 0 ? 1 : 0;
  MemberSyncOut("close", request);
  return lines;
}

// The insert's error code and text are taken before the rollback, then reported. The function
// returns writeMember's failure result, 1.
int insertFailed(rt::Transaction& t) {
  const int code = MEMBERS.errorCode();
  const std::string text = MEMBERS.errorText();
  t.rollback();
  tellInsertFailed(code, text);
  return 1;
}

}  // namespace

bool sameMemberRecord(const MEMBERS_RECORD& a, const MEMBERS_RECORD& b) { return sameMember(a, b); }

MEMBERS_RECORD memberDitto() {
  std::lock_guard<std::mutex> lock(memberDittoLock);
  return lastSavedMember;
}

bool hasMovements(const std::string& memberLink) {
  MOVEMENTS.clear();
  MOV.MEMBE_COMPANYRID = memberLink;
  if (MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY) != 0) return false;
  // True only when the first key entry at or after the link matches it, letter case ignored.
  return MOVEMENTS.next() == 0 && rt::upper(MOV.MEMBE_COMPANYRID.clip()) == rt::upper(memberLink);
}

int writeMember(MemberSave& s) {
  // Outputs are reset so that every early return leaves them meaning "nothing written".
  s.changed = false;
  s.carried = 0;
  s.syncLines = 0;
  const std::string newFolio = MEM.MEMBERID.clip();
  // Only a change (request 2) can move the folio. The comparison is between the clipped start
  // folio and the new one.
  const bool folioChanged = s.request == 2 && !(rt::clip(s.startFolio) == newFolio);
  const std::string oldLink = memberLink(s.startFolio, MEM.COMPANYID);
  // The member link is recomputed from the current folio and company on every save.
  MEM.MEMBER_COMPANYID = memberLink(newFolio, MEM.COMPANYID);
  // Set once, when blank, so later edits to name or postcode do not change it.
  if (MEM.UNIQUEREF.blank()) MEM.UNIQUEREF = IDFROMSTRING(uniqueRefSource());
  // An export row is due for an insert, or when the entered or ceased date differs from the
  // opening record.
  const bool exportRow = GLO::OZL_ENABLED && PER.DONTEXPORTTOOZL == 0 &&
                         (s.request == 1 || MEM.DATE_ENTERED != s.opening.DATE_ENTERED ||
                          MEM.DATE_CEASED != s.opening.DATE_CEASED);
  {
    std::lock_guard<std::mutex> lock(memberDittoLock);
    lastSavedMember = MEM;
  }
  const bool changed = s.request == 1 || !sameMember(MEM, s.opening);
  if (!changed) return 0;
  rt::TableUse useMembers(MEMBERS), useMovements(MOVEMENTS), useWaivers(DIVI_WAIVERS), useCertlog(CERTLOG);
  std::optional<rt::TableUse> useExport;
  if (exportRow) useExport.emplace(OZL_EXPORT);
  // Local copies: the record number lets the buffer be re-read, and `member` restores MEM after
  // calls that reuse it.
  const MEMBERS_RECORD member = MEM;
  const int64_t at = MEMBERS.recordNumber();
  {
    rt::Transaction t({&MEMBERS, &MOVEMENTS, &DIVI_WAIVERS, &CERTLOG}, kMemberSaveWaitSeconds);
    if (!t.active()) {
      RISAVEERROR(t.status());
      STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "Members");
      return 1;
    }
    // The Unregister object clears the registration on every exit from this block, including the
    // early returns.
    setOpenTransaction(&t);
    struct Unregister {
      ~Unregister() { setOpenTransaction(nullptr); }
    } unregister;
    if (exportRow) WRITEOZLX("M", member.UNIQUEREF.clip());
    if (s.request == 1) {
      MEM = member;
      if (MEMBERS.add() != 0) return insertFailed(t);
    } else {
      // The member first: its watch holds only while nothing else was read
      // through the MEMBERS buffer.
      MEM = member;
      // On kRecordChanged, the buffer is re-read at the record so the caller sees the other
      // station's version, and the function returns 2. Any other failure returns 1.
      if (MEMBERS.putIfUnchanged() != 0) {
        RISAVEERROR(MEMBERS);
        const bool elsewhere = savedError().number == rt::kRecordChanged;
        t.rollback();
        STANDARDWARNING(elsewhere ? WARN_CHANGED_ELSEWHERE : WARN_UPDATE_ERROR, "Members");
        if (!elsewhere) return 1;
        if (at) MEMBERS.getRecordNumber(at);
        return 2;
      }
      // On failure the record is re-read and MEM is given back the form's values, so the form
      // keeps its edits.
      if (folioChanged && !carryNewLink(oldLink, member.MEMBER_COMPANYID.clip(), newFolio, s.carried)) {
        if (at) MEMBERS.getRecordNumber(at);
        MEM = member;
        return 1;
      }
    }
    if (t.commit() != 0) {
      RISAVEERROR(t.status());
      STANDARDWARNING(WARN_UPDATE_ERROR, "Members");
      MEM = member;
      return 1;
    }
  }
  s.changed = true;
  // Re-positions MEMBERS on the saved record, then puts the saved values back into the buffer.
  if (s.request == 2 && at) MEMBERS.getRecordNumber(at);
  MEM = member;
  // Written only after the commit; MEM is restored again so the caller sees the saved member
  // whatever the sync routine read.
  s.syncLines = writeSyncLine(s.request);
  MEM = member;
  return 0;
}

int deleteMember() {
  // Kept because the integrity deletion leaves other data in the buffer; the export row and sync
  // line need this member's values.
  const MEMBERS_RECORD member = MEM;
  if (RIDelete_Members() != 0) return 1;
  // Told to outside software only once the member is gone.
  MEM = member;
  if (GLO::OZL_ENABLED && PER.DONTEXPORTTOOZL == 0) WRITEOZLX("3", member.UNIQUEREF.clip());
  // Request 3 marks a deletion; the number of lines written is not used.
  writeSyncLine(3);
  MEM = member;
  return 0;
}

}  // namespace tq::members
