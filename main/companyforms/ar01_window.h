#pragma once
// "eFile Annual Return": the AR01 (LL AR01) annual return of the current
// company (COID) at a chosen date: what the return discloses on five tabs,
// its problems and warnings rebuilt by every recalculation, the paper return,
// the Companies House data check, and the e-filing through Submit_AR01, after
// which a direct filing moves the company's return dates on.
#include <string_view>

namespace tq {

void Efile_AR01(std::string_view mode = {});

}  // namespace tq
