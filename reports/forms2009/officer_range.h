#pragma once
// The records an officer form prints: the director by its identifier, or every
// LLP member row whose member identifier matches without regard to case; and
// the records looked up beside the one read.
#include <cstdint>
#include <string>

#include "reports/forms2009/form_run.h"

namespace tq::forms2009 {

// DIRECTORS at `directorId` (one record) when not `llp`; otherwise MEMBERS read
// from the start of its member identifier key, the rows whose identifier in
// capitals is `memberCompanyId` printed and the others skipped.
class OfficerRange : public KeyRange {
 public:
  OfficerRange(bool llp, int32_t directorId, std::string memberCompanyId);
};

// For the director or member row in the buffer: its person, its company and
// the company's presenter looked up, then the logo chosen and the presenter
// block blanked unless PRESENTER_FLAG is 1; the logo is returned.
std::string lookUpOfficerRecords(bool llp);

}  // namespace tq::forms2009
