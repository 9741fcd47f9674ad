/*
 * Walks every member of a company, totals each member's registered share movements up to a date,
 * and writes one report line for each contradiction with the member's entered or ceased date.
 */
#include "functions/allotments/CHECKMEMBERSLEFTBALANCES.h"

#include <map>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// Title, forenames and surname joined by single blanks.
std::string personName() {
  std::string name;
  // Blank parts are skipped, so a member with no title gets no leading blank.
  for (std::string part : {PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip()}) {
    part = rt::trimLeft(part);
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

struct Findings {
  bool holdsShares = false;      // a share type's balance is not 0
  bool movedBeforeEntry = false;  // a movement is dated before Date Entered
};

// Balances are kept per share type, so +10 of one type and -10 of another still count as holding
// shares.
Findings readMovements(const std::string& memberKey, int32_t toDate, int32_t dateEntered) {
  Findings f;
  std::map<int32_t, rt::Decimal> balances;
  MOVEMENTS.clear();
  MOV.MEMBE_COMPANYRID = memberKey;
  // When the key finds nothing, the member has no movements and both findings stay false.
  if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) != 0) return f;
  // The member key is compared without regard to case, and the walk stops at the first movement of
  // another member.
  while (MOVEMENTS.next() == 0 && rt::equalNoCase(MOV.MEMBE_COMPANYRID.clip(), memberKey)) {
    if (MOV.DATE > toDate || MOV.UNREGISTERED == 1) continue;
    balances[MOV.SHARETYPEID] += MOV.NOSHARES.value();
    if (MOV.DATE < dateEntered) f.movedBeforeEntry = true;
  }
  for (const auto& [type, balance] : balances)
    if (!balance.isZero()) f.holdsShares = true;
  return f;
}

}  // namespace

uint8_t CHECKMEMBERSLEFTBALANCES(int32_t coid, int32_t toDate, std::string& errorString, size_t capacity) {
  rt::TableUse members(MEMBERS), movements(MOVEMENTS), persons(PERSON);
  std::string lines;
  MEMBERS.clear();
  MEM.COMPANYID = coid;
  if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0) {
    while (MEMBERS.next() == 0 && MEM.COMPANYID == coid) {
      const std::string memberKey = MEM.MEMBER_COMPANYID.clip();
      const int32_t entered = MEM.DATE_ENTERED, ceased = MEM.DATE_CEASED;
      PERSON.clear();
      PER.PERSONID = MEM.PERSONID;
      // A missing person leaves the buffer blank, so the name in the report line is empty.
      if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
      const std::string name = personName();
      // Reading the movements moves MOVEMENTS only: the member walk goes on from here.
      const Findings f = readMovements(memberKey, toDate, entered);
      // The shareholding tested is the one at toDate, which is on or after the ceased date.
      if (ceased != 0 && ceased <= toDate && f.holdsShares)
        lines += "Member: " + name + " has a \"Date Ceased\" of " + rt::format(ceased, "@d06") +
                 " but has a non-zero shareholding as at that date.\r\n";
      if (f.movedBeforeEntry)
        lines += "Member: " + name + " has a \"Date Entered\" of " + rt::format(entered, "@d06") +
                 " but has share transactions before that date.\r\n";
    }
  }
  // With no findings, errorString is left exactly as passed, trailing blanks included.
  if (lines.empty()) return 0;
  errorString = rt::cut(rt::clip(errorString) + lines, capacity);
  return 1;
}

}  // namespace tq
