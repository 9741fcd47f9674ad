#pragma once
// MDISynchronization: child windows that run on threads of their own open and
// take the focus one at a time. Each child window procedure declares one
// object before it opens its window; the object holds a process-wide lock
// from then until the window is really active, and takes it again at each
// gain of focus. The window's own handling of the open-window and gain-focus
// events is held back, through notifications to its own thread, until then.
//
// The object acts on the window that is current on its thread. The window
// layer keeps no focus state of its own: an open window counts as active;
// WINDOWACTIVE and MAKEACTIVE are virtual for a host that knows more.
#include "runtime/core/event.h"

namespace tq {

class MDISynchronization {
 public:
  // Takes the lock (blocking until it is free).
  MDISynchronization();
  // Yields to other threads, then gives the lock back when held.
  virtual ~MDISynchronization();
  MDISynchronization(const MDISynchronization&) = delete;
  MDISynchronization& operator=(const MDISynchronization&) = delete;

  void WAIT();
  void RELEASE();
  // Call with every event of the window; true: the window must not handle
  // the event now (a close-window event held back keeps the window open).
  bool TAKEEVENT(const rt::Event& event);

  virtual bool WINDOWACTIVE();
  virtual void MAKEACTIVE() {}

  bool CLOSEFLAG = false, OPENFLAG = false, GAINFLAG = false, LOCKED = false;
};

// Notification codes the object sends to its own thread.
enum : int { MDISYNC_OPEN = 515, MDISYNC_GAIN = 518, MDISYNC_CLOSE = 513 };

}  // namespace tq
