#include "main/chcheck/response_reader.h"

#include <cstdint>
#include <cstdlib>

#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

constexpr long kValueLimit = 500;

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

}  // namespace

std::string decodeEntities(std::string_view value) {
  static const std::pair<const char*, char> kEntities[] = {
      {"&amp;", '&'}, {"&#38;", '&'}, {"&lt;", '<'},   {"&#60;", '<'},  {"&gt;", '>'},  {"&#62;", '>'},
      {"&#37;", '%'}, {"&apos;", '\''}, {"&#39;", '\''}, {"&quot;", '"'}, {"&#34;", '"'}};
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size();) {
    bool replaced = false;
    if (value[i] == '&') {
      for (auto& [entity, c] : kEntities) {
        std::string_view e(entity);
        if (value.substr(i, e.size()) == e) {
          out += c;
          i += e.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += value[i++];
  }
  return out;
}

ResponseReader::ResponseReader(std::string_view text) : text_(text), lower_(lowerAscii(text)) {}

Span ResponseReader::element(std::string_view name, Span within, int occurrence, size_t from) const {
  if (!within.found) return {};
  const std::string open = "<" + lowerAscii(name) + ">", close = "</" + lowerAscii(name) + ">";
  size_t at = std::max(from, within.begin);
  size_t start = std::string::npos;
  for (int n = 0; n < std::max(occurrence, 1); ++n) {
    start = lower_.find(open, at);
    if (start == std::string::npos || start >= within.end) return {};
    at = start + open.size();
  }
  const size_t begin = start + open.size();
  size_t end = lower_.find(close, begin);
  if (end == std::string::npos) end = begin;  // no end tag: an empty value
  return {begin, end, true};
}

std::string ResponseReader::value(std::string_view name, Span within, int occurrence, size_t from) const {
  Span s = element(name, within, occurrence, from);
  if (!s.found) return {};
  return rt::clip(decodeEntities(rt::cut(text_.substr(s.begin, s.end - s.begin), kValueLimit)));
}

rt::Decimal ResponseReader::number(std::string_view name, Span within, int occurrence) const {
  return rt::Decimal::fromText(value(name, within, occurrence));
}

int32_t ResponseReader::date(std::string_view name, Span within, int occurrence) const {
  const std::string v = rt::trimLeft(value(name, within, occurrence));
  if (v.empty()) return 0;
  return rt::readDate(v.substr(0, 10), "@d010-").value_or(0);
}

}  // namespace tq::chcheck
