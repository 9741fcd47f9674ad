/*
 * Holds the age test and age text used by the age exception report.
 */
#include "reports/registers/age_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::registers {

int32_t nthBirthday(int32_t birth, int32_t years) {
  return rt::makeDate(rt::dayOf(birth), rt::monthOf(birth), rt::yearOf(birth) + years);
}

// Blank dates are excluded unless includeBlank is set, and the secretary check applies to them
// too. For someone born a day after the as-at date's day 16 years earlier, the 16th birthday falls
// after asAt, so they are listed as younger.
bool ageListed(const AgeCriteria& c, int32_t birth, std::string_view role) {
  if (birth == 0 && !c.includeBlank) return false;
  if (!c.includeSecretaries && rt::clip(role) == "Company Secretary") return false;
  if (birth == 0) return true;
  if (birth > c.asAt) return false;
  const int32_t birthday = nthBirthday(birth, c.years);
  return c.older ? birthday <= c.asAt : birthday > c.asAt;
}

std::string ageText(int32_t birth, int32_t asAt) {
  if (birth == 0 || birth > asAt) return "????";
  int years = rt::ageInYears(birth, asAt);
  return std::to_string(years) + (years == 1 ? " year" : " years");
}

}  // namespace tq::registers
