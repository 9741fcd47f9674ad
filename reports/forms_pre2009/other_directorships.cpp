/*
 * Builds the sorted list of a person's other directorships from two scans in person-key order. The
 * first scan reads director rows of ALIAS_DIRECTORS, each joined to its COMPANY record. The second
 * scan reads OTHERDIRECTORSHIPS rows. Both scans filter on the same five-year reference day. A
 * shared set of name prefixes keeps the first line found for a company, so an appointment inside
 * the system wins over an outside record of the same name.
 */
#include "reports/forms_pre2009/other_directorships.h"

#include <algorithm>
#include <set>

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string withNumber(std::string line, const std::string& regNo, bool wanted) {
  if (wanted && !regNo.empty()) line += "  (Company Registration No. " + upper(regNo) + ")";
  return line;
}

}  // namespace

int32_t fiveYearsBefore(int32_t today) {
  const int year = rt::yearOf(today) - 5, month = rt::monthOf(today);
  int day = rt::dayOf(today);
  // The year five back may lack 29 February, so the code compares makeDate(29, 2, year) with the
  // day before 1 March and uses the 28th when they differ; 29 Feb 2024 gives 28 Feb 2019.
  if (month == 2 && day == 29 && rt::makeDate(29, 2, year) != rt::makeDate(1, 3, year) - 1) day = 28;
  return rt::makeDate(day, month, year);
}

std::vector<std::string> otherDirectorships(const OtherDirectorshipRules& r) {
  const int32_t reference = fiveYearsBefore(r.today);
  std::set<std::string> names;
  std::vector<std::string> lines;
  rt::TableUse useAlias(ALIAS_DIRECTORS), useCompany(COMPANY), useOther(OTHERDIRECTORSHIPS);

  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = r.personId;
  if (ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY) == 0) {
    while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == r.personId) {
      if (A_DIR.DIRECTORFLAG.clip() != "Director" || A_DIR.COMPANYID == r.companyId) continue;
      if (A_DIR.DATE_APPOINTED > r.today) continue;
      // DATE_LEFT 0 means current; an ended appointment is kept only when it ended after the
      // reference day, so with today 15 Jun 2024 one left on 15 Jun 2019 is dropped and one left
      // on 16 Jun 2019 is kept.
      if (A_DIR.DATE_LEFT != 0 && A_DIR.DATE_LEFT <= reference) continue;
      COMPANY.clear();
      COM.COMPANYID = A_DIR.COMPANYID;
      if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) continue;
      if (!r.includeGroup && !rt::clip(r.groupName).empty() && COM.GROUPNAME.clip() == rt::clip(r.groupName)) continue;
      if (!r.includeDormant && COM.DORMANT_FLAG != 0) continue;
      if (r.skipArchived && COM.ARCHIVE_FLAG != 0) continue;
      // insert returns false when the name's first 50 characters are already in the set, so a
      // company reached through two appointments gives one line, and so does one also recorded
      // outside.
      if (!names.insert(rt::sub(COM.NAME.clip(), 1, 50)).second) continue;
      const std::string longName = rt::clip(COM.CORRESPADDRESS.view());
      // The printed name is CORRESPADDRESS when it has text, otherwise NAME.
      lines.push_back(withNumber(longName.empty() ? COM.NAME.clip() : longName, COM.REGNO.clip(), r.withRegNo));
    }
  }
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = r.personId;
  if (OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY) == 0) {
    while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == r.personId) {
      if (OTH.FROM_DATE > r.today) continue;
      if (OTH.TO_DATE != 0 && OTH.TO_DATE <= reference) continue;
      if (!names.insert(rt::sub(OTH.COMPANY_NAME.clip(), 1, 50)).second) continue;
      lines.push_back(withNumber(OTH.COMPANY_NAME.clip(), OTH.COMPANY_NUMBER.clip(), r.withRegNo));
    }
  }
  // Sorting on the whole line text, registration-number suffix included, mixes both scans into one
  // alphabetical order.
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace tq::forms_pre2009
