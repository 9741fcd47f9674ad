#pragma once
// Trade classification codes: the lookup's search, and the check of a
// company's codes against the SI_CODE table of their series.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/text_value.h"

namespace tq::share_capital {

// True when `search` (trailing blanks removed; empty matches everything)
// occurs, in any letter case, in the description, group and code joined at
// their full widths (80, 80 and 10 characters).
bool sicSearchMatches(std::string_view search, std::string_view description, std::string_view group,
                      std::string_view code);

// The description of `code` in `series` (0 SIC 92, 1 SIC 2007), or nothing
// when the table holds no such code (SI_CODE open).
bool findSicCode(uint8_t series, std::string_view code, std::string* description = nullptr);

// Which tab the trade classifications window shows first.
enum class SicTab { Sic92, Sic2007, NotApplicable };
SicTab firstSicTab(std::string_view typeOfCompany, int32_t today);

// One code box: the field of the COMPANY buffer and its series.
struct SicBox {
  rt::Text<10>* code;
  uint8_t series;
};
// The eight boxes of the COMPANY buffer, SIC 92 first.
SicBox sicBox(int index);

// Validates every box of the COMPANY buffer: a code the table does not hold
// for its box's series is blanked. `descriptions` receive the descriptions
// (8 entries) when given.
void validateSicCodes(std::string* descriptions = nullptr);

}  // namespace tq::share_capital
