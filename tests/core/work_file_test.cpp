// Files written into shared folders: never through a file or link planted there.
#include "runtime/core/work_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/rights/user_file.h"

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class WorkFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("tq-work-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "victim") << "precious";
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path shared() const { return folder / "shared"; }
  fs::path victim() const { return folder / "victim"; }
  fs::path folder;
};

// A supervisor's save of the users goes through no link planted at any name
// the old code wrote, and still succeeds.
TEST_F(WorkFiles, ASavedUserFileLeavesAPlantedLinksTargetUntouched) {
  fs::create_symlink(victim(), shared() / "tsln.irf.new");
  fs::create_symlink(victim(), shared() / ".tsln.irf.tmp");
  rt::rights::UserFile file;
  file.users.push_back({"SUPERVISOR", "Supervisor", rt::rights::kSupervisorLevel, "", "hash"});
  ASSERT_TRUE(rt::rights::saveUserFile(shared().string(), file));
  EXPECT_EQ(readAll(victim()), "precious");
  auto back = rt::rights::loadUserFile(shared().string());
  ASSERT_TRUE(back.has_value());
  ASSERT_EQ(back->users.size(), 1u);
  EXPECT_EQ(back->users[0].login, "SUPERVISOR");
  struct stat st{};
  ASSERT_EQ(::lstat((shared() / "tsln.irf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // Only the file and the two planted links are left: no work file stays behind.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(shared())) ++entries;
  EXPECT_EQ(entries, 3);
}

// A link planted at the file's own name is replaced, never written through.
TEST_F(WorkFiles, ReplacingAFileReplacesALinkAtItsName) {
  fs::create_symlink(victim(), shared() / "settings.ini");
  ASSERT_TRUE(rt::replaceFileWith((shared() / "settings.ini").string(), "fresh"));
  EXPECT_EQ(readAll(victim()), "precious");
  EXPECT_FALSE(fs::is_symlink(shared() / "settings.ini"));
  EXPECT_EQ(readAll(shared() / "settings.ini"), "fresh");
}

// A new file is made new: an existing file or a link by its name is refused.
TEST_F(WorkFiles, ANewFileRefusesAnythingAlreadyAtItsName) {
  fs::create_symlink(victim(), shared() / "ticket");
  EXPECT_FALSE(rt::createNewFile((shared() / "ticket").string(), "user"));
  fs::create_symlink(folder / "nowhere", shared() / "dangling");
  EXPECT_FALSE(rt::createNewFile((shared() / "dangling").string(), "user"));
  EXPECT_FALSE(fs::exists(folder / "nowhere"));
  EXPECT_EQ(readAll(victim()), "precious");
  ASSERT_TRUE(rt::createNewFile((shared() / "fresh").string(), "user", 0600));
  struct stat st{};
  ASSERT_EQ(::stat((shared() / "fresh").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(readAll(shared() / "fresh"), "user");
}

// A work file dropped before its commit leaves nothing behind, and a failed
// copy leaves the target as it was.
TEST_F(WorkFiles, AnUnfinishedWorkFileLeavesTheTargetAsItWas) {
  std::ofstream(shared() / "kept.pdf") << "old";
  {
    rt::WorkFile work((shared() / "kept.pdf").string());
    ASSERT_TRUE(work.ok());
    EXPECT_TRUE(work.write("half"));
  }
  {
    rt::WorkFile work((shared() / "kept.pdf").string());
    EXPECT_FALSE(work.copyFrom((folder / "missing").string()));
    EXPECT_FALSE(work.commit());
  }
  EXPECT_EQ(readAll(shared() / "kept.pdf"), "old");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(shared())) ++entries;
  EXPECT_EQ(entries, 1);
}

// A file committed as new takes a free name, and keeps its hands off a file
// or link that got there first; neither leaves a work file behind.
TEST_F(WorkFiles, ANewFileCommitsOnlyToAFreeName) {
  {
    rt::WorkFile first((shared() / "data.tps").string());
    ASSERT_TRUE(first.write("first"));
    rt::WorkFile second((shared() / "data.tps").string());
    ASSERT_TRUE(second.write("second"));
    EXPECT_TRUE(first.commitNew());
    EXPECT_FALSE(second.commitNew());
    EXPECT_EQ(errno, EEXIST);
  }
  EXPECT_EQ(readAll(shared() / "data.tps"), "first");
  fs::create_symlink(victim(), shared() / "planted.tps");
  rt::WorkFile third((shared() / "planted.tps").string());
  ASSERT_TRUE(third.write("third"));
  EXPECT_FALSE(third.commitNew());
  EXPECT_EQ(readAll(victim()), "precious");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(shared())) ++entries;
  EXPECT_EQ(entries, 2);
}

}  // namespace
