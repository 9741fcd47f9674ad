// The formation program finds its folders and files in its data folder,
// whatever the current folder has become since it started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formations/startup_values.h"
#include "formations_fixture.h"
#include "runtime/core/path.h"
#include "runtime/storage/data_folder.h"

namespace {

// Checks that the articles file name and the folders the program creates are found in the data
// folder set by DataFolderScope, not in the process's current folder. The test moves the current
// folder to a subfolder and puts a custom articles file only there, then expects the default name
// back. After the data folder gets its own copy, the custom name is returned.
class EcorpDataFolder : public FormationsTest {};

TEST_F(EcorpDataFolder, FoldersAndArticlesAreFoundInTheDataFolderNotTheCurrentOne) {
  namespace fs = std::filesystem;
  rt::DataFolderScope data(folder());
  const std::string elsewhere = folder() + "/elsewhere";
  fs::create_directory(elsewhere);
  const std::string before = rt::currentFolder();
  rt::setCurrentFolder(elsewhere);
  std::ofstream(folder() + "/myarticles.tps") << "";
  std::ofstream(elsewhere + "/myarticles.tps") << "";
  fs::remove(folder() + "/myarticles.tps");
  EXPECT_EQ(tq::ecorp::articlesFileName(), "articles.tps") << "the current folder's copy is not the data folder's";
  tq::ecorp::makeDataFolders();
  for (const char* sub : {"docs", "support", "objects", "Reports"}) {
    EXPECT_TRUE(fs::is_directory(folder() + "/" + sub)) << sub;
    EXPECT_FALSE(fs::exists(elsewhere + "/" + sub)) << sub;
  }
  std::ofstream(folder() + "/myarticles.tps") << "";
  EXPECT_EQ(tq::ecorp::articlesFileName(), "myarticles.tps");
  // The current folder is process-wide, so it is restored for later tests; the EXPECT checks above
  // do not stop the test before this line.
  rt::setCurrentFolder(before);
}

}  // namespace
