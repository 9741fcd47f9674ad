// Consistent copies of data files, under the engine's shared lock.
#include "runtime/storage/data_file_copy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "runtime/core/work_file.h"
#include "runtime/storage/share_lock.h"

namespace rt {

namespace {

// The engine's lock bytes: a reader holds the shared range for reading; a
// writer that commits holds the pending byte, then the whole shared range for
// writing.
constexpr off_t kPendingByte = 0x40000000, kSharedFirst = kPendingByte + 2, kSharedSize = 510;

bool lockRange(int fd, short type, off_t start, off_t length) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = start;
  fl.l_len = length;
  for (;;) {
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Takes the shared lock as a reader of the engine does: the pending byte
// first (refused while a writer is committing), then the shared range.
bool lockShared(int fd, int waitSeconds) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(waitSeconds);
  for (;;) {
    if (lockRange(fd, F_RDLCK, kPendingByte, 1)) {
      bool ok = lockRange(fd, F_RDLCK, kSharedFirst, kSharedSize);
      lockRange(fd, F_UNLCK, kPendingByte, 1);
      if (ok) return true;
    }
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

StorageStatus copyDataFile(const std::string& from, const std::string& to, int waitSeconds) {
  unsigned long long dev = 0, ino = 0;
  int fd = takeDescriptor(from, false, dev, ino);
  if (fd < 0) return storageFailure(-fd);
  StorageStatus result;
  if (!lockShared(fd, waitSeconds)) {
    giveBackDescriptor(fd, dev, ino);
    return storageFailure(kFileLocked);
  }
  WorkFile part(to, 0600);
  if (!part.ok()) {
    result = systemFailure(part.error());
  } else {
    std::vector<char> buffer(1 << 16);
    off_t at = 0;
    for (;;) {
      ssize_t n = ::pread(fd, buffer.data(), buffer.size(), at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        if (n < 0) result = systemFailure(errno);
        break;
      }
      if (!part.write(std::string_view(buffer.data(), size_t(n)))) {
        result = systemFailure(part.error());
        break;
      }
      at += n;
    }
    if (result && !part.commit()) result = systemFailure(part.error());
  }
  lockRange(fd, F_UNLCK, kSharedFirst, kSharedSize);
  giveBackDescriptor(fd, dev, ino);
  return result;
}

}  // namespace rt
