#pragma once
// The rules of the return-of-allotment window that need no window: the
// default period from the company's latest allotments.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::companyforms {

struct MovementFact {
  int32_t date = 0;
  std::string type;
  int64_t shares = 0;
};
struct Period {
  int32_t from = 0, to = 0;
};
// `latestFirst`: the company's movements dated up to today, latest first.
// The To Date is the latest allotment of shares; the From Date the earliest
// allotment within the 30 days before it.
Period defaultAllotmentPeriod(const std::vector<MovementFact>& latestFirst);

}  // namespace tq::companyforms
