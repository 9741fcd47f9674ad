/*
 * Builds the table of installer files from an environment variable, or from one built-in entry
 * when the variable is unset or empty, and finds a distributor's file by the lower-cased first
 * four characters of its name; every lookup parses the variable afresh.
 */
#include "main/updates/update_settings.h"

#include <cstdlib>

#include "runtime/core/text.h"

namespace tq {

std::vector<std::pair<std::string, std::string>> updateInstallerTable() {
  const char* v = std::getenv("TESSALON_UPDATE_INSTALLERS");
  std::string text = v && *v ? v : "tess=/tessalon_update.exe";
  std::vector<std::pair<std::string, std::string>> out;
  size_t start = 0;
  // Testing start <= size lets a last entry with no trailing ";" be parsed; only accepted entries
  // count toward the five.
  while (start <= text.size() && out.size() < 5) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    size_t eq = entry.find('=');
    if (eq != std::string::npos) {
      std::string prefix = rt::lower(rt::clip(rt::trimLeft(entry.substr(0, eq))));
      std::string file = rt::clip(rt::trimLeft(entry.substr(eq + 1)));
      // Only plain file names directly under the base address.
      if (!prefix.empty() && file.size() > 1 && file[0] == '/' && file.find('/', 1) == std::string::npos &&
          file.find("..") == std::string::npos)
        out.emplace_back(prefix, file);
    }
    start = end + 1;
  }
  return out;
}

std::string updateInstallerFile(std::string_view distributor) {
  std::string prefix = rt::lower(rt::cut(distributor, 4));
  for (auto& [p, file] : updateInstallerTable())
    if (p == prefix) return file;
  return {};
}

}  // namespace tq
