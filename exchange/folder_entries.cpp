// The names in a folder. Read through std::filesystem, not <dirent.h>, whose
// DIR would meet the directors' record of the same name in a batch.
#include "exchange/folder_entries.h"

#include <filesystem>
#include <system_error>

namespace tq::exchange {

std::vector<std::string> folderEntries(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  return names;
}

}  // namespace tq::exchange
