#include "reports/registers/workstation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "dictionary/globals/glo.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::registers {

namespace {
thread_local int depth = 0;
thread_local int heldFd = -1;
}  // namespace

std::string WorkstationLock::lockFile() {
  std::string folder = rt::clip(GLO::TEMPFOLDER.str());
  if (folder.empty()) folder = "/tmp";
  return rt::addSlash(folder) + "workstation.lck";
}

bool WorkstationLock::heldByMe() { return depth > 0; }

WorkstationLock::WorkstationLock() {
  if (depth++ > 0) return;
  outer_ = true;
  // Each taker opens the file anew: flock locks belong to the open file, so
  // two threads of one process exclude each other as two processes do.
  int fd = ::open(lockFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;  // no lock file possible: run unguarded rather than not at all
  while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
  heldFd = fd;
}

WorkstationLock::~WorkstationLock() {
  --depth;
  if (!outer_) return;
  if (heldFd >= 0) {
    ::flock(heldFd, LOCK_UN);
    ::close(heldFd);
    heldFd = -1;
  }
}

}  // namespace tq::registers
