// Access-mode locks as open-file-description locks on bytes far beyond any
// data, so they never meet the database engine's own locks. Descriptors are
// kept in a pool per file and never closed while the process runs: closing a
// descriptor would drop the engine's own record locks on the same file.
#include "runtime/storage/share_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace rt {

namespace {

constexpr off_t kBase = 0x7F000000;
constexpr off_t kGate = kBase, kOpen = kBase + 1, kWriters = kBase + 2, kDenyWrite = kBase + 3;

std::mutex poolMutex;
std::map<std::pair<unsigned long long, unsigned long long>, std::vector<int>>& pool() {
  static auto* p = new std::map<std::pair<unsigned long long, unsigned long long>, std::vector<int>>;
  return *p;
}

bool lockByte(int fd, off_t at, short type, bool wait) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  fl.l_start = at;
  fl.l_len = 1;
  for (;;) {
    if (fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// True when a write lock on the byte could be had now (nobody else holds it).
bool freeOfOthers(int fd, off_t at) {
  if (!lockByte(fd, at, F_WRLCK, false)) return false;
  lockByte(fd, at, F_UNLCK, false);
  return true;
}

}  // namespace

int takeDescriptor(const std::string& path, bool forWriting, unsigned long long& dev, unsigned long long& ino) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? -kFileNotFound : -kAccessDenied;
  dev = st.st_dev;
  ino = st.st_ino;
  {
    std::lock_guard<std::mutex> g(poolMutex);
    auto& free = pool()[{dev, ino}];
    if (!free.empty()) {
      int fd = free.back();
      free.pop_back();
      return fd;
    }
  }
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0 && forWriting) return -kAccessDenied;
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd < 0 ? -kAccessDenied : fd;
}

void giveBackDescriptor(int fd, unsigned long long dev, unsigned long long ino) {
  std::lock_guard<std::mutex> g(poolMutex);
  pool()[{dev, ino}].push_back(fd);
}

StorageStatus ShareLock::acquire(const std::string& path, AccessMode mode) {
  release();
  int fd = takeDescriptor(path, writes(mode), dev_, ino_);
  if (fd < 0) return storageFailure(-fd);
  fd_ = fd;
  return lockAs(mode);
}

StorageStatus ShareLock::acquireLockFile(const std::string& path, AccessMode mode) {
  release();
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return systemFailure(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return storageFailure(kAccessDenied);
  }
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  {
    // A descriptor of the pool goes first; this one joins the pool for later.
    std::lock_guard<std::mutex> g(poolMutex);
    auto& free = pool()[{dev_, ino_}];
    if (!free.empty()) std::swap(fd, free.back());
  }
  fd_ = fd;
  return lockAs(mode);
}

StorageStatus ShareLock::lockAs(AccessMode mode) {
  lockByte(fd_, kGate, F_WRLCK, true);
  bool ok = true;
  if (mode == AccessMode::ReadWriteExclusive) {
    ok = lockByte(fd_, kOpen, F_WRLCK, false);
  } else {
    ok = lockByte(fd_, kOpen, F_RDLCK, false);
    if (ok && writes(mode)) ok = freeOfOthers(fd_, kDenyWrite);
    if (ok && mode == AccessMode::ReadWriteDenyWrite) ok = freeOfOthers(fd_, kWriters);
    if (ok && writes(mode)) ok = lockByte(fd_, kWriters, F_RDLCK, false);
    if (ok && mode == AccessMode::ReadWriteDenyWrite) ok = lockByte(fd_, kDenyWrite, F_RDLCK, false);
  }
  lockByte(fd_, kGate, F_UNLCK, false);
  if (!ok) {
    release();
    return storageFailure(kFileLocked);
  }
  return {};
}

bool ShareLock::readBytes(void* out, size_t n, long long at) const {
  if (fd_ < 0) return false;
  for (;;) {
    ssize_t got = ::pread(fd_, out, n, off_t(at));
    if (got >= 0) return size_t(got) == n;
    if (errno != EINTR) return false;
  }
}

void ShareLock::release() {
  if (fd_ < 0) return;
  struct flock fl {};
  fl.l_type = F_UNLCK;
  fl.l_whence = SEEK_SET;
  fl.l_start = kBase;
  fl.l_len = 4;
  fcntl(fd_, F_OFD_SETLK, &fl);
  giveBackDescriptor(fd_, dev_, ino_);
  fd_ = -1;
}

}  // namespace rt
