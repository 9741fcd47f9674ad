/*
 * Builds the other-directorship rows that Forms 288a and 288c list for a director, with the number
 * checks and the limit line that go with them. Each collector first reads the person: one flagged
 * EXCLUDEFROMOTHERDIRS gets no rows, while a person not found counts as not excluded. It then
 * scans the person's recorded directorships in OTHERDIRECTORSHIPS and the person's director
 * appointments in ALIAS_DIRECTORS. Both are filtered by a five-year window, and the appointments
 * also by keptCompany. Repeats are dropped by key and rows stop at kOtherDirectorshipLimit. The
 * reads go through the thread's shared record buffers (PER, OTH, A_DIR, A_COM), so each result is
 * copied out before the next read.
 */
#include "main/officer_forms/other_directorships.h"

#include <algorithm>
#include <set>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "functions/regno/VERIFYCONUMBERFORMAT.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::officer_forms {

namespace {

// found stays false and excluded stays 0 when the id is zero or the read fails, so callers that
// test only excluded treat an unknown person as included.
struct Person {
  bool found = false;
  uint8_t excluded = 0;
};

// An id of zero skips the read; otherwise the person row is looked up by PERSONID and only its
// exclusion flag is kept.
Person readDirectorshipPerson(int32_t id) {
  rt::TableUse use(PERSON);
  PERSON.clear();
  PER.PERSONID = id;
  Person p;
  if (id != 0 && PERSON.get(PER.BYPERSONID) == 0) {
    p.found = true;
    p.excluded = PER.EXCLUDEFROMOTHERDIRS;
  }
  return p;
}

// Positions on PERSONIDKEY at the person's id and reads forward until a read fails or the key
// moves to another person, so the result is that person's recorded directorships in key order; a
// person with none gives an empty vector.
std::vector<OTHERDIRECTORSHIPS_RECORD> recorded(int32_t personId) {
  std::vector<OTHERDIRECTORSHIPS_RECORD> out;
  rt::TableUse use(OTHERDIRECTORSHIPS);
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = personId;
  OTHERDIRECTORSHIPS.set(OTH.PERSONIDKEY);
  while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == personId) out.push_back(OTH);
  return out;
}

// The same key scan as recorded, over ALIAS_DIRECTORS: every appointment of the person, director
// or secretary, including the one being filed, so callers must filter.
std::vector<DIRECTORS_RECORD> appointmentsOf(int32_t personId) {
  std::vector<DIRECTORS_RECORD> out;
  rt::TableUse use(ALIAS_DIRECTORS);
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = personId;
  ALIAS_DIRECTORS.set(A_DIR.PERSONIDKEY);
  while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == personId) out.push_back(A_DIR);
  return out;
}

// The company kept here of an appointment, when the options keep it.
bool keptCompany(int32_t companyId, const OtherDirectorshipOptions& o, COMPANY_RECORD& company) {
  rt::TableUse use(ALIAS_COMPANY);
  ALIAS_COMPANY.clear();
  A_COM.COMPANYID = companyId;
  if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) return false;
  company = A_COM;
  if (A_COM.ARCHIVE_FLAG) return false;
  if (A_COM.DORMANT_FLAG && !o.includeDormant) return false;
  // The group test applies only when a group name is given: with a blank groupName no company is
  // left out for its group, whatever includeGroup says.
  if (!o.includeGroup && !rt::clip(o.groupName).empty() && A_COM.GROUPNAME.clip() == rt::clip(o.groupName))
    return false;
  return true;
}

EFILE_OTHERDIR_CSV_RECORD row(const std::string& number, std::string_view name) {
  EFILE_OTHERDIR_CSV_RECORD r{};
  r.COMPANYNUMBER = number;
  r.COMPANYNAME = name;
  return r;
}

}  // namespace

// A snapshot of the screen options held in GLO, where any nonzero flag counts as set.
OtherDirectorshipOptions currentOtherDirectorshipOptions() {
  return {GLO::INCLUDEGROUPCOMPANIES != 0, GLO::INCLUDEDORMANTCOMPANIES != 0, GLO::GROUPNAME.str()};
}

// Upper-cases, cuts to eight characters and trims. An all-digit result shorter than eight gets
// leading zeros, so "1234" becomes "00001234". "sc123" becomes "SC123" with no padding, and a
// blank number stays blank.
std::string otherDirectorshipNumber(std::string_view stored) {
  std::string n = rt::cut(rt::upper(std::string(stored)), 8);
  const std::string c = rt::clip(n);
  const bool digits = !c.empty() && std::all_of(c.begin(), c.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (digits && c.size() < 8) return std::string(8 - c.size(), '0') + c;
  return c;
}

// Only the year moves: day and month go back unchanged to rt::makeDate, so how a day that does not
// exist in the earlier year is handled is up to that function.
int32_t fiveYearsBefore(int32_t date) {
  return rt::makeDate(rt::dayOf(date), rt::monthOf(date), rt::yearOf(date) - 5);
}

// A row qualifies when it began on or before the appointment date and either has no end date (0)
// or ended after the cut-off five years earlier. Nothing is collected unless filed is a Director
// and the person is not excluded.
OtherDirectorships collectFor288a(const DIRECTORS_RECORD& filed, const OtherDirectorshipOptions& options) {
  OtherDirectorships out;
  const Person person = readDirectorshipPerson(filed.PERSONID);
  const bool director = filed.DIRECTORFLAG.clip() == "Director";
  const int32_t appointed = filed.DATE_APPOINTED, cutOff = fiveYearsBefore(appointed);
  std::set<std::string> keys;
  // Every call raises counted, even for a repeat. A key already seen (cut to 50 characters) is
  // then dropped. A new key is written only while counted is within the limit, otherwise it adds
  // to skipped: with 52 distinct qualifying rows, 50 are written and skipped is 2.
  auto take = [&](const std::string& key, const std::string& number, std::string_view name) {
    ++out.counted;
    if (!keys.insert(rt::cut(key, 50)).second) return;
    if (out.counted <= kOtherDirectorshipLimit) out.rows.push_back(row(number, name));
    else ++out.skipped;
  };
  if (director && !person.excluded) {
    for (const auto& o : recorded(filed.PERSONID)) {
      if (o.FROM_DATE > appointed) continue;
      if (o.TO_DATE != 0 && o.TO_DATE <= cutOff) continue;
      // Recorded rows are keyed by their raw company number, while the listed number is the padded
      // form from otherDirectorshipNumber.
      take(o.COMPANY_NUMBER.str(), otherDirectorshipNumber(o.COMPANY_NUMBER.view()), o.COMPANY_NAME.view());
    }
    for (const auto& a : appointmentsOf(filed.PERSONID)) {
      // Non-director appointments and the appointment being filed are left out.
      if (a.DIRECTORFLAG.clip() != "Director" || a.DIRECTORID == filed.DIRECTORID) continue;
      if (a.DATE_APPOINTED > appointed) continue;
      if (a.DATE_LEFT != 0 && a.DATE_LEFT <= cutOff) continue;
      COMPANY_RECORD company{};
      if (!keptCompany(a.COMPANYID, options, company)) continue;
      // Appointments are keyed by company name, and a key already in the set is passed over before
      // take, so these repeats do not raise counted. The listed number is the REGNO cut to eight
      // and trimmed, without the zero padding used for recorded rows.
      if (keys.count(rt::cut(company.NAME.str(), 50))) continue;
      take(company.NAME.str(), rt::clip(rt::cut(company.REGNO.str(), 8)), company.NAME.view());
    }
  }
  return out;
}

// The same windows as collectFor288a, measured from dateChange. The person is read by personId,
// while the appointment left out is the one with filed's DIRECTORID. skipped is never raised here.
OtherDirectorships collectFor288c(const DIRECTORS_RECORD& filed, int32_t personId, int32_t dateChange,
                                  const OtherDirectorshipOptions& options) {
  OtherDirectorships out;
  const Person person = readDirectorshipPerson(personId);
  // An excluded person, or a filed appointment that is not a Director, gives empty counts.
  if (person.excluded || filed.DIRECTORFLAG.clip() != "Director") return out;
  const int32_t cutOff = fiveYearsBefore(dateChange);
  std::set<std::string> outside, kept;
  for (const auto& o : recorded(personId)) {
    if (o.FROM_DATE > dateChange) continue;
    if (o.TO_DATE != 0 && o.TO_DATE <= cutOff) continue;
    ++out.counted;
    // Recorded rows are deduplicated by trimmed company name, and kept companies in a separate set
    // by name cut to 50. A kept company sharing a recorded company's name is therefore still
    // listed.
    if (!outside.insert(o.COMPANY_NAME.clip()).second) continue;
    if (out.counted <= kOtherDirectorshipLimit)
      out.rows.push_back(row(otherDirectorshipNumber(o.COMPANY_NUMBER.view()), o.COMPANY_NAME.view()));
  }
  for (const auto& a : appointmentsOf(personId)) {
    if (a.DIRECTORFLAG.clip() != "Director" || a.DIRECTORID == filed.DIRECTORID) continue;
    if (a.DATE_APPOINTED > dateChange) continue;
    if (a.DATE_LEFT != 0 && a.DATE_LEFT <= cutOff) continue;
    COMPANY_RECORD company{};
    if (!keptCompany(a.COMPANYID, options, company)) continue;
    // counted rises before the duplicate and limit tests, so repeats still use up the limit.
    ++out.counted;
    if (!kept.insert(rt::cut(company.NAME.str(), 50)).second) continue;
    if (out.counted > kOtherDirectorshipLimit) continue;
    const std::string name = rt::clip(company.CORRESPADDRESS.view()).empty() ? company.NAME.str()
                                                                             : rt::clip(company.CORRESPADDRESS.view());
    out.rows.push_back(row(otherDirectorshipNumber(company.REGNO.view()), name));
  }
  return out;
}

// Every recorded directorship is checked whatever its dates. Appointments are filtered by date as
// in collectFor288a, except that one ending exactly on the cut-off is still checked.
std::string form288aNumberProblems(const DIRECTORS_RECORD& filed, std::string_view personName,
                                   const OtherDirectorshipOptions& options) {
  std::string p;
  const std::string lead = " of Director " + std::string(personName) + ": ";
  for (const auto& o : recorded(filed.PERSONID)) {
    // Each non-empty message from VERIFYCONUMBERFORMAT is appended, led by the company name and
    // the director's name.
    const std::string m = VERIFYCONUMBERFORMAT(o.COMPANY_NUMBER.clip());
    if (!m.empty()) p += "Other Directorship " + o.COMPANY_NAME.clip() + lead + m;
  }
  const int32_t cutOff = fiveYearsBefore(filed.DATE_APPOINTED);
  for (const auto& a : appointmentsOf(filed.PERSONID)) {
    if (a.DIRECTORFLAG.clip() != "Director" || a.DIRECTORID == filed.DIRECTORID) continue;
    if (a.DATE_APPOINTED > filed.DATE_APPOINTED) continue;
    if (a.DATE_LEFT != 0 && a.DATE_LEFT < cutOff) continue;
    // The company is read directly rather than through keptCompany, so archived companies are
    // checked too; the dormant and group options still apply.
    rt::TableUse use(ALIAS_COMPANY);
    ALIAS_COMPANY.clear();
    A_COM.COMPANYID = a.COMPANYID;
    if (ALIAS_COMPANY.get(A_COM.COMPANYIDKEY) != 0) continue;
    if (A_COM.DORMANT_FLAG && !options.includeDormant) continue;
    if (!options.includeGroup && !rt::clip(options.groupName).empty() &&
        A_COM.GROUPNAME.clip() == rt::clip(options.groupName))
      continue;
    const std::string m = VERIFYCONUMBERFORMAT(A_COM.REGNO.clip());
    if (!m.empty()) p += "Other Directorship " + A_COM.NAME.clip() + lead + m;
  }
  // The combined text is cut at 10000 characters, which can end it part-way through a message.
  if (p.size() > 10000) p.resize(10000);
  return p;
}

std::string otherDirectorshipLimitLine(int32_t skipped) {
  // Zero skipped gives an empty line, so the window shows nothing; 3 skipped gives "... 3 Other
  // Directorships omitted."
  if (skipped == 0) return {};
  return "Companies House Limit of 50 exceeded. " + std::to_string(skipped) + " Other Directorships omitted.";
}

}  // namespace tq::officer_forms
