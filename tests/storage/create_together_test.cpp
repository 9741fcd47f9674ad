// The files of a new folder created together take their names only when the
// creation is committed; a creation left uncommitted leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "dictionary/tables/company.h"
#include "runtime/storage/create_together.h"
#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"

namespace {

using CreateTogetherTest = DataFolderTest;

// Names that start with a dot are left out, so the sets compared below hold only the table files
// and not any work files kept beside them.
std::set<std::string> filesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string()[0] != '.') names.insert(e.path().filename().string());
  return names;
}

TEST_F(CreateTogetherTest, FilesTakeTheirNamesOnlyWhenCommitted) {
  {
    // While this object lives and is not committed, create() reports success, yet no file named
    // COMPANY.TPS is visible in the folder.
    rt::CreateTogether together;
    ASSERT_EQ(COMPANY.create(), 0) << COMPANY.errorText();
    EXPECT_EQ(filesIn(folder()).count("COMPANY.TPS"), 0u);
  }
  // Leaving the scope without commit() leaves the folder with no visible file at all, not even a
  // partial one.
  EXPECT_EQ(filesIn(folder()), std::set<std::string>{});
  {
    rt::CreateTogether together;
    ASSERT_EQ(COMPANY.create(), 0) << COMPANY.errorText();
    // Only after commit() returns true does the file show under its own name.
    ASSERT_TRUE(together.commit());
  }
  EXPECT_EQ(filesIn(folder()), std::set<std::string>{"COMPANY.TPS"});
  // The committed file opens and takes records like any table created the ordinary way.
  rt::TableUse use(COMPANY);
  COMPANY.clear();
  COM.COMPANYID = 1;
  COM.NAME = "Together Limited";
  COM.TQ_GUID = "G1";
  COM.GUID_3RDPARTY = "X1";
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  EXPECT_EQ(COMPANY.records(), 1);
}

}  // namespace
