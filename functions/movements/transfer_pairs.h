#pragma once
// Linking the two halves of a share transfer. A transfer is stored as two
// MOVEMENTS rows under one transfer number: the transferor's half with a
// negative number of shares and the transferee's half with the same number,
// positive. Once paired, each half names the other's movement identifier
// (MOV:MATCHINGMOVEMENTID) and the other's member (MOV:OTHER_MEMBERID).
//
// The pass reads one company's movements (or every company's) in the order of
// MOV:COMPANYTRANSFERKEY and pairs each unpaired "Transfer" row with the
// unpaired "Transfer" row before it when both have the same company, the same
// transfer number (exactly, case included) and opposite numbers of shares.
// Rows already paired and rows of other types are passed over. The data
// exchange import runs it for an imported company, the conversion for all.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/core/decimal.h"

namespace tq::transfers {

// One movement as the pass sees it, joined with its member.
struct Half {
  int32_t movementId = 0;
  int32_t companyId = 0;
  std::string transferNumber;  // as stored, trailing blanks dropped
  rt::Decimal shares;
  std::string type;            // trailing blanks dropped
  int32_t matchingId = 0;
  std::string memberId;        // MEM:MEMBERID of its member, blank when none
};

// What a pairing writes into one half.
struct Link {
  int32_t movementId = 0;
  int32_t partnerId = 0;
  std::string partnerMemberId;
};

struct Pair {
  Link current;     // the half just read
  Link remembered;  // the earlier half it pairs with
};

// The pairing rule, one row at a time, in key order. A half that has just
// been paired is remembered (so the rule sees the same rows as it always did)
// but is never paired a second time: with zero-share halves the rule would
// otherwise link a third half to an already paired one.
class Pairer {
 public:
  std::optional<Pair> take(const Half& row);

 private:
  std::optional<Half> remembered_;
  bool rememberedPaired_ = false;
};

struct PassResult {
  int64_t rows = 0;   // rows read
  int64_t pairs = 0;  // pairs written
  int error = 0;      // storage error that ended the pass; pairs written before it stay
  std::string errorText;
  std::string errorTable;
};

// Reads the movement `movementId` and writes the half of a pair into it.
// Leaves the MOVEMENTS buffer on that row; returns 0 or a storage error.
int writeLink(const Link& link);

// Fills a Half from the MOVEMENTS buffer and its member (MEMBERS is searched
// by MEM:MEMBER_COMPANYID; the MEMBERS buffer is left as it was).
Half halfFromBuffer();

// The whole pass: `coid` 0 reads every company's movements. `progress` is told
// (rows handled, total rows of MOVEMENTS) after each row. Opens MOVEMENTS and
// MEMBERS through the per-thread use counters; writes go to the caller's
// transaction if one is open.
PassResult pairTransfers(int32_t coid, const std::function<void(int64_t, int64_t)>& progress = {});

}  // namespace tq::transfers

namespace tq {

// Pairs the transfers of company `coid` (the import's company).
inline transfers::PassResult FindTransferPairs(int32_t coid,
                                               const std::function<void(int64_t, int64_t)>& progress = {}) {
  return transfers::pairTransfers(coid, progress);
}

}  // namespace tq
