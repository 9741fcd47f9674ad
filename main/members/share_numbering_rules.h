#pragma once
// The proposals of the share numbering windows: the next distinctive share
// numbers of a class and the reference number after the highest of a type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/decimal.h"

namespace tq::members {

// The reference after `highest` (upper-cased, the highest in text order):
// the part before the suffix (trailing non-digits, or from a separator
// "/ \ blank - _ : .") incremented in the same width, the letter prefix put
// back over its start. `previous` is kept when the width is outside 1 to 10.
// Nothing ("") is proposed when the number outgrows its width or its prefix
// (T9, 99), so a proposal never goes backwards.
std::string referenceAfter(std::string_view highest, std::string_view previous = {});

// The reference window's proposal over the references of the rows in list
// order: the first letter of `type` and "0001" with no rows, `before` when
// every reference is blank.
std::string nextReference(const std::vector<std::string>& references, std::string_view type,
                          std::string_view before);

// The reference proposed for a new movement of `type` in company `companyId`:
// nextReference over the company's references of that type (ALIAS_MOVEMENTS
// is read; the MOVEMENTS buffer is left alone).
std::string proposeReference(int32_t companyId, std::string_view type);

// The highest last distinctive number of share class `classId` in company
// `companyId` (ALIAS_MOVEMENTS is read).
rt::Decimal highestShareNumber(int32_t companyId, int32_t classId);

// The distinctive numbers proposed for `shares` new shares after the class's
// highest last number `highestTo` (0 with none): highest + 1 to highest + shares.
struct ShareNumbers {
  rt::Decimal next, from, to;
};
ShareNumbers nextShareNumbers(const rt::Decimal& highestTo, const rt::Decimal& shares);

// The caption of the reference window: the type in the plural ("Allotments"),
// "Purchase Own Shares" unchanged.
std::string pluralType(std::string_view type);

}  // namespace tq::members
