#pragma once
// The records an officer form prints: the director by its identifier, or every
// LLP member row whose member identifier matches without regard to case.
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

}  // namespace tq::forms2009
