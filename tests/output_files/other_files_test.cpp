// A company's other files: safe folder names, the folder tree in order, the
// files of a folder, links not followed, the PDF copies and the sizes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/globals/handover_current.h"
#include "main/output_files/other_files_rules.h"
#include "main/output_files/other_files_window.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace fs = std::filesystem;
namespace of = tq::output_files;

namespace {

// Each test gets its own folder made by mkdtemp, and TearDown removes it. file() makes any missing
// parent folders and writes `bytes` bytes of 'x'.
class OtherFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "tq-otherfiles-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    data = tmpl;
  }
  void TearDown() override { fs::remove_all(data); }
  void file(const std::string& path, size_t bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << std::string(bytes, 'x');
  }
  std::string data;
};

TEST(OtherFilesRules, SafeFolderNamesAndSizes) {
  struct {
    const char* in;
    const char* out;
  } cases[] = {{"OC 301234", "OC_301234"}, {"12/34", "12_34"}, {".", ""}, {"..", ""}, {"  ", ""}, {"../x", ".._x"}};
  for (const auto& c : cases) EXPECT_EQ(of::safeFolderName(c.in), c.out) << c.in;
  EXPECT_EQ(of::kilobytes(1535), 1);
  EXPECT_EQ(of::kilobytes(1536), 2);
}

// With an empty client reference, only the registration-number folder is made under otherfiles.
// The symlink points back at the data folder, so following it would loop.
TEST_F(OtherFilesTest, TreeFilesAndCopies) {
  of::createCompanyFolders(data, "OC 301234", "");
  const std::string reg = data + "/otherfiles/OC_301234";
  ASSERT_TRUE(fs::is_directory(reg));
  EXPECT_EQ(std::distance(fs::directory_iterator(data + "/otherfiles"), fs::directory_iterator()), 1);
  file(reg + "/Letters/2010/old.doc", 10);
  file(reg + "/Letters/new.doc", 2000);
  file(reg + "/top.xls", 1);
  file(data + "/pdfdocs/mOC 301234.pdf", 5);  // the number as stored
  fs::create_directory_symlink(data, reg + "/loop");  // never followed
  of::OtherFiles o = of::buildOtherFiles(data, "OC 301234", "", "");
  std::vector<std::pair<std::string, int>> tree;
  for (const auto& f : o.folders) tree.emplace_back(f.display, f.level);
  // The tree runs in order: the root at level 0, the registration folder at level 1 with its
  // subfolders below it, and then the client-reference entry back at level 1.
  EXPECT_EQ(tree, (std::vector<std::pair<std::string, int>>{{"All files for this company", 0},
                                                            {"Company Reg No. folder", 1},
                                                            {"Letters", 2},
                                                            {"2010", 3},
                                                            {"* No Client Reference *", 1}}));
  // Index 0 lists four entries: old.doc, new.doc, top.xls and the PDF copy. Index 2 (Letters)
  // lists only its own file and not the one in 2010. 2000 bytes is about 1.95 KB, which rounds to
  // 2, and the suffix is upper-cased.
  ASSERT_EQ(of::filesOf(o, 0).size(), 4u);
  auto letters = of::filesOf(o, 2);
  ASSERT_EQ(letters.size(), 1u);
  EXPECT_EQ(letters[0]->display, "new.doc");
  EXPECT_EQ(letters[0]->suffix, "DOC");
  EXPECT_EQ(letters[0]->sizeKb, 2);
  EXPECT_TRUE(of::filesOf(o, 4).empty());
  bool copy = false;
  for (const auto* f : of::filesOf(o, 0)) copy = copy || f->display == "+ Memorandum & Articles of Association (PDF copy)";
  EXPECT_TRUE(copy);
}

// Names that reduce to nothing make no otherfiles folder at all, and the tree labels the missing
// registration number instead.
TEST_F(OtherFilesTest, NamesThatAreNoFolderMakeNone) {
  of::createCompanyFolders(data, "..", ".");
  EXPECT_FALSE(fs::exists(data + "/otherfiles"));
  of::OtherFiles o = of::buildOtherFiles(data, "..", "", "");
  EXPECT_EQ(o.folders[1].display, "* No Company Reg Number *");
  EXPECT_TRUE(of::filesOf(o, 0).empty());
}

// The process works from the data folder, with the company set in the globals. The current folder
// is restored only if no ASSERT before the end stops the test.
TEST_F(OtherFilesTest, OneWindowInTheProcess) {
  const std::string previous = rt::currentFolder();
  rt::setCurrentFolder(data);
  tq::COMP_NAME = "ACME LTD";
  tq::COMP_NUMBER = "OC 301234";
  tq::CLIENTREF = "";
  file(data + "/otherfiles/OC_301234/a.txt", 3);
  rt::ui::TestDriver d;
  int first = rt::start([](const rt::ThreadParameters&) { of::otherfiles(); });
  d.settle();
  int w = d.window("Other Files for this Company");
  ASSERT_NE(w, 0);
  EXPECT_EQ(d.rows(w, of::OF_FILES).size(), 1u);
  EXPECT_EQ(d.read(w, of::OF_COUNT), "1");
  // A second call while the window is open must return at once and leave one window.
  int second = rt::start([](const rt::ThreadParameters&) { of::otherfiles(); });
  d.settle();
  EXPECT_TRUE(rt::waitThread(second)) << "the second call returns at once";
  EXPECT_EQ(d.openedCount("Other Files for this Company"), 1u);
  // Two clicks on column 3 are expected to leave the Size heading with the marker bytes in front
  // of it.
  d.clickHeading(w, of::OF_FILES, 3);
  d.settle();
  d.clickHeading(w, of::OF_FILES, 3);
  d.settle();
  EXPECT_EQ(d.heading(w, of::OF_FILES, 3), "\xC2\xAB Size");
  d.press(w, of::OF_CLOSE);
  d.settle();
  EXPECT_TRUE(threadEnds(first));
  rt::setCurrentFolder(previous);
}

}  // namespace
