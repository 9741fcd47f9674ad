// TriggerManager hooks around the writes of one table.
#include "dictionary/trigger_manager.h"

#include <gtest/gtest.h>

#include "runtime/storage/open_protocol.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using Triggers = DataFolderTest;

// Each POST hook returns the new count, which is never 0 and so always reads as true. A false
// PREDELETE makes deleteRecord return kAccessDenied and keep the record, as the second test
// checks.
struct Counting : tq::TriggerManager {
  using tq::TriggerManager::TriggerManager;
  int inserts = 0, updates = 0, deletes = 0;
  bool refuseDeletes = false;
  bool POSTINSERT() override { return ++inserts; }
  bool POSTUPDATE() override { return ++updates; }
  bool PREDELETE() override { return !refuseDeletes; }
  bool POSTDELETE() override { return ++deletes; }
};

TEST_F(Triggers, TheBaseClassLetsEveryWriteThrough) {
  rt::TableUse use(WORK);
  tq::TriggerManager hooks(WORK);
  // Set so that recordAsRead holds the record's text after the get, where the quoted "abc" is
  // looked for.
  hooks.keepCopy = true;
  WORK.clear();
  WRK.ID = 1;
  WRK.CODE = "abc";
  ASSERT_EQ(WORK.add(), 0);
  ASSERT_EQ(WORK.get(WRK.IDKEY), 0);
  EXPECT_NE(hooks.recordAsRead().find("\"abc\""), std::string::npos);
  WRK.CODE = "xyz";
  ASSERT_EQ(WORK.put(), 0);
  ASSERT_EQ(WORK.deleteRecord(), 0);
  EXPECT_EQ(WORK.records(), 0);
}

TEST_F(Triggers, DerivedHooksSeeEachWriteAndMayRefuse) {
  rt::TableUse use(WORK);
  {
    // Scoped to the block so its destructor has run before the check below that the table has no
    // callback left.
    Counting hooks(WORK);
    WORK.clear();
    WRK.ID = 1;
    ASSERT_EQ(WORK.add(), 0);
    ASSERT_EQ(WORK.put(), 0);
    // While set, one delete is refused; it is not counted, so deletes ends at 1.
    hooks.refuseDeletes = true;
    EXPECT_EQ(WORK.deleteRecord(), rt::kAccessDenied);
    EXPECT_EQ(WORK.records(), 1);
    hooks.refuseDeletes = false;
    ASSERT_EQ(WORK.deleteRecord(), 0);
    EXPECT_EQ(hooks.inserts, 1);
    EXPECT_EQ(hooks.updates, 1);
    EXPECT_EQ(hooks.deletes, 1);
  }
  EXPECT_EQ(WORK.callback(), nullptr);  // unregistered when destroyed
}

}  // namespace
