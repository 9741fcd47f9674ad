/*
 * Builds a join for views over MOVEMENTS that reads the movement's share class, its member by
 * member identifier and that member's person into their buffers. Each read is skipped when the
 * same key was read successfully last time and the buffer still holds that record. A LastRead,
 * shared by every copy of the returned function, keeps the last keys and whether each read
 * succeeded.
 */
#include "reports/registers/movement_join.h"

#include <memory>
#include <string>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"

namespace tq::registers {

namespace {

// What the join read last, by the key it read it with.
struct LastRead {
  bool shareType = false, member = false, person = false;
  int32_t shareTypeId = 0, personId = 0;
  std::string memberId;
};

void join(LastRead& last) {
  // The record is read again when the last read failed, the key changed, or another reader has
  // since put a different share class in the buffer.
  if (!last.shareType || last.shareTypeId != MOV.SHARETYPEID || SHA.SHARETYPEID != MOV.SHARETYPEID) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    // A failed read leaves the flag false, so the next movement tries the read again even when it
    // has the same key.
    last.shareType = SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0;
    if (!last.shareType) SHARETYPES.clear();
    last.shareTypeId = MOV.SHARETYPEID;
  }
  const std::string member = MOV.MEMBE_COMPANYRID.clip();
  if (!last.member || last.memberId != member || MEM.MEMBER_COMPANYID.clip() != member) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = member;
    last.member = MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0;
    if (!last.member) MEMBERS.clear();
    // On failure the remembered identifier is emptied, so it can never match a later member.
    last.memberId = last.member ? MEM.MEMBER_COMPANYID.clip() : std::string();
  }
  // A member with no person (0) clears PERSON without a read, and the next member with a person is
  // always read.
  if (MEM.PERSONID == 0) {
    PERSON.clear();
    last.person = false;
  } else if (!last.person || last.personId != MEM.PERSONID || PER.PERSONID != MEM.PERSONID) {
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    last.person = PERSON.get(PER.BYPERSONID) == 0;
    if (!last.person) PERSON.clear();
    last.personId = MEM.PERSONID;
  }
}

}  // namespace

std::function<void()> movementJoin() {
  // The shared_ptr gives each call its own cache, and copies of the returned function share that
  // cache.
  return [last = std::make_shared<LastRead>()] { join(*last); };
}

}  // namespace tq::registers
