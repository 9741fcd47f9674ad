#pragma once
// The form bodies of the officer forms: the appointment (OfficerAppointment:
// AP01-AP04, LL AP01, LL AP02 and Form 288a), the termination
// (OfficerResignation: TM01, TM02, LL TM01 and Form 288b) and the change of
// particulars (OfficerChangeDetails: CH01-CH04, LL CH01, LL CH02 and Form
// 288c). Each writes only its own elements from the request's officer
// particulars through the one form writer (filing::FormSubmission); they
// check nothing and never fail.
#include <cstdint>
#include <string>
#include <string_view>

#include "main/filing/filing_request.h"
#include "main/officer_forms/kept_request.h"
#include "main/officer_forms/submission_rules.h"

namespace tq::officer_forms {

// The form as filed for a family: its series, header identifier, element,
// schema and writer. `code` is the form code logged ("AP01", "LL TM01", "288c").
filing::FilingForm filedForm(Family family, std::string_view code);

// The FormSubmission document of the request as the family's form, whatever
// form the request names: the envelope number (0: the placeholder) and the day signed.
std::string appointmentBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                            bool* cutOff = nullptr);
std::string terminationBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                            bool* cutOff = nullptr);
std::string changeBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                       bool* cutOff = nullptr);
std::string form288aBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                         bool* cutOff = nullptr);
std::string form288bBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                         bool* cutOff = nullptr);
std::string form288cBody(const filing::FilingRequest& r, int32_t submissionNumber, int32_t dateSigned,
                         bool* cutOff = nullptr);

// The attribute text of a personal attribute code ("1" BIRTOWN .. "9" DAD;
// 2 and 4 give nothing; any other value, blank included, DAD).
std::string personalAttribute(std::string_view code);

// The writers of the families' own elements (filing::FormWriter).
void writeAppointment(filing::FormSubmission& w, const filing::FilingRequest& r);
void writeTermination(filing::FormSubmission& w, const filing::FilingRequest& r);
void writeChange(filing::FormSubmission& w, const filing::FilingRequest& r);
void write288a(filing::FormSubmission& w, const filing::FilingRequest& r);
void write288b(filing::FormSubmission& w, const filing::FilingRequest& r);
void write288c(filing::FormSubmission& w, const filing::FilingRequest& r);

// What the 2009 officer bodies share: an address, the person's service and
// residential address as the form writes them, the three personal attributes.
filing::XmlAddress serviceAddress(const filing::OfficerParticulars& o);
filing::XmlAddress residentialAddress(const filing::OfficerParticulars& o);
// The resigning officer's element: the person's name and date of birth, or the
// corporate name.
void writeOfficerResigning(filing::FormSubmission& w, const filing::OfficerParticulars& o, const std::string& officer);
void writeAuthentication(filing::FormSubmission& w, const filing::OfficerParticulars& o, std::string_view container,
                         int level);

}  // namespace tq::officer_forms
