// Views over a record source: order, filter, joins and errors; the progress
// count of a report run.
#include <gtest/gtest.h>

#include "runtime/report/view.h"
#include "tests/report/memory_source.h"

namespace rr = rt::report;

TEST(View, ReadsInOrderThroughFilterAfterJoins) {
  tqtest::MemorySource source;
  source.rows = tqtest::numberedRows(10);
  rr::View view(source);
  std::string joined;
  view.setOrder("COM:NAMEKEY");
  view.addJoin([&] { joined = "joined " + std::to_string(source.current.id); });
  view.setFilter([&] { return source.current.id % 3 == 0 && joined == "joined " + std::to_string(source.current.id); });
  ASSERT_EQ(view.open(), rr::READ_OK);
  EXPECT_EQ(source.lastKey, "COM:NAMEKEY");
  std::vector<int> seen;
  while (view.next() == rr::READ_OK) seen.push_back(source.current.id);
  EXPECT_EQ(seen, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(view.next(), rr::READ_END);
  EXPECT_EQ(view.recordsRead(), 10);
}

TEST(View, ReadErrorIsPassedOnAndUnopenedViewIsAtItsEnd) {
  tqtest::MemorySource source;
  source.rows = tqtest::numberedRows(5);
  source.failAt = 2;
  rr::View view(source);
  EXPECT_EQ(view.next(), rr::READ_END);
  view.open();
  EXPECT_EQ(view.next(), rr::READ_OK);
  EXPECT_EQ(view.next(), rr::READ_OK);
  EXPECT_EQ(view.next(), 90);
}

// The source's shared read spans the joins and filter of each record, or, held
// across records, that many records; it never stays open past the view's end
// or close().
TEST(View, SharedReadsSpanARecordOrAsManyAsHeldAndEndWithTheView) {
  struct Counted : tqtest::MemorySource {
    std::string log;
    void beginReads() override { log += "["; }
    void endReads() override { log += "]"; }
  };
  struct Case {
    int hold, rows;
    bool closeEarly;
    const char* log;
  } cases[] = {
      {1, 3, false, "[1][2][3][]"},
      {2, 5, false, "[12][34][5]"},
      {3, 3, false, "[123][]"},
      {25, 4, true, "[12]"},
  };
  for (const Case& c : cases) {
    Counted source;
    source.rows = tqtest::numberedRows(c.rows);
    {
      rr::View view(source);
      view.holdReadsAcross(c.hold);
      view.addJoin([&] { source.log += std::to_string(source.current.id); });
      view.open();
      for (int i = 0; view.next() == rr::READ_OK;)
        if (c.closeEarly && ++i == 2) {
          view.close();
          break;
        }
    }
    EXPECT_EQ(source.log, c.log) << c.hold << " " << c.rows;
  }
}

TEST(Progress, PercentAgainstAFixedEstimate) {
  struct Case {
    long total;
    int reads;
    int percent;
    std::string text;
  } cases[] = {
      {0, 50, 0, "0% Completed"},         // no estimate: stays at 0
      {500, 0, 0, "0% Completed"},
      {500, 26, 5, "  5% Completed"},
      {10, 25, 100, "100% Completed"},    // estimate passed: capped at 100
      {3, 1, 33, " 33% Completed"},
  };
  for (const Case& c : cases) {
    rr::Progress p(c.total);
    for (int i = 0; i < c.reads; ++i) p.add(1);
    EXPECT_EQ(p.percent(), c.percent) << c.total << "/" << c.reads;
    EXPECT_EQ(p.text(), c.text) << c.total << "/" << c.reads;
  }
}
