#include "import/csv_reader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/core/utf8.h"
#include "runtime/core/windows1252.h"

namespace imp {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// "U+0141" for a character.
std::string codePoint(char32_t c) {
  char t[16];
  std::snprintf(t, sizeof t, "U+%04X", unsigned(c));
  return t;
}

// Every character of the row must be one the data files hold (the Windows
// code page); the first that is not is reported with its line and column.
std::string unheldCharacter(const CsvRow& row, std::string_view fileName) {
  int line = row.line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string_view cell = row[i];
    for (std::size_t at = 0; at < cell.size();) {
      const unsigned char b = static_cast<unsigned char>(cell[at]);
      if (b < 0x80) {
        line += b == '\n';
        ++at;
        continue;
      }
      const std::size_t from = at;
      const auto c = rt::decodeUtf8(cell, at);
      if (!c) return std::string(fileName) + ", line " + std::to_string(line) + ": column " + columnLabel(i) +
                     " is not readable text";
      if (!rt::toWindows1252(*c))
        return std::string(fileName) + ", line " + std::to_string(line) + ": column " + columnLabel(i) +
               " holds \"" + std::string(cell.substr(from, at - from)) + "\" (" + codePoint(*c) +
               "), a character the data files cannot hold";
    }
  }
  return {};
}

enum class RowRead { Row, More, Failed };

// Parses the row of `text` that starts at `at` into `row`. The rows' commas,
// quotes and line breaks are ASCII, in UTF-8 and in the code page alike, so
// the bytes are parsed as they stand and each value is made UTF-8 on its own
// (`cp1252`). `atEnd`: `text` runs to the end of the file; else a row that
// reaches the end of `text` asks for more (More) and nothing is moved on.
// A row read moves `at` and `line` past it.
RowRead parseRow(std::string_view text, std::size_t& at, int& line, bool atEnd, bool cp1252, std::size_t maxColumns,
                 CsvRow& row, std::string& quoted, std::string& what) {
  const std::size_t n = text.size();
  // Whether the value ends at `k`: a comma, a line feed, or a carriage return
  // that ends the row (one inside a value is kept); -1: not known yet.
  auto endsValue = [&](std::size_t k) {
    const char c = text[k];
    if (c == ',' || c == '\n') return 1;
    if (c != '\r') return 0;
    if (k + 1 < n) return text[k + 1] == '\n' ? 1 : 0;
    return atEnd ? 1 : -1;
  };
  auto append = [&](std::string_view value) {
    const bool plain = std::all_of(value.begin(), value.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (!cp1252 || plain) row.append(value);
    else row.append(rt::windows1252ToUtf8(value));
  };
  row.clear();
  row.line = line;
  int lines = line;
  std::size_t i = at;
  for (;;) {
    if (i < n && text[i] == '"') {
      // Quoted value: runs to the quote not followed by another quote.
      ++i;
      quoted.clear();
      bool closed = false;
      while (i < n) {
        const std::size_t quote = std::min(text.find('"', i), n);
        quoted.append(text.substr(i, quote - i));
        lines += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(i),
                                             text.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
        i = quote;
        if (i == n) break;
        if (i + 1 == n && !atEnd) return RowRead::More;  // a doubled quote or the closing one
        if (i + 1 < n && text[i + 1] == '"') {
          quoted += '"';
          i += 2;
          continue;
        }
        ++i;
        closed = true;
        break;
      }
      if (!closed) {
        if (!atEnd) return RowRead::More;
        what = "the quoted value of column " + columnLabel(row.size()) + " is not closed";
        return RowRead::Failed;
      }
      if (i < n) {
        const int ends = endsValue(i);
        if (ends < 0) return RowRead::More;
        if (ends == 0) {
          what = "text after the closing quote of column " + columnLabel(row.size());
          return RowRead::Failed;
        }
      } else if (!atEnd) {
        return RowRead::More;
      }
      append(quoted);
    } else {
      const std::size_t from = i;
      for (;; ++i) {
        if (i >= n) {
          if (!atEnd) return RowRead::More;
          break;
        }
        const int ends = endsValue(i);
        if (ends < 0) return RowRead::More;
        if (ends) break;
        if (text[i] == '"') {
          what = "a stray quote in column " + columnLabel(row.size());
          return RowRead::Failed;
        }
      }
      append(text.substr(from, i - from));
    }
    if (row.size() > maxColumns) {
      what = "more than " + std::to_string(maxColumns) + " columns";
      return RowRead::Failed;
    }
    if (i >= n) break;
    if (text[i] == ',') {
      ++i;
      continue;
    }
    if (text[i] == '\r') ++i;
    if (i < n && text[i] == '\n') ++i;
    ++lines;
    break;
  }
  at = i;
  line = lines;
  return RowRead::Row;
}

// Whole UTF-8 characters fed in pieces: the bytes of a character cut by the
// end of a piece wait for the next.
class Utf8Check {
 public:
  void add(std::string_view piece) {
    if (!good_) return;
    held_.append(piece);
    std::size_t cut = held_.size();
    // A lead byte among the last three whose character runs past the end.
    for (std::size_t back = 1; back <= 3 && back <= held_.size(); ++back) {
      const unsigned char b = static_cast<unsigned char>(held_[held_.size() - back]);
      if (b < 0x80) break;
      if (b >= 0xC0) {
        const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        if (length > back) cut = held_.size() - back;
        break;
      }
    }
    good_ = rt::isUtf8(std::string_view(held_).substr(0, cut));
    held_.erase(0, cut);
  }
  bool good() const { return good_ && rt::isUtf8(held_); }

 private:
  std::string held_;
  bool good_ = true;
};

std::string lastPart(const std::string& path) { return std::filesystem::path(path).filename().string(); }

constexpr std::size_t kBlock = 1 << 16;

// Reads the file at `path` in blocks into `use`; false when it cannot be read.
template <class Use>
bool readBlocks(const std::string& path, Use use) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string block(kBlock, '\0');
  bool ok = true;
  for (;;) {
    const ssize_t got = ::read(fd, block.data(), block.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    use(std::string_view(block.data(), static_cast<std::size_t>(got)));
  }
  ::close(fd);
  return ok;
}

}  // namespace

std::string columnLabel(std::size_t index) {
  std::string label;
  std::size_t n = index + 1;
  while (n > 0) {
    label.insert(label.begin(), static_cast<char>('A' + (n - 1) % 26));
    n = (n - 1) / 26;
  }
  return label;
}

std::string cutChars(std::string_view utf8, std::size_t n) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
      if (count == n) return std::string(utf8.substr(0, i));
      ++count;
    }
  }
  return std::string(utf8);
}

std::vector<std::string> CsvRow::texts() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

CsvReadResult parseCsv(std::string_view bytes, std::string_view fileName, std::size_t maxColumns) {
  CsvReadResult result;
  const bool marked = bytes.substr(0, kBom.size()) == kBom;
  if (marked) bytes.remove_prefix(kBom.size());
  const bool cp1252 = !rt::isUtf8(bytes);
  if (marked && cp1252) {
    result.error = std::string(fileName) + ": the file is marked as UTF-8 but is not";
    return result;
  }
  const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
  std::size_t at = 0;
  int line = 1;
  std::string quoted, what;
  while (at < bytes.size()) {
    CsvRow row;
    if (parseRow(bytes, at, line, true, cp1252, maxColumns, row, quoted, what) != RowRead::Row) {
      result.rows.clear();
      result.error = std::string(fileName) + ", line " + std::to_string(row.line) + ": " + what;
      return result;
    }
    if (!plain && (result.error = unheldCharacter(row, fileName), !result.error.empty())) {
      result.rows.clear();
      return result;
    }
    result.rows.push_back(std::move(row));
  }
  return result;
}

uint64_t csvFileFingerprint(const std::string& path) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a over the file's bytes
  const bool read = readBlocks(path, [&](std::string_view block) {
    for (const char b : block) hash = (hash ^ static_cast<unsigned char>(b)) * 1099511628211ull;
  });
  return read ? hash : 0;
}

CsvFileCheck checkCsvFile(const std::string& path, std::size_t maxColumns) {
  CsvFileCheck check;
  const std::string name = lastPart(path);
  // First the bytes: how the text is read, and the fingerprint.
  Utf8Check utf8;
  bool plain = true, first = true, marked = false;
  uint64_t hash = 14695981039346656037ull;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    check.error = name + ": the file cannot be opened";
    return check;
  }
  ::close(fd);
  const bool read = readBlocks(path, [&](std::string_view block) {
    for (const char b : block) hash = (hash ^ static_cast<unsigned char>(b)) * 1099511628211ull;
    if (first) {
      marked = block.substr(0, kBom.size()) == kBom;  // a block holds the whole mark
      if (marked) block.remove_prefix(kBom.size());
      first = false;
    }
    if (plain) plain = std::all_of(block.begin(), block.end(), [](char b) { return static_cast<unsigned char>(b) < 0x80; });
    if (!plain) utf8.add(block);
  });
  if (!read) {
    check.error = name + ": the file cannot be read";
    return check;
  }
  check.fingerprint = hash;
  check.cp1252 = !plain && !utf8.good();
  if (marked && check.cp1252) {
    check.error = name + ": the file is marked as UTF-8 but is not";
    return check;
  }
  // Then every row.
  CsvFileReader reader(path, check, maxColumns);
  CsvRow row;
  while (reader.next(row)) {
    ++check.rows;
    if (!plain && (check.error = unheldCharacter(row, name), !check.error.empty())) return check;
  }
  check.error = reader.error();
  return check;
}

CsvFileReader::CsvFileReader(const std::string& path, const CsvFileCheck& check, std::size_t maxColumns)
    : name_(lastPart(path)), cp1252_(check.cp1252), maxColumns_(maxColumns) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) error_ = name_ + ": the file cannot be opened";
  seek({});
}

CsvFileReader::~CsvFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

void CsvFileReader::seek(const CsvPlace& at) {
  if (at.offset >= start_ && at.offset < start_ + buffer_.size() && (at.offset > 0 || buffer_.empty())) {
    pos_ = static_cast<std::size_t>(at.offset - start_);  // held already
    line_ = at.line;
    return;
  }
  buffer_.clear();
  start_ = at.offset;
  pos_ = 0;
  line_ = at.line;
  atEnd_ = false;
  // A row looked up by its place is short: a small first read; reading on
  // from there takes larger blocks.
  block_ = at.offset == 0 ? kBlock : 4096;
}

bool CsvFileReader::fill() {
  if (fd_ < 0 || atEnd_) return false;
  buffer_.erase(0, pos_);
  start_ += pos_;
  pos_ = 0;
  const std::size_t held = buffer_.size();
  const std::size_t want = std::max(block_, held);  // a row longer than a block doubles the read
  buffer_.resize(held + want);
  ssize_t got;
  do got = ::pread(fd_, buffer_.data() + held, want, static_cast<off_t>(start_ + held));
  while (got < 0 && errno == EINTR);
  buffer_.resize(held + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
  block_ = kBlock;
  if (got < 0) {
    error_ = name_ + ": the file cannot be read";
    atEnd_ = true;
    return false;
  }
  if (got == 0) atEnd_ = true;
  // The mark of UTF-8 at the start of the file is no part of the first row.
  if (start_ == 0 && held == 0 && std::string_view(buffer_).substr(0, kBom.size()) == kBom) pos_ = kBom.size();
  return got > 0;
}

bool CsvFileReader::next(CsvRow& row) {
  if (!error_.empty()) return false;
  std::string what;
  for (;;) {
    if (pos_ >= buffer_.size() && (atEnd_ || !fill()) && pos_ >= buffer_.size()) return false;
    std::size_t at = pos_;
    int line = line_;
    switch (parseRow(buffer_, at, line, atEnd_, cp1252_, maxColumns_, row, quoted_, what)) {
      case RowRead::Row:
        pos_ = at;
        line_ = line;
        return true;
      case RowRead::Failed:
        error_ = name_ + ", line " + std::to_string(row.line) + ": " + what;
        return false;
      case RowRead::More:
        fill();
        if (!error_.empty()) return false;
        break;
    }
  }
}

}  // namespace imp
