// An alias opens the file of its base table, also when the variable that
// holds the base table's file name is blank.
#include <gtest/gtest.h>

#include "data_folder.h"
#include "dictionary/globals/fil.h"
#include "dictionary/tables/settings/info.h"

namespace {

TEST(AliasFile, BlankNameVariableGivesTheBaseTablesNameToBoth) {
  TempDataFolder folder;
  FIL::INFO = "";
  EXPECT_EQ(INFO_DECL().currentFileName(), "INFO.tps");
  EXPECT_EQ(ALIAS_INFO_DECL().currentFileName(), "INFO.tps");
  FIL::INFO = "news.tps";
  EXPECT_EQ(ALIAS_INFO_DECL().currentFileName(), "news.tps");
  FIL::INFO = "";

  {
    rt::TableUse use(INFO);
    INFO.clear();
    INF.ID = 4;
    ASSERT_EQ(INFO.add(), 0) << INFO.errorText();
  }
  rt::TableUse use(ALIAS_INFO);
  EXPECT_EQ(ALIAS_INFO.fileName(), "INFO.tps");
  EXPECT_EQ(ALIAS_INFO.records(), 1);
}

}  // namespace
