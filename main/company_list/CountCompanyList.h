#pragma once
// CountCompanyList: the recount of the Company List on a thread of its own:
// list flags, annual-return reminders, the counts of listed companies, of all
// companies and of filing-action reminders, and the pruned recent companies;
// it answers only by raising GLO:REFRESHCOLIST (non-blank mode) or
// GLO:REFRESHCOLISTTOTALS (blank mode). Registered as "CountCompanyList".
// CompanyListTotals: the "Company List Totals" window; "CompanyListTotals".
#include <string_view>

namespace tq {

void CountCompanyList(std::string_view mode);
// Counts the filing-action reminders as the Company List's task panel shows them.
void CountFilingActionReminders();
void CompanyListTotals();

enum CompanyListTotalsControl { TOTALS_DISPLAYED = 2, TOTALS_TOTAL = 4, TOTALS_OK = 5 };

}  // namespace tq
