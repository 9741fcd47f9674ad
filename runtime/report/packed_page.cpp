/*
 * Turns a PageImage into a byte string and back. PagePacker writes the width and height, the item
 * count, then each item through std::visit: a head byte with the kind and per-number flags, the
 * item's coordinates, then its own fields. PageUnpacker reads the same fields in the same order
 * with no checks of its own, so each writer method and its reader case must change together.
 */
#include "runtime/report/packed_page.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <variant>
#include <vector>

namespace rt::report {

namespace {

class PagePacker {
 public:
  // The 64 bytes cover the header, which asks for no room: two numbers of at most 9 bytes each and
  // a count of at most 10; each item then calls room for itself before writing.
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

  // lastFont_ points at a font inside page.items, which outlives the packing; when the font
  // matches, value 4 in the flag byte tells the unpacker to reuse its last font, and align takes
  // the low 2 bits.
  void operator()(const TextItem& t) {
    const bool sameFont = lastFont_ && *lastFont_ == t.font;
    // 96 covers the fixed part: head byte, four 8-byte numbers, flag byte, font size, and
    // variable-length style, colour and two text lengths.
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
    // A negative fill goes as its 64-bit two's complement, 10 bytes for -1, and the unpacker casts
    // it back to int64; 64 bytes cover head, five numbers, colour and this.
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
    // Grows to at least double, so a page of many large items is resized few times.
    if (buffer_.size() < used_ + n) buffer_.resize(std::max(buffer_.size() * 2, used_ + n));
  }
  void byte(int b) { buffer_[used_++] = static_cast<char>(b); }

  static bool isWhole(double v) {
    // NaN fails the range test before the cast is reached; -0 is excluded because it would come
    // back as +0.
    return v >= -2147483648.0 && v <= 2147483647.0 && v == static_cast<double>(static_cast<std::int32_t>(v)) &&
           !(v == 0 && std::signbit(v));
  }
  // The kind in the low 3 bits, above it one bit per number that is whole.
  void head(int kind, std::initializer_list<double> numbers) {
    // The head slot is reserved first and filled last, since the mask is known only after the
    // numbers are written: head(1, {10, 2.5, 0, 0, 1}) gives 1 | 8 | 32 | 64 | 128 = 233.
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
      // Zigzag form keeps small values of either sign short: 3 becomes 6 and -3 becomes 5, one
      // byte each.
      whole((static_cast<std::uint32_t>(i) << 1) ^ static_cast<std::uint32_t>(i >> 31));
      return true;
    }
    // A number that is not whole goes as its 8 bytes in the machine's own byte order.
    std::memcpy(buffer_.data() + used_, &v, sizeof v);
    used_ += sizeof v;
    return false;
  }
  // A number with its own flag byte.
  void number(double v) {
    const size_t at = used_++;
    buffer_[at] = static_cast<char>(put(v) ? 1 : 0);
  }
  // Seven bits per byte, lowest first, top bit set while more follow: 300 is written 0xAC 0x02.
  void whole(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<int>((v & 0x7F) | 0x80));
      v >>= 7;
    }
    byte(static_cast<int>(v));
  }
  // No room call here; each caller has counted the text's length in its own request.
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

  // font carries over from one text item to the next, mirroring lastFont_ on the packing side.
  PageImage page() {
    PageImage page;
    page.width = number();
    page.height = number();
    const size_t count = whole();
    page.items.reserve(count);
    FontSpec font;
    for (size_t i = 0; i < count; ++i) {
      const int head = byte();
      // Number n of the item is whole when bit 3 + n of the head is set.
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
        // Kind 4 is a mark; any higher kind also lands here.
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
    // Undoes the zigzag: 5 gives 2 ^ 0xFFFFFFFF, which is -3 as int32.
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

}  // namespace

std::string packPage(const PageImage& page) { return PagePacker::pack(page); }

PageImage unpackPage(std::string_view packed) { return PageUnpacker(packed).page(); }

std::pair<double, double> packedPageSize(std::string_view packed) { return PageUnpacker(packed).size(); }

}  // namespace rt::report
