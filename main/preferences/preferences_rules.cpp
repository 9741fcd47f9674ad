/*
 * Reads three preferences-window settings from environment variables. Each falls back to a
 * built-in default when its variable is unset or empty.
 */
#include "main/preferences/preferences_rules.h"

#include <cstdlib>

#include "runtime/core/text.h"

namespace tq::prefs {

namespace {
std::string setting(const char* name, const char* defaultValue) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : std::string(defaultValue);
}
}  // namespace

// Upper-cased so that debugMode's case-insensitive match accepts any casing.
std::string debugAccessCode() { return rt::upper(setting("TESSALON_DEBUG_CODE", "ZORBINTAK")); }

std::string gatewayApplicationAddress() {
  return setting("TESSALON_GATEWAY_APPLICATION_URL",
                 "https://www.gov.uk/government/publications/software-filing-application-form");
}

std::string livePackageRef() { return setting("TESSALON_PACKAGE_REF", "0000"); }

}  // namespace tq::prefs
