#pragma once
// SelectYearEnd: asks for a year-end month (YR_MONTH, shared with the action
// filter) and produces the list of companies with that year end.
namespace tq {

void SelectYearEnd();

}  // namespace tq
