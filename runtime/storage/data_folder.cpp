/*
 * Keeps the process-wide data folder and the policy for missing data files behind one mutex.
 * setDataFolder() stores an absolute, normalised path. dataFolder() falls back to the current
 * folder when none is set. DataFolderScope saves the earlier setting and restores it when
 * destroyed.
 */
#include "runtime/storage/data_folder.h"

#include <filesystem>
#include <mutex>

#include "runtime/core/path.h"

namespace rt {

namespace {

struct Setting {
  std::mutex mutex;
  std::string folder;  // blank: the current folder
  MissingDataFiles missing = MissingDataFiles::Created;
};

Setting& setting() {
  static Setting* s = new Setting;  // lives as long as the process: threads may outlive statics
  return *s;
}

}  // namespace

void setDataFolder(std::string_view folder, MissingDataFiles missing) {
  std::string absolute;
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(std::filesystem::path(std::string(folder)), ec);
    // If the absolute form cannot be made, the path is normalised as given; e.g. data/./x/ run
    // from /w becomes /w/data/x.
    absolute = (ec ? std::filesystem::path(std::string(folder)) : p).lexically_normal().string();
    while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  }
  Setting& s = setting();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.folder = absolute;
  // Clearing the folder always resets the policy to Created, whatever `missing` says.
  s.missing = absolute.empty() ? MissingDataFiles::Created : missing;
}

std::string dataFolder() {
  Setting& s = setting();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.folder.empty()) return s.folder;
  }
  return currentFolder();
}

bool missingDataFilesRefused() {
  Setting& s = setting();
  std::lock_guard<std::mutex> lock(s.mutex);
  return s.missing == MissingDataFiles::Refused;
}

DataFolderScope::DataFolderScope(std::string_view folder, MissingDataFiles missing) {
  Setting& s = setting();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    folder_ = s.folder;
    missing_ = s.missing;
  }
  // setDataFolder takes the lock itself, so it runs only after the saved values are read and the
  // lock is released.
  setDataFolder(folder, missing);
}

DataFolderScope::~DataFolderScope() {
  Setting& s = setting();
  std::lock_guard<std::mutex> lock(s.mutex);
  // The saved values are put back directly, not through setDataFolder, so a blank folder and its
  // policy return exactly.
  s.folder = folder_;
  s.missing = missing_;
}

}  // namespace rt
