#pragma once
// The list of the person selection "Person" without its window: its five sort
// orders, the row of a person (icons, the person to merge in grey), the
// instruction line and the message shown on the person to merge.
#include <cstdint>
#include <string>
#include <vector>

#include "main/common/paged_list.h"

namespace tq::persons {

constexpr int kSelectSurnameOrder = 5;
// 1 Address 1 (column 7), 2 Town (10), 3 County (11), 4 Postcode (12), 5 Surname (4); 0 for another column.
int selectOrderOfColumn(int column);

struct SelectListOptions {
  int order = kSelectSurnameOrder;
  int32_t personToMerge = 0;
  bool passwordIcons = true;
};
common::PagedView selectListView(const SelectListOptions& o);
const std::vector<std::string>& selectListIcons();
std::vector<std::string> selectListHeadings(int order, bool descending);

// The instruction line (the person to merge in the PERSON buffer when one is given).
std::string selectInstruction(bool member, int32_t personToMerge);
constexpr const char* kMergeRowMessage = "Selected entry is the person to MERGE - please select the person to KEEP";

}  // namespace tq::persons
