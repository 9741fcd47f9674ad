#pragma once
// PRINT_COMPANIESBYNAME_SELECTED: the criteria window, then the alphabetical
// list of the companies of the Company List's selection that meet the
// criteria, with the criteria in words at the top.
namespace tq {

void PRINT_COMPANIESBYNAME_SELECTED();

namespace office {
// The report after the criteria window (the criteria as the globals hold them).
void printSelectedCompanies();
}  // namespace office

}  // namespace tq
