// A transaction begun inside another on the same thread nests: its rollback
// undoes only its own writes, and nothing is kept until the outermost commits.
#include <gtest/gtest.h>

#include "dictionary/tables/company.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"

namespace {

using NestedTransactions = DataFolderTest;

int addNestedCompany(int id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = "Company " + std::to_string(id);
  return COMPANY.add();
}

bool hasCompany(int id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) == 0;
}

TEST_F(NestedTransactions, InnerRollbackKeepsTheOuterWrites) {
  rt::TableUse use(COMPANY);
  {
    rt::Transaction outer({&COMPANY}, 2);
    ASSERT_TRUE(outer.active()) << outer.status().text;
    ASSERT_EQ(addNestedCompany(1), 0);
    {
      rt::Transaction inner({&COMPANY}, 2);
      ASSERT_TRUE(inner.active()) << inner.status().text;
      ASSERT_EQ(addNestedCompany(2), 0);
    }  // not committed: company 2 goes
    {
      rt::Transaction inner({&COMPANY}, 2);
      ASSERT_EQ(addNestedCompany(3), 0);
      {
        rt::Transaction deepest({&COMPANY}, 2);
        ASSERT_EQ(addNestedCompany(4), 0);
        EXPECT_EQ(deepest.commit(), 0);
      }
      EXPECT_EQ(inner.commit(), 0);
    }
    EXPECT_TRUE(hasCompany(1));
    EXPECT_FALSE(hasCompany(2));
    EXPECT_TRUE(hasCompany(3));
    EXPECT_EQ(outer.commit(), 0);
  }
  EXPECT_EQ(COMPANY.records(), 3);
  EXPECT_TRUE(hasCompany(4));
}

TEST_F(NestedTransactions, OuterRollbackUndoesCommittedInnerWrites) {
  rt::TableUse use(COMPANY);
  {
    rt::Transaction outer({&COMPANY}, 2);
    ASSERT_EQ(addNestedCompany(1), 0);
    {
      rt::Transaction inner({&COMPANY}, 2);
      ASSERT_EQ(addNestedCompany(2), 0);
      EXPECT_EQ(inner.commit(), 0);
    }
  }  // the outer one is not committed
  EXPECT_EQ(COMPANY.records(), 0);
  // The thread can begin a fresh transaction afterwards.
  rt::Transaction again({&COMPANY}, 2);
  ASSERT_TRUE(again.active()) << again.status().text;
  ASSERT_EQ(addNestedCompany(5), 0);
  EXPECT_EQ(again.commit(), 0);
  EXPECT_EQ(COMPANY.records(), 1);
}

}  // namespace
