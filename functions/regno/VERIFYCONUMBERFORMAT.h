#pragma once
// VERIFYCONUMBERFORMAT: checks a company registration number before it goes
// into a submission; returns the message for the caller's list of problems.
#include <string>
#include <string_view>

namespace tq {

// Empty when acceptable, else one message ending in CR LF (at most 200 characters).
std::string VERIFYCONUMBERFORMAT(std::string_view companyNumber);

}  // namespace tq
