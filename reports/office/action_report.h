#pragma once
// ACTIONREPORT: the companies of the Company List's action filter in the
// list's order, with the dates the filter is about, their comments, status
// pictures and the bank-letter mark; landscape, handed to the print options
// with saving off by default.
#include <string_view>

namespace tq {

// `sortNumber` "1" to "20"; `direction` "1" prints in reverse order.
void ACTIONREPORT(std::string_view sortNumber, std::string_view direction);

namespace office {
// The report after its questions: `showEverything` all 17 columns,
// `includeComments` the date comments. Fills REPORTSORT first.
void printActionReport(int sortNumber, bool reverse, bool showEverything, bool includeComments);
}  // namespace office

}  // namespace tq
