#pragma once
// Settings of the preferences window, each read from the environment with
// its delivered value as the default: the debug access code, the address of
// the gateway account application form and the live package reference.
#include <string>

namespace tq::prefs {

inline constexpr const char* kTestPackageRef = "0011";

// TESSALON_DEBUG_CODE: compared with the upper-cased entry.
std::string debugAccessCode();
// TESSALON_GATEWAY_APPLICATION_URL.
std::string gatewayApplicationAddress();
// TESSALON_PACKAGE_REF (also read by the frame at start-up).
std::string livePackageRef();

}  // namespace tq::prefs
