#pragma once
// One page-loaded list of the events area on its window: the pager over the
// list's view, the rows shown with every second one banded, and the list's
// scroll events. (The lists of this area read through RegisterPager until the
// shared paged-list component replaces it.)
#include <functional>

#include "main/company/register_pager.h"
#include "runtime/core/event.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq::events {

struct EventList {
  rt::ui::Window* window = nullptr;
  int control = 0;
  coform::RegisterPager pager{coform::RegisterView{}};
  rt::ui::ListRows rows;

  // Sets the view and the page size from the window.
  void setView(coform::RegisterView view);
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
};

}  // namespace tq::events
