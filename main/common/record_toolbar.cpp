/*
 * Connects record forms, and the lists that open them, to the frame toolbar. A list wraps each
 * call of its form in RecordMovesOffered, which raises a thread-local flag. The form takes that
 * flag once on its way in with takeRecordMovesOffer, so any window it calls sees the flag lowered.
 * While the form is open, takeRecordMove turns toolbar presses that no list of the form claimed
 * into a move in VCRREQUEST. Once the form is gone, the list carries that move out with
 * followRecordMove and puts the new record in the buffer. serveList and scrollShownRows serve
 * windows whose own list is the toolbar's target.
 */
#include "main/common/record_toolbar.h"

#include <algorithm>

#include "dictionary/globals/thread_globals.h"
#include "main/common/paged_list.h"
#include "runtime/core/event.h"
#include "runtime/ui/toolbar.h"
#include "runtime/ui/window.h"

namespace tq::common {

namespace {

// The list of this thread that called the form now opening offered the moves.
thread_local bool offered = false;

}  // namespace

// Only the six moving buttons map to a move; any other button, such as insert or history, gives
// MOVE_NONE.
int32_t recordMoveOf(int toolbarButton) {
  switch (toolbarButton) {
    case rt::ui::TOOLBAR_TOP: return MOVE_FIRST;
    case rt::ui::TOOLBAR_PAGEUP: return MOVE_PAGE_UP;
    case rt::ui::TOOLBAR_UP: return MOVE_PREVIOUS;
    case rt::ui::TOOLBAR_DOWN: return MOVE_NEXT;
    case rt::ui::TOOLBAR_PAGEDOWN: return MOVE_PAGE_DOWN;
    case rt::ui::TOOLBAR_BOTTOM: return MOVE_LAST;
    default: return MOVE_NONE;
  }
}

// The flag is a plain bool, not a count: of two nested offers on one thread, whichever ends first
// lowers it for both.
RecordMovesOffered::RecordMovesOffered() { offered = true; }
RecordMovesOffered::~RecordMovesOffered() { offered = false; }

// Reads and lowers the flag in one step, so only the first caller after an offer sees true.
bool takeRecordMovesOffer() {
  const bool was = offered;
  offered = false;
  return was;
}

void enableRecordMoves(rt::ui::Window& w) {
  using namespace rt::ui;
  enableToolbar(w, {TOOLBAR_TOP, TOOLBAR_PAGEUP, TOOLBAR_UP, TOOLBAR_DOWN, TOOLBAR_PAGEDOWN, TOOLBAR_BOTTOM});
}

// Only accepted events count, and a control declared in `w` whose number equals a toolbar button's
// is not taken as a press.
bool toolbarPress(const rt::ui::Window& w, const rt::Event& e) {
  return e.code == rt::EVENT_ACCEPTED && rt::ui::isToolbarButton(e.control) && !w.controlDecl(e.control);
}

bool takeRecordMove(const rt::ui::Window& w, const rt::Event& e) {
  if (!toolbarPress(w, e)) return false;
  const int32_t move = recordMoveOf(e.control);
  if (move == MOVE_NONE) return false;
  VCRREQUEST = move;
  return true;
}

bool takeDittoButton(rt::ui::Window& w, const rt::Event& e, int dittoKey) {
  if (!toolbarPress(w, e) || e.control != rt::ui::TOOLBAR_HISTORY) return false;
  // e.param carries the control that had the focus; the form handles the posted alert key as if
  // the ditto key were typed there.
  w.post(rt::EVENT_ALERTKEY, int(e.param), dittoKey);
  return true;
}

void serveList(rt::ui::Window& w, int list, int insertButton, int changeButton, int deleteButton) {
  using namespace rt::ui;
  setToolbarTarget(w, list, insertButton, changeButton, deleteButton);
  enableRecordMoves(w);
  if (insertButton) enableToolbar(w, {TOOLBAR_INSERT});
  if (changeButton) enableToolbar(w, {TOOLBAR_CHANGE});
  if (deleteButton) enableToolbar(w, {TOOLBAR_DELETE});
}

bool scrollShownRows(rt::ui::Window& w, const rt::Event& e, int list, int rows) {
  if (e.control != list) return false;
  // The page step is at least 1 even when no line is visible, and no selection counts as row 1.
  // Example: rows 10, page 4, selected 8, PAGEDOWN gives 12, clamped to 10.
  const int page = std::max(1, w.visibleLines(list));
  int row = std::max(1, w.selectedRow(list));
  switch (e.code) {
    case rt::EVENT_SCROLLTOP: row = 1; break;
    case rt::EVENT_SCROLLBOTTOM: row = rows; break;
    case rt::EVENT_SCROLLUP: --row; break;
    case rt::EVENT_SCROLLDOWN: ++row; break;
    case rt::EVENT_PAGEUP: row -= page; break;
    case rt::EVENT_PAGEDOWN: row += page; break;
    default: return false;
  }
  // std::clamp needs rows ≥ 1, so an empty list selects nothing, yet the event still counts as
  // handled.
  if (rows > 0) w.selectRow(list, std::clamp(row, 1, rows));
  return true;
}

bool followRecordMove(PagedListBase& list, int32_t move, int64_t position) {
  // Position 0, or a record the list cannot locate, falls back to reading the page around the
  // highlighted row (the top when none); the move then starts from there.
  if (!position || !list.locateRecord(position)) list.reload();
  switch (move) {
    case MOVE_NEXT: list.lineDown(); break;
    case MOVE_PREVIOUS: list.lineUp(); break;
    case MOVE_PAGE_DOWN: list.pageDown(); break;
    case MOVE_PAGE_UP: list.pageUp(); break;
    case MOVE_FIRST: list.top(); break;
    case MOVE_LAST: list.bottom(); break;
    default: break;
  }
  return list.select();
}

}  // namespace tq::common
