#pragma once
// querywide: every company of the data folder except those kept out of the
// synchronisation into companies_from_vardo.csv, and on request their
// officers and members into persons_from_vardo.csv, each with a header row.
#include <string>
#include <vector>

namespace exports {

inline constexpr const char* kProgramVersion = "12.02.00";
inline constexpr const char* kQueryWideCodeSetting = "TESSALON_QUERYWIDE_CODE";

// The whole run from the command line; the exit code.
int RunQueryWide();

// The header rows (tessalon.ini's day counts and the user-date labels of MINWIZ filled in).
std::vector<std::string> companyHeaderRow();
std::vector<std::string> personHeaderRow();

}  // namespace exports
