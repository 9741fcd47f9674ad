/*
 * Ties one paged list to one list control on a window. Each read goes through the pager, then
 * show() copies the shown rows into `rows`, bands every second row when BROWSEBARS is zero,
 * updates the scroll bar, selected row and thumb progress, and finally puts the highlighted record
 * into the buffer. Before a read, reload(), take() and selectHighlighted() copy the window's
 * 1-based selected row into the pager's 0-based highlight, so the read keeps the user's row. A
 * read error skips show(), so the list keeps its last page.
 */
#include "main/common/window_list.h"

#include <algorithm>

#include "dictionary/globals/handover_settings.h"
#include "runtime/core/date.h"

namespace tq::common {

namespace {
constexpr rt::ui::Colour kBand = rt::ui::rgb(238, 241, 255);
// Page size used when there is no window or the window reports no visible lines.
constexpr int kDefaultLines = 12;
}  // namespace

void WindowList::setView(PagedView view) {
  pager.setView(std::move(view));
  int lines = window ? window->visibleLines(control) : 0;
  pager.setLines(lines > 0 ? lines : kDefaultLines);
}

bool WindowList::top() {
  pager.buildThumbTable();
  pager.top();
  if (pager.readError()) return false;
  show();
  return true;
}

bool WindowList::reload() {
  if (window && window->selectedRow(control) > 0) pager.setHighlight(window->selectedRow(control) - 1);
  pager.reload();
  if (pager.readError()) return false;
  show();
  return true;
}

bool WindowList::locate(int64_t position) {
  pager.locate(position);
  if (pager.readError()) return false;
  show();
  return true;
}

void WindowList::show() {
  auto shown = pager.shownRows();
  // Starting at index 1 and stepping by 2 bands the 2nd, 4th, 6th… rows, so the first row is never
  // banded.
  if (!BROWSEBARS)
    for (size_t i = 1; i < shown.size(); i += 2)
      for (auto& c : shown[i].cells) c.bg = kBand;
  rows.replace(std::move(shown));
  if (window) {
    // The scroll bar appears only when the page is full, for example 12 rows read for 12 lines.
    window->showScrollBar(control, int(pager.rows().size()) >= pager.lines());
    window->selectRow(control, pager.highlight() + 1);
    if (pager.hasThumbTable()) window->setProgress(control, thumbPosition());
  }
  pager.select();
}

int WindowList::thumbPosition() const {
  const int entry = pager.thumbEntry();
  // The thumb entry maps to a position from 0 to 100: entry 0 or below gives 0, entry 5 gives 6,
  // and entry 99 or more gives 100.
  return entry <= 0 ? 0 : std::min(entry + 1, 100);
}

bool WindowList::selectHighlighted() {
  if (window && window->selectedRow(control) > 0) pager.setHighlight(window->selectedRow(control) - 1);
  return pager.highlighted() && pager.select();
}

bool WindowList::take(const rt::Event& e) {
  if (e.control != control) return false;
  if (e.code == rt::EVENT_NEWSELECTION) {
    if (e.param > 0) pager.setHighlight(int(e.param) - 1);
    pager.select();
    pager.selectionChanged(rt::clockNow());
    if (window && pager.hasThumbTable()) window->setProgress(control, thumbPosition());
    return true;
  }
  // Apart from a new selection, only event codes from EVENT_SCROLLUP to EVENT_SCROLLDRAG are
  // taken; all others are left to the caller.
  if (e.code < rt::EVENT_SCROLLUP || e.code > rt::EVENT_SCROLLDRAG) return false;
  if (window && window->selectedRow(control) > 0) pager.setHighlight(window->selectedRow(control) - 1);
  // Single-line and page moves are skipped on an empty list, but top, bottom and thumb drags still
  // read so that new records can appear.
  bool none = empty();
  switch (e.code) {
    case rt::EVENT_SCROLLUP: if (!none) pager.lineUp(); break;
    case rt::EVENT_SCROLLDOWN: if (!none) pager.lineDown(); break;
    case rt::EVENT_PAGEUP: if (!none) pager.pageUp(); break;
    case rt::EVENT_PAGEDOWN: if (!none) pager.pageDown(); break;
    case rt::EVENT_SCROLLTOP: pager.top(); break;
    case rt::EVENT_SCROLLBOTTOM: pager.bottom(); break;
    case rt::EVENT_SCROLLDRAG:
      // Drag positions at or below 1 and at or above 100 are read as the ends, so the thumb table
      // is used only strictly in between.
      if (e.param <= 1) pager.top();
      else if (e.param >= 100) pager.bottom();
      else pager.dragThumb(int(e.param));
      break;
  }
  // The event counts as taken even after a read error; the caller finds the error in
  // pager.readError().
  if (!pager.readError()) show();
  return true;
}

}  // namespace tq::common
