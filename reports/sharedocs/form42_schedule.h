#pragma once
// FORM42COMBINEDREPORT: the "Schedule to Form 42.2" of the shares employees
// acquired in a period, for the company in COID or for every company of the
// company list's selection (GLO:FROMCOID..GLO:TOCOID), with an optional
// declaration page per company. DATERANGE_FORM42 ("Form 42 Date Range") asks
// for the period and the options first.
#include <cstdint>

namespace tq {

// 1 when the user cancelled, 0 after OK.
uint8_t DATERANGE_FORM42();
void FORM42COMBINEDREPORT();

namespace form42 {
enum : int {
  FROM_PROMPT = 1, FROM, FROM_CAL, TO_PROMPT, TO, TO_CAL, PRESENTERS, MANAGERS, HIDDEN, SHOW_FLAG, NO_SHADING,
  DECLARATION, OK_BUTTON, CANCEL_BUTTON
};
// The default period before the window: the last complete tax year (6 April
// to 5 April) as at `today`, when no to date is set.
void defaultPeriod(int32_t& from, int32_t& to, int32_t today);
// The window's own defaults (those of the report date range): a to date of 0
// becomes today, a from date of 0 the day after the same day a year before.
void windowDefaults(int32_t& from, int32_t& to, int32_t today);
// Whether the NIC columns (2.13) to (2.16) show for a period starting `from`.
bool showsNicColumns(int32_t from);
}  // namespace form42

}  // namespace tq
