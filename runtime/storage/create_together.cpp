// New data files written without syncing and put in place together.
#include "runtime/storage/create_together.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>

namespace rt {

namespace {

// Innermost scope of this thread; each constructor pushes itself and the destructor restores the
// scope it hid, so scopes must end in reverse order of creation.
thread_local CreateTogether* active = nullptr;
// Added to the final name, e.g. data.db is first written as data.db.tq-new.
constexpr const char* kWritingSuffix = ".tq-new";

std::string folderOf(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, so its folder is the current one.
  return parent.empty() ? "." : parent.string();
}

}  // namespace

CreateTogether::CreateTogether() : outer_(active) { active = this; }

CreateTogether::~CreateTogether() {
  std::error_code ec;
  // Whatever commit() did not rename is still listed and is deleted here, ignoring errors.
  for (const auto& [written, final] : files_) std::filesystem::remove(written, ec);
  active = outer_;
}

CreateTogether* CreateTogether::current() { return active; }

std::string CreateTogether::place(const std::string& path) {
  // Placing the same path again replaces its earlier entry instead of listing it twice.
  drop(path);
  std::string written = path + kWritingSuffix;
  std::error_code ec;
  std::filesystem::remove(written, ec);
  // Leftovers of an earlier interrupted creation, its journal included, are cleared first.
  std::filesystem::remove(written + "-journal", ec);
  files_.emplace_back(written, path);
  return written;
}

void CreateTogether::drop(const std::string& path) {
  for (auto it = files_.begin(); it != files_.end(); ++it)
    if (it->second == path) {
      std::error_code ec;
      std::filesystem::remove(it->first, ec);
      files_.erase(it);
      return;
    }
}

StorageStatus CreateTogether::commit() {
  std::set<std::string> folders;
  for (const auto& f : files_) folders.insert(folderOf(f.second));
  // One flush of each file system holding new files, before any takes its name.
  for (const auto& folder : folders) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // syncfs flushes the whole file system under the folder; a failure returns before any rename,
    // so no final name appears.
    if (fd < 0 || ::syncfs(fd) != 0) {
      std::string why = std::strerror(errno);
      if (fd >= 0) ::close(fd);
      return driverFailure("cannot write the new data files in " + folder + ": " + why, errno);
    }
    ::close(fd);
  }
  for (auto it = files_.begin(); it != files_.end();) {
    if (std::rename(it->first.c_str(), it->second.c_str()) != 0)
      return driverFailure("cannot name the new data file " + it->second + ": " + std::strerror(errno), errno);
    // Renamed entries leave the list, so neither a later failure nor the destructor removes them.
    it = files_.erase(it);
  }
  // This pass makes the renames durable; its errors are not reported.
  for (const auto& folder : folders) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
  return {};
}

}  // namespace rt
