#pragma once
// One page-loaded list on its window: the paged list over the list's view,
// the rows shown with every second one banded (unless the user switched the
// bands off), and the list's selection and scroll events.
#include <functional>

#include "main/common/paged_list.h"
#include "runtime/core/event.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::common {

struct WindowList {
  rt::ui::Window* window = nullptr;
  int control = 0;
  PagedList<> pager{PagedView{}};
  rt::ui::ListRows rows;

  // Sets the view and the page size from the window.
  void setView(PagedView view);
  // Reads from the top (building the thumb's key table of an order that has
  // one), or again around the highlighted row; false after a read error.
  bool top();
  bool reload();
  // Reads the page around the record at `position` and highlights it.
  bool locate(int64_t position);
  // Hands the page to the list and puts the highlighted record into the buffer.
  void show();
  // Takes the list's selection and scroll events; true when taken. A read
  // error is left in pager.readError().
  bool take(const rt::Event& e);
  // The window's highlighted row into the pager and its record into the buffer; false when none.
  bool selectHighlighted();
  bool empty() const { return pager.rows().empty(); }
  // The thumb position of the highlighted row: the index of the first key
  // table entry not before its sort field (0 when that is the first entry).
  int thumbPosition() const;
};

}  // namespace tq::common
