// UTF-8 aware string helpers of the application runtime.
#include "runtime/core/text.h"

#include <vector>

namespace rt {
namespace {

// Length in bytes of the UTF-8 character that starts at s[i]; a byte that
// does not start a well-formed sequence counts as one character.
size_t charBytes(std::string_view s, size_t i) {
  auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 has top bits 110 and gives 2, 0xE2 gives 3,
  // 0xF0 gives 4; a continuation byte (0x80..0xBF) or 0xF8 and above gives 1.
  size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
  // A sequence cut short by the end of s counts as one byte, so a caller never steps past
  // s.size().
  if (i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

// Byte offset of character number `chars` (0-based), or s.size() past the end.
size_t byteOffset(std::string_view s, size_t chars) {
  size_t i = 0;
  // Stops at the end of s, so a count past the last character gives s.size() and never more.
  while (chars > 0 && i < s.size()) {
    i += charBytes(s, i);
    --chars;
  }
  return i;
}

// Byte offsets of every character start, plus s.size() at the end.
std::vector<size_t> charStarts(std::string_view s) {
  std::vector<size_t> starts;
  // charBytes always returns at least 1, so the loop always advances.
  for (size_t i = 0; i < s.size(); i += charBytes(s, i)) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

// Case mapping for ASCII and the Latin-1 letters U+00C0..U+00FE (two-byte
// sequences C3 80..C3 BE); U+00D7 and U+00F7 are signs, not letters.
std::string mapCase(std::string_view s, bool toUpper) {
  std::string out(s);
  for (size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      if (toUpper && c >= 'a' && c <= 'z') out[i] = char(c - 32);
      if (!toUpper && c >= 'A' && c <= 'Z') out[i] = char(c + 32);
    } else if (c == 0xC3 && i + 1 < out.size()) {
      auto d = static_cast<unsigned char>(out[i + 1]);
      // Upper case C3 80..C3 9E, lower case C3 A0..C3 BE.
      if (toUpper && d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = char(d - 0x20);
      if (!toUpper && d >= 0x80 && d <= 0x9E && d != 0x97) out[i + 1] = char(d + 0x20);
      // Skips the second byte so that it is not read again as a lead byte.
      ++i;
    }
  }
  return out;
}

// A negative count gives an empty string, so callers can pass len minus a length without checking
// it.
std::string spaces(long n) { return std::string(n > 0 ? size_t(n) : 0, ' '); }

std::string_view stripLeft(std::string_view s) {
  size_t p = s.find_first_not_of(' ');
  return p == std::string_view::npos ? std::string_view() : s.substr(p);
}

std::string_view stripRight(std::string_view s) {
  size_t p = s.find_last_not_of(' ');
  return p == std::string_view::npos ? std::string_view() : s.substr(0, p + 1);
}

}  // namespace

size_t charLength(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += charBytes(s, i)) ++n;
  return n;
}

std::string cut(std::string_view s, size_t n) { return std::string(s.substr(0, byteOffset(s, n))); }

std::string clip(std::string_view s) { return std::string(stripRight(s)); }

std::string trimLeft(std::string_view s) { return std::string(stripLeft(s)); }

std::string sub(std::string_view s, long start, long len) {
  if (len <= 0) return {};
  // For example, start -1 and len 3 give end 2; start becomes 1, and only character 1 is returned.
  long end = start + len;  // exclusive, 1-based
  if (start < 1) start = 1;
  if (end <= start) return {};
  size_t from = byteOffset(s, size_t(start - 1));
  // The offset is counted within the rest of s, so `to` is relative to `from` before they are
  // added.
  size_t to = from + byteOffset(s.substr(from), size_t(end - start));
  return std::string(s.substr(from, to - from));
}

std::string upper(std::string_view s) { return mapCase(s, true); }
std::string lower(std::string_view s) { return mapCase(s, false); }

size_t instring(std::string_view needle, std::string_view hay, long step, long start) {
  if (needle.empty() || step < 1) return 0;
  if (start < 1) start = 1;
  auto starts = charStarts(hay);
  // starts holds one more element than there are characters: the end offset.
  size_t count = starts.size() - 1;
  for (size_t pos = size_t(start); pos <= count; pos += size_t(step)) {
    // The needle is matched on bytes from the character start, so a match may span several
    // characters.
    if (hay.substr(starts[pos - 1]).starts_with(needle)) return pos;
  }
  return 0;
}

std::string left(std::string_view s, long len) {
  if (len < 0) len = long(charLength(s));
  // For example, "  ab" with len 3 is stripped to "ab" and padded with one space on the right.
  std::string t = cut(stripLeft(s), size_t(len));
  return t + spaces(len - long(charLength(t)));
}

std::string right(std::string_view s, long len) {
  if (len < 0) len = long(charLength(s));
  std::string t = cut(stripRight(s), size_t(len));
  return spaces(len - long(charLength(t))) + t;
}

std::string centre(std::string_view s, long len) {
  if (len < 0) len = long(charLength(s));
  std::string t = cut(stripLeft(stripRight(s)), size_t(len));
  long spare = len - long(charLength(t));
  // A spare of 3 puts 1 space on the left and 2 on the right.
  return spaces(spare / 2) + t + spaces(spare - spare / 2);
}

std::string all(std::string_view s, long len) {
  if (len < 0) len = 255;
  if (s.empty()) return spaces(len);
  std::string out;
  long n = long(charLength(s)), have = 0;
  // Whole copies are appended while they fit; "ab" with len 5 gives "abab", and cut adds "a".
  for (; have + n <= len; have += n) out += s;
  return out + cut(s, size_t(len - have));
}

bool isNumeric(std::string_view s) {
  s = stripLeft(stripRight(s));
  // Only one sign is removed; "+" alone has no digit and gives false.
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  bool digit = false, point = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

int compareNoCase(std::string_view a, std::string_view b) {
  // Case folding covers only what upper maps (ASCII and Latin-1 letters); other characters compare
  // by their bytes.
  std::string x = upper(stripRight(a)), y = upper(stripRight(b));
  int c = x.compare(y);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::strong_ordering compareClipped(std::string_view a, std::string_view b) {
  // Compares bytes, which for UTF-8 is the same as code point order.
  int c = stripRight(a).compare(stripRight(b));
  return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

}  // namespace rt
