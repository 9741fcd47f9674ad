#pragma once
// The bulk shareholder list of an annual return: the past and present
// members with their holdings at the return date and their transfers away in
// the period, as a fixed-width text file in GLO:BULKSHAREHOLDERFOLDER named
// after the company ("Bulk_Shareholder_<name>.txt"). The working copy is
// built in the temporary folder's "annualreturn" folder; the file in the
// chosen folder is written under a temporary name and renamed into place.
#include <string_view>

namespace tq {

// `kind` "Full" for the full list, anything else for the list of changes.
// Reads FROM_DATE, TO_DATE, COID, AR_NAME, AR_REGNO and ARLONGCONAME.
void BulkShareholderExport(std::string_view kind);

}  // namespace tq
