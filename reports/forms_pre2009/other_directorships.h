#pragma once
// A director's other directorships as the officer forms list them: his
// director appointments in other companies of the system, then the person's
// directorships recorded outside it, each company once by the first 50
// characters of its name, current or ended within the last five years.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::forms_pre2009 {

struct OtherDirectorshipRules {
  int32_t personId = 0;
  int32_t companyId = 0;     // the form's company: never listed
  std::string groupName;     // companies of this group are left out unless includeGroup
  bool includeGroup = false;
  bool includeDormant = false;
  bool skipArchived = false;  // form 288a leaves archived companies out
  bool withRegNo = true;      // "  (Company Registration No. ...)" after the name
  int32_t today = 0;
};

// The day and month of `today` five years before (29 February: 28 February).
int32_t fiveYearsBefore(int32_t today);

// The lines, in ascending order; reads ALIAS_DIRECTORS, COMPANY and
// OTHERDIRECTORSHIPS (the COMPANY buffer is left on other records).
std::vector<std::string> otherDirectorships(const OtherDirectorshipRules& rules);

}  // namespace tq::forms_pre2009
