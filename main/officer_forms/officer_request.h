#pragma once
// The filing requests of the officer forms, as their e-filing windows build
// them: the company and the presenter's account from the hand-over values,
// the officer's particulars from the hand-over values and the officer's
// records (the thread's COMPANY, PRESENTERS, PERSON and DIRECTORS or MEMBERS
// buffers, positioned by the window). The instruction number is the window's
// to set once it has taken one.
#include <string_view>
#include <vector>

#include "main/filing/filing_request.h"
#include "main/filing/handover.h"
#include "main/officer_forms/submission_rules.h"

namespace tq::officer_forms {

// AP01 to AP04, LL AP01, LL AP02 (`formCode`).
filing::FilingRequest appointmentRequest(const filing::HandOver& h, std::string_view formCode);
// TM01, TM02, LL TM01.
filing::FilingRequest terminationRequest(const filing::HandOver& h, std::string_view formCode);
// Forms 288a (with the appointee's other directorships) and 288b.
filing::FilingRequest form288aRequest(const filing::HandOver& h, std::vector<EFILE_OTHERDIR_CSV_RECORD> others);
filing::FilingRequest form288bRequest(const filing::HandOver& h);
// CH01 to CH04, LL CH01, LL CH02: the change `change` of a director or secretary, or of an LLP `member`.
filing::FilingRequest changeRequest(const filing::HandOver& h, const filing::ChangeValues& change, bool member,
                                    std::string_view formCode);
// Form 288c; `director` the officer is a director; `overriddenInList` a
// person's list whose appointment overrides the default occupation.
filing::FilingRequest form288cRequest(const filing::HandOver& h, const filing::ChangeValues& change, bool director,
                                      bool overriddenInList, std::vector<EFILE_OTHERDIR_CSV_RECORD> others);

// The date of a form of `family` as the log keeps it: its date text read as a day, 0 when none.
int32_t formDateOf(Family family, const filing::OfficerParticulars& particulars);

// What every officer request shares: the form, the company and account of
// the hand-over, the officer or member, the log's texts; the particulars are the caller's.
filing::FilingRequest officerRequest(Family family, std::string_view formCode, const filing::HandOver& h,
                                     filing::OfficerParticulars particulars);

}  // namespace tq::officer_forms
