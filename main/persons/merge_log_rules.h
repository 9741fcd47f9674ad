#pragma once
// The list of the person merge log without its window: four orders (the
// first, "Order Added", read along the person key, since the shared list
// reads along keys only), the row of a log entry and its locators.
#include <string>
#include <vector>

#include "main/common/paged_list.h"

namespace tq::persons {

// 1 "Order Added", 2 "By Surname", 3 "By Address", 4 "By Postcode".
common::PagedView mergeLogView(int order);
std::vector<rt::ui::Column> mergeLogColumns();
// A whole number 14 (or 13) wide with thousands separated by commas.
std::string groupedNumber(int32_t value, int width);

}  // namespace tq::persons
