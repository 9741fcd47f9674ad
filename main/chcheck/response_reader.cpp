/*
 * Reads fields from the CompanyData element of a GovTalk answer. The constructor parses the text
 * once and stores in problem_ why the answer cannot be used. Otherwise it records the element's
 * namespace and the span of elements inside it. Every lookup searches element indices within a
 * span, matching that namespace and a case-insensitive local name. A missing answer or element
 * therefore gives an empty span and empty or zero values.
 */
#include "main/chcheck/response_reader.h"

#include <cstdint>

#include "functions/efiling/gateway_settings.h"
#include "functions/efiling/govtalk_answer.h"
#include "functions/efiling/xml_answer.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::chcheck {

namespace {

constexpr size_t kValueLimit = 500;

// Only the ASCII letters A to Z are folded to lower case, and names of different lengths never
// match.
bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// The CompanyData element of a good answer, or why there is none.
efiling::XmlAnswer::Element companyData(const efiling::XmlAnswer& a, std::string& problem) {
  const efiling::GovTalkReading r = efiling::readGovTalk(a);
  if (r.kind != efiling::GovTalkReading::Kind::Response) {
    // The reading's own problem text is preferred. Only when it has none is the message built from
    // the GovTalk qualifier.
    problem = r.problem.empty() ? "The answer is a GovTalk \"" + r.qualifier + "\", not a response." : r.problem;
    return efiling::XmlAnswer::kNone;
  }
  const std::string ns = efiling::formsNamespace();
  if (r.content == efiling::XmlAnswer::kNone || a.localName(r.content) != "CompanyData" ||
      a.namespaceOf(r.content) != ns) {
    problem = "The answer's body holds no CompanyData of the namespace \"" + ns + "\".";
    return efiling::XmlAnswer::kNone;
  }
  return r.content;
}

}  // namespace

std::string companyDataProblem(std::string_view text) {
  const efiling::XmlAnswer a(text);
  std::string problem;
  companyData(a, problem);
  return problem;
}

ResponseReader::ResponseReader(std::string_view text) : answer_(std::make_unique<efiling::XmlAnswer>(text)) {
  const efiling::XmlAnswer::Element c = companyData(*answer_, problem_);
  if (c == efiling::XmlAnswer::kNone) return;
  ns_ = answer_->namespaceOf(c);
  // The span starts one past CompanyData itself, so searches cover only its descendants up to
  // subtreeEnd.
  whole_ = {size_t(c + 1), size_t(answer_->subtreeEnd(c)), true};
}

ResponseReader::~ResponseReader() = default;

Span ResponseReader::element(std::string_view name, Span within, int occurrence, size_t from) const {
  if (!within.found) return {};
  int seen = 0;
  // An occurrence below 1 counts as 1. `from` lets a search resume further on in the span. The
  // span returned starts one past the element found, so it covers that element's children. value
  // recovers the element itself as begin - 1.
  for (size_t e = std::max(from, within.begin); e < within.end; ++e) {
    const auto i = efiling::XmlAnswer::Element(e);
    if (answer_->namespaceOf(i) != ns_ || !sameName(answer_->localName(i), name)) continue;
    if (++seen == std::max(occurrence, 1)) return {e + 1, size_t(answer_->subtreeEnd(i)), true};
  }
  return {};
}

std::string ResponseReader::value(std::string_view name, Span within, int occurrence, size_t from) const {
  const Span s = element(name, within, occurrence, from);
  if (!s.found) return {};
  // The text is cut to kValueLimit (500) characters before it is clipped.
  return rt::clip(rt::cut(answer_->value(efiling::XmlAnswer::Element(s.begin - 1)), kValueLimit));
}

rt::Decimal ResponseReader::number(std::string_view name, Span within, int occurrence) const {
  return rt::Decimal::fromText(value(name, within, occurrence));
}

int32_t ResponseReader::date(std::string_view name, Span within, int occurrence) const {
  const std::string v = rt::trimLeft(value(name, within, occurrence));
  if (v.empty()) return 0;
  // Only the first ten characters are read as a date, so anything after them, such as a time, is
  // ignored. An unreadable date gives 0.
  return rt::readDate(v.substr(0, 10), "@d010-").value_or(0);
}

}  // namespace tq::chcheck
