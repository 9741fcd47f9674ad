// Private work folders: new each time, the user's alone, gone when dropped.
#include "runtime/core/work_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

// Two folders made with the same prefix must differ, sit directly under parent, start with the
// prefix, have mode 0700, and belong to the effective user.
TEST(WorkFolders, EachIsNewPrivateAndRemovedWithItsFiles) {
  const fs::path parent = fs::temp_directory_path() / ("tq-workfolder-" + std::to_string(::getpid()));
  fs::remove_all(parent);
  fs::create_directories(parent);
  std::string kept;
  {
    rt::WorkFolder one(parent.string(), "tq-backup-"), two(parent.string(), "tq-backup-");
    ASSERT_TRUE(one.ok());
    ASSERT_TRUE(two.ok());
    EXPECT_NE(one.path(), two.path());
    EXPECT_EQ(fs::path(one.path()).parent_path(), parent);
    EXPECT_EQ(fs::path(one.path()).filename().string().rfind("tq-backup-", 0), 0u);
    struct stat st{};
    // lstat rather than stat, so a link to a directory would not pass as the folder itself.
    ASSERT_EQ(::lstat(one.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    // A file and a subfolder go inside, so removal on scope exit has to be recursive; kept holds
    // the path to check afterwards.
    std::ofstream(fs::path(one.path()) / "data.tps") << "x";
    fs::create_directory(fs::path(one.path()) / "inner");
    kept = one.path();
  }
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_TRUE(fs::is_empty(parent));
  {
    // A parent that does not exist gives a folder that reports not ok with an empty path, and
    // nothing to remove.
    rt::WorkFolder missing((parent / "no such folder").string(), "x-");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.path(), "");
  }
  fs::remove_all(parent);
}

// A sweep removes the folders a killed run left, never one a live run holds,
// and never what a link of that name points at.
TEST(WorkFolders, ASweepTakesOnlyFoldersNoRunHolds) {
  const fs::path parent = fs::temp_directory_path() / ("tq-workfolder-sweep-" + std::to_string(::getpid()));
  fs::remove_all(parent);
  // The stale folder is built with a subfolder under another name, then renamed to a prefixed
  // name, as a killed run would leave it.
  fs::create_directories(parent / "left-by-a-killed-run" / "inner");
  fs::rename(parent / "left-by-a-killed-run", parent / "tq-export-stale1");
  fs::create_directories(parent / "elsewhere");
  std::ofstream(parent / "elsewhere" / "keep.txt") << "mine";
  // A link carrying the prefix points at a real folder whose file must survive the sweep.
  fs::create_directory_symlink(parent / "elsewhere", parent / "tq-export-link");
  {
    rt::WorkFolder live(parent.string(), "tq-export-");
    ASSERT_TRUE(live.ok());
    // The sweep runs while live is still held, so it must tell a held folder from a stale one.
    rt::WorkFolder::removeStale(parent.string(), "tq-export-");
    EXPECT_TRUE(fs::is_directory(live.path())) << "held by a live run";
    EXPECT_FALSE(fs::exists(parent / "tq-export-stale1"));
    EXPECT_TRUE(fs::exists(parent / "elsewhere" / "keep.txt"));
    EXPECT_TRUE(fs::is_symlink(parent / "tq-export-link")) << "a link is not a work folder";
  }
  fs::remove_all(parent);
}
