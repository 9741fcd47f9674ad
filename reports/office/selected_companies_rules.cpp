/*
 * Builds the criteria of the selected company list and applies them. currentCriteria copies the
 * process-wide SELECT_, FR_ and TO_ globals into one Criteria value. The report can then print
 * that value in words with selectionString and test each candidate company with meetsCriteria,
 * both working from the copy rather than from the globals.
 */
#include "reports/office/selected_companies_rules.h"

#include <algorithm>

#include "dictionary/globals/handover_print.h"
#include "reports/office/office_rules.h"
#include "runtime/core/text.h"

namespace tq::office {

// A criterion counts as ticked only when its switch equals exactly 1; any other value leaves it
// off. Date bounds are copied as they stand, zero included.
Criteria currentCriteria() {
  Criteria c;
  c.clientRef = SELECT_CLIENTREF == 1;
  c.name = SELECT_CONAME == 1;
  c.acFileDate = SELECT_ACFILEDATE == 1;
  c.lastArDate = SELECT_LASTARDATE == 1;
  c.lastAcDate = SELECT_LASTACDATE == 1;
  c.movementDate = SELECT_MOVEMENT_DATE == 1;
  c.frClientRef = FR_CLREF.str();
  c.toClientRef = TO_CLREF.str();
  c.frName = FR_NAME.str();
  c.toName = TO_NAME.str();
  c.frAcFile = FR_ACCFILEDATE;
  c.toAcFile = TO_ACCFILEDATE;
  c.frAr = FR_ARDATE;
  c.toAr = TO_ARDATE;
  c.frLastAc = FR_LASTACCDATE;
  c.toLastAc = TO_LASTACCDATE;
  c.frTrans = FR_TRANSDATE;
  c.toTrans = TO_TRANSDATE;
  return c;
}

namespace {

std::string quoted(std::string_view v) { return "\"" + rt::clip(v) + "\""; }
// A date of a ticked range left empty prints as blank.
std::string between(int32_t from, int32_t to) { return dmy(from) + " and " + dmy(to); }

// Takes copies because resize changes them. Padding the shorter side with blanks makes trailing
// blanks irrelevant: "AB" and "AB  " compare equal, while "AB" against "ABC" compares ' ' with 'C'
// and sorts first.
int comparePadded(std::string a, std::string b) {
  size_t n = std::max(a.size(), b.size());
  a.resize(n, ' ');
  b.resize(n, ' ');
  return a.compare(b);
}

}  // namespace

// Lines are added in a fixed order. With only names ticked and "A" to "M", the result is Company
// name between "A" and "M" followed by CR LF.
std::string selectionString(const Criteria& c) {
  std::string s;
  if (c.clientRef)
    s += "Client reference between " + quoted(c.frClientRef) + " and " + quoted(c.toClientRef) + "\r\n";
  if (c.name) s += "Company name between " + quoted(c.frName) + " and " + quoted(c.toName) + "\r\n";
  if (c.acFileDate) s += "Companies with accounts filing date between " + between(c.frAcFile, c.toAcFile) + "\r\n";
  if (c.lastArDate) s += "Companies with last annual return date between " + between(c.frAr, c.toAr) + "\r\n";
  if (c.lastAcDate) s += "Companies with date of last accounts between " + between(c.frLastAc, c.toLastAc) + "\r\n";
  if (c.movementDate) s += "Companies with share transactions between " + between(c.frTrans, c.toTrans);
  return s.empty() ? "All Companies" : s;
}

// Both bounds are inclusive and the test ignores case. "smith" is within "S" to "T". "TAYLOR" is
// not, because against the padded "T     " its 'A' sorts after the blank.
bool textInRange(std::string_view value, std::string_view from, std::string_view to) {
  std::string v = rt::upper(value);
  return comparePadded(v, rt::upper(from)) >= 0 && comparePadded(v, rt::upper(to)) <= 0;
}

bool meetsCriteria(const Criteria& c, const CandidateCompany& co,
                   const std::function<bool(int32_t from, int32_t to)>& hasMovement) {
  // A company date of zero fails any range whose lower bound is above zero.
  auto inDates = [](int32_t d, int32_t from, int32_t to) { return from <= d && d <= to; };
  // Tests run in order and stop at the first failure, so hasMovement is called only for companies
  // that passed every other ticked criterion.
  if (c.clientRef && !textInRange(co.clientRef, c.frClientRef, c.toClientRef)) return false;
  if (c.name && !textInRange(co.name, c.frName, c.toName)) return false;
  if (c.acFileDate && !inDates(co.nextAccounts, c.frAcFile, c.toAcFile)) return false;
  if (c.lastArDate && !inDates(co.lastReturn, c.frAr, c.toAr)) return false;
  if (c.lastAcDate && !inDates(co.lastAccounts, c.frLastAc, c.toLastAc)) return false;
  // With share transactions ticked, an empty hasMovement makes every company fail.
  if (c.movementDate && !(hasMovement && hasMovement(c.frTrans, c.toTrans))) return false;
  return true;
}

}  // namespace tq::office
