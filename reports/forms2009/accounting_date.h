#pragma once
// The values of forms AA01 and LL AA01 that come from its hand-over: the period end, the
// new end as shortened or extended, and the provision relied on.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::forms2009 {

struct AccountingDateValues {
  std::string periodEnd, shortened, extended;  // eight date boxes each
  std::string reasons[4] = {"0", "0", "0", "0"};
  std::string longDescription;
};

// `llp`: form LL AA01, whose grounds are "3a" to "3c" (any case); else AA01's
// "c1" to "c4".
AccountingDateValues accountingDateValues(int32_t periodEnd, int32_t newEnd, std::string_view reason,
                                          bool llp = false);

}  // namespace tq::forms2009
