// GetXMLElementValue: the n-th element, optionally inside the m-th parent and
// the k-th enclosing element, read from the parsed answer. Names are the
// names as written (a prefixed element is not found), compared without
// regard to letter case; positions are those of the answer's text.
#include "dictionary/globals/glo.h"
#include "functions/efiling/xml_answer.h"
#include "functions/efiling/xml_text.h"
#include "runtime/core/text.h"

namespace tq {

namespace {

// Text longer than this is not parsed at all, and the lookup gives blank.
constexpr size_t kSearchLimit = 2500000;
// The value is cut to this many characters before entities are re-escaped.
constexpr size_t kValueLimit = 500;

using efiling::XmlAnswer;
using Element = XmlAnswer::Element;

// Only ASCII letters are folded, so names differ in every other byte.
bool sameName(std::string_view written, std::string_view wanted) {
  if (written.size() != wanted.size()) return false;
  for (size_t i = 0; i < written.size(); ++i) {
    char a = written[i], b = wanted[i];
    if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = char(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

// The `occurrence`-th element `name` among [from, to) whose start tag lies
// at or after `position` (0-based).
Element nth(const XmlAnswer& a, std::string_view name, Element from, Element to, size_t position, int occurrence) {
  int seen = 0;
  for (Element e = from; e < to; ++e)
    if (a.tagBegin(e) >= position && sameName(a.name(e), name) && ++seen == std::max(occurrence, 1)) return e;
  return XmlAnswer::kNone;
}

// Used when `leaveEntities` is set: the decoded value is escaped again, so "a&b" comes back as
// "a&amp;b"; quotes stay as they are.
std::string escapeMarkup(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else out += c;
  }
  return out;
}

}  // namespace

namespace efiling {

std::string GetXMLElementValue(const XmlAnswer& answer, std::string_view elementName, std::string_view parentName,
                               std::string_view enclosingName, std::string_view stopText, int32_t occurrence,
                               int32_t parentOccurrence, int32_t enclosingOccurrence, int32_t startPosition,
                               uint8_t leaveEntities) {
  // Cleared first, so any lookup that gives blank leaves it at 0.
  GLO::PARSERESPONSEPOSITION = 0;
  if (!answer.ok()) return {};
  const std::string element = rt::clip(elementName), parent = rt::clip(parentName),
                    enclosing = rt::clip(enclosingName), stop = rt::lower(rt::clip(stopText));
  // `startPosition` is 1-based and anything below 1 means the start: 10 gives a 0-based start of
  // 9.
  const size_t start = startPosition < 1 ? 0 : size_t(startPosition - 1);
  const Element all = answer.size();

  Element from = 0, to = all;
  size_t current = start;  // 0-based position the searches start from
  if (!enclosing.empty()) {
    const Element e = nth(answer, enclosing, 0, all, start, enclosingOccurrence);
    if (e == XmlAnswer::kNone) return {};
    // Later searches begin past the enclosing start tag and stay inside its subtree. The position
    // is stored 1-based, just past its ">".
    current = answer.tagEnd(e);
    from = e + 1;
    to = answer.subtreeEnd(e);
    GLO::PARSERESPONSEPOSITION = int32_t(current + 1);
  }
  if (!parent.empty()) {
    const Element p = nth(answer, parent, from, to, current, parentOccurrence);
    if (p == XmlAnswer::kNone) return {};
    current = answer.tagEnd(p);
    from = p + 1;
    to = answer.subtreeEnd(p);
    // An enclosing match already set the position, and that position stands.
    if (GLO::PARSERESPONSEPOSITION == 0) GLO::PARSERESPONSEPOSITION = int32_t(current + 1);
  } else {
    // An enclosing element takes effect only together with a parent.
    current = start;
    from = 0;
    to = all;
  }
  size_t limit = std::string::npos;
  if (!stop.empty()) {
    // The stop text is sought case-insensitively from the current position. When it is absent the
    // lookup fails instead of running unbounded.
    limit = rt::lower(answer.text()).find(stop, current);
    if (limit == std::string::npos) return {};
  }

  const Element e = nth(answer, element, from, to, current, occurrence);
  if (e == XmlAnswer::kNone) return {};
  if (GLO::PARSERESPONSEPOSITION == 0) GLO::PARSERESPONSEPOSITION = int32_t(answer.tagBegin(e) + 1);
  // The element's start tag must close at or before where the stop text begins.
  if (limit != std::string::npos && answer.tagEnd(e) > limit) return {};
  // An element holding other elements gives its markup; a leaf gives its decoded text.
  std::string value = answer.hasChildElements(e) ? answer.innerMarkup(e) : answer.value(e);
  value = rt::cut(value, kValueLimit);
  if (leaveEntities) {
    value = escapeMarkup(value);
  } else {
    // Backquotes become apostrophes, but only when entities are not re-escaped.
    for (char& c : value)
      if (c == '`') c = '\'';
  }
  return rt::clip(value);
}

}  // namespace efiling

// Parses the text anew on every call; callers with many lookups can parse once and use the
// overload that takes an XmlAnswer.
std::string GetXMLElementValue(std::string_view xml, std::string_view elementName, std::string_view parentName,
                               std::string_view enclosingName, std::string_view stopText, int32_t occurrence,
                               int32_t parentOccurrence, int32_t enclosingOccurrence, int32_t startPosition,
                               uint8_t leaveEntities) {
  if (xml.size() > kSearchLimit) {
    GLO::PARSERESPONSEPOSITION = 0;
    return {};
  }
  const XmlAnswer answer(xml);
  return efiling::GetXMLElementValue(answer, elementName, parentName, enclosingName, stopText, occurrence,
                                     parentOccurrence, enclosingOccurrence, startPosition, leaveEntities);
}

}  // namespace tq
