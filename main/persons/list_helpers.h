#pragma once
// What the persons area's windows do alike with a page of a paged list: the
// scroll thumb's position and the banded rows.
#include <algorithm>
#include <vector>

#include "main/common/paged_list.h"

namespace tq::persons {

// The thumb position of the highlighted row, 0..100.
inline int thumbPosition(const common::PagedListBase& list) {
  int entry = list.thumbEntry();
  return entry <= 0 ? 0 : std::min(entry + 1, 100);
}

// Every second row of the page on the band colour, where a cell has no background of its own.
inline void band(std::vector<rt::ui::Row>& rows, bool on = true) {
  if (!on) return;
  for (size_t i = 1; i < rows.size(); i += 2)
    for (auto& c : rows[i].cells)
      if (c.bg == rt::ui::COLOUR_NONE) c.bg = 0xFFF1EE;
}

}  // namespace tq::persons
