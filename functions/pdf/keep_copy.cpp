#include "functions/pdf/keep_copy.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "runtime/core/work_file.h"

namespace tq {

bool keepCopy(const std::string& source, const std::string& target, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path to(target);
  fs::create_directories(to.parent_path(), ec);
  // The folder may be shared: the copy is made under a new random name and
  // renamed into place, never through a file or link already there.
  rt::WorkFile work(target, 0644);
  if (!work.ok() || !work.copyFrom(source) || !work.commit()) {
    int err = errno;
    error = std::strerror(err ? err : EIO);
    return false;
  }
  return true;
}

}  // namespace tq
