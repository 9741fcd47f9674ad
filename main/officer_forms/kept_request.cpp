/*
 * Builds filing requests and form bodies from a kept EFILE_COMPANY_CSV work record rather than
 * from hand-over values. keptRequest takes the form, company and presenter through
 * workRecordRequest and copies the officer particulars field by field from the record. Each body
 * function first normalises the record's company number in place. It then passes the request to
 * formBody with the submission number and the date signed.
 */
#include "main/officer_forms/kept_request.h"

#include "dictionary/globals/glo.h"
#include "dictionary/tables/person/presenters.h"
#include "main/filing/work_file.h"
#include "main/officer_forms/body_rules.h"

namespace tq::officer_forms {

namespace {
void normalise(EFILE_COMPANY_CSV_RECORD& row) {
  // Writes back into the caller's record, so the record keeps the normalised number after the body
  // is made.
  row.COMPANYNUMBER = filing::normalisedCompanyNumber(row.COMPANYNUMBER.view());
}
}  // namespace

// Reads the calling thread's buffers at the moment of the call.
BodyContext threadBodyContext() { return {PRE.NAME.str(), PRE.TELEPHONE.str(), GLO::XML_PACKAGEREF.str()}; }

filing::FilingRequest keptRequest(Family family, const EFILE_COMPANY_CSV_RECORD& row,
                                  std::vector<EFILE_OTHERDIR_CSV_RECORD> others, const BodyContext& context,
                                  const IdentificationChange& identification) {
  // Pre-series families file a fixed form code; other families file the code stored in the
  // record's FORMREF.
  filing::FilingRequest r =
      filing::workRecordRequest(row, filedForm(family, preSeries(family) ? fixedFormCode(family) : row.FORMREF.str()),
                                context.presenterName, context.presenterTelephone, context.packageReference);
  filing::OfficerParticulars o;
#define TQ_TAKE_PARTICULAR(name, field) o.name = row.field;
  // The list macro expands TQ_TAKE_PARTICULAR once for each particular, copying every named record
  // field into the particular of the same name.
  TQ_OFFICER_PARTICULARS(TQ_TAKE_PARTICULAR)
#undef TQ_TAKE_PARTICULAR
  o.identification = identification;
  o.otherDirectorships = std::move(others);
  r.particulars = std::move(o);
  return r;
}

std::string appointmentBody(EFILE_COMPANY_CSV_RECORD& row, int32_t n, int32_t d, const BodyContext& c,
                            bool* cutOff) {
  normalise(row);
  // Appointment, termination and 288b bodies carry no other directorships. cutOff is passed to
  // formBody unchanged.
  return filing::formBody(keptRequest(Family::Appointment, row, {}, c), n, d, cutOff);
}

std::string terminationBody(EFILE_COMPANY_CSV_RECORD& row, int32_t n, int32_t d, const BodyContext& c,
                            bool* cutOff) {
  normalise(row);
  return filing::formBody(keptRequest(Family::Termination, row, {}, c), n, d, cutOff);
}

std::string changeBody(EFILE_COMPANY_CSV_RECORD& row, int32_t n, int32_t d, const BodyContext& c,
                       const IdentificationChange& identification, bool* cutOff) {
  normalise(row);
  return filing::formBody(keptRequest(Family::Change, row, {}, c, identification), n, d, cutOff);
}

std::string form288aBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t n, int32_t d, const BodyContext& c, bool* cutOff) {
  normalise(row);
  return filing::formBody(keptRequest(Family::Form288a, row, std::move(others), c), n, d, cutOff);
}

std::string form288bBody(EFILE_COMPANY_CSV_RECORD& row, int32_t n, int32_t d, const BodyContext& c,
                         bool* cutOff) {
  normalise(row);
  return filing::formBody(keptRequest(Family::Form288b, row, {}, c), n, d, cutOff);
}

std::string form288cBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t n, int32_t d, const BodyContext& c, bool* cutOff) {
  normalise(row);
  return filing::formBody(keptRequest(Family::Form288c, row, std::move(others), c), n, d, cutOff);
}

}  // namespace tq::officer_forms
