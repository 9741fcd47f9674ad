#pragma once
// The extracts that fill the report sort work table (REPORTSORT, per thread)
// for the action report and the filing-action reminder report: one row per
// company, or per reminder, that passes the Company List's action filter,
// with the identifier and the sort text of the list window's order.
#include <string_view>

namespace tq {

// `sortNumber` "1" to "20": the Company List's column.
void EXTRACTCOMPANYSORT(std::string_view sortNumber);
// `ownerType` "COM", "PER", "DIR", "MEM" or anything else for all reminders;
// `ownerId` the registration number or unique reference; `sortNumber` "1" to "6".
void EXTRACTFILINGACTIONSORT(std::string_view ownerType, std::string_view ownerId, std::string_view sortNumber);

}  // namespace tq
