#pragma once
// The combined register's cover, contents and divider pages, and the texts
// they print.
#include <cstdint>
#include <string>
#include <vector>

namespace tq {

void PRINT_REGISTER_COVER();
void PRINT_REGISTER_CONTENTS();
// Dividers of sections 1 to 11 (one procedure each under its own name).
void PRINT_REGISTER_DIVIDER(int section);
void PRINT_REGISTER_DIVIDER_12();
void PRINT_REGISTER_D_12_NOENTRIES();

namespace registers {

// "For the Period " from " to " to, both as two-digit day and month.
std::string coverPeriod(int32_t from, int32_t to);
// The twelve entries of the contents page (" 1. Company Details" ... "12. Minutes").
const std::vector<std::string>& contentsEntries();
// The title lines of the divider of a section (1 to 12).
std::vector<std::string> dividerTitle(int section);

}  // namespace registers

}  // namespace tq
