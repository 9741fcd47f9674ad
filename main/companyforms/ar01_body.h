#pragma once
// The form body of the AR01 (and LL AR01) annual return: FormSubmission with
// the company's category, made-up date, trade classifications, registered
// office, inspection location and its registers, officers, statement of
// capital and shareholdings, written from a filing request; the window's
// request is built from the thread's work record (EFILE), return record
// (EF363), officer and share-capital work files, statement-of-capital tables
// and presenter. The tables are open and positioned by the caller.
#include <cstdint>
#include <string>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "main/companyforms/form_bodies.h"
#include "main/filing/filing_request.h"

namespace tq {

// `envelope` 0 while the client's authority is awaited ("<SubmissionNumber />").
std::string BuildXML_AR01(int32_t envelope, int32_t dateSigned);

namespace companyforms {
std::string ar01Body(BodyInput& in);
// The form AR01 is filed as, its own elements written from the request's return particulars.
filing::FilingForm ar01Form();
void writeAr01(filing::FormSubmission& xml, const filing::FilingRequest& request);
// The request the work record `row` (its company number normalised in place),
// `in`, the return record (EF363) and the return's work files and
// statement-of-capital tables state.
filing::FilingRequest ar01Request(EFILE_COMPANY_CSV_RECORD& row, const BodyInput& in);
// The RecordType of the i-th (1..13) register kept at the inspection location.
std::string sailRecordType(int i, bool llp);
// The CompanyCategory of a company category code ("1".."9"); empty for any other.
std::string companyCategory(std::string_view code);
}  // namespace companyforms

}  // namespace tq
