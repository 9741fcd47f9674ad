#pragma once
// The practice master password that guards the imports: when one is set
// (SUB:OWN_PWRD of the first SUBSCRIPTION record), the user must type it at
// the password prompt; the check is by digest and the typed text is wiped.
#include <string_view>

namespace tq::pwd {

// True when no master password is set or the user typed it; `notes` are the
// prompt's explanation (PASSWORD_NOTES). Opens SUBSCRIPTION itself.
bool masterPasswordAllows(std::string_view notes);

}  // namespace tq::pwd
