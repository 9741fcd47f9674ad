#include "functions/pdf/keep_copy.h"

#include <filesystem>

namespace tq {

bool keepCopy(const std::string& source, const std::string& target, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path to(target);
  fs::create_directories(to.parent_path(), ec);
  fs::path work = to.parent_path() / (".~" + to.filename().string());
  ec.clear();
  fs::copy_file(source, work, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(work, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(work, ignored);
    error = ec.message();
    return false;
  }
  return true;
}

}  // namespace tq
