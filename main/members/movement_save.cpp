/*
 * Adds, writes and deletes share movements through the shared MOV buffer. Each save or delete runs
 * in one transaction on MOVEMENTS, registered as the open transaction while it runs, and a failure
 * on the other side of a transfer rolls back both. saveMovement sends an insert to saveNew, which
 * writes over the record added at opening and adds the other side under a fresh identifier. It
 * sends a change to saveChange, which rewrites the record only if unchanged and carries the change
 * to the linked side. Identifiers come from nextMovementId, and the ditto copy is one record
 * shared between threads under a mutex.
 */
#include "main/members/movement_save.h"

#include <mutex>

#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "main/members/movement_rules.h"
#include "runtime/core/message.h"
#include "runtime/storage/transaction.h"

namespace tq::members {

namespace {

constexpr int kMovementSaveWaitSeconds = 2;

bool isTransfer(const MOVEMENTS_RECORD& m) { return m.TYPE == "Transfer"; }

// The other side could not be written: neither side is.
int otherSideFailed(rt::Table& table, rt::Transaction& t) {
  const std::string text = table.errorText();
  t.rollback();
  rt::message("A problem occurred whilst trying to update the corresponding Transfer in the other member's folio, "
              "so neither entry has been saved.  Please try again, or report this error to your support person."
              "||Error: " + text,
              "Share Transfer", rt::Icon::Exclamation, rt::BUTTON_OK);
  return 1;
}

int beginFailed(rt::Transaction& t) {
  RISAVEERROR(t.status());
  STANDARDWARNING(WARN_FRAMING_ERROR, "Update", "Movements");
  return 1;
}

int saveNew(int64_t at, const std::string& memberFolio, rt::Transaction& t) {
  MOVEMENTS_RECORD saved = MOV;
  // Only a transfer that names another member gets an other side. Its identifier is taken before
  // this record is written, so the two sides can point at each other.
  const bool otherSide = isTransfer(saved) && !saved.OTHER_MEMBERID.blank();
  int32_t otherId = 0;
  if (otherSide) {
    int error = 0;
    otherId = nextMovementId(&error);
    if (otherId == 0) return otherSideFailed(MOVEMENTS, t);
    saved.MATCHINGMOVEMENTID = otherId;
  }
  // The record added at opening is fetched back by its record number before the edited buffer is
  // written over it.
  if (MOVEMENTS.getRecordNumber(at) != 0) {
    RISAVEERROR(MOVEMENTS);
    STANDARDWARNING(WARN_UPDATE_ERROR, "Movements");
    MOV = saved;
    return 1;
  }
  MOV = saved;
  if (MOVEMENTS.put() != 0) {
    const int code = MOVEMENTS.errorCode();
    const std::string text = MOVEMENTS.errorText();
    t.rollback();
    tellInsertFailed(code, text);
    return 1;
  }
  if (otherSide) {
    // The other side is built in the buffer only for the add, then the saved record is restored,
    // so the buffer holds this side whether or not the add succeeded.
    MOV = otherSideOf(saved, memberFolio, otherId);
    const int rc = MOVEMENTS.add();
    MOV = saved;
    if (rc != 0) return otherSideFailed(MOVEMENTS, t);
  }
  if (t.commit() != 0) {
    RISAVEERROR(t.status());
    STANDARDWARNING(WARN_UPDATE_ERROR, "Movements");
    return 1;
  }
  // After the commit, reads this side's record again by its number, then puts the saved values
  // back into the buffer.
  MOVEMENTS.getRecordNumber(at);
  MOV = saved;
  return 0;
}

int saveChange(rt::Transaction& t) {
  const MOVEMENTS_RECORD saved = MOV;
  const int64_t at = MOVEMENTS.recordNumber();
  // A failure caused by another station changing the record returns 2, after the record is read
  // again by number so the buffer holds that station's version. Any other failure returns 1.
  if (MOVEMENTS.putIfUnchanged() != 0) {
    RISAVEERROR(MOVEMENTS);
    const bool elsewhere = savedError().number == rt::kRecordChanged;
    t.rollback();
    STANDARDWARNING(elsewhere ? WARN_CHANGED_ELSEWHERE : WARN_UPDATE_ERROR, "Movements");
    if (!elsewhere) return 1;
    if (at) MOVEMENTS.getRecordNumber(at);
    return 2;
  }
  // Only a linked transfer updates its partner. The partner is read by its identifier, given the
  // carried fields and written in the same transaction; if it is missing or cannot be written,
  // both sides are rolled back.
  if (isTransfer(saved) && saved.MATCHINGMOVEMENTID != 0) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = saved.MATCHINGMOVEMENTID;
    if (MOVEMENTS.get(MOV.BYMOVEMENTID) != 0) {
      MOV = saved;
      return otherSideFailed(MOVEMENTS, t);
    }
    carryToOtherSide(saved, MOV);
    const int rc = MOVEMENTS.put();
    if (rc != 0) {
      MOV = saved;
      return otherSideFailed(MOVEMENTS, t);
    }
  }
  if (t.commit() != 0) {
    RISAVEERROR(t.status());
    STANDARDWARNING(WARN_UPDATE_ERROR, "Movements");
    MOV = saved;
    return 1;
  }
  if (at) MOVEMENTS.getRecordNumber(at);
  MOV = saved;
  return 0;
}

}  // namespace

namespace {
std::mutex movementDittoLock;
MOVEMENTS_RECORD lastSavedMovement{};
}  // namespace

MOVEMENTS_RECORD movementDitto() {
  std::lock_guard<std::mutex> lock(movementDittoLock);
  return lastSavedMovement;
}

void keepMovementDitto(const MOVEMENTS_RECORD& m) {
  std::lock_guard<std::mutex> lock(movementDittoLock);
  lastSavedMovement = m;
}

int32_t nextMovementId(int* error) {
  if (error) *error = 0;
  MOVEMENTS_RECORD kept = MOV;
  int32_t next = 0;
  MOVEMENTS.clear();
  // Positions after the last identifier and steps back one, so the highest identifier is read; for
  // example, a highest of 41 gives 42. An empty table gives 1, and any other failure gives 0 with
  // the code in error. The caller's buffer is restored in every case.
  int rc = MOVEMENTS.setEnd(MOV.BYMOVEMENTID);
  if (rc == 0) rc = MOVEMENTS.previous();
  if (rc == 0) next = MOV.MOVEMENTID + 1;
  else if (rc == rt::kRecordNotAvailable) next = 1;
  else if (error) *error = rc;
  MOV = kept;
  return next;
}

int addNewMovement() {
  int rc = 0;
  // Each failed add is tried again with a freshly read identifier, three tries in all, and the
  // last add's code is returned.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int error = 0;
    const int32_t id = nextMovementId(&error);
    if (id == 0) return error;
    MOV.MOVEMENTID = id;
    rc = MOVEMENTS.add();
    if (rc == 0) return 0;
  }
  return rc;
}

int saveMovement(int request, int64_t at, const std::string& memberFolio) {
  rt::Transaction t({&MOVEMENTS}, kMovementSaveWaitSeconds);
  if (!t.active()) return beginFailed(t);
  setOpenTransaction(&t);
  // The destructor clears the open transaction on every return path.
  struct Unregister {
    ~Unregister() { setOpenTransaction(nullptr); }
  } unregister;
  return request == 1 ? saveNew(at, memberFolio, t) : saveChange(t);
}

int deleteMovement() {
  const MOVEMENTS_RECORD doomed = MOV;
  rt::Transaction t({&MOVEMENTS}, kMovementSaveWaitSeconds);
  if (!t.active()) return beginFailed(t);
  setOpenTransaction(&t);
  struct Unregister {
    ~Unregister() { setOpenTransaction(nullptr); }
  } unregister;
  auto failed = [&] {
    RISAVEERROR(MOVEMENTS);
    STANDARDWARNING(WARN_DELETE_ERROR, "Movements");
    MOV = doomed;
    return 1;
  };
  MOVEMENTS.clear();
  MOV.MOVEMENTID = doomed.MOVEMENTID;
  // The record is read again by the identifier held in the buffer's copy before it is deleted.
  if (MOVEMENTS.get(MOV.BYMOVEMENTID) != 0 || MOVEMENTS.deleteRecord() != 0) return failed();
  // The partner of a linked transfer is deleted in the same transaction. A partner that cannot be
  // read is skipped, while one that cannot be deleted fails both.
  if (isTransfer(doomed) && doomed.MATCHINGMOVEMENTID != 0) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = doomed.MATCHINGMOVEMENTID;
    // A corresponding entry already gone is left alone.
    if (MOVEMENTS.get(MOV.BYMOVEMENTID) == 0 && MOVEMENTS.deleteRecord() != 0) return failed();
  }
  if (t.commit() != 0) {
    RISAVEERROR(t.status());
    STANDARDWARNING(WARN_DELETE_ERROR, "Movements");
    MOV = doomed;
    return 1;
  }
  // The buffer gets the deleted record back, so the caller can still read its type and its link.
  MOV = doomed;
  return 0;
}

}  // namespace tq::members
