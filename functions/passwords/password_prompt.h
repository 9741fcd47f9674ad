#pragma once
// The check of a password the user types: the prompt (ENTERPASSWORD) with its
// notes, a comparison by digest with each password that lets the user in,
// and the typed text wiped, so no typed password outlives the check.
#include <initializer_list>
#include <string_view>

namespace tq::pwd {

// Shows the password prompt with `notes` and tells whether what was typed is
// one of `accepted` (trailing blanks aside; upper case first when
// `ignoreCase`). Blank entries of `accepted` let no one in.
bool promptMatches(std::string_view notes, std::initializer_list<std::string_view> accepted, bool ignoreCase = false);

}  // namespace tq::pwd
