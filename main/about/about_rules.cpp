/*
 * Helpers for the About window: an environment lookup with a fallback, a count of CSV files, a
 * form of a path for comparison, and the support mailto link. They keep no state of their own.
 */
#include "main/about/about_rules.h"

#include <cstdlib>
#include <filesystem>

#include "functions/paths/URLENCODE.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq {

namespace fs = std::filesystem;

// Returns fallback when the variable is unset or empty.
std::string aboutSetting(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

int countCsv(const std::string& folder) {
  int n = 0;
  std::error_code ec;
  // The error_code overload makes a missing or unreadable folder give 0 instead of throwing; names
  // such as "A.CSV" count, but a bare ".csv" does not.
  for (auto& e : fs::directory_iterator(folder, ec)) {
    std::string name = rt::lower(e.path().filename().string());
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".csv") == 0) ++n;
  }
  return n;
}

std::string comparablePath(const std::string& path) {
  std::error_code ec;
  std::string p = fs::weakly_canonical(fs::path(rt::clip(path)), ec).string();
  // When resolving fails or gives nothing, the clipped input is used as it stands, so the result
  // is never empty for a non-blank path.
  if (ec || p.empty()) p = rt::clip(path);
  return rt::upper(rt::addSlash(p));
}

std::string supportMailLink(std::string_view supportAddress, std::string_view productName, std::string_view build) {
  std::string body = "\r\nBuild No: " + rt::clip(build) + "\r\n\r\n";
  std::string rest = rt::clip(supportAddress) + "?subject=" + rt::clip(productName) + " - Support Request&body=" +
                     URLENCODE(body);
  // Only the text after "mailto:" is cut, so the whole link is at most 262 characters.
  return "mailto:" + rt::cut(rest, 255);
}

}  // namespace tq
