#pragma once
// PRINT_SHARECERTLOG_COMPANY: the share certificates issued by the current
// company, one line each with the holder and notes, cancelled ones marked.
#include <string>
#include <string_view>

namespace tq {

void PRINT_SHARECERTLOG_COMPANY();

namespace registers {
// Title, forenames and surname, blank ones skipped, single blanks between.
std::string holderName(std::string_view title, std::string_view forenames, std::string_view surname);
// The notes printed under a log line: cancelled ones begin "** Certificate Cancelled ** ".
std::string certificateNotes(bool cancelled, std::string_view notes);
}  // namespace registers

}  // namespace tq
