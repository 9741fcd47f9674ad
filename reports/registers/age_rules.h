#pragma once
// The age test and age text of the age exception report.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::registers {

struct AgeCriteria {
  int32_t asAt = 0;
  int32_t years = 0;
  bool older = false;         // "Older than": aged `years` or more; else under `years`
  bool includeBlank = false;  // also officers without a date of birth
  bool includeSecretaries = false;
};

// The N-th birthday: the birth's day and month in the year of birth plus N
// (29 February falls on 1 March in a year without it).
int32_t nthBirthday(int32_t birth, int32_t years);

// Whether an appointment in the role `role` of a person born on `birth` is listed.
bool ageListed(const AgeCriteria& c, int32_t birth, std::string_view role);

// Whole years from birth to the as-at date ("70 years"), "????" without a
// date of birth or for a birth after the as-at date.
std::string ageText(int32_t birth, int32_t asAt);

}  // namespace tq::registers
