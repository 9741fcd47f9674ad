#pragma once
// Copies a file to its kept place in one step: the copy is written under a
// work name beside the target and renamed over it only when whole, so a
// failure never leaves a half-written file behind.
#include <string>

namespace tq {

// False with `error` set when the copy could not be made.
bool keepCopy(const std::string& source, const std::string& target, std::string& error);

}  // namespace tq
