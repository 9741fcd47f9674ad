#pragma once
// RequestPersonalAuthData: a new e-mail in the workstation's mail program
// asking a person for three items of personal authentication data. The
// address must be one plain address; anything else is refused with a message
// and nothing opens.
#include <string_view>

namespace tq {

void RequestPersonalAuthData(std::string_view emailAddress, std::string_view footer);

}  // namespace tq
