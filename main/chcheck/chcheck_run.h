#pragma once
// One run of the detailed check on a kept answer: the work tables emptied,
// the answer parsed, officers and holdings linked to the own records and
// graded, every area and the whole graded. Runs on the thread whose work
// tables it fills; the company is the one in the thread's COMPANY buffer.
#include <cstdint>
#include <functional>
#include <string>

#include "main/chcheck/chcheck_rules.h"

namespace tq::chcheck {

struct CheckRun {
  int32_t companyId = 0;
  int32_t checkDate = 0;
  Rules rules = Rules::Current;
  bool showCompanyTab = false;
  bool detailsMatched = false;
  std::string response;  // the answer as kept (line ends CR LF)

  CompanySides sides;
  CompanyComparison company;
  SailComparison sail;
  uint8_t officersState = kMatches, membersState = kMatches;
  Overall overall;
  uint8_t resultCode = kNoCheck;  // of the last completed run
};

// A full run: tables emptied, parse, registered-office country question
// (current rules; a Yes changes the company and starts the run again once),
// linking, grading. Asks `interactive` questions only when not silent.
void RunCHDetailedCheck(CheckRun& run, bool askCountry);

// The company and register areas again after an update (the overall result
// waits for the next run).
void recompareCompany(CheckRun& run);

// Linking officers and holdings to the own records with import off: fills
// EXISTSINOWN, MATCHED and the own identifiers of the work-table rows and adds
// a row for each current own officer Companies House does not show. The full
// matching of officers and holdings plugs in here; until it does, officers
// are linked by kind and name and graded by the detail comparison, and
// holdings stay unlinked.
struct MatchRequest {
  int32_t companyId = 0;
  int32_t checkDate = 0;
  Rules rules = Rules::Current;
};
using Matcher = std::function<void(const MatchRequest&)>;
void setOfficerMatcher(Matcher matcher);
void setMemberMatcher(Matcher matcher);
void linkOfficersByName(const MatchRequest& request);

// "Import New" of the officers: the officer import with its log plugs in
// here; false when nothing is plugged (the window then imports the unlinked
// rows one by one).
using OfficerImport = std::function<void(const MatchRequest&, bool residential)>;
void setOfficerImport(OfficerImport import);
bool runOfficerImport(const MatchRequest& request, bool residential);

}  // namespace tq::chcheck
