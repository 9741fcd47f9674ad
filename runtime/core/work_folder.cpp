#include "runtime/core/work_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

WorkFolder::WorkFolder(const std::string& parent, std::string_view lead) {
  std::error_code ec;
  fs::path base = parent.empty() ? fs::temp_directory_path(ec) : fs::path(parent);
  if (ec || base.empty()) return;
  std::string pattern = (base / (std::string(lead) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder itself, at 0700, and fails rather than reuse a name.
  if (::mkdtemp(name.data()) != nullptr) path_ = name.data();
}

WorkFolder::~WorkFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
}

}  // namespace rt
