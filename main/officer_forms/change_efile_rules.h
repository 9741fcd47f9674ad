#pragma once
// The rules of the change-of-particulars e-filing window (Efile_CH01) that
// need no window: the form code of a row, the officer values handed to each
// submission, the personal authentication data of a member, the work row,
// the question before a run with rows left out, the counting of outcomes
// and the summary of a run.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/tables/company/multi288c.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "main/filing/handover.h"
#include "main/filing/handover.h"
#include "runtime/core/message.h"

namespace tq::officer_forms {

// "CH01".."CH04" for a director or secretary, "LL CH01"/"LL CH02" for a member.
std::string changeFormCode(bool member, std::string_view directorFlag, int corporateIndicator);
// The printed form of the row: FORM_LLCH01/02 in an LLP, else FORM_CH01..04.
std::string changePrintedForm(bool llp, std::string_view directorFlag, int corporateIndicator);
// "0" director, "1" secretary, "2" member, "3" designated member; blank otherwise.
std::string changeAppointmentType(std::string_view listFlag);

// The three personal attribute slots of a member: codes ("1 ", "3 " ...) and
// items; all blank unless exactly three items of three characters are given
// and the member has enabled them.
struct PersonalAttributes {
  std::array<std::string, 3> codes, items;
};
PersonalAttributes fillPersonalAttributes(const MEMBERS_RECORD& member);

// The company and officer values of one row, from the thread's COMPANY,
// PRESENTERS, PERSON and DIRECTORS or MEMBERS buffers and the list row.
filing::HandOver changeRowValues(const MULTI288C_RECORD& row, bool member, const filing::ChangeValues& change,
                                bool includeOptionalFields, std::string_view contactReference);

// The question asked before a run when rows cannot be e-filed.
std::string notEfileableQuestion(int32_t notEfileable, int32_t memberRows);
std::string notEfileableQuestion288c(int32_t notEfileable, int32_t memberRows);

// Form 288c: "0" director, "1" secretary, "4" director and secretary.
std::string form288cAppointmentType(std::string_view listFlag);
// The other-change code of a change: 1 nationality, 2 occupation, 3 date of birth, 4 other, 0 none.
int otherChangeCode(std::string_view otherType);
// The work record Form 288c keeps of its request; `overriddenInList` is a person's list whose
// appointment overrides the default occupation; `director` the row's officer is a director.
EFILE_COMPANY_CSV_RECORD form288cWorkRow(const filing::HandOver& h, const filing::ChangeValues& change,
                                         std::string_view reference, bool director, bool overriddenInList);

// The counts of one run.
struct RunCounts {
  int32_t sent = 0, notSent = 0, problems = 0, awaiting = 0;
};
// Counts one outcome; a failed post turns `maySend` off for the rest of the
// run. False when the run stops here (the user cancelled the transmission).
bool countOutcome(RunCounts& counts, int32_t outcome, bool& maySend);

// The summary of a run: `shown` false means only the warning sound.
struct RunSummary {
  bool shown = false;
  std::string text;
  rt::Icon icon = rt::Icon::Information;
};
RunSummary runSummary(const RunCounts& counts);
RunSummary runSummary288c(const RunCounts& counts);

}  // namespace tq::officer_forms
