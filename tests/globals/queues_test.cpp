/*
 * Exercises dictionary queues. A record is built in the queue's buffer fields and appended by add,
 * sort orders records by one or more fields, and a get by field finds the record matching the
 * buffer's current value. Each test frees its queue at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/queues/folder_q.h"
#include "dictionary/queues/recent_company_q.h"
#include "dictionary/queues/report_queue.h"
#include "runtime/core/text.h"

namespace {

using tq::FOLDERQ;
using tq::FOLDERQ_RECORD;

// clear empties the buffer before it is filled. The sort text is upper-cased so case does not
// decide order: "/D/ALPHA" < "/D/ALPHA/SUB" < "/D/ZETA".
void addFolder(const char* path, int level) {
  FOLDERQ.clear();
  FOLDERQ.DISPLAYNAME = path;
  FOLDERQ.ICON = 1;
  FOLDERQ.TREELEVEL = level;
  FOLDERQ.PATH = path;
  FOLDERQ.SORTFIELD = rt::upper(path);
  FOLDERQ.add();
}

TEST(DictionaryQueues, FolderTreeSortsByItsSortTextAndIsFoundByPath) {
  addFolder("/d/Zeta", 1);
  addFolder("/d/alpha/sub", 2);
  addFolder("/d/Alpha", 1);
  FOLDERQ.sort(&FOLDERQ_RECORD::SORTFIELD);

  std::vector<std::string> paths;
  // Queue positions run from 1 to records(), and each get loads that record into the buffer.
  for (size_t i = 1; i <= FOLDERQ.records(); ++i) {
    ASSERT_TRUE(FOLDERQ.get(i));
    paths.push_back(FOLDERQ.PATH.clip());
  }
  EXPECT_EQ(paths, (std::vector<std::string>{"/d/Alpha", "/d/alpha/sub", "/d/Zeta"}));

  FOLDERQ.clear();
  FOLDERQ.PATH = "/d/alpha/sub";
  // The lookup compares the PATH set in the buffer; pointer() reports 2, the entry's position
  // after the sort.
  ASSERT_TRUE(FOLDERQ.get(&FOLDERQ_RECORD::PATH));
  EXPECT_EQ(FOLDERQ.TREELEVEL, 2);
  EXPECT_EQ(FOLDERQ.pointer(), 2u);
  FOLDERQ.free();
}

// The recently viewed companies: a name opened again moves to the top.
TEST(DictionaryQueues, RecentCompaniesKeepTheMostRecentFirst) {
  auto& q = GLO::RECENTCOMPANYQ;
  // Under the queue lock, an existing entry of that name is deleted and the name is added at
  // position 1. Opening Acme, Beta and then Acme gives two records, Acme first.
  auto open = [&](const char* name) {
    rt::LockGuard hold(q.lock());
    q.NAME = name;
    if (q.get(&tq::RECENTCOMPANYQ_RECORD::NAME)) q.deleteEntry();
    q.NAME = name;
    q.add(1);
  };
  open("Acme Ltd");
  open("Beta plc");
  open("Acme Ltd");
  ASSERT_EQ(q.records(), 2u);
  ASSERT_TRUE(q.get(1));
  EXPECT_EQ(q.NAME, "Acme Ltd");
  ASSERT_TRUE(q.get(2));
  EXPECT_EQ(q.NAME, "Beta plc");
  q.free();
}

TEST(DictionaryQueues, ReportQueueSortsOnTwoFieldsInOppositeDirections) {
  auto& q = tq::REPORTQUEUE;
  for (auto [form, email] : {std::pair{"AR01", 0}, {"AA01", 1}, {"AR01", 1}}) {
    q.FORMNO = form;
    q.EMAIL = static_cast<uint8_t>(email);
    q.add();
  }
  // FORMNO sorts descending and EMAIL ascending within it, so the two AR01 rows come first with
  // EMAIL 0 before 1, followed by AA01.
  q.sort(rt::descending(&tq::REPORTQUEUE_RECORD::FORMNO), &tq::REPORTQUEUE_RECORD::EMAIL);
  std::vector<std::string> got;
  for (size_t i = 1; i <= q.records(); ++i) {
    ASSERT_TRUE(q.get(i));
    got.push_back(q.FORMNO.clip() + ":" + std::to_string(q.EMAIL));
  }
  EXPECT_EQ(got, (std::vector<std::string>{"AR01:0", "AR01:1", "AA01:1"}));
  q.free();
}

}  // namespace
