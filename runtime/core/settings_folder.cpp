/*
 * Works out the settings folder from environment variables, falling back to the password database
 * and then /tmp for the home folder, and makes sure the folder exists before returning it.
 * chooseFolder picks the path, and settingsFolder trims trailing slashes and creates the missing
 * parents and the folder itself.
 */
#include "runtime/core/settings_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace rt {

namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  struct passwd entry{};
  struct passwd* found = nullptr;
  char buffer[4096];
  // The 4096-byte buffer holds the entry's strings; when it is too small, or the user has no
  // entry, found stays null and the home falls back to /tmp.
  if (getpwuid_r(getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return "/tmp";
}

std::string chooseFolder() {
  std::string folder = environment("TESSALON_SETTINGS");
  if (!folder.empty()) return folder;
  std::string config = environment("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is ignored, as XDG asks.
  if (config.empty() || config.front() != '/') config = homeFolder() + "/.config";
  return config + "/tessalon";
}

}  // namespace

std::string settingsFolder() {
  std::string folder = chooseFolder();
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  std::error_code ec;
  // With an error_code this never throws; a missing or unreadable path counts as not a directory.
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::path parent = std::filesystem::path(folder).parent_path();
    // Failures of both calls are ignored and the path is returned anyway; the last component is
    // made with mode 0700, less the process umask.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    ::mkdir(folder.c_str(), 0700);
  }
  return folder;
}

}  // namespace rt
