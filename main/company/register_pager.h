#pragma once
// A register list of the company form is the shared paged list (main/common)
// over the view register_views.cpp describes: one table along the key of the
// list's sort column, limited to the company's range of that key.
#include <algorithm>

#include "main/common/paged_list.h"

namespace tq::coform {

using SortValue = common::SortValue;
using RegisterView = common::PagedView;
using PagedRow = common::PagedRow;

class RegisterPager : public common::PagedList<> {
 public:
  using PagedList::PagedList;
  // The thumb position of the highlighted row: the index of the first table
  // entry not before its sort field (0 when that is the first entry).
  int thumbPosition() const {
    int entry = thumbEntry();
    return entry <= 0 ? 0 : std::min(entry + 1, 100);
  }
};

}  // namespace tq::coform
