// The shared paged list over a small table of lines by owner and name: paging
// both ways over a thousand rows, the range of one owner, the locator and
// finding a record again, and rows of equal keys across page edges, also when
// the edge row changed or went between two moves.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common_tables.h"
#include "main/common/paged_list.h"
#include "runtime/core/halt.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/keys.h"

namespace {

using tq::common::PagedList;
using tq::common::PagedView;

class PagedListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = rt::currentFolder();
    std::string tmpl = (std::filesystem::temp_directory_path() / "tq-paged-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    folder_ = tmpl;
    ASSERT_TRUE(rt::setCurrentFolder(folder_));
    rt::setHaltThrows(true);
    use_ = std::make_unique<rt::TableUse>(PAGEDLINES);
  }
  void TearDown() override {
    use_.reset();
    rt::setCurrentFolder(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::string folder_, previous_;
  std::unique_ptr<rt::TableUse> use_;
};

struct Line {
  int32_t owner;
  std::string name;
  bool hidden = false;
};

// Adds the lines in one transaction, numbered 1, 2, ... in the order given.
void addLines(const std::vector<Line>& lines) {
  rt::Transaction tx({&PAGEDLINES}, 5);
  int seq = 0;
  PAGEDLINES.set(PLN.SEQKEY);
  if (PAGEDLINES.previous() == 0) seq = PLN.SEQ;
  for (const Line& l : lines) {
    PAGEDLINES.clear();
    PLN.OWNER = l.owner;
    PLN.NAME = l.name;
    PLN.SEQ = ++seq;
    PLN.HIDDEN = l.hidden ? 1 : 0;
    ASSERT_EQ(PAGEDLINES.add(), 0) << PAGEDLINES.errorText();
  }
  ASSERT_EQ(tx.commit(), 0);
}

bool getLine(int seq) {
  PAGEDLINES.clear();
  PLN.SEQ = seq;
  return PAGEDLINES.get(PLN.SEQKEY) == 0;
}

// The lines along (owner, name), those not hidden; with `owner`, only that
// owner's (with `withEnd` false the end of the range is found by walking).
PagedView linesView(int32_t owner = 0, bool withEnd = true) {
  PagedView v;
  v.table = &PAGEDLINES;
  v.key = PLN.OWNERNAMEKEY;
  if (owner) {
    v.primeStart = [owner] {
      PAGEDLINES.clear();
      PLN.OWNER = owner;
    };
    if (withEnd)
      v.primeEnd = [owner] {
        PAGEDLINES.clear();
        PLN.OWNER = owner + 1;
      };
    v.side = [owner] { return PLN.OWNER < owner ? -1 : PLN.OWNER > owner ? 1 : 0; };
  }
  v.qualifies = [] { return PLN.HIDDEN == 0; };
  v.build = [] {
    rt::ui::Row r;
    r.key = PLN.SEQ;
    r.cells = {{PLN.NAME.clip()}};
    return r;
  };
  v.sortField = [] { return rt::upper(PLN.NAME.clip()); };
  v.primeLocator = [owner](const std::string& text, bool high) {
    PAGEDLINES.clear();
    PLN.OWNER = owner ? owner : 1;
    PLN.NAME = high ? text + "\xF4\x8F\xBF\xBF" : text;
  };
  v.thumbTable = true;
  return v;
}

std::vector<long long> seqs(const PagedList<>& p) {
  std::vector<long long> out;
  for (const auto& r : p.rows()) out.push_back(r.row.key);
  return out;
}

// Pages from the top down (or from the bottom up) and collects the rows each
// move added, in list order: a row read twice shows up twice.
std::vector<long long> walkPages(PagedList<>& p, bool down) {
  int k = down ? p.top() : p.bottom();
  std::vector<long long> out = seqs(p);
  if (!down) std::reverse(out.begin(), out.end());
  for (int guard = 0; guard < 2000 && (k = down ? p.pageDown() : p.pageUp()) > 0; ++guard) {
    std::vector<long long> page = seqs(p);
    if (down) out.insert(out.end(), page.end() - k, page.end());
    else out.insert(out.end(), page.rend() - k, page.rend());
  }
  if (!down) std::reverse(out.begin(), out.end());
  return out;
}

// The same walk one line at a time.
std::vector<long long> walkLines(PagedList<>& p) {
  p.top();
  std::vector<long long> out;
  if (!p.highlighted()) return out;
  out.push_back(p.highlighted()->row.key);
  while (true) {
    int before = p.highlight();
    int added = p.lineDown();
    if (added == 0 && p.highlight() == before) break;
    out.push_back(p.highlighted()->row.key);
  }
  return out;
}

// The sequence numbers of the lines in the order of `less`, hidden ones left out.
template <class Less>
std::vector<long long> expected(const std::vector<Line>& lines, Less less) {
  std::vector<std::pair<Line, long long>> all;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].hidden) all.push_back({lines[i], (long long)(i + 1)});
  std::stable_sort(all.begin(), all.end(), [&](const auto& a, const auto& b) { return less(a.first, b.first); });
  std::vector<long long> out;
  for (auto& [l, s] : all) out.push_back(s);
  return out;
}

bool byOwnerAndName(const Line& a, const Line& b) {
  return std::pair(a.owner, rt::upper(a.name)) < std::pair(b.owner, rt::upper(b.name));
}

TEST_F(PagedListTest, PagesForwardAndBackOverAThousandRowsInBothDirections) {
  std::vector<Line> lines;
  for (int i = 0; i < 1000; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, i % 2 ? "n%04d" : "N%04d", (i * 7919) % 1000);
    lines.push_back({1, name});
  }
  addLines(lines);
  std::vector<long long> want = expected(lines, byOwnerAndName);
  for (bool descending : {false, true}) {
    SCOPED_TRACE(descending ? "descending" : "ascending");
    PagedList<> p(linesView());
    p.setLines(25);
    p.setDescending(descending);
    std::vector<long long> order = want;
    if (descending) std::reverse(order.begin(), order.end());
    EXPECT_EQ(walkPages(p, true), order);
    EXPECT_EQ(p.highlight(), 24);  // the last page down moved the highlight by the shortfall
    EXPECT_EQ(walkPages(p, false), order);
    EXPECT_EQ(p.highlight(), 0);
    // A page on from the page's edge reads the page and the edge row, no more.
    p.top();
    EXPECT_EQ(p.pageDown(), 25);
    EXPECT_LE(p.recordsRead(), 26);
    p.bottom();
    EXPECT_EQ(p.highlighted()->row.key, order.back());
    EXPECT_EQ(p.lineDown(), 0);
  }
}

TEST_F(PagedListTest, KeepsToTheRangeOfOneOwner) {
  std::vector<Line> lines;
  for (int owner : {1, 2, 3})
    for (int i = 0; i < 40; ++i) lines.push_back({owner, "L" + std::to_string(100 + (i * 17) % 40), owner == 2 && i % 8 == 3});
  addLines(lines);
  std::vector<long long> all = expected(lines, byOwnerAndName), two;
  for (long long s : all)
    if (lines[size_t(s - 1)].owner == 2) two.push_back(s);
  ASSERT_EQ(two.size(), 35u);
  for (bool withEnd : {true, false}) {
    SCOPED_TRACE(withEnd ? "range end set" : "range end walked");
    PagedList<> p(linesView(2, withEnd));
    p.setLines(6);
    EXPECT_EQ(walkPages(p, true), two);
    EXPECT_EQ(walkPages(p, false), two);
    EXPECT_EQ(walkLines(p), two);
    EXPECT_EQ(p.count(), 35);
    p.setDescending(true);
    EXPECT_EQ(walkPages(p, true), std::vector<long long>(two.rbegin(), two.rend()));
    p.bottom();
    EXPECT_EQ(p.highlighted()->row.key, two.front());
    ASSERT_TRUE(p.select());
    EXPECT_EQ(PLN.OWNER, 2);
  }
  // An owner without lines: an empty page from either end.
  PagedList<> none(linesView(9, false));
  EXPECT_EQ(none.top(), 0);
  EXPECT_EQ(none.bottom(), 0);
  EXPECT_EQ(none.highlighted(), nullptr);
  EXPECT_EQ(none.count(), 0);
}

TEST_F(PagedListTest, LocatorAndRecordsFoundAgain) {
  std::vector<Line> lines;
  for (int i = 0; i < 60; ++i) lines.push_back({1, "K" + std::to_string(100 + i), i == 30});  // K130 hidden
  addLines(lines);
  PagedList<> p(linesView(1));
  p.setLines(10);
  p.top();
  // Typing finds the first row at or after the text; backspace takes a character off.
  struct Case {
    int key;
    std::string typed;
    std::string highlighted;
  };
  const Case cases[] = {
      {'K', "k", "K100"}, {'1', "1", "K100"}, {'2', "2", "K120"}, {'5', "5", "K125"},
      {rt::ui::KEY_BACKSPACE, "", "K120"}, {'Z', "z", "K131"}, {rt::ui::KEY_BACKSPACE, "", "K120"},
      {rt::ui::KEY_BACKSPACE, "", "K100"}, {rt::ui::KEY_BACKSPACE, "", "K100"},
      {'Z', "z", "K159"},  // nothing at or after "KZ": the last page
  };
  int32_t clock = 1000;
  for (const Case& c : cases) {
    ASSERT_TRUE(p.typeKey(c.key, c.typed, clock += 10)) << c.typed;
    ASSERT_NE(p.highlighted(), nullptr);
    EXPECT_EQ(p.highlighted()->row.cells[0].text, c.highlighted) << p.locatorText();
  }
  EXPECT_EQ(p.locatorText(), "kz");
  EXPECT_EQ(p.rows().size(), 10u);  // the last page is full
  // A pause starts the text afresh.
  ASSERT_TRUE(p.typeKey('K', "K", clock + 500));
  EXPECT_EQ(p.locatorText(), "K");

  // A record found again by its number: highlighted, the page full around it.
  ASSERT_TRUE(getLine(58));
  int64_t near = PAGEDLINES.recordNumber();
  p.locate(near);
  EXPECT_EQ(p.highlighted()->row.key, 58);
  EXPECT_EQ(p.rows().size(), 10u);
  EXPECT_EQ(p.rows().back().row.key, 60);
  // A hidden record is not in the view: the top instead.
  ASSERT_TRUE(getLine(31));
  EXPECT_FALSE(p.locateRecord(PAGEDLINES.recordNumber()));
  p.locate(PAGEDLINES.recordNumber());
  EXPECT_EQ(p.highlighted()->row.key, 1);

  // The thumb: its table runs from the first name to the last.
  p.buildThumbTable();
  ASSERT_TRUE(p.hasThumbTable());
  EXPECT_EQ(std::get<std::string>(p.thumbTable().front()), "K100");
  EXPECT_EQ(std::get<std::string>(p.thumbTable().back()), "K159");
  EXPECT_EQ(p.thumbEntry(), 0);
  p.dragThumb(100);
  EXPECT_EQ(p.highlighted()->row.key, 60);
}

class EqualKeys : public PagedListTest {
 protected:
  // For owners 1 to 3: "A", then 23 lines of one name, then "Z" (owner 1's
  // lines are 1..25, owner 2's 26..50, owner 3's 51..75).
  void SetUp() override {
    PagedListTest::SetUp();
    for (int owner : {1, 2, 3}) {
      lines.push_back({owner, "A"});
      for (int i = 0; i < 23; ++i) lines.push_back({owner, i % 2 ? "same" : "SAME"});
      lines.push_back({owner, "Z"});
    }
    addLines(lines);
  }
  std::vector<Line> lines;
};

TEST_F(EqualKeys, AreNeitherSkippedNorRepeatedAcrossPages) {
  std::vector<long long> all(25);
  for (int i = 0; i < 25; ++i) all[size_t(i)] = i + 1;  // equal names come in record order
  for (int size : {1, 2, 5, 7}) {
    SCOPED_TRACE("page of " + std::to_string(size));
    PagedList<> p(linesView(1));
    p.setLines(size);
    EXPECT_EQ(walkPages(p, true), all);
    EXPECT_EQ(walkPages(p, false), all);
    EXPECT_EQ(walkLines(p), all);
    p.setDescending(true);
    EXPECT_EQ(walkPages(p, true), std::vector<long long>(all.rbegin(), all.rend()));
  }
}

TEST_F(EqualKeys, ContinueFromWhereTheEdgeRowWasWhenItChangedOrWent) {
  // The page's last row (line 5) changes between two page downs, to a name
  // before the page, after every line, or is deleted: the next page is still
  // lines 6..10. And the first row of a later page changes before a page up.
  enum Change { Earlier, Later, Deleted };
  for (Change change : {Earlier, Later, Deleted}) {
    SCOPED_TRACE(int(change));
    int owner = int(change) + 1;
    long long base = (owner - 1) * 25;
    auto lines = [base](std::vector<long long> v) {
      for (auto& s : v) s += base;
      return v;
    };
    PagedList<> p(linesView(owner));
    p.setLines(5);
    p.top();
    ASSERT_EQ(seqs(p), lines({1, 2, 3, 4, 5}));
    ASSERT_TRUE(getLine(int(base) + 5));
    if (change == Deleted) {
      ASSERT_EQ(PAGEDLINES.deleteRecord(), 0);
    } else {
      PLN.NAME = change == Earlier ? "0" : "ZZ";
      ASSERT_EQ(PAGEDLINES.put(), 0);
    }
    EXPECT_EQ(p.pageDown(), 5);
    EXPECT_EQ(seqs(p), lines({6, 7, 8, 9, 10}));
    // Up from a page whose first row (line 6) moved meanwhile: the rows just
    // before where it was come back, ending with line 4, none of 7..10 again.
    ASSERT_TRUE(getLine(int(base) + 6));
    PLN.NAME = change == Earlier ? "ZZZ" : "00";
    ASSERT_EQ(PAGEDLINES.put(), 0);
    EXPECT_EQ(p.pageUp(), 5);
    std::vector<long long> back = seqs(p);
    EXPECT_EQ(std::vector<long long>(back.end() - 4, back.end()), lines({1, 2, 3, 4}));
  }
}

TEST_F(EqualKeys, FinishRowsSeesEachAddedRowOnce) {
  std::vector<long long> finished;
  PagedView v = linesView(1);
  v.finishRows = [&](const std::vector<rt::ui::Row*>& added) {
    for (const rt::ui::Row* r : added) finished.push_back(r->key);
  };
  PagedList<> p(v);
  p.setLines(5);
  p.top();
  EXPECT_EQ(finished, (std::vector<long long>{1, 2, 3, 4, 5}));
  finished.clear();
  p.setHighlight(4);
  p.lineDown();
  EXPECT_EQ(finished, (std::vector<long long>{6}));
  finished.clear();
  p.pageDown();
  EXPECT_EQ(finished, (std::vector<long long>{7, 8, 9, 10, 11}));
}

}  // namespace
