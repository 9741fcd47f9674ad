#pragma once
// The other directorships of a director that the pre-2009 forms list (Form
// 288a on appointment, Form 288c on a change of them): first those recorded
// outside the system, then the director's appointments in the companies kept
// here, at most 50 rows. The collection reads the thread's tables; the window
// writes the rows to the other-directorships work file with its work row.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/tables/efiling_work/efile_otherdir_csv.h"
#include "dictionary/tables/person/directors.h"

namespace tq::officer_forms {

inline constexpr int32_t kOtherDirectorshipLimit = 50;

struct OtherDirectorships {
  std::vector<EFILE_OTHERDIR_CSV_RECORD> rows;
  int32_t counted = 0;  // qualifying directorships met (NOOTHERDIR)
  int32_t skipped = 0;  // met after the 50th and not written (NOOTHERDIRSKIPPED)
};

// Which companies kept here are left out (the screens' options and the group
// of the company the change started from).
struct OtherDirectorshipOptions {
  bool includeGroup = false, includeDormant = false;
  std::string groupName;
};
OtherDirectorshipOptions currentOtherDirectorshipOptions();

// A company number as listed: upper case, cut to 8; all digits shorter than 8
// are padded with leading zeros.
std::string otherDirectorshipNumber(std::string_view stored);

// The same day five years before `date`.
int32_t fiveYearsBefore(int32_t date);

// Form 288a: the directorships of the appointee `filed` held on its date of
// appointment or ended in the five years before it.
OtherDirectorships collectFor288a(const DIRECTORS_RECORD& filed, const OtherDirectorshipOptions& options);
// Form 288c: the directorships of the person held on the date of change or
// ended in the five years before it, other than `filed`.
OtherDirectorships collectFor288c(const DIRECTORS_RECORD& filed, int32_t personId, int32_t dateChange,
                                  const OtherDirectorshipOptions& options);

// The problem lines of a 288a appointee's other directorships whose numbers
// the registrar would refuse: the recorded ones whatever their dates, and the
// director appointments kept here within five years of the appointment
// (archived companies too; the group and dormant options apply).
std::string form288aNumberProblems(const DIRECTORS_RECORD& filed, std::string_view personName,
                                   const OtherDirectorshipOptions& options);

// The limit line of the 288a window: empty when nothing was left out.
std::string otherDirectorshipLimitLine(int32_t skipped);

}  // namespace tq::officer_forms
