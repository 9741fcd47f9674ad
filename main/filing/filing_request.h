#pragma once
// A filing request: one e-filing of one form as a value. The form's window
// builds it from its records and what the user entered; the submission takes
// it as it is: the body is written from it (formBody), the instruction logged
// from it, and the work records kept from it (keepWorkRecord). Nothing of it
// travels through process-wide values or is read back from a file.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "main/filing/company_particulars.h"
#include "main/filing/form_submission.h"
#include "main/filing/officer_particulars.h"
#include "main/filing/return_particulars.h"

namespace tq::filing {

struct FilingRequest;
// Writes the form's own elements inside its element.
using FormWriter = void (*)(FormSubmission& w, const FilingRequest& r);

// The work files a form keeps beside its work record (work_file.h).
enum KeptFiles : unsigned { kKeepsOtherDirectorships = 1, kKeepsIncrease = 2, kKeepsReturn = 4 };

// The form and how its document is made.
struct FilingForm {
  std::string code;        // logged and named in the envelope: "AP01", "LL AD01", "363a"
  std::string workCode;    // the kept work record's form reference when it differs ("AD01" of "LL AD01")
  Series series = Series::Second;
  std::string identifier;  // the header's FormIdentifier
  std::string element;     // the form's own element and the path of its schema under the schema base
  std::string schema;
  FormWriter write = nullptr;
  size_t capacity = XmlBuffer::kStandard;  // the longest document that may be sent
  unsigned keeps = 0;                       // KeptFiles
};

// The company as the form names it.
struct FilingCompany {
  int32_t id = 0;
  std::string number;  // as held; the writer files it normalised
  std::string name;    // the long name when the company has one
  std::string authenticationCode;
  std::string office[5], officeCountry;  // the registered office
};

// The presenter: the e-filing account the instruction is numbered under and
// the contact the form's header names.
struct FilingPresenter {
  std::string account, firmName, email;
  int32_t instruction = 0;  // this filing's instruction number
  std::string name, telephone;
  std::string reference() const;  // the account and the instruction: "ACC1/17"
};

// What the e-filing log keeps of the instruction beyond the form.
struct FilingLog {
  std::string details;         // the instruction's details text
  std::string authorityTitle;  // the form as the client-authority request names it
  std::string waitText;        // shown while the envelope travels
  // The annual returns: whether the company's return dates move once the
  // return is filed after the client's authority, and to which dates.
  uint8_t changeReturnDates = 0;
  int32_t returnDate = 0, nextReturnDate = 0;
  uint8_t shareClassZero = 0;  // a class of the statement of capital holds no shares
};

// The charges a kept work record states.
struct WorkCharges {
  std::string filing, fees, vat, total;
};

struct FilingRequest {
  FilingForm form;
  FilingCompany company;
  FilingPresenter presenter;
  std::string packageReference;
  // The officer's appointment, or the LLP member (directorId 0).
  int32_t directorId = 0;
  std::string memberCompanyId;
  std::optional<int32_t> formDate;  // the date logged with the instruction; none: the day it is made
  std::string contactRef;
  std::string designation;  // the authoriser's
  WorkCharges charges;
  FilingLog log;
  std::variant<std::monostate, OfficerParticulars, CompanyParticulars, ReturnParticulars> particulars;

  const OfficerParticulars& officer() const { return std::get<OfficerParticulars>(particulars); }
  const CompanyParticulars& companyForm() const { return std::get<CompanyParticulars>(particulars); }
  const ReturnParticulars& filedReturn() const { return std::get<ReturnParticulars>(particulars); }
};

// The FormSubmission document of the request: the head, the form's own
// elements, the close. `envelope` 0 writes the placeholder of an instruction
// that awaits the client's authority; `cutOff` is raised when the text did not
// fit its form's capacity.
std::string formBody(const FilingRequest& r, int32_t envelope, int32_t dateSigned, bool* cutOff = nullptr);

}  // namespace tq::filing
