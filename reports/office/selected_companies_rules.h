#pragma once
// The criteria of the selected company list: the ranges the criteria window
// edits (process-wide), their words at the top of the list, and the test of
// one company against them.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tq::office {

struct Criteria {
  bool clientRef = false, name = false, acFileDate = false, lastArDate = false, lastAcDate = false,
       movementDate = false;
  std::string frClientRef, toClientRef, frName, toName;
  int32_t frAcFile = 0, toAcFile = 0, frAr = 0, toAr = 0, frLastAc = 0, toLastAc = 0, frTrans = 0, toTrans = 0;
};
// The criteria globals (SELECT_*, FR_*, TO_*).
Criteria currentCriteria();

// The criteria in words, one line each ended by CR LF except the share
// transactions line; "All Companies" when none is ticked.
std::string selectionString(const Criteria& c);

// `value` at or after `from` and at or before `to`, all in upper case, the
// shorter padded with blanks.
bool textInRange(std::string_view value, std::string_view from, std::string_view to);

struct CandidateCompany {
  std::string clientRef, name;
  int32_t nextAccounts = 0, lastReturn = 0, lastAccounts = 0;
};

// Whether the company meets every ticked criterion; `hasMovement(from, to)`
// tells whether the company has a share movement dated in the period.
bool meetsCriteria(const Criteria& c, const CandidateCompany& co,
                   const std::function<bool(int32_t from, int32_t to)>& hasMovement);

}  // namespace tq::office
