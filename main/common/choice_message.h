#pragma once
// A question whose buttons carry their own captions ("Live|Test|Disable").
#include <string_view>

namespace tq {

// Control number of the first button; the n-th button is kChoiceFirstButton + n - 1.
constexpr int kChoiceFirstButton = 101;

// Shows `text` ("|" is a line break) titled `title` with the buttons named in
// `buttons` (separated by "|") and returns the number of the button pressed
// (1 for the first); closing the window counts as the last button.
int choiceMessage(std::string_view text, std::string_view title, std::string_view buttons, int defaultButton = 1);

}  // namespace tq
