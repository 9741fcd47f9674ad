/*
 * Checks part-file names and builds their paths in the temporary folder or in one sub-folder of
 * it. Any old file of that name is deleted first, so a caller gets a path only when no stale file
 * remains there.
 */
#include "functions/paths/part_file.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq {

bool isPlainPartName(std::string_view name) {
  if (rt::clip(name).empty() || name == "." || name == "..") return false;
  if (name.find_first_of("/\\:") != std::string_view::npos) return false;
  // This also rejects names that merely contain two dots, such as "a..pdf", not just "." and "..".
  if (name.find("..") != std::string_view::npos) return false;
  for (char c : name)
    if (static_cast<unsigned char>(c) < 32) return false;
  return true;
}

std::string PartFilePath(std::string_view name) { return PartFilePath(name, {}); }

std::string PartFilePath(std::string_view name, std::string_view sub) {
  std::string folder = rt::clip(GLO::TEMPFOLDER.str());
  if (folder.empty() || !isPlainPartName(name)) return {};
  if (!sub.empty()) {
    if (!isPlainPartName(sub)) return {};
    folder = rt::addSlash(folder) + std::string(sub);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
  }
  const std::string path = rt::addSlash(folder) + std::string(name);
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // A remove error is ignored and this existence check decides instead: if the file is still
  // there, the blank result tells the caller to write nothing.
  if (std::filesystem::exists(path, ec)) return {};
  return path;
}

}  // namespace tq
