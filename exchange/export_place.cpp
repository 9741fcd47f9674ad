// Renaming a finished export into its folder.
#include "exchange/export_place.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "exchange/exchange_manifest.h"
#include "exchange/folder_entries.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"

namespace tq::exchange {

namespace {

constexpr const char* kPlacedSubFolders[] = {"tslnpdf", "tslnscan"};

bool isPlainFileAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Flushes a file or folder to the disk; false with errno when it cannot.
bool sync(const std::string& path, bool folder) {
  int fd = ::open(path.c_str(), (folder ? O_RDONLY | O_DIRECTORY : O_RDONLY) | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

class Placing {
 public:
  Placing(const std::string& work, const std::string& target)
      : work_(rt::addSlash(work)), target_(rt::addSlash(target)), aside_(work_ + "replaced/") {}

  bool run(std::string& problem) {
    if (::mkdir(aside_.c_str(), 0700) != 0) return failed(problem, aside_, errno);
    std::vector<std::string> files;
    for (const std::string& name : folderEntries(work_))
      if (name != kManifestName && isPlainFileAt(work_ + name)) files.push_back(name);
    // Every file reaches the disk before any of them takes its name.
    for (const std::string& name : files)
      if (!sync(work_ + name, false)) return failed(problem, work_ + name, errno);
    for (const char* sub : kPlacedSubFolders) {
      for (const std::string& name : folderEntries(work_ + sub + "/"))
        if (!sync(work_ + sub + "/" + name, false)) return failed(problem, work_ + sub + "/" + name, errno);
      if (!sync(work_ + sub, true)) return failed(problem, work_ + sub, errno);
    }
    if (!place(kManifestName, false, problem)) return false;
    for (const std::string& name : files)
      if (!place(name, false, problem)) return false;
    for (const char* sub : kPlacedSubFolders)
      if (!place(sub, true, problem)) return false;
    sync(target_, true);
    return true;
  }

 private:
  // Renames `name` of the work folder into the target. What the target holds
  // under that name in another case (or, for a folder, in any case) is moved
  // aside first, so that one copy of each name is left.
  bool place(const std::string& name, bool folder, std::string& problem) {
    for (const std::string& there : folderEntries(target_)) {
      if (!rt::equalNoCase(there, name) || (!folder && there == name)) continue;
      if (::rename((target_ + there).c_str(), (aside_ + there).c_str()) != 0)
        return failed(problem, target_ + there, errno);
    }
    if (::rename((work_ + name).c_str(), (target_ + name).c_str()) != 0) return failed(problem, target_ + name, errno);
    return true;
  }

  bool failed(std::string& problem, const std::string& path, int error) {
    problem = "The exported files could not be put in place (" + path + ": " + rt::fileErrorText(error) +
              ").||The export has stopped; the company is not marked as exported.";
    return false;
  }

  std::string work_, target_, aside_;
};

}  // namespace

bool placeExport(const std::string& work, const std::string& target, std::string& problem) {
  return Placing(work, target).run(problem);
}

}  // namespace tq::exchange
