#pragma once
// A record form's use of the frame's record toolbar: its ditto button, and
// moving between the records of the list that opened the form.
//
// Moves. The list offers the moves for each call of its form; while the form
// is open, a press of the frame toolbar's first, previous, next or last button
// (or a page button) that no list of the form's own serves saves the record
// as the form's Save button would, and the form closes with the move in
// VCRREQUEST. The list then moves and calls the form again on the record it
// moved to. A save that keeps the form open (refused, or the user went back
// to the record) cancels the move.
#include <cstdint>

namespace rt {
struct Event;
namespace ui {
class Window;
}
}  // namespace rt

namespace tq::common {

class PagedListBase;

// The navigation requests of VCRREQUEST.
enum RecordMove : int32_t {
  MOVE_NONE = 0,
  MOVE_INSERT = 2000,  // insert another
  MOVE_LAST = 2004,
  MOVE_FIRST = 2005,
  MOVE_PAGE_DOWN = 2006,
  MOVE_PAGE_UP = 2007,
  MOVE_NEXT = 2008,
  MOVE_PREVIOUS = 2009,
};

// The move a frame toolbar button stands for; MOVE_NONE for the others.
int32_t recordMoveOf(int toolbarButton);

// For a list, around each call of its record form: the list carries the
// form's moves out.
class RecordMovesOffered {
 public:
  RecordMovesOffered();
  ~RecordMovesOffered();
  RecordMovesOffered(const RecordMovesOffered&) = delete;
  RecordMovesOffered& operator=(const RecordMovesOffered&) = delete;
};

// For a record form, on its way in (before it calls another window): whether
// its list offered the moves. The offer is taken, so a window the form calls
// sees none.
bool takeRecordMovesOffer();

// For a record form whose list offered the moves, when its window opens: the
// moving buttons of the toolbar are enabled.
void enableRecordMoves(rt::ui::Window& w);

// For a record form whose list offered the moves: a press of a moving button
// that no list of the form serves (forwardToolbarButton had it first) becomes
// the thread's VCRREQUEST. True when `e` was such a press (not a control of
// `w` that has a toolbar button's number).
bool takeRecordMove(const rt::ui::Window& w, const rt::Event& e);

// Any press of a toolbar button (not a control of `w` that has a toolbar
// button's number): what a form took no other way it ignores.
bool toolbarPress(const rt::ui::Window& w, const rt::Event& e);

// The ditto button: a press becomes the form's own ditto key on the control
// that had the focus (posted to `w`). True when `e` was such a press.
bool takeDittoButton(rt::ui::Window& w, const rt::Event& e, int dittoKey);

// For a window whose list the frame's toolbar serves: the list becomes the
// target and the moving buttons are enabled (with its New, Open and Delete
// buttons, when given, the insert, change and delete buttons too). The window
// then tries forwardToolbarButton on every event.
void serveList(rt::ui::Window& w, int list, int insertButton = 0, int changeButton = 0, int deleteButton = 0);

// For a form's list that shows all its rows (no paging), the toolbar's target:
// a scroll event the toolbar posted moves the list's selection among its
// `rows` rows. False for other events.
bool scrollShownRows(rt::ui::Window& w, const rt::Event& e, int list, int rows);

// For a list: carries the form's `move` out, once the page is read again
// around the record the form saved or showed (`position`; 0, or a record no
// longer in the list: around the highlighted row), and puts the record moved
// to into the table's buffer. Past either end the list stays on its last or
// first row. False when the list holds no record.
bool followRecordMove(PagedListBase& list, int32_t move, int64_t position);

}  // namespace tq::common
