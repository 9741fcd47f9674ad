#pragma once
// The import of members and holdings from the detailed check: the member
// import with its options plugs in here; until it does, the window says the
// import is not available and changes nothing.
#include <cstdint>
#include <functional>

#include "main/chcheck/chcheck_run.h"

namespace tq::chcheck {

// `record`: the holding row to import or update, -1 for all rows.
using MemberImport = std::function<void(const CheckRun& run, int64_t record)>;
void setMemberImport(MemberImport import);
void importMembers(const CheckRun& run, int64_t record);

}  // namespace tq::chcheck
