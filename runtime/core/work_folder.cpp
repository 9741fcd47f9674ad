#include "runtime/core/work_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace rt {

namespace fs = std::filesystem;

namespace {

// The folder opened (never through a link) and locked without waiting; -1
// when it is held elsewhere or cannot be opened.
int holdFolder(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

WorkFolder::WorkFolder(const std::string& parent, std::string_view lead) {
  std::error_code ec;
  fs::path base = parent.empty() ? fs::temp_directory_path(ec) : fs::path(parent);
  if (ec || base.empty()) return;
  for (int attempt = 0; attempt < 5 && path_.empty(); ++attempt) {
    std::string pattern = (base / (std::string(lead) + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    // mkdtemp makes the folder itself, at 0700, and fails rather than reuse a name.
    if (::mkdtemp(name.data()) == nullptr) return;
    int fd = holdFolder(name.data());
    struct stat st {};
    // A sweep of another run may have taken it between its making and the lock.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
      path_ = name.data();
      held_ = fd;
    } else if (fd >= 0) {
      ::close(fd);
    }
  }
}

WorkFolder::~WorkFolder() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);
  ::close(held_);
}

void WorkFolder::removeStale(const std::string& parent, std::string_view lead) {
  DIR* d = ::opendir(parent.empty() ? "." : parent.c_str());
  if (!d) return;
  std::vector<std::string> found;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    if (name.size() > lead.size() && name.substr(0, lead.size()) == lead) found.emplace_back(name);
  }
  ::closedir(d);
  for (const std::string& name : found) {
    const std::string path = (fs::path(parent) / name).string();
    int fd = holdFolder(path);  // not a folder, a link, or held by a live run: left alone
    if (fd < 0) continue;
    std::error_code ec;
    fs::remove_all(path, ec);
    ::close(fd);
  }
}

}  // namespace rt
