#pragma once
// Runs one network transfer on the calling thread: connects (directly or
// through the workstation's proxy), sends the request, receives the answer
// into memory or a file, and reports progress. HTTPS always verifies the
// server's certificate and name.
#include <atomic>

#include "runtime/net/request.h"

namespace rt::net {

// Returns when the transfer completed, failed or was cancelled (`cancel` set
// by another thread, or `progress` returning false). A file named in
// Request::saveTo is replaced only when the transfer completed; otherwise
// it stays as it was.
Result perform(const Request& request, const ProgressFn& progress = {},
               const std::atomic<bool>* cancel = nullptr);

}  // namespace rt::net
