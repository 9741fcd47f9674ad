#pragma once
#include <string_view>

namespace tq {

// Hands the company in the COMPANY buffer to an e-filing form: its
// authentication code and whether it was accepted, its number, `name` as the
// form shows it, and its registered office.
void setEfileCompanyGlobals(std::string_view name);

}  // namespace tq
