#pragma once
// Advisory locks that make the access modes hold between instances, threads
// and processes: an exclusive open shuts out every other open, a deny-write
// open shuts out other writers. The locks are released when the holder ends,
// so a crashed process never leaves a file locked.
#include <string>

#include "runtime/storage/access_mode.h"
#include "runtime/storage/storage_error.h"

namespace rt {

// A descriptor of the file from the process's pool (opened for reading and
// writing when it can be, else for reading; never closed, as closing one would
// drop the engine's own record locks on the file), or minus a storage error
// code. Give it back when done.
int takeDescriptor(const std::string& path, bool forWriting, unsigned long long& dev, unsigned long long& ino);
void giveBackDescriptor(int fd, unsigned long long dev, unsigned long long ino);

class ShareLock {
 public:
  ShareLock() = default;
  ~ShareLock() { release(); }
  ShareLock(const ShareLock&) = delete;
  ShareLock& operator=(const ShareLock&) = delete;

  // Takes the locks of `mode` on the file; kFileLocked when another open excludes it.
  StorageStatus acquire(const std::string& path, AccessMode mode);
  // The same on a lock file that holds no data, made empty when it is missing.
  // The file is never reached through a symbolic link: a link (or anything
  // but a plain file) in its place is refused with the system's reason, and
  // nothing is made where it points.
  StorageStatus acquireLockFile(const std::string& path, AccessMode mode);
  void release();
  bool held() const { return fd_ >= 0; }
  // Reads `n` bytes of the file at `at` as they stand now, outside any lock of
  // the engine; false when the file cannot be read.
  bool readBytes(void* out, size_t n, long long at) const;

 private:
  StorageStatus lockAs(AccessMode mode);

  int fd_ = -1;
  unsigned long long dev_ = 0, ino_ = 0;
};

}  // namespace rt
