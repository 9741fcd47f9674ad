#pragma once
// The form bodies of the 2009 officer forms for the Companies House XML
// gateway: the FormSubmission element that the submission places inside the
// GovTalk envelope. Body_AP01 writes OfficerAppointment (AP01-AP04, LL AP01,
// LL AP02), Body_TM01 OfficerResignation (TM01, TM02, LL TM01). They read the
// thread's EFILE_COMPANY_CSV record, the presenter in PRE and the package
// reference; they check nothing and never fail.
#include <cstdint>
#include <string>
#include <string_view>

#include <vector>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"
#include "main/filing/form_submission.h"

namespace tq {

struct XmlBuffer;

namespace officer_forms {

using filing::designationCode;
using filing::isoDate;
using filing::normalisedCompanyNumber;

// What a body reads besides the work record.
struct BodyContext {
  std::string presenterName;
  std::string presenterTelephone;
  std::string packageReference;
};

// The attribute text of a personal attribute code ("1" BIRTOWN .. "9" DAD;
// 2 and 4 give nothing; any other value, blank included, DAD).
std::string personalAttribute(std::string_view code);

// The opening of FormSubmission and its FormHeader, DateSigned and the
// opening of Form, shared by every officer form body.
void writeFormHead(XmlBuffer& xml, const EFILE_COMPANY_CSV_RECORD& row, std::string_view formIdentifier,
                   int32_t submissionNumber, int32_t dateSigned, const BodyContext& context);
void writeFormTail(XmlBuffer& xml);

// The bodies over a given record (its company number normalised in place).
std::string appointmentBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff = nullptr);
std::string terminationBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                            const BodyContext& context, bool* cutOff = nullptr);

// The change of a corporate officer's identification (which of its place of
// registration, registration number, governing law and legal form changed).
struct IdentificationChange {
  bool placeRegistered = false, registrationNumber = false, lawGoverned = false, legalForm = false;
  bool any() const { return placeRegistered || registrationNumber || lawGoverned || legalForm; }
};
// OfficerChangeDetails of the 2009 change forms (CH01-CH04, LL CH01, LL CH02).
std::string changeBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                       const BodyContext& context, const IdentificationChange& identification,
                       bool* cutOff = nullptr);

// The pre-2009 bodies (288a, 288b, 288c); `otherDirectorships` are the rows of
// the other-directorships work file in file order.
std::string form288aBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorships,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context,
                         bool* cutOff = nullptr);
std::string form288bBody(EFILE_COMPANY_CSV_RECORD& row, int32_t submissionNumber, int32_t dateSigned,
                         const BodyContext& context, bool* cutOff = nullptr);
std::string form288cBody(EFILE_COMPANY_CSV_RECORD& row, std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorships,
                         int32_t submissionNumber, int32_t dateSigned, const BodyContext& context,
                         bool* cutOff = nullptr);
// The rows of the other-directorships work file (EFILE_OTHERDIR_CSV).
std::vector<EFILE_OTHERDIR_CSV_RECORD> otherDirectorshipRows();

// The context of the calling thread: PRE:NAME, PRE:TELEPHONE, GLO:XML_PACKAGEREF.
BodyContext threadBodyContext();

}  // namespace officer_forms

// Over the thread's EFILE record and presenter.
std::string Body_AP01(int32_t submissionNumber, int32_t dateSigned);
std::string Body_TM01(int32_t submissionNumber, int32_t dateSigned);
// Over the thread's EFILE record, presenter and the change flags of the filing.
std::string Body_CH01(int32_t submissionNumber, int32_t dateSigned);
// Over the thread's EFILE record, presenter and the other-directorships work file.
std::string Body_288a(int32_t submissionNumber, int32_t dateSigned);
std::string Body_288b(int32_t submissionNumber, int32_t dateSigned);
std::string Body_288c(int32_t submissionNumber, int32_t dateSigned);

}  // namespace tq
