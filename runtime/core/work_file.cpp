#include "runtime/core/work_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace rt {

namespace {

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(size_t(n));
  }
  return true;
}

std::string randomTag() {
  unsigned char bytes[8];
  if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) return {};
  static const char digits[] = "0123456789abcdef";
  std::string tag;
  for (unsigned char b : bytes) {
    tag += digits[b >> 4];
    tag += digits[b & 15];
  }
  return tag;
}

int createExclusive(const std::string& path, unsigned mode, bool umasked = false) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  // The umask may have taken bits the caller asked for.
  if (fd >= 0 && !umasked && ::fchmod(fd, mode) != 0) {
    ::close(fd);
    ::unlink(path.c_str());
    return -1;
  }
  return fd;
}

}  // namespace

WorkFile::WorkFile(const std::string& target, unsigned mode, bool umasked) : target_(target) {
  std::filesystem::path to(target);
  for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
    std::string tag = randomTag();
    if (tag.empty()) return;
    path_ = (to.parent_path() / ("." + to.filename().string() + "." + tag + ".tmp")).string();
    fd_ = createExclusive(path_, mode, umasked);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) path_.clear();
}

WorkFile::~WorkFile() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

bool WorkFile::write(std::string_view data) {
  if (fd_ < 0 || failed_) return false;
  failed_ = !writeAll(fd_, data);
  return !failed_;
}

bool WorkFile::copyFrom(const std::string& source) {
  if (fd_ < 0 || failed_) return false;
  int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return failed_ = true, false;
  char buffer[1 << 16];
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    if (n < 0 || !writeAll(fd_, std::string_view(buffer, size_t(n)))) {
      failed_ = true;
      break;
    }
  }
  ::close(in);
  return !failed_;
}

bool WorkFile::closeSynced() {
  if (fd_ < 0) return false;
  bool good = !failed_ && ::fsync(fd_) == 0;
  good = ::close(fd_) == 0 && good;
  fd_ = -1;
  return good;
}

bool WorkFile::commit() {
  bool good = closeSynced() && std::rename(path_.c_str(), target_.c_str()) == 0;
  if (!good) ::unlink(path_.c_str());
  return good;
}

bool WorkFile::commitNew() {
  bool good = closeSynced();
  int error = good ? 0 : EIO;
  if (good && ::link(path_.c_str(), target_.c_str()) != 0) {
    error = errno;
    // A file system without hard links: a rename that refuses to replace, and
    // where even that is not offered, a rename after a look.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
      error = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
      if (error == EINVAL || error == ENOSYS) {
        struct stat st {};
        if (::lstat(target_.c_str(), &st) == 0) error = EEXIST;
        else error = std::rename(path_.c_str(), target_.c_str()) == 0 ? 0 : errno;
      }
    }
  }
  ::unlink(path_.c_str());
  errno = error;
  return error == 0;
}

bool replaceFileWith(const std::string& target, std::string_view data, unsigned mode) {
  WorkFile work(target, mode);
  return work.write(data) && work.commit();
}

bool createNewFile(const std::string& path, std::string_view data, unsigned mode) {
  int fd = createExclusive(path, mode);
  if (fd < 0) return false;
  bool good = writeAll(fd, data) && ::fsync(fd) == 0;
  good = ::close(fd) == 0 && good;
  if (!good) ::unlink(path.c_str());
  return good;
}

}  // namespace rt
