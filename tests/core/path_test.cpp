/*
 * Tests the path helpers: adding a trailing separator, joining a folder and a name, changing the
 * current folder, finding a file without regard to case, and choosing a private temporary folder.
 * The folder fixture makes a scratch folder for each test and restores the current folder and
 * command line afterwards. The temporary-folder fixture also points TMPDIR into the scratch folder
 * and sets the command line before each choice, since the choice reads both switches and the
 * environment.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "runtime/core/cmdline.h"
#include "runtime/core/path.h"

namespace fs = std::filesystem;

namespace {

// Sets, or with a null value removes, an environment variable for its lifetime, and restores the
// earlier value or its absence when destroyed.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_.c_str(), old_->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }

 private:
  std::string name_;
  std::optional<std::string> old_;
};

std::string repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(AddSlash, TrailingSeparatorRule) {
  // Trailing blanks are trimmed and one separator is added unless present, keeping the result
  // within 255 characters; e254 is 508 bytes yet still gets the separator because length counts
  // characters.
  const std::string a254 = std::string(254, 'a'), a255 = std::string(255, 'a');
  const std::string e254 = repeat("\xC3\xA9", 254), e255 = repeat("\xC3\xA9", 255);  // "é"
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", "/"},
      {"    ", "/"},
      {"/data", "/data/"},
      {"/data/", "/data/"},
      {"/data/   ", "/data/"},
      {"/my data  ", "/my data/"},
      {a254, a254 + "/"},
      {a255, a255},                        // full: no room for the separator
      {std::string(300, 'a'), a255},       // cut first
      {e254, e254 + "/"},                  // counted in characters, not bytes
      {e255 + "\xC3\xA9", e255},           // never cut inside a character
  };
  for (const auto& c : cases) EXPECT_EQ(rt::addSlash(c.in), c.out) << c.in.substr(0, 20);
}

TEST(JoinPath, OneSeparatorAndNameStaysInside) {
  // A leading separator on the name is dropped, so an absolute name lands under the folder instead
  // of replacing it.
  struct Case {
    const char *folder, *name, *out;
  } cases[] = {
      {"/data", "company.tps", "/data/company.tps"},
      {"/data/", "company.tps", "/data/company.tps"},
      {"/data", "/etc/passwd", "/data/etc/passwd"},
      {"", "company.tps", "company.tps"},
      {"/data", "", "/data/"},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::joinPath(c.folder, c.name), c.out);
  EXPECT_TRUE(rt::isAbsolutePath("/srv/tq"));
  EXPECT_FALSE(rt::isAbsolutePath("srv/tq"));
  EXPECT_FALSE(rt::isAbsolutePath(""));
}

// A scratch folder that is also the current folder while the test runs.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tq_path_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    // Resolved so the path matches what the current folder reads back as when the temporary path
    // passes through a link.
    root_ = fs::canonical(root_);
    saved_ = fs::current_path();
  }
  void TearDown() override {
    // The current folder is restored before the scratch folder is removed, so the process is not
    // left in a deleted folder.
    fs::current_path(saved_);
    rt::setCommandLine({});
    fs::remove_all(root_);
  }
  void touch(const std::string& name) { std::ofstream(root_ / name) << "x"; }
  fs::path root_;
  fs::path saved_;
};

TEST_F(FolderTest, CurrentFolderGetAndSet) {
  // A trailing separator is accepted, but currentFolder reports the folder without it.
  EXPECT_TRUE(rt::setCurrentFolder(root_.string() + "/"));
  EXPECT_EQ(rt::currentFolder(), root_.string());
  EXPECT_FALSE(rt::setCurrentFolder((root_ / "missing").string()));
  EXPECT_FALSE(rt::setCurrentFolder(""));
  EXPECT_EQ(rt::currentFolder(), root_.string());  // unchanged by the failures
}

TEST_F(FolderTest, FindFileNoCase) {
  touch("Company.TPS");
  touch("notes.txt");
  touch("NOTES.TXT");
  fs::create_directory(root_ / "Reports");
  std::string folder = root_.string();
  EXPECT_EQ(rt::findFileNoCase(folder, "company.tps"), "Company.TPS");
  EXPECT_EQ(rt::findFileNoCase(folder, "COMPANY.TPS"), "Company.TPS");
  // With two case matches and no exact one, the smallest name in byte order wins, and upper-case
  // letters sort first.
  EXPECT_EQ(rt::findFileNoCase(folder, "Notes.Txt"), "NOTES.TXT");  // smallest of two
  EXPECT_EQ(rt::findFileNoCase(folder, "notes.txt"), "notes.txt");  // the exact name wins
  // Folders are found as well as files.
  EXPECT_EQ(rt::findFileNoCase(folder, "reports"), "Reports");
  EXPECT_EQ(rt::findFileNoCase(folder, "person.tps"), std::nullopt);
  // A name that leads out of the folder is refused.
  EXPECT_EQ(rt::findFileNoCase(folder, "../company.tps"), std::nullopt);
  EXPECT_EQ(rt::findFileNoCase(folder + "/missing", "company.tps"), std::nullopt);
  ASSERT_TRUE(rt::setCurrentFolder(folder));
  EXPECT_EQ(rt::findFileNoCase("", "company.TPS"), "Company.TPS");  // blank folder: current one
}

// The temporary folder choice, with TMPDIR pointing into the scratch folder.
class TempFolderTest : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    fs::create_directories(root_ / "tmpdir");
    // Kept in an optional so TearDown can restore TMPDIR before the base fixture removes the
    // folder.
    tmpdir_.emplace("TMPDIR", (root_ / "tmpdir").c_str());
  }
  void TearDown() override {
    tmpdir_.reset();
    FolderTest::TearDown();
  }
  static rt::TempFolderChoice choose(std::vector<std::string> args) {
    // The program name goes first, as on a real command line, so the given arguments are read as
    // switches.
    args.insert(args.begin(), "tessalon");
    rt::setCommandLine(std::move(args));
    return rt::chooseTemporaryFolder("tslntmp");
  }
  static unsigned mode(const std::string& path) {
    // lstat reports a link itself rather than its target, and the mask keeps only permission bits;
    // 0 means the path could not be read.
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
  }
  std::optional<ScopedEnv> tmpdir_;
};

TEST_F(TempFolderTest, SwitchesAndEnvironmentInOrder) {
  fs::create_directories(root_ / "t");
  fs::create_directories(root_ / "e");
  ScopedEnv named("TQ_TEST_TEMP", (root_ / "e").c_str());
  ScopedEnv unset("TQ_TEST_UNSET", nullptr);
  std::string r = root_.string();
  struct Case {
    std::vector<std::string> args;
    std::string folder;
    rt::TempFolderProblem problem;
  } cases[] = {
      {{"TEMP=" + r + "/t"}, r + "/t/tslntmp/", rt::TempFolderProblem::None},
      {{"temp=" + r + "/t/"}, r + "/t/tslntmp/", rt::TempFolderProblem::None},
      {{"ENV=TQ_TEST_TEMP"}, r + "/e/tslntmp/", rt::TempFolderProblem::None},
      {{}, r + "/tmpdir/tslntmp/", rt::TempFolderProblem::None},
      {{"TEMP=" + r + "/t", "ENV=TQ_TEST_TEMP"}, "", rt::TempFolderProblem::BothSwitches},
      {{"ENV=TQ_TEST_UNSET"}, "", rt::TempFolderProblem::EnvNotFound},
      {{"TEMP=" + r + "/missing"}, "", rt::TempFolderProblem::TempSwitchFolder},  // one level only
  };
  for (const auto& c : cases) {
    auto choice = choose(c.args);
    EXPECT_EQ(choice.problem, c.problem) << c.args.size();
    EXPECT_EQ(choice.folder, c.folder);
    if (!c.folder.empty()) {
      // Each chosen folder is left with mode 0700, usable by its owner only.
      EXPECT_EQ(mode(c.folder), 0700u) << c.folder;
    }
  }
  // A failed choice does not create the missing parent.
  EXPECT_FALSE(fs::exists(root_ / "missing"));
}

TEST_F(TempFolderTest, RelativeTempSwitchBecomesAbsolute) {
  fs::create_directories(root_ / "t");
  ASSERT_TRUE(rt::setCurrentFolder(root_.string()));
  // A relative TEMP value is taken against the current folder.
  EXPECT_EQ(choose({"TEMP=t"}).folder, root_.string() + "/t/tslntmp/");
}

TEST_F(TempFolderTest, ExistingFolderIsMadePrivateAndLinksAreRefused) {
  fs::create_directories(root_ / "t/tslntmp");
  ::chmod((root_ / "t/tslntmp").c_str(), 0777);
  auto choice = choose({"TEMP=" + root_.string() + "/t"});
  EXPECT_EQ(choice.problem, rt::TempFolderProblem::None);
  EXPECT_EQ(mode(choice.folder), 0700u);

  // A link planted where the folder should be could send files elsewhere.
  fs::create_directories(root_ / "elsewhere");
  fs::create_directories(root_ / "l");
  fs::create_directory_symlink(root_ / "elsewhere", root_ / "l/tslntmp");
  // The link is refused whichever way the folder was named, and the problem code tells the switch
  // from the variable.
  EXPECT_EQ(choose({"TEMP=" + root_.string() + "/l"}).problem, rt::TempFolderProblem::TempSwitchFolder);
  ScopedEnv linked("TQ_TEST_TEMP", (root_ / "l").c_str());
  EXPECT_EQ(choose({"ENV=TQ_TEST_TEMP"}).problem, rt::TempFolderProblem::EnvFolder);
}

TEST_F(TempFolderTest, UnusableTmpdirFallsBackToAPerUserFolderInTmp) {
  ScopedEnv bad("TMPDIR", (root_ / "missing").c_str());
  std::string sub = "tq_test_" + std::to_string(std::random_device{}());
  rt::setCommandLine({"tessalon"});
  auto choice = rt::chooseTemporaryFolder(sub);
  // With TMPDIR unusable, the folder becomes /tmp/<sub>-<effective user id>/, so each user gets a
  // separate one.
  std::string expected = "/tmp/" + sub + "-" + std::to_string(::geteuid()) + "/";
  EXPECT_EQ(choice.problem, rt::TempFolderProblem::None);
  EXPECT_EQ(choice.folder, expected);
  EXPECT_EQ(mode(expected), 0700u);
  // Removed here because it lies outside the scratch folder.
  fs::remove_all(expected);
}

}  // namespace
