// The data folder: tables are found there whatever the current folder, and a
// folder that holds data never gets an empty file in place of a missing one.
#include <gtest/gtest.h>

#include <filesystem>

#include "dictionary/tables/company.h"
#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/storage/data_folder.h"
#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string haltReason(const std::function<void()>& f) {
  try {
    f();
  } catch (const rt::Halted& h) {
    return h.what();
  }
  return "";
}

// A practice's folder "Clients" beside an empty "clients": a switch of the
// current folder to the other spelling changes nothing of what is read.
TEST_F(DataFolderTest, TablesAreFoundInTheDataFolderWhateverTheCurrentFolder) {
  const std::string clients = folder() + "/Clients", other = folder() + "/clients";
  fs::create_directories(clients);
  fs::create_directories(other);
  rt::DataFolderScope data(clients);
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = 1;
    COM.NAME = "Kept Ltd";
    ASSERT_EQ(COMPANY.add(), 0);
  }
  ASSERT_TRUE(rt::setCurrentFolder(other));
  rt::TableUse use(COMPANY);
  EXPECT_EQ(COMPANY.records(), 1);
  EXPECT_TRUE(fs::is_empty(other)) << "nothing made in the current folder";
}

// A data folder that holds data: a data file missing from it stops the
// program with a message naming the file and the folder, and no empty file is
// made in its place; files named at run time and folders being prepared are
// made as before.
TEST_F(DataFolderTest, AMissingDataFileOfAFolderWithDataIsNeverMadeAnew) {
  {
    rt::DataFolderScope preparing(folder(), rt::MissingDataFiles::Refused);
    EXPECT_EQ(haltReason([] { rt::openTable(COMPANY, true); }), "Missing Data File!");
    EXPECT_FALSE(fs::exists(path("COMPANY.TPS")));
    const auto shown = rt::headless::shownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Missing Data File");
    EXPECT_NE(shown[0].text.find(folder()), std::string::npos) << shown[0].text;
  }
  rt::DataFolderScope created(folder());
  rt::openTable(COMPANY, true);
  EXPECT_TRUE(COMPANY.isOpen());
  COMPANY.close();
}

}  // namespace
