#pragma once
// The rules of the appointment and termination e-filing windows that need no
// window: the checks that fill the problems text, the form code and
// description, the officer type text and the work row written for the
// submission. The checks read the thread's COMPANY, PRESENTERS, DIRECTORS,
// MEMBERS and PERSON buffers.
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "main/filing/handover.h"

namespace tq::officer_forms {

// The problems text is cut at this many characters.
inline constexpr size_t kProblemsLimit = 10000;
void addProblem(std::string& problems, std::string_view line);

// "Director", "Secretary", "Member (Non-Designated)", "Member (Designated)"; blank otherwise.
std::string officerTypeText(std::string_view appType);

struct FormChoice {
  std::string code;          // blank when none applies
  std::string description;
};
FormChoice appointmentForm(bool llp, std::string_view directorFlag, int corporateIndicator);
FormChoice terminationForm(bool llp, std::string_view directorFlag);

// The company and presenter checks of both windows.
std::string presenterCompanyChecks(bool xmlEfiling);
// Appointment window: director/secretary and LLP member checks.
std::string appointmentDirectorChecks();
std::string appointmentMemberChecks();
// The personal authentication data of the officer's record; `opening` is
// "Director/Secretary " or "Member " followed by the name.
struct PadItems {
  std::string_view pad1, pad3, pad5, pad6, pad7, pad8, pad9, pad10;
};
std::string padChecks(std::string_view opening, const PadItems& items);
// Termination window: director/secretary and LLP member checks, judged on `today`.
std::string terminationDirectorChecks(int32_t today);
std::string terminationMemberChecks(int32_t today);

// The pre-2009 windows (Forms 288a and 288b): the company and presenter
// checks with the three-line registered office in place of the number's
// filing format, the appointee's checks of Form 288a, the leaver's of Form 288b.
std::string pre2009PresenterCompanyChecks(bool xmlEfiling);
std::string form288aOfficerChecks();
std::string form288bOfficerChecks();

// The work record Form 288b keeps of its request; `reference` is the instruction reference.
EFILE_COMPANY_CSV_RECORD form288bWorkRow(const filing::HandOver& h, std::string_view reference);

}  // namespace tq::officer_forms
