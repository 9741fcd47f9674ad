/*
 * Tests a record queue that exposes the fields of Row as a buffer: callers fill q.NAME, q.SIZE and
 * q.AMOUNT, then add() copies them in as a new entry, and get() copies an entry back out. Entries
 * are numbered from 1. pointer() reports the entry that the last successful add, get or put
 * touched. sort, keyed add and keyed get take member pointers, and rt::descending reverses one
 * key. put and deleteEntry act only on the current entry, and free empties the queue and the
 * buffer alike.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/decimal.h"
#include "runtime/core/queue.h"
#include "runtime/core/text_value.h"

namespace {

// The record each entry holds; NAME is fixed-size text, so the sorts and keyed gets below ignore
// its trailing spaces.
struct Row {
  rt::Text<10> NAME;
  int32_t SIZE = 0;
  rt::Dec<7, 2> AMOUNT;
};

using RowQueue = rt::Queue<Row>;

// Fills every buffer field before add(), so no value carries over from the previous row;
// amountCents goes through fromUnits with 2 places.
void addRow(RowQueue& q, const char* name, int32_t size, int amountCents = 0) {
  q.NAME = name;
  q.SIZE = size;
  q.AMOUNT = rt::Decimal::fromUnits(amountCents, 2);
  q.add();
}

// The entries in list order as "NAME/SIZE", read through the buffer.
std::vector<std::string> rows(RowQueue& q) {
  std::vector<std::string> out;
  // Entries are one-based, so the loop runs from 1 to records(); each get overwrites the buffer,
  // leaving it and pointer() on the last entry.
  for (size_t i = 1; i <= q.records(); ++i) {
    EXPECT_TRUE(q.get(i));
    out.push_back(q.NAME.clip() + "/" + std::to_string(q.SIZE));
  }
  return out;
}

using Rows = std::vector<std::string>;

TEST(Queue, EntriesKeepTheOrderOfAddingAndGetCopiesIntoTheBuffer) {
  RowQueue q;
  addRow(q, "b", 2);
  addRow(q, "a", 1);
  addRow(q, "c", 3);
  // Appending three entries leaves pointer() on the third, the position of the last add.
  EXPECT_EQ(q.pointer(), 3u);
  q.NAME = "changed";  // the buffer is a copy: entries are not touched
  EXPECT_EQ(rows(q), (Rows{"b/2", "a/1", "c/3"}));

  ASSERT_TRUE(q.get(2));
  EXPECT_EQ(q.NAME, "a");
  // Positions 0 and 4 lie outside 1..3, so both gets fail without moving the pointer set by
  // get(2).
  EXPECT_FALSE(q.get(0));
  EXPECT_FALSE(q.get(4));
  EXPECT_EQ(q.NAME, "a") << "a failed get leaves the buffer alone";
  EXPECT_EQ(q.pointer(), 2u);
}

TEST(Queue, AddAtAPositionInsertsThere) {
  RowQueue q;
  addRow(q, "x", 1);
  addRow(q, "y", 2);
  q.NAME = "first";
  // Only NAME is changed, so the inserted entry copies SIZE 2 left over from the last addRow:
  // "first/2" goes in ahead of "x" at position 1.
  q.add(1);
  EXPECT_EQ(q.pointer(), 1u);
  q.NAME = "end";
  // With three entries, position 99 becomes position 4.
  q.add(99);  // past the end: appended
  EXPECT_EQ(rows(q), (Rows{"first/2", "x/1", "y/2", "end/2"}));
}

TEST(Queue, SortsOnSeveralFieldsEachAscendingOrDescendingAndKeepsTiesInOrder) {
  RowQueue q;
  addRow(q, "b", 1, 100);
  addRow(q, "a", 1, 200);
  addRow(q, "b  ", 3, 100);  // trailing spaces do not count in comparisons
  addRow(q, "a", 2, 50);
  addRow(q, "c", 1, 100);

  // NAME ascending, ties broken by SIZE descending: the two "a" entries give a/2 then a/1, and "b
  // " (size 3) comes before b/1.
  q.sort(&Row::NAME, rt::descending(&Row::SIZE));
  EXPECT_EQ(rows(q), (Rows{"a/2", "a/1", "b/3", "b/1", "c/1"}));

  // Amount 200 comes first, then the three entries at 100 in their existing order b/3, b/1, c/1,
  // then 50.
  q.sort(rt::descending(&Row::AMOUNT));  // decimals by value; equal ones keep their order
  EXPECT_EQ(rows(q), (Rows{"a/1", "b/3", "b/1", "c/1", "a/2"}));
  // The pointer is 5 because rows() last read entry 5, not because of the sort.
  EXPECT_EQ(q.pointer(), 5u);
}

TEST(Queue, AddInSortOrderPlacesTheEntryAfterItsEquals) {
  RowQueue q;
  for (auto [name, size] : {std::pair{"m", 1}, {"d", 2}, {"t", 3}}) {
    q.NAME = name;
    q.SIZE = size;
    q.add(&Row::NAME);
  }
  q.NAME = "m";
  q.SIZE = 9;
  // The existing order is d, m, t; the new "m" goes after its equal, at position 3, which is what
  // pointer() reports.
  q.add(&Row::NAME);
  EXPECT_EQ(q.pointer(), 3u);
  EXPECT_EQ(rows(q), (Rows{"d/2", "m/1", "m/9", "t/3"}));
}

TEST(Queue, KeyedGetFindsTheFirstEntryEqualOnEveryField) {
  RowQueue q;
  addRow(q, "a", 1);
  addRow(q, "b", 7);
  addRow(q, "b", 8);
  addRow(q, "b", 8, 5);

  q.clear();
  // "b " equals "b" once trailing spaces are dropped; the first match is b/7 at position 2, and
  // its SIZE is copied into the buffer.
  q.NAME = "b ";
  ASSERT_TRUE(q.get(&Row::NAME));
  EXPECT_EQ(q.SIZE, 7);
  EXPECT_EQ(q.pointer(), 2u);

  q.NAME = "b";
  q.SIZE = 8;
  q.AMOUNT = rt::Decimal(0);
  // AMOUNT is not a key, so both b/8 entries match; the first one, at position 3, wins.
  ASSERT_TRUE(q.get(&Row::NAME, &Row::SIZE));
  EXPECT_EQ(q.pointer(), 3u);

  q.NAME = "zz";
  // A failed keyed get keeps "zz" in the buffer and leaves pointer() at 3.
  EXPECT_FALSE(q.get(&Row::NAME));
  EXPECT_EQ(q.NAME, "zz");
  EXPECT_EQ(q.pointer(), 3u);
}

TEST(Queue, PutAndDeleteWorkOnTheCurrentEntryOnly) {
  RowQueue q;
  // An empty queue has no current entry, so put and deleteEntry both fail.
  EXPECT_FALSE(q.put());
  EXPECT_FALSE(q.deleteEntry());
  addRow(q, "a", 1);
  addRow(q, "b", 2);
  addRow(q, "c", 3);

  ASSERT_TRUE(q.get(2));
  q.SIZE = 20;
  // put writes the buffer back into entry 2, the current entry after get(2).
  EXPECT_TRUE(q.put());
  EXPECT_EQ(rows(q), (Rows{"a/1", "b/20", "c/3"}));

  ASSERT_TRUE(q.get(1));
  // Deleting resets the pointer to 0, so a second delete or put fails instead of acting on "b",
  // which has moved up to position 1.
  EXPECT_TRUE(q.deleteEntry());
  EXPECT_EQ(q.pointer(), 0u);
  EXPECT_FALSE(q.deleteEntry()) << "a second delete must not remove the next entry";
  EXPECT_FALSE(q.put());
  EXPECT_EQ(rows(q), (Rows{"b/20", "c/3"}));
}

TEST(Queue, FreeLeavesAnEmptyQueueWithAClearedBufferThatWorksAsNew) {
  RowQueue q;
  addRow(q, "a", 1, 150);
  addRow(q, "b", 2);
  // Makes entry 1 current and fills the buffer, so free has to clear both the pointer and every
  // field.
  ASSERT_TRUE(q.get(1));
  q.free();
  EXPECT_EQ(q.records(), 0u);
  EXPECT_EQ(q.pointer(), 0u);
  EXPECT_TRUE(q.NAME.blank());
  EXPECT_EQ(q.SIZE, 0);
  EXPECT_TRUE(q.AMOUNT.value().isZero());
  EXPECT_FALSE(q.get(1));

  // After free, an add starts again at position 1.
  addRow(q, "new", 5);
  EXPECT_EQ(q.pointer(), 1u);
  EXPECT_EQ(rows(q), (Rows{"new/5"}));
}

}  // namespace
