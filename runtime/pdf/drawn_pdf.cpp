/*
 * Watches the bytes the drawing library writes into a temporary file, then patches that file in
 * place. writeData() notes the file offset and the rounded size of each page's media box as the
 * library writes it. finish() checks these against the exact sizes and overwrites each box with
 * text of the same length. When more information is asked for, it also appends an update made of a
 * new information dictionary, a cross-reference section and a trailer. copyTo() then copies the
 * finished file to its target.
 */
#include "runtime/pdf/drawn_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "runtime/core/work_file.h"

namespace rt::pdf {

namespace {

// A number as the PDF writes it: up to three decimals, no trailing zeros.
std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  // "%.3f" rounds first, then zeros and a bare point are stripped: 842.0 gives "842" and -0.0001
  // gives "-0.000", then "-0", returned as "0".
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

bool parseNumber(std::string_view text, double& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  // The whole text must be the number; any character left after it makes the parse fail.
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// "0 0 W H": the rounded width and height.
bool parseBox(std::string_view text, double& width, double& height) {
  double v[4];
  for (int i = 0; i < 4; ++i) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    // The first three values end at a space and the last runs to the end: "0 0 595 842" gives
    // width 595 and height 842.
    size_t end = i < 3 ? text.find(' ') : text.size();
    if (end == std::string_view::npos || !parseNumber(text.substr(0, end), v[i])) return false;
    text.remove_prefix(end);
  }
  width = v[2];
  height = v[3];
  // A box that does not start at the origin is rejected.
  return v[0] == 0 && v[1] == 0;
}

// The whole number after `key` in `text` ("/Size 23 "), or -1.
long long valueAfter(std::string_view text, std::string_view key) {
  size_t at = text.find(key);
  if (at == std::string_view::npos) return -1;
  text.remove_prefix(at + key.size());
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
  long long v = -1;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The first occurrence of key is used; with an empty key, the number at the very start of text
  // is read.
  return r.ec == std::errc() ? v : -1;
}

// A text string of the information dictionary: UTF-16BE with its mark, in hex.
std::string textString(std::string_view utf8) {
  static const char* digits = "0123456789ABCDEF";
  std::string out = "<FEFF";
  auto unit = [&](unsigned u) {
    for (int shift = 12; shift >= 0; shift -= 4) out += digits[(u >> shift) & 0xF];
  };
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte decides the length: 0xF0 and above gives four bytes, 0xE0 three, 0xC0 two, and
    // any other byte is taken as it is.
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // With two extra bytes, the mask 0x3F >> 2 = 0x0F keeps the lead byte's four payload bits.
    unsigned cp = extra ? c & (0x3Fu >> extra) : c;
    size_t k = 1;
    // A sequence cut short by the end of the text is taken as far as it goes.
    for (; k <= static_cast<size_t>(extra) && i + k < utf8.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3Fu);
    i += k;
    // Code points above 0xFFFF become a surrogate pair: U+1F600 gives 0xF600 after the
    // subtraction, written as D83D DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out + ">";
}

bool writeAll(int fd, std::string_view data, off_t at) {
  while (!data.empty()) {
    ssize_t n = ::pwrite(fd, data.data(), data.size(), at);
    // Interrupted writes are retried; a zero-length or failing write ends with false.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
    at += n;
  }
  return true;
}

}  // namespace

DrawnPdf::DrawnPdf() {
  std::error_code ec;
  std::string name = (std::filesystem::temp_directory_path(ec) / "tqpages-XXXXXX.pdf").string();
  // The 4 keeps the ".pdf" suffix after the six X that mkostemps replaces.
  fd_ = ::mkostemps(name.data(), 4, O_CLOEXEC);
  if (fd_ < 0) return;
  path_ = name;
  // QFile writes through this descriptor without owning it, so fd_ stays open for pread and pwrite
  // in finish() and is closed by the destructor.
  if (!open(fd_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
    ::close(fd_);
    ::unlink(path_.c_str());
    fd_ = -1;
  }
}

DrawnPdf::~DrawnPdf() {
  // close() flushes QFile's buffer through fd_ before the descriptor is closed and the file
  // removed.
  close();
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(path_.c_str());
  }
}

qint64 DrawnPdf::writeData(const char* data, qint64 length) {
  // The library writes each page's dictionary in one piece, media box last.
  static constexpr std::string_view kPage = "<<\n/Type /Page\n";
  std::string_view chunk(data, static_cast<size_t>(length));
  // Only a write that starts with a page dictionary is examined; the box's offset in the file is
  // taken as pos() plus its offset in the chunk.
  if (chunk.substr(0, kPage.size()) == kPage) {
    static constexpr std::string_view kBox = "/MediaBox [";
    size_t box = chunk.find(kBox);
    size_t end = box == std::string_view::npos ? box : chunk.find(']', box);
    Box b;
    if (end == std::string_view::npos ||
        !parseBox(chunk.substr(box + kBox.size(), end - box - kBox.size()), b.width, b.height)) {
      // A page without a readable box marks the whole file, so finish() will change nothing.
      unexpected_ = true;
    } else {
      b.at = pos() + static_cast<qint64>(box + kBox.size());
      b.length = static_cast<qint64>(end - box - kBox.size());
      boxes_.push_back(b);
    }
  }
  // The bytes always go to the file unchanged; the watching only records offsets.
  return QFile::writeData(data, length);
}

bool DrawnPdf::readAt(qint64 at, std::string& out, size_t length) const {
  out.resize(length);
  size_t done = 0;
  while (done < length) {
    // Reading past the end gives fewer bytes without an error; callers check the size they got.
    ssize_t n = ::pread(fd_, out.data() + done, length - done, static_cast<off_t>(at) + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return true;
}

DrawnPdf::Finished DrawnPdf::finish(const std::vector<std::pair<double, double>>& sizes, const Information& info,
                                    std::string& error) {
  // One box is needed for each exact size, taken in the same page order.
  if (fd_ < 0 || unexpected_ || boxes_.size() != sizes.size()) return Finished::NotAsExpected;
  // Everything is checked before the first byte is changed.
  std::vector<std::string> texts;
  texts.reserve(sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const Box& b = boxes_[i];
    const auto [width, height] = sizes[i];
    // A size more than one point from the rounded one means the boxes do not belong to these
    // pages.
    if (std::fabs(b.width - width) > 1 || std::fabs(b.height - height) > 1) return Finished::NotAsExpected;
    // The library draws from the page's top edge: the top stays where it is.
    std::string text = "0 " + number(b.height - height) + " " + number(width) + " " + number(b.height);
    // The new text may not be longer than the old; it is padded with spaces to the same length,
    // e.g. an old box of 11 bytes cannot take these 18, which gives NotAsExpected.
    if (static_cast<qint64>(text.size()) > b.length) return Finished::NotAsExpected;
    text.resize(static_cast<size_t>(b.length), ' ');
    texts.push_back(std::move(text));
  }
  std::string update;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    error = std::strerror(errno);
    return Finished::Failed;
  }
  const long long end = st.st_size;
  if (!info.subject.empty() || !info.author.empty() || !info.keywords.empty()) {
    std::string tail;
    // Only the last 1024 bytes, or the whole file when smaller, are searched for the trailer.
    const long long tailAt = std::max(0LL, end - 1024);
    if (!readAt(tailAt, tail, static_cast<size_t>(end - tailAt))) return Finished::NotAsExpected;
    const size_t trailer = tail.rfind("trailer");
    if (trailer == std::string::npos) return Finished::NotAsExpected;
    std::string_view t = std::string_view(tail).substr(trailer);
    const long long size = valueAfter(t, "/Size"), root = valueAfter(t, "/Root"), infoNo = valueAfter(t, "/Info"),
                    xref = valueAfter(t, "startxref");
    // The information object must exist, with a number below /Size.
    if (size <= 0 || root <= 0 || infoNo <= 0 || infoNo >= size || xref <= 0) return Finished::NotAsExpected;
    // The information object's entry of the library's one cross-reference table.
    std::string head;
    const std::string expected = "xref\n0 " + std::to_string(size);
    // At startxref there must be a single subsection from object 0 that covers every object.
    if (!readAt(xref, head, expected.size() + 2) || head.compare(0, expected.size(), expected) != 0)
      return Finished::NotAsExpected;
    // Counts up to and including the subsection line's end: "xref\n0 12\n" gives 10.
    const size_t headLength = head.find('\n', expected.size()) == std::string::npos ? 0 : head.find('\n', expected.size()) + 1;
    std::string entry;
    // Entries are 20 bytes each, so the entry for object infoNo starts at headLength + 20 *
    // infoNo, and byte 17 is 'n' for an object in use.
    if (headLength == 0 || !readAt(xref + static_cast<long long>(headLength) + 20 * infoNo, entry, 20) ||
        entry.size() != 20 || entry[17] != 'n')
      return Finished::NotAsExpected;
    // The entry starts with the object's ten-digit offset in the file.
    const long long infoAt = valueAfter(entry, "");
    std::string object;
    const std::string objectHead = std::to_string(infoNo) + " 0 obj\n<<";
    // Up to 16384 bytes are read, and the object must start with its number, "0 obj" and "<<".
    if (infoAt <= 0 || !readAt(infoAt, object, 16384) || object.compare(0, objectHead.size(), objectHead) != 0)
      return Finished::NotAsExpected;
    const size_t close = object.find("\n>>\nendobj");
    if (close == std::string::npos) return Finished::NotAsExpected;
    // The old dictionary is kept up to its closing line, so the new entries go in before ">>".
    std::string dictionary = object.substr(0, close + 1);
    if (!info.subject.empty()) dictionary += "/Subject " + textString(info.subject) + "\n";
    if (!info.author.empty()) dictionary += "/Author " + textString(info.author) + "\n";
    if (!info.keywords.empty()) dictionary += "/Keywords " + textString(info.keywords) + "\n";
    dictionary += ">>\nendobj\n";
    char line[32];
    // The new object starts where the file ends now, written as the ten-digit offset of its entry.
    std::snprintf(line, sizeof line, "%010lld 00000 n \n", end);
    const long long newXref = end + static_cast<long long>(dictionary.size());
    // The new trailer repeats /Size, /Root and /Info and points back to the old table with /Prev;
    // startxref points to the new table, which follows right after the dictionary.
    update = dictionary + "xref\n" + std::to_string(infoNo) + " 1\n" + line + "trailer\n<<\n/Size " +
             std::to_string(size) + "\n/Root " + std::to_string(root) + " 0 R\n/Info " + std::to_string(infoNo) +
             " 0 R\n/Prev " + std::to_string(xref) + "\n>>\nstartxref\n" + std::to_string(newXref) + "\n%%EOF\n";
  }
  for (size_t i = 0; i < texts.size(); ++i)
    if (!writeAll(fd_, texts[i], static_cast<off_t>(boxes_[i].at))) {
      error = std::strerror(errno);
      return Finished::Failed;
    }
  // Written at the old end of the file, so the update is appended.
  if (!update.empty() && !writeAll(fd_, update, static_cast<off_t>(end))) {
    error = std::strerror(errno);
    return Finished::Failed;
  }
  return Finished::Done;
}

bool DrawnPdf::copyTo(const std::string& target, std::string& error) const {
  rt::WorkFile work(target, 0666, true);
  // The target counts as copied only when reading through fd_ and commit() both succeeded.
  if (work.ok() && work.copyFromDescriptor(fd_) && work.commit()) return true;
  error = target + ": " + work.errorText();
  return false;
}

}  // namespace rt::pdf
