/*
 * Decides the officer and date rules of the register of directors and secretaries. It picks which
 * officers fall in the period and how an appointment is named. It also decides which other
 * directorships of the last five years are listed, and which note follows that list.
 */
#include "reports/registers/reg_directors_rules.h"

#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq::registers {

bool isDirectorRole(std::string_view role) { return rt::clip(role) == "Director"; }

bool officerInPeriod(int32_t appointed, int32_t left, int32_t from, int32_t to, bool all) {
  if (all) return true;
  // The two periods overlap. For example, appointed 1 Mar 2020 with left 0 passes for a period
  // from 1 Jan 2023 to 31 Dec 2023. Leaving on the very day `from` fails, because left must be
  // later than `from`.
  return appointed <= to && (left == 0 || left > from);
}

std::string natureOfAppointment(std::string_view role, bool first) {
  std::string r = rt::clip(role);
  return first ? "First " + r : r;
}

int32_t otherDirectorshipsCutoff(int32_t today) {
  return rt::makeDate(rt::dayOf(today), rt::monthOf(today), rt::yearOf(today) - 5);
}

bool otherDirectorshipListed(int32_t from, int32_t to, int32_t today) {
  // A directorship that ended exactly on the cut-off is dropped. One that starts after today is
  // never listed.
  return from <= today && (to == 0 || to > otherDirectorshipsCutoff(today));
}

OtherDirsNote otherDirsNote(bool director, bool omitted, int rows, bool anyWithinProgram) {
  // The order of tests matters: a secretary gets NotSecretaries even with rows, and an omitted
  // list wins over any rows.
  if (!director) return OtherDirsNote::NotSecretaries;
  if (omitted) return OtherDirsNote::NotPrinted;
  if (rows > 0) return anyWithinProgram ? OtherDirsNote::WithinProgram : OtherDirsNote::OutsideOnly;
  return OtherDirsNote::None;
}

std::string noteText(OtherDirsNote note) {
  switch (note) {
    case OtherDirsNote::NotSecretaries: return "*** Not applicable for Company Secretaries ***";
    case OtherDirsNote::NotPrinted: return "*** Not printed ***";
    case OtherDirsNote::WithinProgram: return "* Administered within this program";
    // When every listed directorship is outside the program, the note is an empty string.
    case OtherDirsNote::OutsideOnly: return "";
    case OtherDirsNote::None: return "*** No other directorships ***";
  }
  return "";
}

}  // namespace tq::registers
