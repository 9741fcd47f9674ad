#pragma once
// Reading the company data answer: elements found by literal tag search,
// letter case ignored, as the gateway's answers are read everywhere else; the
// answer is lower-cased once, so a large answer is read in one pass per
// element rather than once per value.
#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::chcheck {

// The content of one element: from just after its start tag to just before
// its end tag. `found` false: no such element.
struct Span {
  size_t begin = 0, end = 0;
  bool found = false;
};

class ResponseReader {
 public:
  explicit ResponseReader(std::string_view text);
  Span whole() const { return {0, text_.size(), true}; }
  // The `occurrence`-th element `name` whose start tag lies inside `within`
  // at or after `from`.
  Span element(std::string_view name, Span within, int occurrence = 1, size_t from = 0) const;
  // Its value: at most 500 characters, entities decoded, trailing blanks cut;
  // empty when the element is missing.
  std::string value(std::string_view name, Span within, int occurrence = 1, size_t from = 0) const;
  std::string value(std::string_view name) const { return value(name, whole()); }
  // A number (0 when not one) and a yyyy-mm-dd date (0 when empty or not one).
  rt::Decimal number(std::string_view name, Span within, int occurrence = 1) const;
  int32_t date(std::string_view name, Span within, int occurrence = 1) const;

 private:
  std::string_view text_;
  std::string lower_;
};

// The five entities of XML and their numeric forms turned back into characters.
std::string decodeEntities(std::string_view value);

}  // namespace tq::chcheck
