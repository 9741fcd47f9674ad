#pragma once
// The company lists of the Company List's report menu: by presenter (all,
// dormant, hidden), by client reference, last accounts date and last annual
// return date, and for a chosen year end. Each reads COMPANY in the order of
// one key through the Company List's selection and hands its PDF to the
// print options; "No Report Information" when no company qualifies.
namespace tq {

void PRINT_LIST_COMPANIES();
void PRINTDORMANTCOMPANIES();
void PRINTARCHIVEDCOMPANIES();
void PRINT_COMPANIESBYCLIENTREF();
void PRINT_COMPANIESBYACCDATE();
void PRINT_COMPANIESBYARDATE();
void PRINT_COMPANIESBYYEAREND();

}  // namespace tq
