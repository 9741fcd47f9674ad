/*
 * Stores page images either as tab-separated text files or, through HeldPages, packed in process
 * memory under the file's name, and reads them back from whichever holds them. serialise writes a
 * header line of magic, width and height, then one line per item led by a one-letter kind;
 * readPageFile and parseItem read that format back field by field. hold keeps a page in memory
 * while the shared bound allows and otherwise writes its file, save always writes the file and
 * drops any held copy, and release drops both; load, isPageImage and readSize look in memory
 * before the file.
 */
#include "runtime/report/page_image.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "runtime/report/packed_page.h"

namespace rt::report {

namespace {

constexpr std::string_view kMagic = "TQPAGE 1";

// Escaping backslash, tab, newline and carriage return keeps a field free of tabs and a line free
// of newlines, so splitTabs and nextLine can split on them.
std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A character after a backslash other than t, n or r comes back as itself, and a lone
    // backslash at the end is kept as it is.
    if (c == '\\' && i + 1 < text.size()) {
      char n = text[++i];
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += c;
    }
  }
  return out;
}

// n tabs give n + 1 fields, empty ones included; an empty line gives one empty field.
std::vector<std::string_view> splitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  return fields;
}

double num(std::string_view s) {
  double v = 0;
  // When parsing fails v stays 0, so a malformed number reads as 0.
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

std::int64_t inum(std::string_view s) {
  std::int64_t v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

void putNum(std::string& out, double v) {
  char buf[32];
  // to_chars with no format writes the shortest text that reads back as the same double.
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
  out += '\t';
}

void putInt(std::string& out, std::int64_t v) {
  out += std::to_string(v);
  out += '\t';
}

struct Writer {
  std::string& out;
  // Every field but the last ends in a tab, giving a text line of 11 fields, which parseItem
  // checks.
  void operator()(const TextItem& t) {
    out += "T\t";
    for (double v : {t.x, t.y, t.w, t.h}) putNum(out, v);
    putInt(out, static_cast<int>(t.align));
    out += escape(t.font.face);
    out += '\t';
    putNum(out, t.font.size);
    putInt(out, t.font.style);
    putInt(out, t.font.colour);
    out += escape(t.text);
  }
  void operator()(const LineItem& l) {
    out += "L\t";
    for (double v : {l.x1, l.y1, l.x2, l.y2, l.width}) putNum(out, v);
    out += std::to_string(l.colour);
  }
  void operator()(const BoxItem& b) {
    out += "B\t";
    for (double v : {b.x, b.y, b.w, b.h, b.lineWidth}) putNum(out, v);
    putInt(out, b.colour);
    out += std::to_string(b.fill);
  }
  void operator()(const ImageItem& i) {
    out += "I\t";
    for (double v : {i.x, i.y, i.w, i.h}) putNum(out, v);
    out += escape(i.file);
  }
  void operator()(const MarkItem& m) {
    out += "M\t";
    for (double v : {m.x, m.y, m.size}) putNum(out, v);
    putInt(out, m.code);
    out += std::to_string(m.colour);
  }
};

// A line of the wrong field count or an unknown kind gives nothing, which makes readPageFile
// reject the whole file.
std::optional<PageItem> parseItem(std::string_view line) {
  auto f = splitTabs(line);
  if (f.empty() || f[0].size() != 1) return std::nullopt;
  switch (f[0][0]) {
    case 'T':
      if (f.size() != 11) return std::nullopt;
      // The initializer takes x, y, w, h, text, font, align, so the fields are not read in file
      // order.
      return TextItem{num(f[1]), num(f[2]), num(f[3]), num(f[4]), unescape(f[10]),
                      FontSpec{unescape(f[6]), num(f[7]), static_cast<int>(inum(f[8])),
                               static_cast<std::uint32_t>(inum(f[9]))},
                      static_cast<Align>(inum(f[5]) % 3)};
    case 'L':
      if (f.size() != 7) return std::nullopt;
      return LineItem{num(f[1]), num(f[2]), num(f[3]), num(f[4]), num(f[5]),
                      static_cast<std::uint32_t>(inum(f[6]))};
    case 'B':
      if (f.size() != 8) return std::nullopt;
      return BoxItem{num(f[1]), num(f[2]), num(f[3]), num(f[4]), num(f[5]),
                     static_cast<std::uint32_t>(inum(f[6])), inum(f[7])};
    case 'I':
      if (f.size() != 6) return std::nullopt;
      return ImageItem{num(f[1]), num(f[2]), num(f[3]), num(f[4]), unescape(f[5])};
    case 'M':
      if (f.size() != 6) return std::nullopt;
      return MarkItem{num(f[1]), num(f[2]), num(f[3]), static_cast<int>(inum(f[4])),
                      static_cast<std::uint32_t>(inum(f[5]))};
  }
  return std::nullopt;
}


bool writeFile(const std::string& path, const std::string& text) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // fclose is checked as well, since buffered data can fail to reach the file only at close.
  return std::fclose(f) == 0 && ok;
}

// The next line of `rest` (without its '\n'), as getline reads a file; false
// when nothing is left.
bool nextLine(std::string_view& rest, std::string_view& line) {
  // A last line without '\n' is still returned, and text ending in '\n' yields no extra empty
  // line: "a\n" gives only "a".
  if (rest.empty()) return false;
  size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return true;
}

// Reads a page image file; nothing for any other file.
std::optional<PageImage> readPageFile(const std::string& path) {
  std::string text;
  {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string_view rest = text;
  std::string_view line;
  if (!nextLine(rest, line)) return std::nullopt;
  auto head = splitTabs(line);
  if (head.size() != 3 || head[0] != kMagic) return std::nullopt;
  PageImage page;
  page.width = num(head[1]);
  page.height = num(head[2]);
  while (nextLine(rest, line)) {
    // Blank lines are skipped, but any other line that does not parse fails the whole read.
    if (line.empty()) continue;
    auto item = parseItem(line);
    if (!item) return std::nullopt;
    page.items.push_back(std::move(*item));
  }
  return page;
}

// Page images a report run keeps in memory instead of a file each, by the
// file name they stand for, packed, up to a bound on their size so a long
// report does not grow without limit: past it the pages go to their files.
// A held page reads back the same as its file would.
class HeldPages {
 public:
  // The bound on the estimated bytes of all held pages together, 32 MiB.
  static constexpr size_t kBound = 32u << 20;

  bool keep(const std::string& path, const PageImage& page) {
    // Packing happens before the lock is taken, so other threads are not kept waiting on it.
    auto packed = std::make_shared<const std::string>(packPage(page));
    // The page, its name and about what the map's node and the shared block take.
    const size_t size = sizeof(Held) + path.size() + packed->capacity() + 96;
    std::lock_guard lock(mutex_);
    // Any earlier copy under the same name is removed first so its bytes are not counted twice; if
    // the new one does not fit, the name is left with no held copy.
    eraseLocked(path);
    if (bytes_ + size > kBound) return false;
    bytes_ += size;
    pages_.emplace(path, Held{std::move(packed), size});
    return true;
  }
  // The packed page held under `path`, or nullptr.
  std::shared_ptr<const std::string> find(const std::string& path) {
    std::lock_guard lock(mutex_);
    auto it = pages_.find(path);
    return it == pages_.end() ? nullptr : it->second.packed;
  }
  void drop(const std::string& path) {
    std::lock_guard lock(mutex_);
    eraseLocked(path);
  }

 private:
  struct Held {
    std::shared_ptr<const std::string> packed;
    size_t size = 0;
  };
  void eraseLocked(const std::string& path) {
    auto it = pages_.find(path);
    if (it == pages_.end()) return;
    bytes_ -= it->second.size;
    pages_.erase(it);
  }
  std::mutex mutex_;
  std::unordered_map<std::string, Held> pages_;
  size_t bytes_ = 0;
};

HeldPages& heldPages() {
  // One store for the whole process, shared by all threads and made on first use.
  static HeldPages held;
  return held;
}

}  // namespace

std::string PageImage::serialise() const {
  std::string out;
  out.reserve(64 + items.size() * 64);
  out += kMagic;
  out += '\t';
  // The height is written without putNum so the header ends with no tab and splits into exactly
  // three fields.
  putNum(out, width);
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, height);
  out.append(buf, r.ptr);
  out += '\n';
  for (const PageItem& item : items) {
    std::visit(Writer{out}, item);
    out += '\n';
  }
  return out;
}

bool PageImage::save(const std::string& path) const {
  heldPages().drop(path);
  return writeFile(path, serialise());
}

// When keep refuses, it has already dropped any older held copy, so load then reads the file
// written here.
bool PageImage::hold(const std::string& path) const {
  if (heldPages().keep(path, *this)) return true;
  return writeFile(path, serialise());
}

void PageImage::release(const std::string& path) {
  heldPages().drop(path);
  std::error_code ec;
  // The removal error is ignored, as for a page that was only held and never had a file.
  std::filesystem::remove(path, ec);
}

std::optional<PageImage> PageImage::load(const std::string& path) {
  if (auto held = heldPages().find(path)) return unpackPage(*held);
  return readPageFile(path);
}

bool PageImage::isPageImage(const std::string& path) {
  if (heldPages().find(path)) return true;
  std::ifstream in(path, std::ios::binary);
  char buf[8] = {};
  in.read(buf, sizeof buf);
  // A file shorter than 8 bytes, or one that cannot be opened, reads fewer than 8 bytes and is not
  // a page image.
  return in.gcount() == 8 && std::string_view(buf, 8) == kMagic;
}

std::optional<std::pair<double, double>> PageImage::readSize(const std::string& path) {
  // A held page answers from its packed front without unpacking its items.
  if (auto held = heldPages().find(path)) return packedPageSize(*held);
  std::string line;
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::getline(in, line)) return std::nullopt;
  auto head = splitTabs(line);
  if (head.size() != 3 || head[0] != kMagic) return std::nullopt;
  return std::make_pair(num(head[1]), num(head[2]));
}

// The pointers point into items and last only while items is not changed.
std::vector<const TextItem*> PageImage::texts() const {
  std::vector<const TextItem*> out;
  for (const PageItem& item : items)
    if (auto* t = std::get_if<TextItem>(&item)) out.push_back(t);
  return out;
}

const TextItem* PageImage::findText(std::string_view text) const {
  for (const PageItem& item : items)
    if (auto* t = std::get_if<TextItem>(&item); t && t->text == text) return t;
  return nullptr;
}

std::vector<const MarkItem*> PageImage::marks() const {
  std::vector<const MarkItem*> out;
  for (const PageItem& item : items)
    if (auto* m = std::get_if<MarkItem>(&item)) out.push_back(m);
  return out;
}

}  // namespace rt::report
