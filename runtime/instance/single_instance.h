#pragma once
// One running copy of a program per name. The first copy holds a lock file in
// the settings folder; once its main window is open it answers on a local
// socket beside it, so a later copy with the same name can ask it to come
// forward and end. A later copy that finds the lock held but nobody answering
// (the first has not opened its window yet) carries on as a further copy.
#include <functional>
#include <memory>
#include <string>

namespace rt {

class SingleInstance {
 public:
  // Tries to take the lock of `name` (any text; only its checksum names the files).
  explicit SingleInstance(const std::string& name);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another process held the lock.
  bool alreadyRunning() const;
  // Asks the running copy to come forward; true when it answered.
  bool bringForwardRunningCopy();
  // Starts answering later copies; `onBringForward` runs on a listening
  // thread of its own for each request. False when that cannot be set up.
  bool listen(std::function<void()> onBringForward);
  // Stops answering and removes the socket.
  void stopListening();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace rt
