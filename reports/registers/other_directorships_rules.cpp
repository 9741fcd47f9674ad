/*
 * Computes the plain values the other-directorships report needs: the cut-off date some years
 * before the report date, the test of whether a directorship falls in that window, the legend of
 * the marks used and the two header notes.
 */
#include "reports/registers/other_directorships_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"

namespace tq::registers {

int32_t cutoffDate(int32_t reportDate, int32_t years) {
  return rt::makeDate(rt::dayOf(reportDate), rt::monthOf(reportDate), rt::yearOf(reportDate) - years);
}

bool otherDirectorshipHeld(int32_t from, int32_t to, int32_t reportDate, int32_t cutoff) {
  // A `to` of 0 counts as still held. For example, a report date of 15/06/2024 with 5 years gives
  // a cut-off of 15/06/2019, so a directorship that ended on that day is left out.
  return from <= reportDate && (to == 0 || to > cutoff);
}

std::string otherDirsLegend(int rows, bool dormant, bool internal, bool group, std::string_view groupName) {
  if (rows == 0) return "*** No other directorships ***";
  std::string out;
  auto line = [&out](const std::string& text) { out += (out.empty() ? "" : "\r\n") + text; };
  if (dormant) line("D - Company is Dormant");
  if (internal) line("I - Company is administered within this program (\"Internal\")");
  if (group) line("G - Company belongs to the \"" + rt::clip(groupName) + "\" Group of Companies");
  return out;
}

std::string asAtNote(int32_t reportDate) {
  return "Other Directorships as at " + (reportDate ? rt::format(int64_t(reportDate), "@d6") : std::string());
}

std::string pastYearsNote(int32_t years) {
  return "(including directorships held in past " + std::to_string(years) + " years)";
}

}  // namespace tq::registers
