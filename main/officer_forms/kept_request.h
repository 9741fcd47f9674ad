#pragma once
// The filing request of an officer form as a kept work record states it
// (EFILE_COMPANY_CSV with the other directorships of Forms 288a and 288c):
// the request a record-only caller files, and the body of such a record.
// The windows build their requests from their records (officer_request.h)
// and never come here.
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"
#include "main/filing/filing_request.h"
#include "main/officer_forms/submission_rules.h"

namespace tq::officer_forms {

// What a body names besides the record: the presenter's contact and the package reference.
struct BodyContext {
  std::string presenterName;
  std::string presenterTelephone;
  std::string packageReference;
};
// The calling thread's: PRE:NAME, PRE:TELEPHONE, GLO:XML_PACKAGEREF.
BodyContext threadBodyContext();

using filing::IdentificationChange;

// The request of `family` that the record `row` states.
filing::FilingRequest keptRequest(Family family, const EFILE_COMPANY_CSV_RECORD& row,
                                  std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorships,
                                  const BodyContext& context, const IdentificationChange& identification = {});

// The bodies of a kept record; the record's company number is left as filed (normalised).
std::string appointmentBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff = nullptr);
std::string terminationBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff = nullptr);
std::string changeBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                       const BodyContext& context, const IdentificationChange& identification,
                       bool* cutOff = nullptr);
std::string form288aBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context,
                         bool* cutOff = nullptr);
std::string form288bBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                         const BodyContext& context, bool* cutOff = nullptr);
std::string form288cBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> others,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context,
                         bool* cutOff = nullptr);

}  // namespace tq::officer_forms
