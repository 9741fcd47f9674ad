#pragma once
// "E-File Form 88(2)": the allotments of one share class in a period for the
// current company (COID), their totals from the four extracts, the problems
// that stop filing (worked out after every event), the data print-out, and
// the filing through Submit_882.
#include <cstdint>
#include <string>
namespace tq {

void Efile_882();

namespace companyforms {
// The problems of the window over plain values.
struct Problems882 {
  std::string presenterLines;     // presenterChecks
  std::string coNumberProblem;    // when XML e-filing is on for an XML presenter
  int32_t shareTypeId = 0, from = 0, to = 0, classes = 0, members = 0;
  bool currencies = false, shares = false;  // non-zero totals
  std::string typeText;
};
std::string problems882(const Problems882& p);
}  // namespace companyforms

}  // namespace tq
