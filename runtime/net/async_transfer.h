#pragma once
// A transfer run on a worker thread for a window's procedure: progress and
// the end arrive as events of that window (EVENT_NET_PROGRESS while data
// arrive, at most one queued at a time; EVENT_NET_DONE once at the end), and
// the procedure reads the figures from the object on its own thread.
#include <chrono>
#include <memory>
#include <optional>

#include "runtime/core/event.h"
#include "runtime/net/request.h"

namespace rt::net {

constexpr int EVENT_NET_PROGRESS = EVENT_USER + 0x7100;
constexpr int EVENT_NET_DONE = EVENT_USER + 0x7101;

class AsyncTransfer {
 public:
  AsyncTransfer();
  // Cancels a running transfer and waits for its worker to end.
  ~AsyncTransfer();
  AsyncTransfer(const AsyncTransfer&) = delete;
  AsyncTransfer& operator=(const AsyncTransfer&) = delete;

  // Starts the transfer; its events go to window `window` of thread `thread`
  // (`control` travels in the events). A running transfer is cancelled first.
  void start(Request request, int thread, int window, int control = 0);
  // Abandons the transfer: it ends without saving and without an
  // EVENT_NET_DONE; returns once the worker has ended.
  void cancel();
  bool running() const;

  // The latest progress; reading it lets the next progress event be posted.
  Progress progress();
  // The outcome, once EVENT_NET_DONE has been posted.
  std::optional<Result> result() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// Waits until no transfer of the process is running any more (each has
// posted its last event); false when the timeout passes first. Lets tests
// step deterministically.
bool waitTransfersIdle(std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

}  // namespace rt::net
