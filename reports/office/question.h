#pragma once
// A question with two buttons of its own text, for reports that ask a choice
// the standard message buttons cannot name.
#include <string_view>

namespace tq::office {

enum : int { QUESTION_ICON = 1, QUESTION_TEXT, QUESTION_ALL, QUESTION_SELECTED };

// The window titled `title` with `text`, an information icon and the buttons
// "All" and "Selected" (the default); true for "All". Closing it otherwise
// answers "Selected".
bool askAllOrSelected(std::string_view text, std::string_view title);

}  // namespace tq::office
