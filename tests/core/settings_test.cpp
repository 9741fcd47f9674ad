/*
 * Tests where the runtime keeps its settings and finds its program. ScopedSettingsEnv sets or
 * removes one environment variable for a scope and puts the previous value back on exit.
 * scratchFolder gives each test a fresh folder under the temp directory. The table cases run
 * settingsFolder under combinations of TESSALON_SETTINGS, XDG_CONFIG_HOME and HOME, and check the
 * path, that the folder exists, and its permissions.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "runtime/core/program_folder.h"
#include "runtime/core/settings_folder.h"

namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedSettingsEnv {
 public:
  // Records any previous value before changing it; a null value removes the variable rather than
  // setting it to an empty string.
  ScopedSettingsEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedSettingsEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  // Empty when the variable was unset, so the destructor unsets it again instead of setting it to
  // an empty string.
  std::optional<std::string> old_;
};

fs::path scratchFolder() {
  // The random number keeps runs apart; create_directories does not fail if the folder already
  // exists.
  auto path = fs::temp_directory_path() / ("tq_settings_" + std::to_string(std::random_device{}()));
  fs::create_directories(path);
  return path;
}

TEST(SettingsFolder, ChosenFromTheEnvironmentAndCreatedPrivate) {
  fs::path root = scratchFolder();
  std::string explicitFolder = (root / "explicit").string();
  std::string xdg = (root / "xdg").string();
  std::string home = (root / "home").string();
  // Order of precedence: a non-empty TESSALON_SETTINGS is used as given; otherwise an absolute
  // XDG_CONFIG_HOME plus "/tessalon"; otherwise HOME plus "/.config/tessalon". An empty or
  // relative value falls through.
  struct Case {
    const char* settings;
    const char* xdgConfig;
    std::string expected;
  } cases[] = {
      {explicitFolder.c_str(), xdg.c_str(), explicitFolder},
      {nullptr, xdg.c_str(), xdg + "/tessalon"},
      {nullptr, "relative/config", home + "/.config/tessalon"},  // relative values are ignored
      {nullptr, nullptr, home + "/.config/tessalon"},
      {"", nullptr, home + "/.config/tessalon"},
  };
  // HOME is set once, outside the loop, so every fallback case resolves under the same scratch
  // home.
  ScopedSettingsEnv homeVar("HOME", home.c_str());
  for (const auto& c : cases) {
    ScopedSettingsEnv settingsVar("TESSALON_SETTINGS", c.settings);
    ScopedSettingsEnv xdgVar("XDG_CONFIG_HOME", c.xdgConfig);
    EXPECT_EQ(rt::settingsFolder(), c.expected);
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    // Masking with perms::all keeps only the permission bits, which must be exactly owner read,
    // write and execute (0700).
    EXPECT_EQ(fs::status(c.expected).permissions() & fs::perms::all, fs::perms::owner_all) << c.expected;
  }
  fs::remove_all(root);
}

TEST(SettingsFolder, TrailingSeparatorIsDropped) {
  fs::path root = scratchFolder();
  std::string withSlash = (root / "s").string() + "/";
  ScopedSettingsEnv settingsVar("TESSALON_SETTINGS", withSlash.c_str());
  // An explicit folder given as ".../s/" comes back without the slash.
  EXPECT_EQ(rt::settingsFolder(), (root / "s").string());
  fs::remove_all(root);
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  std::string folder = rt::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.front(), '/');
  EXPECT_EQ(folder.back(), '/');
  // The folder ends in '/', so the test binary's name, core_tests, is appended directly.
  EXPECT_TRUE(fs::exists(folder + "core_tests"));
}

}  // namespace
