#pragma once
// Reading the company data answer into the five Companies House data tables
// of the thread (CHDATA_COMPANY's buffer, CHDATA_OFFICERS,
// CHDATA_SHAREHOLDINGS, CHDATA_ISSUEDSHARECAP, CHDATA_ISSUEDSHARES), under
// either rule set. Nothing here talks to Companies House; a missing element
// gives a blank value, and each list ends at its first entry without a name.
#include <string_view>

#include "main/chcheck/chcheck_rules.h"
#include "main/chcheck/response_reader.h"

namespace tq::chcheck {

// The company section into the CHDATA_COMPANY buffer and both sides of the
// company tab (the own side from the COMPANY and REGISTERS buffers).
void ParseCHCompany(const ResponseReader& answer, const RuleSet& set, CompanySides& sides);

// The own side of the company tab from the COMPANY and REGISTERS buffers
// (again after an update).
void fillOwnSides(const RuleSet& set, CompanySides& sides);

// Current rules: when the registered office countries disagree (and are not
// both the United Kingdom) asks whether to take over Companies House's
// country; true when the COMPANY record was changed (the run starts again).
bool askRegisteredOfficeCountry();

void ParseCHOfficers(const ResponseReader& answer, const RuleSet& set);
void ParseCHShareholdings(const ResponseReader& answer, const RuleSet& set);
void ParseCHCapital(const ResponseReader& answer, const RuleSet& set);

// Empties the five work tables of the thread (opened when needed).
void emptyCHDataTables();

}  // namespace tq::chcheck
