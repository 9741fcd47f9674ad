#pragma once
// The rules of form 88(2): the class column of an allotment, the period
// line, the number of continuation sheets, the amounts as printed and the
// texts of its event row.
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/decimal.h"

namespace tq::forms_pre2009 {

enum class ClassColumn { Ordinary, Preference, Other, None };
// "Ordinary" or blank, "Preference", "Other"; any other class type: none.
ClassColumn classColumn(std::string_view shareType);

// "On 01/02/2005" or "For the period 01/02/2005 to 28/02/2005".
std::string periodLine(int32_t from, int32_t to);
// Seven allottee entries to a continuation sheet, rounded up.
int continuationSheets(int entries);
// A nominal value or amount paid: "£", thousands separators, two decimals or
// as many as the value has (up to six).
std::string moneyText(const rt::Decimal& value);

std::string allotmentEventDescription(std::string_view shareClass, int32_t from, int32_t to);
std::string allotmentEventNote(std::string_view shareClass, int32_t from, int32_t to);

}  // namespace tq::forms_pre2009
