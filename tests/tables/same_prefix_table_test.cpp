// Tables whose prefix is their label: the one per-thread object is both the
// table and the record buffer the storage layer reads and writes.
#include <gtest/gtest.h>

#include <thread>

#include "data_folder.h"
#include "dictionary/tables/member/certlog.h"
#include "runtime/storage/open_protocol.h"

namespace {

TEST(SamePrefixTable, FieldsWrittenThroughTheTableAreStoredAndReadBack) {
  TempDataFolder folder;
  rt::TableUse use(CERTLOG);
  CERTLOG.clear();
  CERTLOG.ID = 7;
  CERTLOG.COID = 3;
  CERTLOG.CERTIFICATENUMBER = "C-0007";
  CERTLOG.NUMBERSHARES = rt::Decimal(250);
  CERTLOG.NOTES = "issued on transfer";
  ASSERT_EQ(CERTLOG.add(), 0) << CERTLOG.errorText();

  CERTLOG.clear();
  EXPECT_EQ(CERTLOG.COID, 0);
  EXPECT_TRUE(CERTLOG.NOTES.empty());
  CERTLOG.ID = 7;
  ASSERT_EQ(CERTLOG.get(CERTLOG.IDKEY), 0) << CERTLOG.errorText();
  EXPECT_EQ(CERTLOG.COID, 3);
  EXPECT_EQ(CERTLOG.CERTIFICATENUMBER, "C-0007");
  EXPECT_EQ(CERTLOG.NUMBERSHARES.value(), rt::Decimal(250));
  EXPECT_EQ(CERTLOG.NOTES, "issued on transfer");
  EXPECT_EQ(&CERTLOG.record, static_cast<CERTLOG_RECORD*>(&CERTLOG));
}

TEST(SamePrefixTable, EachThreadHasItsOwnInstance) {
  CERTLOG.COID = 11;
  int otherThreads = -1;
  std::thread([&] { otherThreads = CERTLOG.COID; }).join();
  EXPECT_EQ(otherThreads, 0);
  EXPECT_EQ(CERTLOG.COID, 11);
}

}  // namespace
