#pragma once
// "Other Directorships": for the directors of the current company (DIRID 0)
// or one of them, the directorships the same person holds, or held within a
// number of past years, in other companies of the system and outside it,
// marked D (dormant), I (internal) and G (same group), with a legend. Its
// criteria window "Other Directorships" comes first. PRINTOTHERDIRLOG prints
// the log of changes an import of other directorships made.
namespace tq {

// The criteria window: TO_DATE (today on opening), NO_YEARS (5 when 0),
// GLO:INCLUDEGROUPCOMPANIES and GLO:INCLUDEDORMANTCOMPANIES; CANCELFLAG "N"
// and GLOBALRESPONSE 1 after "OK", CANCELFLAG "Y" after "Cancel".
void OTHER_DIR_DATES();
void PRINT_OTHER_DIRECTORSHPS();
void PRINTOTHERDIRLOG();

namespace other_dir_dates {
enum : int { REPORT_DATE = 1, CALENDAR, YEARS, INCLUDE_GROUP, INCLUDE_DORMANT, OK_BUTTON, CANCEL_BUTTON };
inline constexpr const char* kTitle = "Other Directorships";
}  // namespace other_dir_dates

}  // namespace tq
