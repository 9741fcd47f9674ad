#include "reports/registers/movement_join.h"

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"

namespace tq::registers {

void joinMovementRecords() {
  SHARETYPES.clear();
  SHA.SHARETYPEID = MOV.SHARETYPEID;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
  PERSON.clear();
  PER.PERSONID = MEM.PERSONID;
  if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

}  // namespace tq::registers
