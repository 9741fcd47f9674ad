#pragma once
// The form body of the AR01 (and LL AR01) annual return: FormSubmission with
// the company's category, made-up date, trade classifications, registered
// office, inspection location and its registers, officers, statement of
// capital and shareholdings, from the thread's work record (EFILE), return
// record (EF363), officer and share-capital work files, statement-of-capital
// tables and presenter. The tables are open and positioned by the caller.
#include <cstdint>
#include <string>

#include "main/companyforms/form_bodies.h"

namespace tq {

// `envelope` 0 while the client's authority is awaited ("<SubmissionNumber />").
std::string BuildXML_AR01(int32_t envelope, int32_t dateSigned);
// The current EFILE_363A_DIR_CSV row as a director or an LLP member, into
// the body BuildXML_AR01 is writing (inside its Officer element).
void BuildXML_AR01_Director();
void BuildXML_AR01_Member();

namespace companyforms {
std::string ar01Body(BodyInput& in);
// The RecordType of the i-th (1..13) register kept at the inspection location.
std::string sailRecordType(int i, bool llp);
// The CompanyCategory of a company category code ("1".."9"); empty for any other.
std::string companyCategory(std::string_view code);
}  // namespace companyforms

}  // namespace tq
