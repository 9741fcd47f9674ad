#pragma once
// A question whose buttons carry their own captions ("Live|Test|Disable").
#include <string_view>

namespace tq {

// Control number of the first button; the n-th button is kChoiceFirstButton + n - 1.
constexpr int kChoiceFirstButton = 101;

// Control number of the icon shown beside the text, when one is given.
constexpr int kChoiceIcon = 99;

// Shows `text` ("|" is a line break) titled `title` with the buttons named in
// `buttons` (separated by "|") and returns the number of the button pressed
// (1 for the first); closing the window counts as the last button. `icon`
// names a design icon ("F_accept_grn.ico") shown left of the text; blank: none.
int choiceMessage(std::string_view text, std::string_view title, std::string_view buttons, int defaultButton = 1,
                  std::string_view icon = {});

}  // namespace tq
