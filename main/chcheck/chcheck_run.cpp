/*
 * Runs one detailed check: it parses the Companies House answer into the CHDATA work tables and
 * compares the company section. It then links own directors to Companies House officer rows,
 * grades each pair and folds the stored grades into area states and the overall result on the
 * CheckRun. Officer linking, member linking and officer import can be replaced by process-wide
 * callbacks set through the setters. Without an officer matcher, linkOfficersByName links by kind
 * and name; without a member matcher, the parsed holding grades are used as they are.
 */
#include "main/chcheck/chcheck_run.h"

#include <mutex>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/efiling_work/chdata_company.h"
#include "dictionary/tables/efiling_work/chdata_officers.h"
#include "dictionary/tables/efiling_work/chdata_shareholdings.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/chcheck/chcheck_sides.h"
#include "main/chcheck/chdata_parse.h"
#include "main/chcheck/response_reader.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::chcheck {

namespace {

// Guards all three callbacks. Readers copy a callback under the lock and call the copy after
// releasing it, so a callback may call a setter without deadlocking this non-recursive mutex.
std::mutex matchersMutex;
Matcher& officerMatcher() {
  static Matcher m;
  return m;
}
OfficerImport& officerImport() {
  static OfficerImport m;
  return m;
}
Matcher& memberMatcher() {
  static Matcher m;
  return m;
}

// When the keyed read fails, the buffer is cleared again so that no partly read values remain.
void readRegisters(int32_t companyId) {
  REGISTERS.clear();
  REG.COMPANYID = companyId;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
}

// Same rule as isHoldingCurrent: appointed on the date counts, left on the date doesn't, and 0
// means not left.
bool currentAt(int32_t appointed, int32_t left, int32_t date) {
  return appointed <= date && (left == 0 || left > date);
}

// The Companies House row of the same kind and name not yet linked.
bool findUnlinked(const std::string& kind, const std::string& surname, const std::string& forenames) {
  // On success the CHDO buffer stays on the matching row, which the caller updates with put().
  // Linked rows are skipped, so two own officers with the same name take successive Companies
  // House rows.
  if (CHDATA_OFFICERS.set(-1) != 0) return false;
  while (CHDATA_OFFICERS.next() == 0) {
    if (CHDO.EXISTSINOWN == 1 || CHDO.TYPE.clip() != kind) continue;
    if (rt::equalNoCase(CHDO.SURNAME.clip(), surname) && rt::equalNoCase(CHDO.FORENAME.clip(), forenames)) return true;
  }
  return false;
}

// Uses MATCHED as stored, whether it came from parsing or was set by a member matcher.
uint8_t membersState(int32_t date) {
  std::vector<HoldingState> holdings;
  if (CHDATA_SHAREHOLDINGS.set(-1) == 0)
    while (CHDATA_SHAREHOLDINGS.next() == 0)
      holdings.push_back({CHDSH.MATCHED, CHDSH.DATE_ENTERED, CHDSH.DATE_CEASED});
  return summariseMembers(holdings, date);
}

uint8_t officersState() {
  std::vector<uint8_t> grades;
  if (CHDATA_OFFICERS.set(-1) == 0)
    while (CHDATA_OFFICERS.next() == 0) grades.push_back(CHDO.MATCHED);
  return summariseOfficers(grades);
}

}  // namespace

void setOfficerMatcher(Matcher matcher) {
  std::lock_guard<std::mutex> lock(matchersMutex);
  officerMatcher() = std::move(matcher);
}

void setMemberMatcher(Matcher matcher) {
  std::lock_guard<std::mutex> lock(matchersMutex);
  memberMatcher() = std::move(matcher);
}

void setOfficerImport(OfficerImport import) {
  std::lock_guard<std::mutex> lock(matchersMutex);
  officerImport() = std::move(import);
}

// Returns false without doing anything when no import is registered.
bool runOfficerImport(const MatchRequest& request, bool residential) {
  OfficerImport import;
  {
    std::lock_guard<std::mutex> lock(matchersMutex);
    import = officerImport();
  }
  if (!import) return false;
  import(request, residential);
  return true;
}

void linkOfficersByName(const MatchRequest& request) {
  rt::TableUse directors(DIRECTORS), persons(PERSON);
  const RuleSet& set = ruleSet(request.rules);
  const std::string regOffice = ownRegisteredOffice();
  // Ids are collected first because the loop below re-reads DIRECTORS by id, which would move the
  // position of this keyed scan.
  std::vector<int32_t> ids;
  DIRECTORS.clear();
  DIR.COMPANYID = request.companyId;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0) {
    while (DIRECTORS.next() == 0 && DIR.COMPANYID == request.companyId)
      if (currentAt(DIR.DATE_APPOINTED, DIR.DATE_LEFT, request.checkDate)) ids.push_back(DIR.DIRECTORID);
  }
  for (int32_t id : ids) {
    DIRECTORS.clear();
    DIR.DIRECTORID = id;
    if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) continue;
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    // A missing person leaves blank person fields rather than the previous officer's.
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    const std::string kind = kindOf(DIR.DIRECTORFLAG.clip());
    if (findUnlinked(kind, PER.SURNAME.clip(), PER.FORENAMES.clip())) {
      CHDO.EXISTSINOWN = 1;
      CHDO.DIRECTORID = DIR.DIRECTORID;
      CHDO.PERSONID = DIR.PERSONID;
      // The side builders take no record, so this must run while the director, person and matched
      // Companies House buffers still hold this pair.
      CHDO.MATCHED = gradeOf(shadeOfficer(ownOfficerSide(set), chOfficerSide(set), regOffice, set, request.checkDate,
                                          GLO::APPDATECRITICALPERIOD));
      if (CHDATA_OFFICERS.put() != 0) rt::fileWarning(CHDATA_OFFICERS.errorCode(), CHDATA_OFFICERS.errorText(), "CHData_Officers");
      continue;
    }
    // With no Companies House row found, an own-only row graded kDiffers is added; clearing first
    // keeps its other fields blank.
    CHDATA_OFFICERS.clear();
    CHDO.EXISTSINOWN = 1;
    CHDO.MATCHED = kDiffers;
    CHDO.DIRECTORID = DIR.DIRECTORID;
    CHDO.PERSONID = DIR.PERSONID;
    CHDO.TYPE = kind;
    CHDO.CORPORATEINDICATOR = PER.CORPORATE_INDICATOR != 0 ? 1 : 0;
    CHDO.SURNAME = PER.SURNAME.clip();
    CHDO.FORENAME = PER.FORENAMES.clip();
    CHDO.TITLE = PER.TITLE.clip();
    CHDO.DOB = PER.DATE_BIRTH;
    // The directorship's override occupation wins over the person's business occupation.
    CHDO.OCCUPATION = DIR.OVERRIDEOCCUPATION.clip().empty() ? PER.BUSINESS_OCCUPATION.clip() : DIR.OVERRIDEOCCUPATION.clip();
    if (CHDATA_OFFICERS.add() != 0) rt::fileWarning(CHDATA_OFFICERS.errorCode(), CHDATA_OFFICERS.errorText(), "CHData_Officers");
  }
  // Companies House officers left unlinked differ.
  if (CHDATA_OFFICERS.set(-1) == 0)
    while (CHDATA_OFFICERS.next() == 0)
      if (CHDO.EXISTSINOWN == 0 && CHDO.MATCHED != kDiffers) {
        CHDO.MATCHED = kDiffers;
        CHDATA_OFFICERS.put();
      }
}

void recompareCompany(CheckRun& run) {
  const RuleSet& set = ruleSet(run.rules);
  fillOwnSides(set, run.sides);
  run.company = compareCompany(run.sides, set, run.showCompanyTab, run.detailsMatched);
  run.sail = compareSail(run.sides, set);
}

void RunCHDetailedCheck(CheckRun& run, bool askCountry) {
  rt::TableUse companies(COMPANY), registers(REGISTERS);
  const RuleSet& set = ruleSet(run.rules);
  const ResponseReader answer(run.response);
  for (int attempt = 0; attempt < 2; ++attempt) {
    emptyCHDataTables();
    readRegisters(run.companyId);
    ParseCHCompany(answer, set, run.sides);
    // Only the first pass may ask for the country, and only under code rules. A true answer
    // empties the tables and parses again, and the second pass never asks.
    if (set.countryCodes && askCountry && attempt == 0 && askRegisteredOfficeCountry()) continue;
    break;
  }
  recompareCompany(run);
  ParseCHOfficers(answer, set);
  ParseCHShareholdings(answer, set);
  ParseCHCapital(answer, set);

  const MatchRequest request{run.companyId, run.checkDate, run.rules};
  Matcher officers, members;
  {
    std::lock_guard<std::mutex> lock(matchersMutex);
    officers = officerMatcher();
    members = memberMatcher();
  }
  if (officers) officers(request);
  else linkOfficersByName(request);
  // Read only after linking, because linking writes the MATCHED grades being summarised.
  run.officersState = officersState();
  if (members) members(request);
  run.membersState = membersState(run.checkDate);

  run.overall = overallResult(run.company.state, run.sail.state, run.officersState, run.membersState);
  run.resultCode = run.overall.code;
}

}  // namespace tq::chcheck
