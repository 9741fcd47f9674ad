#pragma once
// Reading the company data answer: the answer is parsed once (efiling::
// XmlAnswer) and read inside the CompanyData of its GovTalk body; elements
// are found by name without regard to letter case, among the elements of
// CompanyData's own namespace only. An answer that is not a good GovTalk
// response holding CompanyData reads as empty.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::efiling {
class XmlAnswer;
}

namespace tq::chcheck {

// The elements inside one element, as numbers of the parsed answer:
// [begin, end). `found` false: no such element.
struct Span {
  size_t begin = 0, end = 0;
  bool found = false;
};

class ResponseReader {
 public:
  explicit ResponseReader(std::string_view text);
  ~ResponseReader();
  // What the answer is not, when it cannot be read (blank when it can).
  const std::string& problem() const { return problem_; }
  // The elements inside CompanyData.
  Span whole() const { return whole_; }
  // The `occurrence`-th element `name` inside `within`, at or after the
  // element numbered `from`.
  Span element(std::string_view name, Span within, int occurrence = 1, size_t from = 0) const;
  // Its value: at most 500 characters, trailing blanks cut; empty when the
  // element is missing.
  std::string value(std::string_view name, Span within, int occurrence = 1, size_t from = 0) const;
  std::string value(std::string_view name) const { return value(name, whole()); }
  // A number (0 when not one) and a yyyy-mm-dd date (0 when empty or not one).
  rt::Decimal number(std::string_view name, Span within, int occurrence = 1) const;
  int32_t date(std::string_view name, Span within, int occurrence = 1) const;

 private:
  std::unique_ptr<efiling::XmlAnswer> answer_;
  std::string ns_;
  std::string problem_;
  Span whole_;
};

// Whether a company data answer can be read: a GovTalk response whose body
// holds CompanyData of the forms namespace; blank when it can, else why not.
std::string companyDataProblem(std::string_view text);

}  // namespace tq::chcheck
