#pragma once
// The age exception report: the officers of the Company List's companies
// whose age at a date is under, or at least, a number of years, with the
// criteria window "Age Exception Report" that it opens first.
#include <cstdint>
#include <string>

namespace tq {

// The criteria window, on the caller's thread. Writes the five values only
// after "OK"; returns 1 after "Cancel", else 0.
uint8_t AGEEXCEPTIONCRITERIA(int32_t& asAt, int32_t& years, std::string& olderYounger, uint8_t& includeBlank,
                             uint8_t& includeSecretaries);
// "Age Exceptions Report"; started on a thread of its own by the people list.
void PRINTAGEEXCEPTION();

namespace age_criteria {
enum : int { AS_AT = 1, CALENDAR, OLDER_YOUNGER, YOUNGER, OLDER, YEARS, INCLUDE_SEC, INCLUDE_BLANK, OK_BUTTON,
             CANCEL_BUTTON };
inline constexpr const char* kTitle = "Age Exception Report";
}  // namespace age_criteria

}  // namespace tq
