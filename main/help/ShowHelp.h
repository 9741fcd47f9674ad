#pragma once
// ShowHelp: the help topic of a window ("Persons.htm"), opened from its Help
// button or F1. Topics are pages of the program's help, shipped in the
// "help" folder beside the program; a topic the help has no page for opens
// the user guide's contents instead (Help > Contents).
#include <string>
#include <string_view>

namespace tq {

constexpr const char* kHelpTopicsFolder = "help";

// The page of `topic` in the help folder beside the program: blank when the
// topic is no plain file name or has no page there.
std::string helpTopicPath(std::string_view topic);

// Opens the topic's page through the desktop shell, or the guide when there
// is none; tells the user when neither is there or no viewer could start.
void ShowHelp(std::string_view topic);

}  // namespace tq
