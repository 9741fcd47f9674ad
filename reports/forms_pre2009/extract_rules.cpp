/*
 * Table-free rules for the annual return's member-list extracts. MemberBalances sums the movements
 * for each clipped member key and share type up to the return date, and records whether any of
 * them fell within the period. The free functions decide traded-PLC status, the two listing rules
 * that depend on the return date's side of 1 October 2008, the sort name, the five address rows
 * and whether a movement becomes a row.
 */
#include "reports/forms_pre2009/extract_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::forms_pre2009 {

void MemberBalances::add(std::string_view memberKey, int32_t shareTypeId, int32_t date, long long shares) {
  // Movements after the return date change neither the balance nor the period flag. Earlier ones
  // still build the balance: with a period of 1/4 to 31/3, a purchase a year before the period
  // adds to the balance but leaves inPeriod false.
  if (date > to_) return;
  Entry& e = entries_[{std::string(rt::clip(memberKey)), shareTypeId}];
  e.balance += shares;
  if (date >= from_ && date <= to_) e.inPeriod = true;
}

bool MemberBalances::qualifies(std::string_view memberKey, int32_t shareTypeId) const {
  auto it = entries_.find({std::string(rt::clip(memberKey)), shareTypeId});
  if (it == entries_.end()) return false;
  // A member who sold every share during the period has a balance of 0 but still qualifies through
  // inPeriod.
  return it->second.balance != 0 || it->second.inPeriod;
}

int32_t newListRulesFrom() { return rt::makeDate(1, 10, 2008); }

bool tradedPlc(std::string_view typeCompany, uint8_t tradedFlag) {
  return rt::clip(typeCompany) == "PLC" && tradedFlag == 1;
}

bool significantOnly(std::string_view typeCompany, uint8_t tradedFlag, int32_t toDate) {
  return tradedPlc(typeCompany, tradedFlag) && toDate >= newListRulesFrom();
}

bool addressesListed(std::string_view typeCompany, uint8_t tradedFlag, int32_t toDate) {
  // A return dated before 1 October 2008 lists addresses for every company; from that date only
  // traded PLCs do.
  return tradedPlc(typeCompany, tradedFlag) || toDate < newListRulesFrom();
}

std::string sortName(std::string_view surname, std::string_view forenames) {
  return std::string(rt::clip(surname)) + std::string(rt::clip(forenames));
}

std::array<std::string, 5> addressRows(std::string_view add1, std::string_view add2, std::string_view add3,
                                       std::string_view town, std::string_view county, std::string_view postcode,
                                       std::string_view country) {
  std::array<std::string, 5> out;
  out[0] = rt::clip(add1);
  out[1] = rt::clip(add2);
  // The third line is joined only when it is not blank: "Flat 2" and "Mill Lane" give "Flat 2,
  // Mill Lane", while "Flat 2" and "" give "Flat 2".
  if (!rt::clip(add3).empty()) out[1] += ", " + std::string(rt::clip(add3));
  out[2] = rt::clip(town);
  out[3] = rt::clip(county);
  out[4] = rt::clip(postcode);
  if (!rt::clip(country).empty()) {
    // With no postcode the country takes row 5 alone; otherwise it goes below the postcode after a
    // CR LF.
    if (out[4].empty())
      out[4] = rt::clip(country);
    else
      out[4] += "\r\n" + std::string(rt::clip(country));
  }
  return out;
}

bool rowListed(const RowFacts& row, int32_t fromDate, int32_t toDate) {
  if (row.movementDate > toDate) return false;
  // The changes list replaces the entry-date test with hasChanges; the full list drops members
  // entered after the return date.
  if (row.changesList ? !row.hasChanges : row.entered > toDate) return false;
  // A ceased date of 0 means the person is still a member, so the only members dropped here are
  // those who ceased before the period began.
  if (row.ceased != 0 && row.ceased < fromDate) return false;
  if (rt::clip(row.memberId).empty() || rt::clip(row.memberKey).empty()) return false;
  return !row.notSignificant;
}

}  // namespace tq::forms_pre2009
