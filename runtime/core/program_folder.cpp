/*
 * Finds the folder of the running program, first from the /proc/self/exe link and otherwise from
 * argument 0 made absolute against the current folder, then normalizes it and appends a trailing
 * "/".
 */
#include "runtime/core/program_folder.h"

#include <filesystem>

#include "runtime/core/cmdline.h"

namespace rt {

std::string programFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file = fs::read_symlink("/proc/self/exe", ec);
  if (ec || file.empty()) {
    std::string argument0 = commandArgument(0);
    if (argument0.find('/') == std::string::npos) return {};
    file = fs::absolute(argument0, ec);
    if (ec) return {};
  }
  std::string folder = file.lexically_normal().parent_path().string();
  if (folder.empty()) return {};
  if (folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace rt
