/*
 * Runs `perform` on a worker thread. The worker shares a `Shared` block with its AsyncTransfer
 * through a `shared_ptr`, stores progress and the result there under the mutex, and posts events
 * to the window's thread. `progressQueued` holds progress events to one outstanding until
 * `progress()` is read. A process-wide count of running workers lets `waitTransfersIdle` wait for
 * all of them.
 */
#include "runtime/net/async_transfer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "runtime/net/transfer.h"

namespace rt::net {

namespace {

// Counts the workers still running, for waitTransfersIdle().
struct Workers {
  std::mutex mutex;
  std::condition_variable changed;
  int running = 0;
};

Workers& workers() {
  static Workers w;
  return w;
}

}  // namespace

struct AsyncTransfer::Shared {
  std::mutex mutex;
  std::thread worker;
  std::atomic<bool> cancel{false};
  std::atomic<bool> progressQueued{false};
  Progress progress;
  std::optional<Result> result;
  bool running = false;
};

AsyncTransfer::AsyncTransfer() : shared_(std::make_shared<Shared>()) {}

AsyncTransfer::~AsyncTransfer() { cancel(); }

void AsyncTransfer::start(Request request, int thread, int window, int control) {
  // Joining any previous worker first means only one worker ever uses `Shared`.
  cancel();
  auto s = shared_;
  s->cancel = false;
  s->progressQueued = false;
  {
    std::lock_guard<std::mutex> lock(s->mutex);
    s->progress = {};
    s->result.reset();
    s->running = true;
  }
  {
    std::lock_guard<std::mutex> lock(workers().mutex);
    // The count rises before the thread starts, so `waitTransfersIdle` cannot see 0 in between.
    workers().running++;
  }
  auto postEvent = [thread, window, control](int code) {
    Event e;
    e.code = code;
    e.window = window;
    e.control = control;
    rt::post(thread, std::move(e));
  };
  s->worker = std::thread([s, request = std::move(request), postEvent] {
    auto onProgress = [&](const Progress& p) {
      {
        std::lock_guard<std::mutex> lock(s->mutex);
        s->progress = p;
      }
      // `exchange` posts only when no progress event is pending. Returning false asks `perform` to
      // stop once cancelled.
      if (!s->cancel && !s->progressQueued.exchange(true)) postEvent(EVENT_NET_PROGRESS);
      return !s->cancel.load();
    };
    Result r = perform(request, onProgress, &s->cancel);
    {
      std::lock_guard<std::mutex> lock(s->mutex);
      s->progress = r.progress;
      s->result = std::move(r);
      s->running = false;
    }
    // A cancelled worker still stores its result and lowers the count, but posts no
    // EVENT_NET_DONE.
    if (!s->cancel) postEvent(EVENT_NET_DONE);
    std::lock_guard<std::mutex> lock(workers().mutex);
    workers().running--;
    workers().changed.notify_all();
  });
}

void AsyncTransfer::cancel() {
  shared_->cancel = true;
  if (shared_->worker.joinable()) shared_->worker.join();
}

bool AsyncTransfer::running() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->running;
}

Progress AsyncTransfer::progress() {
  // The flag is cleared before the read, so any later update posts a fresh event.
  shared_->progressQueued = false;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->progress;
}

std::optional<Result> AsyncTransfer::result() const {
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->result;
}

bool waitTransfersIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(workers().mutex);
  // The predicate guards against spurious wakeups; the result is true as soon as the count reaches
  // 0.
  return workers().changed.wait_for(lock, timeout, [] { return workers().running == 0; });
}

}  // namespace rt::net
