#pragma once
// Stopping the program with a reason, as the runtime's HALT did.
#include <stdexcept>
#include <string>
#include <string_view>

namespace rt {

// Thrown by halt() when the process is set to throw instead of ending (tests).
struct Halted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Ends the program, telling the reason on the standard error. With
// setHaltThrows(true) it throws Halted instead, so tests can see the stop.
[[noreturn]] void halt(std::string_view reason);
void setHaltThrows(bool throws);

}  // namespace rt
