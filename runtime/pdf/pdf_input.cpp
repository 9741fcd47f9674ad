/*
 * Serves a PDF file to the PDF library through one block of up to 64 KiB read with pread, so reads
 * that fall in the block already held make no system call. openPdfInput makes a BlockInput, which
 * keeps its own position, the file size taken once at open, and the start offset of the block it
 * holds. seek, tell and rewind only move or report that position; read and the end-of-line search
 * load whichever block holds the bytes they need.
 */
#include "runtime/pdf/pdf_input.h"

#include <fcntl.h>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QUtil.hh>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace rt::pdf {

namespace {

class BlockInput final : public InputSource {
 public:
  explicit BlockInput(const std::string& path) : name_(path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    // errno is saved before close, which could overwrite it, and the descriptor is closed here
    // because a throwing constructor runs no destructor.
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
      const int error = errno;
      if (fd_ >= 0) ::close(fd_);
      throw std::runtime_error("open " + path + ": " + std::strerror(error));
    }
    size_ = st.st_size;
  }
  ~BlockInput() override { ::close(fd_); }

  // Returns the offset of the first '\r' or '\n' at or after the position and leaves the position
  // past the whole run of such bytes: for "ab\r\n\nc" from 0 it returns 2 and leaves the position
  // at 5; with no line end it returns the file size.
  qpdf_offset_t findAndSkipNextEOL() override {
    while (pos_ < size_) {
      const char c = at(pos_);
      if (c == '\r' || c == '\n') {
        const qpdf_offset_t eol = pos_;
        while (pos_ < size_ && (at(pos_) == '\r' || at(pos_) == '\n')) ++pos_;
        return eol;
      }
      ++pos_;
    }
    return pos_;
  }

  std::string const& getName() const override { return name_; }
  qpdf_offset_t tell() override { return pos_; }

  void seek(qpdf_offset_t offset, int whence) override {
    // An offset past the end is accepted; read there then returns 0.
    qpdf_offset_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? pos_ + offset : size_ + offset;
    if (to < 0) throw QPDFExc(qpdf_e_system, name_, "", 0, "seek before the start of the file");
    pos_ = to;
  }

  void rewind() override { pos_ = 0; }

  size_t read(char* buffer, size_t length) override {
    // last_offset is the base class's record of where the latest read began.
    last_offset = pos_;
    size_t done = 0;
    while (done < length && pos_ < size_) {
      load(pos_);
      const size_t from = static_cast<size_t>(pos_ - blockStart_);
      const size_t n = std::min(length - done, block_.size() - from);
      std::memcpy(buffer + done, block_.data() + from, n);
      done += n;
      pos_ += static_cast<qpdf_offset_t>(n);
    }
    return done;
  }

  void unreadCh(char) override {
    // The byte stays in the block, so stepping back one place is enough.
    if (pos_ > 0) --pos_;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  char at(qpdf_offset_t offset) {
    load(offset);
    return block_[static_cast<size_t>(offset - blockStart_)];
  }

  // Makes the block hold `offset`, which lies inside the file.
  void load(qpdf_offset_t offset) {
    if (offset >= blockStart_ && offset < blockStart_ + static_cast<qpdf_offset_t>(block_.size())) return;
    // The block starts at the offset rounded down to a multiple of kBlock: offset 70000 loads from
    // 65536; near the end of the file pread returns fewer bytes and the block is shorter.
    blockStart_ = offset - offset % static_cast<qpdf_offset_t>(kBlock);
    block_.resize(kBlock);
    ssize_t n;
    do n = ::pread(fd_, block_.data(), kBlock, blockStart_);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
      block_.clear();
      throw QPDFExc(qpdf_e_system, name_, "", offset, n < 0 ? std::strerror(errno) : "unexpected end of file");
    }
    block_.resize(static_cast<size_t>(n));
  }

  std::string name_;
  int fd_ = -1;
  qpdf_offset_t size_ = 0, pos_ = 0, blockStart_ = 0;
  std::vector<char> block_;
};

}  // namespace

std::shared_ptr<InputSource> openPdfInput(const std::string& path) { return std::make_shared<BlockInput>(path); }

}  // namespace rt::pdf
