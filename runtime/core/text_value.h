#pragma once
// Text values of a fixed number of characters (the fields of records, globals
// and queues) and the few functions they need. All text is UTF-8; lengths
// count characters, not bytes (a byte that is not valid UTF-8 counts as one
// character). The other string helpers are in runtime/core/text.h.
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

  Text& operator=(std::string_view s) {
    // No more bytes than N characters: it fits, and takes the room already held.
    if (s.size() <= N) s_.assign(s);
    else s_ = cut(s, N);
    return *this;
  }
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
