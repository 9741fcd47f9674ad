#pragma once
// One annual return at a time builds the work tables, the e-filing work files
// and the hand-over values of a return: the printed sets, the 363a e-filing
// and its data print-out, and the AR01 e-filing all hold this lock around
// their work. It is re-entrant on its thread, so a driver that calls another
// (the 363a window printing the return for the client) does not wait on itself.
#include <mutex>

namespace tq::annual_return {

std::recursive_mutex& returnMutex();

class ReturnLock {
 public:
  ReturnLock() : lock_(returnMutex()) {}

 private:
  std::unique_lock<std::recursive_mutex> lock_;
};

}  // namespace tq::annual_return
