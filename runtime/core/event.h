#pragma once
// Events and the per-thread event queue. Every thread has one queue; any
// thread may post to it; the owning thread waits for the next event, with an
// optional deadline (the window timers are built on that). A thread blocked
// waiting with nothing it can take is "idle": test drivers wait for that
// state instead of sleeping.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Event codes. Field events come first, then window events, then the user
// events a program defines from EVENT_USER on.
enum EventCode : int {
  EVENT_NONE = 0,
  EVENT_ACCEPTED = 1,        // a control's value was accepted / a button or menu item chosen
  EVENT_NEWSELECTION = 2,    // another row, tab, option or choice was selected
  EVENT_SCROLLUP = 3,        // page-loaded list: one line up past the first row
  EVENT_SCROLLDOWN = 4,      // one line down past the last row
  EVENT_PAGEUP = 5,
  EVENT_PAGEDOWN = 6,
  EVENT_SCROLLTOP = 7,
  EVENT_SCROLLBOTTOM = 8,
  EVENT_SCROLLDRAG = 9,      // the thumb was dragged; param = position 0..100
  EVENT_ALERTKEY = 10,       // a key the window asked to be told of; param = key code
  EVENT_HEADERPRESSED = 11,  // a click on a list's column heading; param = column (1-based)
  EVENT_REJECTED = 12,       // typed input did not fit the control's picture
  EVENT_LOCATE = 13,         // page-loaded list: the locate button of the record toolbar
  EVENT_SELECTED = 257,      // a control got the focus
  EVENT_CLOSEWINDOW = 513,
  EVENT_CLOSEDOWN = 514,
  EVENT_OPENWINDOW = 515,
  EVENT_LOSEFOCUS = 517,
  EVENT_GAINFOCUS = 518,
  EVENT_RESUME = 519,        // the thread's window gets the focus back from another thread's window
  EVENT_SIZED = 520,         // the window was resized; param = visible lines of its lists where it applies
  EVENT_TIMER = 521,
  EVENT_NOTIFY = 522,        // a notification between threads; param = code, sender = from thread
  EVENT_USER = 1024,
};

struct Event {
  int code = EVENT_NONE;
  int window = 0;       // window it is for; 0 = whichever window of the thread takes it
  int control = 0;      // control or menu item it concerns
  long long param = 0;  // row, column, key, notification code...
  std::string text;     // a typed value, where one travels with the event
  int sender = 0;       // thread number of the poster
};

using Clock = std::chrono::steady_clock;

// Posts an event to thread `thread`'s queue; false when that thread has ended.
bool post(int thread, Event event);

// Posts a notification (EVENT_NOTIFY) with `code` and `param` to a thread.
bool notify(int thread, int code, long long param = 0);

// Takes the first queued event of the calling thread that `match` accepts
// (all events when empty), waiting for one until `deadline` if given.
// Returns nothing when the deadline passed first.
std::optional<Event> waitEvent(const std::function<bool(const Event&)>& match = {},
                               std::optional<Clock::time_point> deadline = std::nullopt);

// Removes the calling thread's queued events that `match` accepts.
void dropEvents(const std::function<bool(const Event&)>& match);

// Number of events queued for a thread.
std::size_t queuedEvents(int thread);

// True when `thread` is blocked in waitEvent with nothing it can take, or is
// inside an IdleScope.
bool threadIdle(int thread);

// Waits until each of `threads` is idle or has ended; false on timeout.
bool waitIdle(const std::vector<int>& threads,
              std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

// Marks the calling thread idle while it waits for an answer a test driver
// gives (a message box, a file dialog).
class IdleScope {
 public:
  IdleScope();
  ~IdleScope();
  IdleScope(const IdleScope&) = delete;
  IdleScope& operator=(const IdleScope&) = delete;
};

namespace detail {
// Called by the thread layer when a thread ends: its queue is dropped and
// idle waiters are woken.
void threadEnded(int thread);
// Ends the innermost IdleScope of `thread` at once, from the thread that
// gives it its answer, so the waiting thread counts as busy before it wakes.
void endIdleScope(int thread);
}  // namespace detail

}  // namespace rt
