#pragma once
// The form body of an e-filed annual return (form 363a): FormSubmission with
// its header, the authority and the AnnualReturn element, from the work
// record (EFILE buffer), the return's record (EF363 buffer), the share-capital
// files, the officer files and the presenter in the PRESENTERS buffer.
#include <cstdint>
#include <string>

namespace tq {

// `envelope` 0 while the client's authority is awaited ("<SubmissionNumber />").
// The edited company number is left in EFILE:COMPANYNUMBER.
std::string Efile_363a_XML(int32_t envelope, int32_t dateSigned, int32_t unused = 0);

namespace annual_return {
// As Efile_363a_XML; `cutOff` is raised when the text would pass 500,000
// characters (such a text must not be sent).
std::string form363aBody(int32_t envelope, int32_t dateSigned, bool& cutOff);
}  // namespace annual_return

}  // namespace tq
