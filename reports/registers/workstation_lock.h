#pragma once
// The workstation lock: the combined register's fixed part files and the
// workstation's SORT work file are shared by every thread and every instance
// of the program on the workstation. A register run and every SORT user hold
// this lock (a lock file in the temporary folder), so a second run waits for
// the first instead of mixing its pages into the other's join. The thread
// that holds it may take it again (a register part that sorts).
#include <string>

namespace tq::registers {

class WorkstationLock {
 public:
  WorkstationLock();
  ~WorkstationLock();
  WorkstationLock(const WorkstationLock&) = delete;
  WorkstationLock& operator=(const WorkstationLock&) = delete;

  // The lock file of the current temporary folder.
  static std::string lockFile();
  // True when the calling thread holds the lock.
  static bool heldByMe();

 private:
  bool outer_ = false;
};

}  // namespace tq::registers
