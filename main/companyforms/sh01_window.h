#pragma once
// "Return of Allotment of Shares": the shares the current company (COID)
// allotted in a period and its statement of capital after them, on three
// tabs, checked at every recalculation; e-filed through Submit_SH01 (mode
// empty) or produced as the three-part printed form (mode "1").
#include <string_view>

namespace tq {

void Efile_SH01(std::string_view mode = {});

}  // namespace tq
