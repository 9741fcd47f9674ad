#pragma once
// What the About window works out without a screen: the support mail link,
// the count of change files in a folder, and paths compared as the data
// folder check compares them.
#include <string>
#include <string_view>

namespace tq {

inline constexpr std::string_view kFullProductName = "Tessaly Plus";

// A setting from the environment, `fallback` when unset or blank.
std::string aboutSetting(const char* name, const char* fallback);

// The number of ".csv" files (any case) directly in `folder`; 0 when it cannot be read.
int countCsv(const std::string& folder);

// `path` made absolute, without "." and "..", upper case, ending with "/".
std::string comparablePath(const std::string& path);

// The mailto link of "Email Support": address, "?subject=", product name,
// " - Support Request&body=" and the encoded body, cut to 255 characters
// after "mailto:".
std::string supportMailLink(std::string_view supportAddress, std::string_view productName, std::string_view build);

}  // namespace tq
