#pragma once
// The form body of the SH01 return of allotment: the period, the statement
// of capital after the allotments and the allotment lines, written from a
// filing request; the window's request is built from the thread's work record
// (EFILE), presenter and statement-of-capital and allotment tables.
#include <cstdint>
#include <string>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "main/companyforms/form_bodies.h"
#include "main/filing/filing_request.h"

namespace tq {

std::string BuildXML_SH01(int32_t envelope, int32_t dateSigned);

namespace companyforms {
std::string sh01Body(BodyInput& in);
// The form SH01 is filed as, its own elements written from the request's return particulars.
filing::FilingForm sh01Form();
void writeSh01(filing::FormSubmission& xml, const filing::FilingRequest& request);
// The request the work record `row` (its company number normalised in place),
// `in` and the thread's statement-of-capital and allotment tables state.
filing::FilingRequest sh01Request(EFILE_COMPANY_CSV_RECORD& row, const BodyInput& in);
// Whether a non-cash consideration text holds something to send (a
// character that is neither a blank nor a control character).
bool hasConsideration(std::string_view text);
}  // namespace companyforms

}  // namespace tq
