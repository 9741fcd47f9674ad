#pragma once
// The two sides of an officer or a holding as the details show them: the
// Companies House side from the work-table buffer, the own side from the
// DIRECTORS, MEMBERS and PERSON buffers.
#include "main/chcheck/chcheck_rules.h"

namespace tq::chcheck {

// From the CHDATA_OFFICERS buffer (blank unless it exists at Companies House).
OfficerSide chOfficerSide(const RuleSet& set);
// From the DIRECTORS and PERSON buffers (blank unless the row exists in the own records).
OfficerSide ownOfficerSide(const RuleSet& set);
// The registered office text of the COMPANY buffer.
std::string ownRegisteredOffice();
// The kind of an own officer as Companies House names it ("Director", "Secretary").
std::string kindOf(std::string_view directorFlag);

HoldingSide chHoldingSide(const RuleSet& set);
HoldingSide ownHoldingSide(const RuleSet& set);

}  // namespace tq::chcheck
