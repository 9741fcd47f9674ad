#pragma once
// Memo and blob values of a record: kept apart from the fixed-length fields in
// the file, read and written together with them.
#include <cstddef>
#include <string>
#include <string_view>

namespace rt {

// A text of at most N bytes; longer text is cut when stored.
template <size_t N>
class Memo {
 public:
  static constexpr size_t limit = N;

  Memo() = default;
  Memo(std::string_view s) : s_(s.substr(0, N)) {}
  Memo& operator=(std::string_view s) { s_.assign(s.substr(0, N)); return *this; }
  Memo& operator=(const std::string& s) { return *this = std::string_view(s); }
  Memo& operator=(const char* s) { return *this = std::string_view(s ? s : ""); }

  operator std::string_view() const { return s_; }
  const std::string& str() const { return s_; }
  std::string_view view() const { return s_; }
  size_t size() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  void clear() { s_.clear(); }
  friend bool operator==(const Memo& a, std::string_view b) { return a.s_ == b; }

 private:
  std::string s_;
};

// Raw bytes of any length.
class Blob {
 public:
  Blob() = default;
  Blob(std::string_view bytes) : s_(bytes) {}
  Blob& operator=(std::string_view bytes) { s_.assign(bytes); return *this; }

  const std::string& bytes() const { return s_; }
  std::string_view view() const { return s_; }
  size_t size() const { return s_.size(); }
  bool empty() const { return s_.empty(); }
  void clear() { s_.clear(); }
  friend bool operator==(const Blob& a, std::string_view b) { return a.s_ == b; }

 private:
  std::string s_;
};

}  // namespace rt
