// Bulk work: while a table streams, its writes outside a transaction are
// committed in batches; a transaction that begins, and flush(), commit the
// batch first, and a transaction's rollback never takes the batch with it.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "dictionary/tables/company.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"

namespace {

using BulkWrites = DataFolderTest;

void addBulkCompany(int id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = "Company " + std::to_string(id);
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
}

// The records another thread sees: those committed.
int committed() {
  int n = -1;
  std::thread([&] {
    rt::TableUse other(COMPANY);
    n = COMPANY.records();
  }).join();
  return n;
}

TEST_F(BulkWrites, ABatchIsCommittedBeforeATransactionAndByFlush) {
  rt::TableUse use(COMPANY);
  COMPANY.stream();
  for (int id = 1; id <= 3; ++id) addBulkCompany(id);
  EXPECT_EQ(COMPANY.records(), 3);
  EXPECT_EQ(committed(), 0);
  {
    rt::Transaction tx({&COMPANY}, 5);
    ASSERT_TRUE(tx.active());
    addBulkCompany(4);
    tx.rollback();
  }
  EXPECT_EQ(committed(), 3);
  addBulkCompany(5);
  COMPANY.flush();
  EXPECT_EQ(COMPANY.errorCode(), 0);
  EXPECT_EQ(committed(), 4);
  // After flush() every write commits on its own again.
  addBulkCompany(6);
  EXPECT_EQ(committed(), 5);
}

}  // namespace
