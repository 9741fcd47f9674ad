#pragma once
// Text values of a fixed number of characters and the string helpers of the
// application runtime. All text is UTF-8; lengths and positions count
// characters, not bytes (a byte that is not valid UTF-8 counts as one
// character).
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// Number of characters in s.
size_t charLength(std::string_view s);

// The first n characters of s (all of s when it is shorter).
std::string cut(std::string_view s, size_t n);

// s without its trailing spaces.
std::string clip(std::string_view s);

// s without its leading spaces.
std::string trimLeft(std::string_view s);

// The part of s that starts at character start (1-based) and is len
// characters long; parts outside s are left off (never padded). A start
// below 1 counts the characters before the first one as missing.
std::string sub(std::string_view s, long start, long len);

// Upper / lower case of ASCII letters and of the accented Latin letters of
// U+00C0..U+00FE; other characters are kept.
std::string upper(std::string_view s);
std::string lower(std::string_view s);

// 1-based character position of needle in hay, or 0 when absent. The search
// starts at character `start` and tries every `step`-th position from there
// (step 1 tries each position; a step equal to the needle length finds
// needle only at multiples of its length). An empty needle or step < 1
// gives 0.
size_t instring(std::string_view needle, std::string_view hay, long step = 1, long start = 1);

// Justification in a field of len characters (len < 0: the length of s).
// left: leading spaces removed, padded on the right; right: trailing spaces
// removed, padded on the left; centre: both removed, centred (an odd spare
// space goes to the right). Text longer than the field is cut on the right.
std::string left(std::string_view s, long len = -1);
std::string right(std::string_view s, long len = -1);
std::string centre(std::string_view s, long len = -1);

// s repeated to fill exactly len characters (len < 0: 255); empty s gives
// len spaces.
std::string all(std::string_view s, long len = -1);

// True when s is a number: optional surrounding spaces, an optional leading
// '+' or '-', digits with at most one decimal point and at least one digit.
bool isNumeric(std::string_view s);

// Case-insensitive comparison that ignores trailing spaces: <0, 0 or >0.
int compareNoCase(std::string_view a, std::string_view b);
inline bool equalNoCase(std::string_view a, std::string_view b) { return compareNoCase(a, b) == 0; }

// Comparison that ignores trailing spaces (byte order, which is code point
// order for UTF-8).
std::strong_ordering compareClipped(std::string_view a, std::string_view b);

// A text of at most N characters. Longer text is cut on the right when it is
// stored. Comparisons ignore trailing spaces: "ab " == "ab".
template <size_t N>
class Text {
 public:
  static constexpr size_t capacity = N;

  Text() = default;
  Text(std::string_view s) : s_(cut(s, N)) {}
  Text(const std::string& s) : Text(std::string_view(s)) {}
  Text(const char* s) : Text(std::string_view(s ? s : "")) {}
  template <size_t M>
  Text(const Text<M>& o) : Text(o.view()) {}

  Text& operator=(std::string_view s) { s_ = cut(s, N); return *this; }
  Text& operator=(const std::string& s) { return *this = std::string_view(s); }
  Text& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }
  template <size_t M>
  Text& operator=(const Text<M>& o) { return *this = o.view(); }

  operator std::string() const { return s_; }
  operator std::string_view() const { return s_; }

  const std::string& str() const { return s_; }
  std::string_view view() const { return s_; }
  const char* c_str() const { return s_.c_str(); }

  // The stored text without trailing spaces.
  std::string clip() const { return rt::clip(s_); }
  // The stored text padded with spaces to N characters (the fixed form).
  std::string padded() const { return s_ + std::string(N - charLength(s_), ' '); }
  // Characters held (trailing spaces included).
  size_t length() const { return charLength(s_); }
  // True when the text holds nothing but spaces.
  bool blank() const { return s_.find_first_not_of(' ') == std::string::npos; }
  void clear() { s_.clear(); }

  Text& operator+=(std::string_view s) { return *this = s_ + std::string(s); }

  friend bool operator==(const Text& a, std::string_view b) { return compareClipped(a.s_, b) == 0; }
  friend std::strong_ordering operator<=>(const Text& a, std::string_view b) { return compareClipped(a.s_, b); }
  template <size_t M>
  bool operator==(const Text<M>& b) const { return compareClipped(s_, b.view()) == 0; }
  template <size_t M>
  std::strong_ordering operator<=>(const Text<M>& b) const { return compareClipped(s_, b.view()); }

 private:
  std::string s_;
};

// Writes the stored text to a stream (any type with << for string_view).
template <class Stream, size_t N>
Stream& operator<<(Stream& os, const Text<N>& t) {
  os << t.view();
  return os;
}

template <size_t N>
std::string operator+(const Text<N>& a, std::string_view b) { return a.str() + std::string(b); }
template <size_t N>
std::string operator+(std::string_view a, const Text<N>& b) { return std::string(a) + b.str(); }

// A C-string of N bytes holds at most N-1 characters; otherwise it behaves as
// a text value.
template <size_t N>
class CString : public Text<N - 1> {
  static_assert(N >= 1, "a C-string needs room for its terminator");

 public:
  using Text<N - 1>::Text;
  using Text<N - 1>::operator=;
};

}  // namespace rt
