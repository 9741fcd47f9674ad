// Comma-separated and plain text files: one line per record, read in sequence
// and appended to. A record number is the line's byte position plus one.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "runtime/storage/csv_format.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/share_lock.h"

namespace rt {

namespace {

// Keeps no file open between calls: each read reopens the file and seeks to offset_, the byte
// where the next line starts, while current_ holds the number of the last line read or added, its
// byte position plus one.
class SequentialDriver final : public Driver {
 public:
  SequentialDriver(const TableDecl& decl, void* record) : decl_(decl), record_(record) {}

  StorageStatus open(const std::string& path, AccessMode mode) override {
    // The access-mode lock is taken before the file is checked for reading, and it is released
    // again when that check fails.
    StorageStatus s = lock_.acquire(path, mode);
    if (!s) return s;
    std::ifstream probe(path, std::ios::binary);
    if (!probe) {
      lock_.release();
      return storageFailure(kAccessDenied);
    }
    path_ = path;
    offset_ = 0;
    current_ = 0;
    return {};
  }

  void close() override {
    lock_.release();
    path_.clear();
  }

  // Files are opened for writing only where they are (never through a link
  // someone put in the folder), and every failure keeps its cause ("Disk Full").
  StorageStatus create(const std::string& path) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return systemFailure(errno);
    ::close(fd);
    return {};
  }

  StorageStatus createMissing(const std::string& path) override {
    // O_EXCL leaves an existing file untouched, and EEXIST counts as success.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
    return fd >= 0 || errno == EEXIST ? StorageStatus{} : systemFailure(errno);
  }

  StorageStatus empty() override {
    // The position goes back to the start even when the truncation fails.
    offset_ = 0;
    current_ = 0;
    int fd = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return systemFailure(errno);
    ::close(fd);
    return {};
  }

  StorageStatus records(int64_t& count) override {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return storageFailure(kAccessDenied);
    // Counts physical lines: a last line without a line break still counts, and a quoted value
    // spanning lines adds one for each line.
    count = 0;
    std::string line;
    while (std::getline(in, line)) ++count;
    return {};
  }

  StorageStatus get(int) override { return storageFailure(kNotSupported); }

  StorageStatus getRecordNumber(int64_t recordNumber) override {
    // Record n starts at byte n - 1, so record 1 is the line at byte 0; record 0 gives offset -1,
    // which next() refuses.
    offset_ = recordNumber - 1;
    return next();
  }

  StorageStatus setStart(int key, bool atEnd) override {
    // Only file order from the start is offered: any key, or a start at the end, is refused.
    if (key >= 0 || atEnd) return storageFailure(kNotSupported);
    offset_ = 0;
    return {};
  }

  StorageStatus setAt(int) override { return storageFailure(kNotSupported); }

  StorageStatus setAtRecordNumber(int64_t recordNumber) override {
    // Numbers below 1 clamp to the first byte; nothing is read until next() is called.
    offset_ = recordNumber > 0 ? recordNumber - 1 : 0;
    return {};
  }

  StorageStatus next() override {
    std::ifstream in(path_, std::ios::binary);
    if (!in) return storageFailure(kAccessDenied);
    in.seekg(offset_);
    std::string line;
    // A negative offset, or no line at the offset, gives kRecordNotAvailable.
    if (offset_ < 0 || !std::getline(in, line)) return storageFailure(kRecordNotAvailable);
    current_ = offset_ + 1;
    // tellg gives the byte after the line break; after a last line without a break the stream is
    // at end of file and tellg gives no place, so the end is reckoned from the length: xyz at byte
    // 5 ends at 8.
    int64_t end = in.eof() ? offset_ + int64_t(line.size()) : int64_t(in.tellg());
    // A quoted value of a comma-separated file may hold line breaks: while a
    // quote is left open, the record goes on over the next line.
    if (decl_.kind != StorageKind::Text) {
      std::string more;
      while (openQuote(line) && !in.eof() && std::getline(in, more)) {
        line += '\n';
        line += more;
        end = in.eof() ? end + 1 + int64_t(more.size()) : int64_t(in.tellg());
      }
    }
    offset_ = end;
    // Only one carriage return, that of a CRLF ending, is taken off before the text or fields get
    // the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (decl_.kind == StorageKind::Text) {
      // A text file's record is cleared first, and its first field takes the whole line.
      if (decl_.clearRecord) decl_.clearRecord(record_);
      const FieldDecl& f = decl_.fields.front();
      f.access.setText(static_cast<char*>(record_) + f.offset, line);
    } else {
      parseCsvLine(decl_, record_, line);
    }
    return {};
  }

  // Toggles on each quote character, so a doubled quote inside a value leaves the state as it was.
  bool openQuote(const std::string& line) const {
    bool open = false;
    for (char c : line)
      if (c == decl_.quote) open = !open;
    return open;
  }

  StorageStatus previous() override { return storageFailure(kNotSupported); }

  StorageStatus add() override {
    std::string line;
    if (decl_.kind == StorageKind::Text) {
      const FieldDecl& f = decl_.fields.front();
      std::string_view v = f.access.getText(static_cast<const char*>(record_) + f.offset);
      while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
      line = v;
    } else {
      line = formatCsvLine(decl_, record_);
    }
    int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return systemFailure(errno);
    // The size before the write is where the new line starts, so its record number is that byte
    // plus one.
    const off_t end = ::lseek(fd, 0, SEEK_END);
    current_ = int64_t(end) + 1;
    line += "\r\n";
    std::string_view rest = line;
    int error = 0;
    while (!rest.empty()) {
      ssize_t n = ::write(fd, rest.data(), rest.size());
      // An interrupted write is retried, and a write of zero bytes is reported as EIO.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error = n < 0 ? errno : EIO;
        break;
      }
      rest.remove_prefix(size_t(n));
    }
    // A line cut short by a full disk is taken back, so the file keeps whole lines.
    if (error && end >= 0) {
      [[maybe_unused]] int kept = ::ftruncate(fd, end);
    }
    // A failure to close is reported only when no earlier error was.
    if (::close(fd) != 0 && !error) error = errno;
    return error ? systemFailure(error) : StorageStatus{};
  }

  StorageStatus put(bool) override { return storageFailure(kNotSupported); }
  StorageStatus erase() override { return storageFailure(kNotSupported); }
  int64_t recordNumber() const override { return current_; }

 private:
  // The declaration is held by reference and the record buffer is not owned, so both must outlive
  // the driver.
  const TableDecl& decl_;
  void* record_;
  std::string path_;
  int64_t offset_ = 0;
  int64_t current_ = 0;
  ShareLock lock_;
};

}  // namespace

std::unique_ptr<Driver> makeSequentialDriver(const TableDecl& decl, void* record) {
  return std::make_unique<SequentialDriver>(decl, record);
}

}  // namespace rt
