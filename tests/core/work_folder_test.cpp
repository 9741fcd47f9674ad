// Private work folders: new each time, the user's alone, gone when dropped.
#include "runtime/core/work_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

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
    ASSERT_EQ(::lstat(one.path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    std::ofstream(fs::path(one.path()) / "data.tps") << "x";
    fs::create_directory(fs::path(one.path()) / "inner");
    kept = one.path();
  }
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_TRUE(fs::is_empty(parent));
  {
    rt::WorkFolder missing((parent / "no such folder").string(), "x-");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.path(), "");
  }
  fs::remove_all(parent);
}
