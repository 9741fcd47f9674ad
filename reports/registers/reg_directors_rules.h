#pragma once
// Rules of the register of directors and secretaries that need no page.
#include <cstdint>
#include <string>
#include <string_view>

namespace tq::registers {

// "Director" exactly (trailing blanks ignored) is a director.
bool isDirectorRole(std::string_view role);
// In office at some time in the period (appointed on or before `to`, 0
// passes; not left, or left after `from`), or every officer when `all`.
bool officerInPeriod(int32_t appointed, int32_t left, int32_t from, int32_t to, bool all);
// The role; "First " and the role for a first officer at incorporation.
std::string natureOfAppointment(std::string_view role, bool first);
// Today's day and month five years back (29 February falls on 1 March).
int32_t otherDirectorshipsCutoff(int32_t today);
// Taken into the list: started on or before today, and not ended or ended after the cut-off.
bool otherDirectorshipListed(int32_t from, int32_t to, int32_t today);

enum class OtherDirsNote { NotSecretaries, NotPrinted, WithinProgram, OutsideOnly, None };
OtherDirsNote otherDirsNote(bool director, bool omitted, int rows, bool anyWithinProgram);
std::string noteText(OtherDirsNote note);

}  // namespace tq::registers
