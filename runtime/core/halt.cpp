/*
 * Ends the process with a reason written to standard error, or throws Halted instead while a test
 * has set the shared atomic flag.
 */
#include "runtime/core/halt.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace rt {

namespace {
std::atomic<bool> haltThrows{false};
}

void setHaltThrows(bool throws) { haltThrows = throws; }

void halt(std::string_view reason) {
  if (haltThrows) throw Halted(std::string(reason));
  std::fprintf(stderr, "%.*s\n", static_cast<int>(reason.size()), reason.data());
  std::fflush(stderr);
  // _Exit runs no atexit handlers and flushes no streams, which is why stderr is flushed by hand
  // just before.
  std::_Exit(1);
}

}  // namespace rt
