/*
 * Picks the annual-return form number for a company from its LLP flag and made-up date, and
 * recognises the four annual-return codes.
 */
#include "functions/filing_actions/annual_return_forms.h"

#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::fia {

bool isAnnualReturnForm(std::string_view formNo) {
  std::string f = rt::clip(formNo);
  return f == "363a" || f == "LLP363" || f == "AR01" || f == "LL AR01";
}

std::string annualReturnForm(bool llp, int32_t madeUpTo) {
  // The boundary date itself already takes the newer form.
  bool newForms = madeUpTo >= rt::makeDate(1, 10, 2009);
  if (llp) return newForms ? "LL AR01" : "LLP363";
  return newForms ? "AR01" : "363a";
}

}  // namespace tq::fia
