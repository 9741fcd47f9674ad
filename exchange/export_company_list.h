#pragma once
// The Export Wizard's list of companies as a view of the shared paged list:
// by name or by registration number, a padlock on a company with a password,
// the locator over the sort column and, by name, the scroll thumb's key table.
#include "main/common/paged_list.h"

namespace tq::exchange {

// The view of the list in one of its two orders. COMPANY must be open on the
// calling thread.
common::PagedView companyListView(bool byName);

}  // namespace tq::exchange
