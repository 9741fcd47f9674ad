#pragma once
// PROCESSDIVIDENDS and PROCESSDIVIDENDS_COMPOSITE: what each member receives
// from a dividend, left in the workstation's SORT work table, one row per
// member (and dividend): SOR:S1 the member, S2 the holding, S3 the net
// dividend, S4 the tax credit, S5 the waiver note, S6 the rate (composite),
// DATE the payment date, TODATE the registration date.
//
// Both hold the workstation lock while they fill SORT; a document that prints
// the rows holds it from before the call to the end of its printing. A
// dividend or share class that cannot be read, or a tax rate of 100 or more,
// leaves SORT empty and tells the user; the result is then false.
#include <cstdint>

namespace tq {

// The dividend of the hand-over globals: DIVIID, WARRANT_SHARE_TYPEID, TO_DATE
// (holdings as at this date), WARRANT_RATE, WARRANT_TAX_RATE, COID.
bool PROCESSDIVIDENDS();

// Every dividend of one share class of COID paid from `fromDate` to `toDate`,
// holdings taken as at each dividend's payment date.
bool PROCESSDIVIDENDS_COMPOSITE(int32_t fromDate, int32_t toDate, int32_t shareTypeId);

namespace sharedocs {
// Makes sure FIL:SORT names the workstation's work file.
void ensureSortFile();
// COID as a number.
int32_t currentCompany();
}  // namespace sharedocs

}  // namespace tq
