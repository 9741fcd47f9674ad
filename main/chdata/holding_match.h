#pragma once
// Matching the company's own holdings at the check date (one per member and
// share class) with the Companies House shareholdings of the detailed check
// (CHDATA_SHAREHOLDINGS): which rows exist on either side, whether the member
// is known and whether the two sides agree. The company is the one in the
// COMPANY buffer.
#include <cstdint>
#include <string>

#include "main/chcheck/chdata_request.h"

namespace tq::chdata {

// Sets CHDSH:MATCHED of the row in the buffer from the PERSON buffer and the
// own number of shares.
void SetShareholdingMatched(chcheck::Rules rules, int64_t ownShares);

// The joint name of the member in the MEMBERS buffer with the person in the
// PERSON buffer; blank when the member is not a joint holding.
std::string jointName();

void MatchCHShareholdings(chcheck::Rules rules, int32_t checkDate);

}  // namespace tq::chdata
