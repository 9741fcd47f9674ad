#include "runtime/report/page_image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace rt::report {

namespace {

constexpr std::string_view kMagic = "TQPAGE 1";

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
    if (c == '\\' && i + 1 < text.size()) {
      char n = text[++i];
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n == 'r' ? '\r' : n;
    } else {
      out += c;
    }
  }
  return out;
}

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

std::optional<PageItem> parseItem(std::string_view line) {
  auto f = splitTabs(line);
  if (f.empty() || f[0].size() != 1) return std::nullopt;
  switch (f[0][0]) {
    case 'T':
      if (f.size() != 11) return std::nullopt;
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
  return std::fclose(f) == 0 && ok;
}

// The next line of `rest` (without its '\n'), as getline reads a file; false
// when nothing is left.
bool nextLine(std::string_view& rest, std::string_view& line) {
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
    if (line.empty()) continue;
    auto item = parseItem(line);
    if (!item) return std::nullopt;
    page.items.push_back(std::move(*item));
  }
  return page;
}

// The compact form of a page image a report run keeps in memory: a fraction
// of the page's own size, so that a long report touches little new memory
// and more of its pages stay out of files. Every value comes back exactly:
// a number that is a whole int32 (not -0) is written as a variable-length
// integer, any other as its 8 bytes; a text's font is written only when it
// differs from the last text's font on the page.
class PagePacker {
 public:
  static std::string pack(const PageImage& page) {
    // Written into a buffer of room enough for most pages, then copied out
    // at its size.
    std::vector<char> buffer(64 + page.items.size() * 24);
    PagePacker p(buffer);
    p.number(page.width);
    p.number(page.height);
    p.whole(page.items.size());
    for (const PageItem& item : page.items) std::visit(p, item);
    return std::string(buffer.data(), p.used_);
  }

  void operator()(const TextItem& t) {
    const bool sameFont = lastFont_ && *lastFont_ == t.font;
    room(96 + t.text.size() + (sameFont ? 0 : t.font.face.size()));
    head(0, {t.x, t.y, t.w, t.h});
    byte(static_cast<int>(t.align) | (sameFont ? 4 : 0));
    if (!sameFont) {
      text(t.font.face);
      number(t.font.size);
      whole(static_cast<std::uint32_t>(t.font.style));
      whole(t.font.colour);
      lastFont_ = &t.font;
    }
    text(t.text);
  }
  void operator()(const LineItem& l) {
    room(64);
    head(1, {l.x1, l.y1, l.x2, l.y2, l.width});
    whole(l.colour);
  }
  void operator()(const BoxItem& b) {
    room(64);
    head(2, {b.x, b.y, b.w, b.h, b.lineWidth});
    whole(b.colour);
    whole(static_cast<std::uint64_t>(b.fill));
  }
  void operator()(const ImageItem& i) {
    room(64 + i.file.size());
    head(3, {i.x, i.y, i.w, i.h});
    text(i.file);
  }
  void operator()(const MarkItem& m) {
    room(64);
    head(4, {m.x, m.y, m.size});
    whole(static_cast<std::uint32_t>(m.code));
    whole(m.colour);
  }

 private:
  explicit PagePacker(std::vector<char>& buffer) : buffer_(buffer) {}

  // Makes room for `n` more bytes; every item asks for its most first.
  void room(size_t n) {
    if (buffer_.size() < used_ + n) buffer_.resize(std::max(buffer_.size() * 2, used_ + n));
  }
  void byte(int b) { buffer_[used_++] = static_cast<char>(b); }

  static bool isWhole(double v) {
    return v >= -2147483648.0 && v <= 2147483647.0 && v == static_cast<double>(static_cast<std::int32_t>(v)) &&
           !(v == 0 && std::signbit(v));
  }
  // The kind in the low 3 bits, above it one bit per number that is whole.
  void head(int kind, std::initializer_list<double> numbers) {
    const size_t at = used_++;
    int mask = 0, bit = 8;
    for (double v : numbers) {
      if (put(v)) mask |= bit;
      bit <<= 1;
    }
    buffer_[at] = static_cast<char>(kind | mask);
  }
  // True when `v` went as a whole number.
  bool put(double v) {
    if (isWhole(v)) {
      const auto i = static_cast<std::int32_t>(v);
      whole((static_cast<std::uint32_t>(i) << 1) ^ static_cast<std::uint32_t>(i >> 31));
      return true;
    }
    std::memcpy(buffer_.data() + used_, &v, sizeof v);
    used_ += sizeof v;
    return false;
  }
  // A number with its own flag byte.
  void number(double v) {
    const size_t at = used_++;
    buffer_[at] = static_cast<char>(put(v) ? 1 : 0);
  }
  void whole(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<int>((v & 0x7F) | 0x80));
      v >>= 7;
    }
    byte(static_cast<int>(v));
  }
  void text(std::string_view s) {
    whole(s.size());
    if (!s.empty()) std::memcpy(buffer_.data() + used_, s.data(), s.size());
    used_ += s.size();
  }

  std::vector<char>& buffer_;
  size_t used_ = 0;
  const FontSpec* lastFont_ = nullptr;
};

// Reads what PagePacker wrote.
class PageUnpacker {
 public:
  explicit PageUnpacker(std::string_view in) : in_(in) {}

  PageImage page() {
    PageImage page;
    page.width = number();
    page.height = number();
    const size_t count = whole();
    page.items.reserve(count);
    FontSpec font;
    for (size_t i = 0; i < count; ++i) {
      const int head = byte();
      auto get = [&](int n) { return (head >> (3 + n)) & 1 ? wholeNumber() : raw(); };
      switch (head & 7) {
        case 0: {
          TextItem t{get(0), get(1), get(2), get(3)};
          const int flags = byte();
          t.align = static_cast<Align>(flags & 3);
          if (!(flags & 4)) {
            font.face = text();
            font.size = number();
            font.style = static_cast<int>(whole());
            font.colour = static_cast<std::uint32_t>(whole());
          }
          t.font = font;
          t.text = text();
          page.items.emplace_back(std::move(t));
          break;
        }
        case 1: {
          LineItem l{get(0), get(1), get(2), get(3), get(4)};
          l.colour = static_cast<std::uint32_t>(whole());
          page.items.emplace_back(l);
          break;
        }
        case 2: {
          BoxItem b{get(0), get(1), get(2), get(3), get(4)};
          b.colour = static_cast<std::uint32_t>(whole());
          b.fill = static_cast<std::int64_t>(whole());
          page.items.emplace_back(b);
          break;
        }
        case 3: {
          ImageItem im{get(0), get(1), get(2), get(3)};
          im.file = text();
          page.items.emplace_back(std::move(im));
          break;
        }
        default: {
          MarkItem m{get(0), get(1), get(2)};
          m.code = static_cast<int>(whole());
          m.colour = static_cast<std::uint32_t>(whole());
          page.items.emplace_back(m);
        }
      }
    }
    return page;
  }

  // Only the page size at the front.
  std::pair<double, double> size() {
    const double width = number();
    return {width, number()};
  }

 private:
  int byte() { return static_cast<unsigned char>(in_[at_++]); }
  std::uint64_t whole() {
    std::uint64_t v = 0;
    for (int shift = 0;; shift += 7) {
      const int b = byte();
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
  }
  double wholeNumber() {
    const auto z = static_cast<std::uint32_t>(whole());
    return static_cast<double>(static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1))));
  }
  double raw() {
    double v;
    std::memcpy(&v, in_.data() + at_, sizeof v);
    at_ += sizeof v;
    return v;
  }
  double number() { return byte() ? wholeNumber() : raw(); }
  std::string text() {
    const size_t n = whole();
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }

  std::string_view in_;
  size_t at_ = 0;
};

// Page images a report run keeps in memory instead of a file each, by the
// file name they stand for, packed, up to a bound on their size so a long
// report does not grow without limit: past it the pages go to their files.
// A held page reads back the same as its file would.
class HeldPages {
 public:
  static constexpr size_t kBound = 32u << 20;

  bool keep(const std::string& path, const PageImage& page) {
    auto packed = std::make_shared<const std::string>(PagePacker::pack(page));
    const size_t size = sizeof(Held) + path.size() + packed->capacity();
    std::lock_guard lock(mutex_);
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
  static HeldPages held;
  return held;
}

}  // namespace

std::string PageImage::serialise() const {
  std::string out;
  out.reserve(64 + items.size() * 64);
  out += kMagic;
  out += '\t';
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

bool PageImage::hold(const std::string& path) const {
  if (heldPages().keep(path, *this)) return true;
  return writeFile(path, serialise());
}

void PageImage::release(const std::string& path) {
  heldPages().drop(path);
  std::error_code ec;
  std::filesystem::remove(path, ec);
}

std::optional<PageImage> PageImage::load(const std::string& path) {
  if (auto held = heldPages().find(path)) return PageUnpacker(*held).page();
  return readPageFile(path);
}

bool PageImage::isPageImage(const std::string& path) {
  if (heldPages().find(path)) return true;
  std::ifstream in(path, std::ios::binary);
  char buf[8] = {};
  in.read(buf, sizeof buf);
  return in.gcount() == 8 && std::string_view(buf, 8) == kMagic;
}

std::optional<std::pair<double, double>> PageImage::readSize(const std::string& path) {
  if (auto held = heldPages().find(path)) return PageUnpacker(*held).size();
  std::string line;
  std::ifstream in(path, std::ios::binary);
  if (!in || !std::getline(in, line)) return std::nullopt;
  auto head = splitTabs(line);
  if (head.size() != 3 || head[0] != kMagic) return std::nullopt;
  return std::make_pair(num(head[1]), num(head[2]));
}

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
