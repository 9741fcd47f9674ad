/*
 * Turns a filing request into its FormSubmission text. The request fills the shared head, and the
 * form's own writer adds the form's elements.
 */
#include "main/filing/filing_request.h"

namespace tq::filing {

std::string formBody(const FilingRequest& r, int32_t envelope, int32_t dateSigned, bool* cutOff) {
  FormHead h;
  h.series = r.form.series;
  h.identifier = r.form.identifier;
  h.companyNumber = r.company.number;
  h.companyName = r.company.name;
  h.authenticationCode = r.company.authenticationCode;
  h.packageReference = r.packageReference;
  h.contactName = r.presenter.name;
  h.contactNumber = r.presenter.telephone;
  h.submissionNumber = envelope;
  h.dateSigned = dateSigned;
  h.designation = r.designation;
  FormSubmission w(h, r.form.element, r.form.schema, r.form.capacity);
  // With no writer set, the document holds only the head and the closing elements.
  if (r.form.write) r.form.write(w, r);
  return w.finish(cutOff);
}

}  // namespace tq::filing
