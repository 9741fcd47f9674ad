/*
 * Makes windows on separate threads take turns. WAIT and RELEASE guard one lock shared by every
 * object in the process. TAKEEVENT holds back open-window, gain-focus and close-window events by
 * turning each into a notification to the object's own thread. When an open or gain notification
 * comes back and WINDOWACTIVE answers true, the lock is released and the event is reposted with a
 * flag set, so the repost passes on the next call. Otherwise MAKEACTIVE runs and the same
 * notification is sent again.
 */
#include "kit/mdi_sync.h"

#include "runtime/core/lock.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {
// A function-local static, so a single lock is built on first use and shared by all objects.
rt::Lock& childLock() {
  static rt::Lock lock;
  return lock;
}
}  // namespace

MDISynchronization::MDISynchronization() {
  WAIT();
  // Set so that the gain-focus event following the window's opening passes once without a second
  // round.
  GAINFLAG = true;
}

MDISynchronization::~MDISynchronization() {
  rt::yieldThread();
  RELEASE();
}

void MDISynchronization::WAIT() {
  // LOCKED keeps a nested WAIT from blocking on the lock this object already holds.
  if (LOCKED) return;
  LOCKED = true;
  childLock().wait();
}

void MDISynchronization::RELEASE() {
  if (!LOCKED) return;
  LOCKED = false;
  childLock().release();
}

bool MDISynchronization::WINDOWACTIVE() {
  rt::ui::Window* w = rt::ui::Window::current();
  return w && w->isOpen();
}

bool MDISynchronization::TAKEEVENT(const rt::Event& e) {
  // Once the close has gone round, every event passes, so the reposted close-window event is
  // handled by the window.
  if (CLOSEFLAG) return false;
  rt::ui::Window* w = rt::ui::Window::current();
  const int self = rt::thisThread();
  switch (e.code) {
    case rt::EVENT_OPENWINDOW:
      if (OPENFLAG) {
        OPENFLAG = false;
        return false;
      }
      rt::notify(self, MDISYNC_OPEN);
      return true;
    case rt::EVENT_GAINFOCUS:
      if (GAINFLAG) {
        GAINFLAG = false;
        return false;
      }
      WAIT();
      rt::notify(self, MDISYNC_GAIN);
      return true;
    case rt::EVENT_CLOSEWINDOW:
      if (w) w->keepOpen();
      rt::notify(self, MDISYNC_CLOSE);
      return true;
    case rt::EVENT_NOTIFY: {
      // A sender of 0 means the notification came from this thread.
      int from = e.sender ? e.sender : self;
      if (e.control == MDISYNC_OPEN) {
        if (WINDOWACTIVE()) {
          rt::yieldThread();
          RELEASE();
          if (w) w->post(rt::EVENT_OPENWINDOW);
          OPENFLAG = true;
          return false;
        }
        MAKEACTIVE();
        rt::notify(from, MDISYNC_OPEN);
        return true;
      }
      if (e.control == MDISYNC_GAIN) {
        if (WINDOWACTIVE()) {
          RELEASE();
          GAINFLAG = true;
          if (w) w->post(rt::EVENT_GAINFOCUS);
        } else {
          rt::yieldThread();
          MAKEACTIVE();
          rt::notify(from, MDISYNC_GAIN);
        }
        return true;
      }
      if (e.control == MDISYNC_CLOSE) {
        CLOSEFLAG = true;
        if (w) w->post(rt::EVENT_CLOSEWINDOW);
        return true;
      }
      return false;
    }
    default: return false;
  }
}

}  // namespace tq
