#pragma once
// PRINT_SHAREHOLDER_BALANCES: section 7 of the combined register for a company
// with share capital: per class, each member's holding as at TO_DATE and the
// class total.
#include <string>
#include <string_view>

namespace tq {

void PRINT_SHAREHOLDER_BALANCES();

namespace registers {
// "& " and the second named holder's title, forenames and surname; blank when none.
std::string secondHolder(std::string_view title, std::string_view forenames, std::string_view surname);
}  // namespace registers

}  // namespace tq
