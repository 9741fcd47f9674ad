#include "functions/paths/DELETEFILES.h"

#include <filesystem>

#include "runtime/core/text.h"

namespace tq {
namespace {

bool refused(const std::string& folder) {
  if (folder.empty() || folder == "/" || folder == "\\") return true;
  // Drive roots as the design names them ("C:", "C:\").
  if (folder.size() == 2 && folder[1] == ':') return true;
  if (folder.size() == 3 && folder[1] == ':' && (folder[2] == '\\' || folder[2] == '/')) return true;
  // Any spelling of the file system's root ("//", "/./").
  std::error_code ec;
  auto canonical = std::filesystem::weakly_canonical(folder, ec);
  return !ec && canonical == canonical.root_path();
}

}  // namespace

void DELETEFILES(std::string_view folder) {
  std::string f = rt::clip(folder);
  if (refused(f)) return;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(f, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    // Plain files only: folders and links to elsewhere stay.
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;  // hidden files stay, as hidden files did
    std::string upperName = rt::upper(rt::clip(name));
    if (upperName.size() >= 4 && upperName.compare(upperName.size() - 4, 4, ".CHM") == 0) continue;
    std::error_code removeError;
    std::filesystem::remove(it->path(), removeError);
  }
}

}  // namespace tq
