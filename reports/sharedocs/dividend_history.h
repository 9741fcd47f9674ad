#pragma once
// The dividend histories of the current company for a window of payment dates
// that DIVI_DATES ("Report Date Range") asks first: PRINT_DIVI_HISTORY_COMPANY
// lists every dividend with the holding, tax credit and net dividend of all
// members or of one; PRINT_DIVI_HISTORY_SHARETYPE lists the dividends of the
// class SH_ID with the shares that ranked for each.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq {

// Sets DIVIDATE_FROM, DIVIDATE_TO and CANCELFLAG ("N" after OK, "Y" after Cancel).
void DIVI_DATES();
void PRINT_DIVI_HISTORY_COMPANY(std::string_view memberCompanyId = {});
void PRINT_DIVI_HISTORY_SHARETYPE();

namespace divi_dates {
enum : int { FROM_PROMPT = 1, FROM, FROM_CAL, TO_PROMPT, TO, TO_CAL, OK_BUTTON, CANCEL_BUTTON };
// A to date of 0 becomes `today`, a from date of 0 the first of January 1900.
void defaults(int32_t& from, int32_t& to, int32_t today);
}  // namespace divi_dates

}  // namespace tq
