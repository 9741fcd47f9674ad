// Walks along a key read ahead of the caller: long walks cross the batches in
// key order, and a walk sees every write committed before each read, whether
// by another instance on the same thread, another thread or another process.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "dictionary/tables/company.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "storage_fixture.h"
#include "test_tables.h"

namespace {

using ReadAhead = DataFolderTest;

void addReadAheadWork(int id, int date, const std::string& code) {
  WORK.clear();
  WRK.ID = id;
  WRK.DATE = date;
  WRK.CODE = code;
  WRK.AMOUNT = rt::Decimal::fromText(std::to_string(id) + ".25");
  WRK.HITS = {int16_t(id), int16_t(-id), 7};
  WRK.NOTE = "note " + std::to_string(id);
  ASSERT_EQ(WORK.add(), 0) << WORK.errorText();
}

// The ids of the records to the end of the walk. With `whole`, every record
// as addMany wrote it must arrive whole, each field its own.
std::vector<int> rest(bool backward = false, bool whole = false) {
  std::vector<int> ids;
  while ((backward ? WORK.previous() : WORK.next()) == 0) {
    int id = WRK.ID;
    ids.push_back(id);
    if (!whole) continue;
    EXPECT_EQ(WRK.AMOUNT.toString(), std::to_string(id) + ".25");
    EXPECT_EQ(WRK.HITS, (std::array<int16_t, 3>{int16_t(id), int16_t(-id), 7}));
    EXPECT_EQ(WRK.NOTE.str(), "note " + std::to_string(id));
  }
  EXPECT_EQ(WORK.errorCode(), rt::kRecordNotAvailable);
  return ids;
}

// Adds records 1..n in one transaction, DATE = id % 7, CODE = "A" or "b".
void addMany(int n) {
  rt::Transaction tx({&WORK}, 5);
  ASSERT_TRUE(tx.active());
  for (int id = 1; id <= n; ++id) addReadAheadWork(id, id % 7, id % 3 ? "b" : "A");
  ASSERT_EQ(tx.commit(), 0);
}

TEST_F(ReadAhead, LongWalksFollowKeyOrderAcrossBatches) {
  rt::TableUse use(WORK);
  const int n = 700;
  addMany(n);
  // DATEKEY is "-DATE" with duplicates: highest date first, and among equal
  // dates the newest record first.
  std::vector<int> byDate(n);
  for (int i = 0; i < n; ++i) byDate[size_t(i)] = i + 1;
  std::sort(byDate.begin(), byDate.end(), [](int a, int b) { return std::tuple(a % 7, a) > std::tuple(b % 7, b); });

  WORK.set(WORK_RECORD::DATEKEY);
  EXPECT_EQ(rest(false, true), byDate);
  WORK.setEnd(WORK_RECORD::DATEKEY);
  EXPECT_EQ(rest(true, true), std::vector<int>(byDate.rbegin(), byDate.rend()));

  // From a value in the middle of the equal records of a key, and in file order.
  WORK.clear();
  WRK.CODE = "a";
  WRK.DATE = 3;
  WORK.setAt(WORK_RECORD::CODEDATEKEY);
  auto fromA3 = rest();
  ASSERT_FALSE(fromA3.empty());
  EXPECT_EQ(fromA3.front() % 7, 3);
  EXPECT_EQ(fromA3.size(), size_t(std::count_if(byDate.begin(), byDate.end(), [](int id) {
              return (id % 3 == 0 && id % 7 <= 3) || id % 3 != 0;
            })));
  WORK.set();
  auto physical = rest(false, true);
  ASSERT_EQ(physical.size(), size_t(n));
  EXPECT_TRUE(std::is_sorted(physical.begin(), physical.end()));
}

// Short walks (one record and the one after it, as a look-up per row of a
// report takes) make the next walks start with a small read-ahead; a long walk
// after them still arrives whole and in order as its read-ahead grows again.
TEST_F(ReadAhead, ALongWalkAfterShortOnesArrivesWholeAndInOrder) {
  rt::TableUse use(WORK);
  const int n = 300;
  addMany(n);
  for (int id = 5; id <= 50; id += 5) {
    WORK.clear();
    WRK.ID = id;
    ASSERT_EQ(WORK.setAt(WORK_RECORD::IDKEY), 0);
    ASSERT_EQ(WORK.next(), 0);
    EXPECT_EQ(WRK.ID, id);
    ASSERT_EQ(WORK.next(), 0);
    EXPECT_EQ(WRK.ID, id + 1);
  }
  std::vector<int> all(n);
  for (int i = 0; i < n; ++i) all[size_t(i)] = i + 1;
  WORK.clear();
  WRK.ID = 1;
  ASSERT_EQ(WORK.setAt(WORK_RECORD::IDKEY), 0);
  EXPECT_EQ(rest(false, true), all);
  WORK.setEnd(WORK_RECORD::IDKEY);
  EXPECT_EQ(rest(true, true), std::vector<int>(all.rbegin(), all.rend()));
}

TEST_F(ReadAhead, ChangingDirectionContinuesFromTheCurrentRecord) {
  rt::TableUse use(WORK);
  addMany(60);
  WORK.set(WORK_RECORD::IDKEY);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(WORK.next(), 0);
  ASSERT_EQ(WORK.previous(), 0);
  EXPECT_EQ(WRK.ID, 39);
  ASSERT_EQ(WORK.next(), 0);
  EXPECT_EQ(WRK.ID, 40);
  // A get moves the position; the walk goes on from the record it read.
  WORK.clear();
  WRK.ID = 10;
  ASSERT_EQ(WORK.get(WORK_RECORD::IDKEY), 0);
  ASSERT_EQ(WORK.next(), 0);
  EXPECT_EQ(WRK.ID, 11);
}

// Writes that land in the part of the walk already read ahead: record 4
// moved to the end, record 7 changed, record 10 deleted, record 45 added.
void writeAhead(rt::Table& t, WORK_RECORD& r) {
  t.clear();
  r.ID = 10;
  ASSERT_EQ(t.get(WORK_RECORD::IDKEY), 0);
  ASSERT_EQ(t.deleteRecord(), 0);
  r.ID = 4;
  ASSERT_EQ(t.get(WORK_RECORD::IDKEY), 0);
  r.ID = 100;
  ASSERT_EQ(t.put(), 0);
  r.ID = 7;
  ASSERT_EQ(t.get(WORK_RECORD::IDKEY), 0);
  r.CODE = "changed";
  ASSERT_EQ(t.put(), 0);
  t.clear();
  r.ID = 45;
  ASSERT_EQ(t.add(), 0);
}

std::vector<int> expectedAfterWrites() {
  std::vector<int> ids{3, 5, 6, 7, 8, 9};
  for (int id = 11; id <= 40; ++id) ids.push_back(id);
  ids.push_back(45);
  ids.push_back(100);
  return ids;
}

TEST_F(ReadAhead, AWalkSeesWritesOfAnotherInstanceOnTheSameThread) {
  rt::TableUse use(WORK);
  rt::TableUse alias(ALIAS_WORK);
  addMany(40);
  WORK.set(WORK_RECORD::IDKEY);
  ASSERT_EQ(WORK.next(), 0);
  ASSERT_EQ(WORK.next(), 0);
  writeAhead(ALIAS_WORK, AWRK);
  auto ids = rest();
  EXPECT_EQ(ids, expectedAfterWrites());
}

TEST_F(ReadAhead, AWalkSeesWritesOfAnotherThread) {
  rt::TableUse use(WORK);
  addMany(40);
  WORK.set(WORK_RECORD::IDKEY);
  ASSERT_EQ(WORK.next(), 0);
  ASSERT_EQ(WORK.next(), 0);
  std::thread([] {
    rt::TableUse other(WORK);
    writeAhead(WORK, WRK);
  }).join();
  std::vector<int> ids;
  std::string code7;
  while (WORK.next() == 0) {
    ids.push_back(WRK.ID);
    if (WRK.ID == 7) code7 = WRK.CODE.str();
  }
  EXPECT_EQ(ids, expectedAfterWrites());
  EXPECT_EQ(code7, "changed");
}

// An in-memory table is walked from a read-ahead too: writes of an alias on
// the same thread and of another thread's instance land ahead of the walk
// (record "n05" renamed to the end, "n07" deleted, "n20a" added) and are seen.
TEST_F(ReadAhead, AWalkOfAnInMemoryTableSeesWritesOfAnAliasAndOfAnotherThread) {
  auto names = [](int from, int to) {
    std::vector<std::string> out;
    char name[8];
    for (int i = from; i <= to; ++i) {
      std::snprintf(name, sizeof name, "n%02d", i);
      out.push_back(name);
    }
    return out;
  };
  auto write = [](rt::Table& t, MEMT_RECORD& r) {
    t.clear();
    r.NAME = "N05";
    ASSERT_EQ(t.get(MEMT_RECORD::BYNAME), 0);
    r.NAME = "z05";
    ASSERT_EQ(t.put(), 0);
    t.clear();
    r.NAME = "n07";
    ASSERT_EQ(t.get(MEMT_RECORD::BYNAME), 0);
    ASSERT_EQ(t.deleteRecord(), 0);
    t.clear();
    r.NAME = "n20a";
    ASSERT_EQ(t.add(), 0);
  };
  const std::vector<std::function<void()>> writers = {
      [&] { write(ALIAS_MEMT, A_MTB); },
      [&] {
        std::thread([&] {
          rt::TableUse other(MEMT);
          write(MEMT, MTB);
        }).join();
      },
  };
  for (size_t w = 0; w < writers.size(); ++w) {
    SCOPED_TRACE(w);
    rt::TableUse use(MEMT);
    rt::TableUse alias(ALIAS_MEMT);
    ASSERT_EQ(MEMT.empty(), 0);
    for (const auto& n : names(1, 40)) {
      MEMT.clear();
      MTB.NAME = n;
      ASSERT_EQ(MEMT.add(), 0);
    }
    MEMT.set(MEMT_RECORD::BYNAME);
    ASSERT_EQ(MEMT.next(), 0);
    ASSERT_EQ(MEMT.next(), 0);
    writers[w]();
    std::vector<std::string> seen;
    while (MEMT.next() == 0) seen.push_back(MTB.NAME.clip());
    EXPECT_EQ(MEMT.errorCode(), rt::kRecordNotAvailable);
    std::vector<std::string> expected = names(3, 40);
    expected.erase(std::find(expected.begin(), expected.end(), "n07"));
    expected.erase(std::find(expected.begin(), expected.end(), "n05"));
    expected.insert(std::find(expected.begin(), expected.end(), "n21"), "n20a");
    expected.push_back("z05");
    EXPECT_EQ(seen, expected);
  }
}

// Adds companies 1..40 named "Company <id>" in one transaction.
void addCompanies() {
  rt::Transaction adding({&COMPANY}, 5);
  for (int id = 1; id <= 40; ++id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = "Company " + std::to_string(id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    ASSERT_EQ(COMPANY.add(), 0) << COMPANY.errorText();
  }
  ASSERT_EQ(adding.commit(), 0);
}

TEST_F(ReadAhead, AWalkSeesWritesOfAnotherProcessAndOfItsOwnTransaction) {
  rt::TableUse use(COMPANY);
  rt::TableUse alias(ALIAS_COMPANY);
  addCompanies();
  COMPANY.set(COM.NAMEKEY);
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.NAME, "Company 1");
  // Record 30 moves from late in the read-ahead to right after "Company 10".
  ASSERT_EQ(runChild("put 30 'Company 100'"), 0);
  ASSERT_EQ(runChild("add 41 1 Last"), 0);
  std::vector<std::string> names;
  while (COMPANY.next() == 0) {
    names.push_back(COM.NAME.str());
    if (COM.NAME == "Company 20") {
      // Inside a transaction of this thread the next record moves away; after
      // the rollback it is back.
      rt::Transaction tx({&ALIAS_COMPANY}, 5);
      ASSERT_TRUE(tx.active());
      ALIAS_COMPANY.clear();
      A_COM.COMPANYID = 21;
      ASSERT_EQ(ALIAS_COMPANY.get(A_COM.COMPANYIDKEY), 0);
      A_COM.NAME = "Company 99";
      ASSERT_EQ(ALIAS_COMPANY.put(), 0);
      ASSERT_EQ(COMPANY.next(), 0);
      EXPECT_EQ(COM.NAME, "Company 22");
      tx.rollback();
      ASSERT_EQ(COMPANY.previous(), 0);
      EXPECT_EQ(COM.NAME, "Company 21");
      names.push_back(COM.NAME.str());
    }
  }
  std::vector<std::string> expected{"Last", "Company 100"};
  for (int id = 2; id <= 41; ++id)
    if (id != 30) expected.push_back("Company " + std::to_string(id));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names, expected);
}

// Records read ahead inside a transaction are served without looking at the
// file while it lasts; once it ends, another process may commit, and the walk
// must see that, also inside the next transaction.
TEST_F(ReadAhead, AReadAheadTakenInATransactionIsCheckedAgainWhenItEnds) {
  rt::TableUse use(COMPANY);
  addCompanies();
  COMPANY.set(COM.NAMEKEY);
  {
    rt::ReadTogether page(COMPANY);
    ASSERT_EQ(COMPANY.next(), 0);
    EXPECT_EQ(COM.NAME, "Company 1");
  }
  ASSERT_EQ(runChild("put 30 'Company 100'"), 0);
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.NAME, "Company 10");
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.NAME, "Company 100");
  {
    rt::Transaction first({&COMPANY}, 5);
    COMPANY.clear();
    COM.NAME = "Company 11";
    COMPANY.setAt(COM.NAMEKEY);
    ASSERT_EQ(COMPANY.next(), 0);
    EXPECT_EQ(COM.NAME, "Company 11");
    ASSERT_EQ(first.commit(), 0);
  }
  ASSERT_EQ(runChild("put 12 'Company 111'"), 0);
  rt::Transaction second({&COMPANY}, 5);
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.NAME, "Company 111");
  ASSERT_EQ(COMPANY.next(), 0);
  EXPECT_EQ(COM.NAME, "Company 13");
}

}  // namespace
