/*
 * Turns allotment lines into the strings the SH01 pages print, splits them into pages, joins the
 * non-cash texts and builds the identification line.
 */
#include "reports/forms2009/allotment_rules.h"

#include "reports/forms2009/form_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::forms2009 {

AllotmentRow allotmentRow(const AllotmentLine& l) {
  // Paid and unpaid amounts share one picture whose decimals follow the line's places, so places 4
  // gives "@n-26.4".
  const std::string perShare = "@n-26." + std::to_string(l.places);
  return {rt::sub(l.description, 1, 50), rt::sub(l.currency, 1, 3), rt::format(l.shares, "@n-22.0b"),
          rt::format(l.nominal, "@n_26.7"), rt::format(l.paid, perShare), rt::format(l.unpaid, perShare)};
}

std::vector<std::vector<AllotmentRow>> allotmentPages(const std::vector<AllotmentLine>& lines) {
  std::vector<std::vector<AllotmentRow>> pages;
  for (const AllotmentLine& l : lines) {
    // A new page opens when none exists or the last one is full: the first holds 3 rows and later
    // ones 27, so 31 lines give pages of 3, 27 and 1.
    if (pages.empty() || pages.back().size() == (pages.size() == 1 ? 3u : 27u)) pages.emplace_back();
    pages.back().push_back(allotmentRow(l));
  }
  return pages;
}

std::string nonCashConsideration(const std::vector<AllotmentLine>& lines) {
  std::string s;
  for (const AllotmentLine& l : lines)
    if (!rt::clip(l.nonCash).empty()) s += rt::clip(l.description) + ": " + rt::clip(l.nonCash) + "\r\n";
  return s;
}

std::string allotmentIdentification(int32_t from, int32_t to, std::string_view fullName, std::string_view regNo) {
  const std::string tail = " for " + rt::clip(fullName) + " (Company No." + rt::clip(regNo) + ")";
  if (from == to) return "Form SH01 dated " + ddmmyyyy(from) + tail;
  return "Form SH01 from " + ddmmyyyy(from) + " to " + ddmmyyyy(to) + tail;
}

}  // namespace tq::forms2009
