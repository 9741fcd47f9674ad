#pragma once
// The tax vouchers of a dividend: one per page (PRINT_DIVIDEND_WARRANTS),
// three per page with margins and cutting marks (PRINT_DIVIDEND_WARRANTS_SMALL),
// and the annual voucher listing every dividend of a class paid in a tax year
// (PRINT_DIVIDEND_WARRANTS_COMPOSITE). Members without a net dividend get no
// voucher; with none at all, "No Report Information" and no PDF.
#include <cstdint>
#include <string_view>

namespace tq {

void PRINT_DIVIDEND_WARRANTS();
void PRINT_DIVIDEND_WARRANTS_SMALL();
void PRINT_DIVIDEND_WARRANTS_COMPOSITE(int32_t fromDate, int32_t toDate, int32_t taxYear, int32_t shareTypeId,
                                       std::string_view narrative, std::string_view signedBy);

}  // namespace tq
