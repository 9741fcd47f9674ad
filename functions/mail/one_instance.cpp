/*
 * Claims a shared mark by compare-and-swap of the thread number; the destructor releases only a
 * claim this object made.
 */
#include "functions/mail/one_instance.h"

#include "runtime/core/event.h"
#include "runtime/core/thread.h"

namespace tq {

OneInstance::OneInstance(std::atomic<int>& mark) : mark_(mark) {
  int expected = 0;
  int self = rt::thisThread();
  claimed_ = mark_.compare_exchange_strong(expected, self);
  // When the calling thread already holds the mark, no event is posted, and claimed stays false.
  if (!claimed_ && expected != self) {
    rt::Event e;
    e.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, e);
  }
}

OneInstance::~OneInstance() {
  if (claimed_) mark_.store(0);
}

}  // namespace tq
