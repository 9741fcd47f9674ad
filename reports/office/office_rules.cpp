/*
 * Holds the office reports' shared rules, which need no screen. currentSelection is the only
 * function that reads globals: it copies the Company List's switches into a Selection once, and
 * the pass tests then check each record against that copy. The rest format dates, marks, year ends
 * and heading lines.
 */
#include "reports/office/office_rules.h"

#include <cstdio>

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"

namespace tq::office {

Selection currentSelection() {
  return {ALLMANAGERS == 1, MANAGERREF.str(), ALL_PRESENTERS == 1, PRESENTER_SELECTED.str(), ARCH == 1};
}

bool managerPresenterPass(const Selection& s, std::string_view t3, std::string_view presenterName) {
  // Each side passes on its "all" switch or on clipped, case-sensitive equality: managerRef "AB  "
  // matches t3 "AB".
  bool manager = s.allManagers || rt::clip(s.managerRef) == rt::clip(t3);
  bool presenter = s.allPresenters || rt::clip(s.presenterSelected) == rt::clip(presenterName);
  return manager && presenter;
}

// Only an archive flag of exactly 1 hides a company, and the arch switch shows those too; flags 0
// or 2 always pass.
bool hiddenPass(const Selection& s, uint8_t archiveFlag) { return archiveFlag != 1 || s.arch; }

std::string dmy(int32_t date) {
  // Zero stands for no date and gives an empty text, not a formatted zero date.
  if (date == 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return buf;
}

std::string dmyOrDashes(int32_t date) { return date == 0 ? "-- -- --" : dmy(date); }

std::string sealTick(uint8_t companySeal) { return companySeal == 1 ? "\u00A9" : ""; }
std::string regOfficeTick(uint8_t regOfficeFlag) { return regOfficeFlag == 1 ? "\u00AE" : ""; }
std::string dormantTick(uint8_t dormantFlag) { return dormantFlag == 1 ? ">>" : ""; }

std::string yearEndText(int16_t day, std::string_view month, bool zeroFill) {
  std::string d;
  if (day != 0) {
    char buf[8];
    // The remainder by 100 keeps the day to two places: day 5 gives " 5", or "05" with zeroFill. A
    // zero day leaves only the blank before the month.
    std::snprintf(buf, sizeof buf, zeroFill ? "%02d" : "%2d", static_cast<int>(day) % 100);
    d = buf;
  }
  return rt::clip(d) + " " + rt::clip(month);
}

std::string hiddenNote(bool arch, std::string_view text) { return arch ? std::string(text) : std::string(); }

std::string printedOn(bool printFooter, int32_t today) { return printFooter ? "Printed on " + dmy(today) : ""; }

std::string longDescription(std::string_view firstLine, std::string_view managerPresenter) {
  return std::string(firstLine) + "\r\n" + rt::clip(managerPresenter);
}

}  // namespace tq::office
