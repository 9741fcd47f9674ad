#pragma once
// Which companies the Company List shows and how its filter button reads:
// the test of one company against the action filter, whether a filter is
// set, the button's caption and tooltips, clearing the filter, and the filter
// headings that several reports print.
#include <string>

#include "main/company_list/company_row.h"

namespace tq::colist {

// Tests the company in the COMPANY buffer with PROCESSACTIONFILTER; true when
// it is shown. When the filter's authority or reminder criterion is on, the
// company's COLISTFLAGS row is read first into `flags` (both 0 when it has
// none; both 0 too when no such criterion is on). COMPANY and COLISTFLAGS are
// open on the calling thread.
bool CheckCompanyRow(CompanyFlags& flags);

// A filter is set when the option is not "ALL" or a presenter or a manager
// is chosen; including hidden companies alone is no filter.
bool filterIsSet();

struct FilterButtonTexts {
  std::string caption, buttonTip, countTip;
};
FilterButtonTexts filterButtonTexts();

// The filter button's "Clear": every presenter and manager, option "ALL", no
// criterion; the inclusion of hidden companies stays.
void clearActionFilter();

// PRESENTER_MSG and MANAGER_MSG from the filter state.
void setFilterHeadings();

}  // namespace tq::colist
