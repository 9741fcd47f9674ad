#pragma once
// CopyCompany: a new formation instruction made from an existing one, with
// copies of its proposed officers, subscribers and members under new
// identifiers. The instruction and its officers are added in one transaction:
// a copy is made whole or not at all.
#include <string>
#include <string_view>

namespace tq::ecorp {

// Asks, copies the instruction named `companyName` and tells the outcome. On
// the caller's thread, with its record buffers.
void CopyCompany(std::string_view companyName);

// The name of copy number `n` of `name` (trailing blanks dropped): n 1 is
// "<name> (copy)", n 2 to 999 "<name> (copy <n>)".
std::string copyName(std::string_view name, int n);

inline constexpr int kMaxCopies = 999;

}  // namespace tq::ecorp
