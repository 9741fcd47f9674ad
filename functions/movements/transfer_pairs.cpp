/*
 * Pairs share-transfer halves in MOVEMENTS. pairTransfers reads the rows in company-transfer key
 * order into a list through halfFromBuffer, then feeds them one by one to a Pairer, which pairs a
 * row with the row just before it. writeLink then stores each half's partner movement and member.
 * A storage error stops the pass and is returned with its table.
 */
#include "functions/movements/transfer_pairs.h"

#include <vector>

#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "runtime/core/text.h"

namespace tq::transfers {

std::optional<Pair> Pairer::take(const Half& row) {
  // Rows that are not of type "Transfer", or are already linked, neither pair nor replace the
  // remembered row.
  if (row.type != "Transfer" || row.matchingId != 0) return std::nullopt;
  std::optional<Pair> pair;
  // For example, a remembered half of -100 shares of transfer "T1" and this half of +100 of "T1"
  // in the same company pair up, and each link gets the other's movement and member.
  if (remembered_ && !rememberedPaired_ && remembered_->companyId == row.companyId &&
      remembered_->transferNumber == row.transferNumber && row.shares == -remembered_->shares) {
    pair = Pair{{row.movementId, remembered_->movementId, remembered_->memberId},
                {remembered_->movementId, row.movementId, row.memberId}};
  }
  remembered_ = row;
  rememberedPaired_ = pair.has_value();
  return pair;
}

Half halfFromBuffer() {
  Half h;
  h.movementId = MOV.MOVEMENTID;
  h.companyId = MOV.COMPANYID;
  h.transferNumber = MOV.ALLOT_TRANSFER_NUMBER.clip();
  h.shares = MOV.NOSHARES.value();
  h.type = MOV.TYPE.clip();
  h.matchingId = MOV.MATCHINGMOVEMENTID;
  // The MEMBERS record is saved and restored so the lookup leaves the caller's member buffer
  // untouched; when no member matches, memberId stays blank.
  const MEMBERS_RECORD saved = MEM;
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID.clip();
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) == 0) h.memberId = MEM.MEMBERID.clip();
  MEM = saved;
  return h;
}

int writeLink(const Link& link) {
  MOVEMENTS.clear();
  MOV.MOVEMENTID = link.movementId;
  if (int rc = MOVEMENTS.get(MOV.BYMOVEMENTID); rc != 0) return rc;
  MOV.MATCHINGMOVEMENTID = link.partnerId;
  MOV.OTHER_MEMBERID = link.partnerMemberId;
  return MOVEMENTS.put();
}

PassResult pairTransfers(int32_t coid, const std::function<void(int64_t, int64_t)>& progress) {
  rt::TableUse members(MEMBERS), movements(MOVEMENTS);
  PassResult result;
  auto fail = [&](rt::Table& t) {
    result.error = t.errorCode();
    result.errorText = t.errorText();
    result.errorTable = t.label();
    return result;
  };
  const int total = MOVEMENTS.records();
  if (total < 0) return fail(MOVEMENTS);

  // The rows are read first and written after, so the writes never move the
  // reading position; the pairs are those of one pass in key order.
  std::vector<Half> rows;
  MOVEMENTS.clear();
  MOV.COMPANYID = coid;
  int rc = coid != 0 ? MOVEMENTS.setAt(MOV.COMPANYTRANSFERKEY) : MOVEMENTS.set(MOV.COMPANYTRANSFERKEY);
  if (rc != 0) return fail(MOVEMENTS);
  while ((rc = MOVEMENTS.next()) == 0) {
    // Stops at the first row of another company, since a company's rows follow one another in this
    // key.
    if (coid != 0 && MOV.COMPANYID != coid) break;
    rows.push_back(halfFromBuffer());
  }
  if (rc != 0 && rc != rt::kRecordNotAvailable) return fail(MOVEMENTS);

  Pairer pairer;
  for (const Half& row : rows) {
    if (auto pair = pairer.take(row)) {
      if (writeLink(pair->current) != 0 || writeLink(pair->remembered) != 0) return fail(MOVEMENTS);
      ++result.pairs;
    }
    ++result.rows;
    if (progress) progress(result.rows, total);
  }
  return result;
}

}  // namespace tq::transfers
