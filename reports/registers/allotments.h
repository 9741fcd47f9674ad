#pragma once
// PRINT_LIST_ALLOTMNTS: section 6 of the combined register, allotments and
// transfers: the registered movements of the period (or all with the
// directors' all-dates tick) by class and kind, with kind and class totals.
#include <string>
#include <string_view>

namespace tq {

void PRINT_LIST_ALLOTMNTS();

namespace registers {
// The heading of a group of one kind within a class.
std::string kindHeading(std::string_view kind, std::string_view classDescription);
}  // namespace registers

}  // namespace tq
