#pragma once
// Help > Contents: the user guide shipped beside the program
// ("tessalon-help.html"), opened in the desktop's viewer.
#include <string>

namespace tq {

constexpr const char* kHelpGuideName = "tessalon-help.html";

// The guide beside the program, blank when it is missing.
std::string helpGuidePath();

// Opens the guide through the desktop shell; tells the user when it is
// missing or no viewer could be started.
void ShowHelpContents();

}  // namespace tq
