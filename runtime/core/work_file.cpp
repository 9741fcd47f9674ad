/*
 * Writes files through a randomly named work file beside the target, made with O_EXCL and
 * O_NOFOLLOW. `commit` syncs it and renames it over the target, while `commitNew` links it to the
 * target only if that name is free, then syncs the folder. WorkFile keeps the first error number
 * through `failWith`, and once one is set, `write` and the copy calls refuse. The destructor
 * removes a work file that is still open. `replaceFileWith` and `createNewFile` are one-shot
 * helpers built on the same steps.
 */
#include "runtime/core/work_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace rt {

std::string fileErrorText(int error) {
  if (error == ENOSPC || error == EDQUOT) return "the disk is full";
  if (error == 0) return "no error";
  return std::strerror(error);
}

namespace {

// `write` may take fewer bytes than asked, so it loops; EINTR retries, and a return of 0 counts as
// failure.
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
  // A short read gives an empty tag, which the constructor reports as EIO. Eight bytes give 16 hex
  // digits.
  if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) return {};
  static const char digits[] = "0123456789abcdef";
  std::string tag;
  for (unsigned char b : bytes) {
    tag += digits[b >> 4];
    tag += digits[b & 15];
  }
  return tag;
}

// With `umasked`, the mode stays as `open` left it after the umask; otherwise `fchmod` sets it
// exactly.
int createExclusive(const std::string& path, unsigned mode, bool umasked = false) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  // The umask may have taken bits the caller asked for.
  if (fd >= 0 && !umasked && ::fchmod(fd, mode) != 0) {
    // `close` and `unlink` may change errno, and the caller reads it, so it is saved first.
    int error = errno;
    ::close(fd);
    ::unlink(path.c_str());
    errno = error;
    return -1;
  }
  return fd;
}

// The folder of `path` synced, so that a rename in it survives a crash.
void syncFolderOf(const std::string& path) {
  // A bare file name has an empty parent, so "." is opened instead. A failed open or sync is
  // ignored.
  std::string folder = std::filesystem::path(path).parent_path().string();
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

WorkFile::WorkFile(const std::string& target, unsigned mode, bool umasked) : target_(target) {
  std::filesystem::path to(target);
  // For example, target "/d/a.txt" gives "/d/.a.txt.<16 hex digits>.tmp". Only EEXIST, a taken
  // name, tries again, up to 20 names.
  for (int attempt = 0; attempt < 20 && fd_ < 0; ++attempt) {
    std::string tag = randomTag();
    if (tag.empty()) {
      error_ = EIO;
      return;
    }
    path_ = (to.parent_path() / ("." + to.filename().string() + "." + tag + ".tmp")).string();
    fd_ = createExclusive(path_, mode, umasked);
    if (fd_ < 0) error_ = errno;
    if (fd_ < 0 && errno != EEXIST) break;
  }
  // On success, `error_` is reset from an EEXIST left by an earlier attempt.
  if (fd_ < 0) path_.clear();
  else error_ = 0;
}

bool WorkFile::failWith(int error) {
  // Only the first failure is kept, and 0 becomes EIO so that a non-zero `error_` always means
  // failure. It returns false so callers can write `|| failWith(errno)`.
  if (error_ == 0) error_ = error ? error : EIO;
  return false;
}

WorkFile::~WorkFile() {
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

bool WorkFile::write(std::string_view data) {
  if (fd_ < 0 || error_) return false;
  return writeAll(fd_, data) || failWith(errno);
}

bool WorkFile::copyFrom(const std::string& source) {
  if (fd_ < 0 || error_) return false;
  int in = ::open(source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (in < 0) return failWith(errno);
  struct stat st {};
  // Only a regular file is accepted, since the copy relies on its `fstat` size.
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return failWith(EINVAL);
  }
  // The outcome is read from `error_`, where `copyFromDescriptor` records any failure.
  copyFromDescriptor(in);
  ::close(in);
  return error_ == 0;
}

bool WorkFile::copyFromDescriptor(int in) {
  if (fd_ < 0 || error_) return false;
  struct stat st {};
  if (::fstat(in, &st) != 0) return failWith(errno);
  // The kernel copies the file itself where it can; whatever it does not take
  // goes through a buffer.
  off_t at = 0;
  // `from` is a private offset, so the position of `in` is untouched. A return of 0 or an error,
  // such as no support for this pair of files, ends this loop, and the buffer loop carries on from
  // `at`.
  while (at < st.st_size) {
    off_t from = at;
    ssize_t n = ::copy_file_range(in, &from, fd_, nullptr, size_t(st.st_size - at), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    at += n;
  }
  char buffer[1 << 16];
  for (;;) {
    // Reads from `at` to the end of the file, so this also copies whatever the kernel copy did not
    // take.
    ssize_t n = ::pread(in, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) break;
    // `writeAll` can fail on a zero-byte write without setting errno; EIO stands in then.
    if (n < 0 || !writeAll(fd_, std::string_view(buffer, size_t(n)))) return failWith(errno ? errno : EIO);
    at += n;
  }
  return true;
}

bool WorkFile::closeSynced() {
  if (fd_ < 0) return failWith(EBADF);
  // A full disk may show only now, when the written pages go out.
  if (!error_ && ::fsync(fd_) != 0) failWith(errno);
  if (::close(fd_) != 0) failWith(errno);
  // With `fd_` at -1, the destructor neither closes nor unlinks, so `commit` and `commitNew`
  // remove the work file themselves.
  fd_ = -1;
  return error_ == 0;
}

bool WorkFile::commit() {
  // `rename` runs only after a good sync and close, and it replaces `target` in one step.
  bool good = closeSynced() && (std::rename(path_.c_str(), target_.c_str()) == 0 || failWith(errno));
  if (!good) ::unlink(path_.c_str());
  else syncFolderOf(target_);
  return good;
}

bool WorkFile::commitNew() {
  bool good = closeSynced();
  int error = good ? 0 : error_;
  // `link` fails with EEXIST when `target` exists, so an existing file is never replaced.
  if (good && ::link(path_.c_str(), target_.c_str()) != 0) {
    error = errno;
    // A file system without hard links: a rename that refuses to replace, and
    // where even that is not offered, a rename after a look.
    if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
      // RENAME_NOREPLACE likewise refuses an existing `target`.
      error = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
      if (error == EINVAL || error == ENOSYS) {
        struct stat st {};
        // `lstat` counts a link at `target`, even a dangling one, as existing.
        if (::lstat(target_.c_str(), &st) == 0) error = EEXIST;
        else error = std::rename(path_.c_str(), target_.c_str()) == 0 ? 0 : errno;
      }
    }
  }
  ::unlink(path_.c_str());
  // In every case the work-file name was removed above; after a link, the data stays under
  // `target`.
  if (error == 0) syncFolderOf(target_);
  else if (error_ == 0) error_ = error;
  // The outcome is left in errno so callers can test for EEXIST.
  errno = error;
  return error == 0;
}

bool replaceFileWith(const std::string& target, std::string_view data, unsigned mode, std::string* problem) {
  WorkFile work(target, mode);
  if (work.write(data) && work.commit()) return true;
  if (problem) *problem = work.errorText();
  return false;
}

bool createNewFile(const std::string& path, std::string_view data, unsigned mode) {
  int fd = createExclusive(path, mode);
  if (fd < 0) return false;
  // The close runs whatever happened before; any failure removes the half-written file.
  bool good = writeAll(fd, data) && ::fsync(fd) == 0;
  good = ::close(fd) == 0 && good;
  if (!good) ::unlink(path.c_str());
  return good;
}

}  // namespace rt
