/*
 * Holds the one process-wide recursive mutex behind ReturnLock, made on first use.
 */
#include "main/annual_return/return_lock.h"

namespace tq::annual_return {

std::recursive_mutex& returnMutex() {
  static std::recursive_mutex m;
  return m;
}

}  // namespace tq::annual_return
