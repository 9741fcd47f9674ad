#pragma once
// What the persons area's windows do alike with a page of a paged list: the
// scroll thumb's position, the banded rows and a scroll event.
#include <algorithm>
#include <vector>

#include "main/common/paged_list.h"
#include "runtime/core/event.h"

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

// A scroll event moves the page. False, and nothing moved, when the list is
// empty and the event is not to its top or bottom.
template <class Pager>
bool scrollPage(Pager& pager, int code, long long param) {
  if (pager.rows().empty() && code != rt::EVENT_SCROLLTOP && code != rt::EVENT_SCROLLBOTTOM) return false;
  switch (code) {
    case rt::EVENT_SCROLLUP: pager.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: pager.lineDown(); break;
    case rt::EVENT_PAGEUP: pager.pageUp(); break;
    case rt::EVENT_PAGEDOWN: pager.pageDown(); break;
    case rt::EVENT_SCROLLTOP: pager.top(); break;
    case rt::EVENT_SCROLLBOTTOM: pager.bottom(); break;
    case rt::EVENT_SCROLLDRAG: pager.dragThumb(int(param)); break;
    default: break;
  }
  return true;
}

}  // namespace tq::persons
