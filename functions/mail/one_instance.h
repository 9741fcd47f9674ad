#pragma once
// One-instance windows: a process-wide thread number marks the open instance;
// a second start asks that thread to bring its window forward and ends.
#include <atomic>

namespace tq {

class OneInstance {
 public:
  // Claims the mark for the calling thread; false (after posting the
  // bring-forward request to the open instance) when another holds it.
  explicit OneInstance(std::atomic<int>& mark);
  ~OneInstance();
  OneInstance(const OneInstance&) = delete;
  OneInstance& operator=(const OneInstance&) = delete;
  bool claimed() const { return claimed_; }

 private:
  std::atomic<int>& mark_;
  bool claimed_ = false;
};

}  // namespace tq
