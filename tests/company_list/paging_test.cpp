// The page over COMPANY: the twenty orders in both directions, paging across
// a thousand companies, the locator and the scroll thumb.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "main/company_list/company_pager.h"
#include "main/company_list/company_row.h"
#include "main/company_list/list_filter.h"
#include "runtime/core/text.h"

namespace {

using tq::colist::CompanyPager;

struct Fixture {
  int32_t id;
  std::string name, regNo, clientRef, manager, group;
  int32_t lastAcs, lastAr, nextAcs, nextAr, date3;
  int16_t toDo;
};

class Paging : public ColistTest {
 protected:
  void SetUp() override {
    ColistTest::SetUp();
    hold({&COMPANY, &COLISTFLAGS, &EF_LOG_HEADER, &ALIAS_FILINGACTION});
  }
  static CompanyPager pager(int lines) {
    CompanyPager p([] { tq::colist::CompanyFlags f; return tq::colist::CheckCompanyRow(f); },
                   [] { rt::ui::Row r; r.key = COM.COMPANYID; r.cells = {{COM.NAME.clip()}}; return r; });
    p.setLines(lines);
    return p;
  }
};

std::vector<Fixture> smallFixture() {
  return {
      {1, "Delta Ltd", "300", "c-2", "zed", "G2", 500, 700, 900, 1200, 40, 0},
      {2, "alpha ltd", "100", "C-1", "Amy", "", 500, 800, 100, 1100, 0, 1},
      {3, "Bravo Ltd", "200", "c-2", "amy", "G1", 100, 700, 300, 1300, 30, 1},
      {4, "Echo Ltd", "100", "", "Bob", "G1", 0, 0, 200, 1000, 20, 0},
      {5, "Charlie Ltd", "050", "C-1", "", "G2", 300, 600, 900, 1000, 10, 0},
  };
}

void addFixture(const std::vector<Fixture>& all) {
  for (auto& f : all)
    addCompany(f.id, f.name, [&f] {
      COM.REGNO = f.regNo;
      COM.CLIENTREF = f.clientRef;
      COM.T3 = f.manager;
      COM.GROUPNAME = f.group;
      COM.DATE_LAST_ACS = f.lastAcs;
      COM.DATE_LAST_AR = f.lastAr;
      COM.N1 = f.nextAcs;
      COM.NEXTARDUEDATE = f.nextAr;
      COM.DATE3 = f.date3;
      COM.TODO = f.toDo;
    });
}

std::vector<int32_t> idsDown(CompanyPager& p) {
  // Lines smaller than the fixture: the walk crosses pages.
  std::vector<int32_t> ids;
  p.top();
  if (p.rows().empty()) return ids;
  ids.push_back(p.rows()[0].companyId);
  for (;;) {
    int before = p.highlight();
    p.lineDown();
    const auto* h = p.highlighted();
    if (p.highlight() == before && h && h->companyId == ids.back()) break;
    ids.push_back(h->companyId);
  }
  return ids;
}

TEST_F(Paging, EveryHeadingWalksItsKeyInBothDirections) {
  auto all = smallFixture();
  addFixture(all);
  auto U = [](const std::string& s) { return rt::upper(s); };
  // Column, and the order the key gives (ties by name, names compared in capitals).
  using Less = std::function<bool(const Fixture&, const Fixture&)>;
  auto by = [&](auto field) -> Less {
    return [=](const Fixture& a, const Fixture& b) {
      return std::tuple(field(a), U(a.name)) < std::tuple(field(b), U(b.name));
    };
  };
  // Keys declared with case: the names compare as stored.
  auto byCase = [&](auto field) -> Less {
    return [=](const Fixture& a, const Fixture& b) { return std::tuple(field(a), a.name) < std::tuple(field(b), b.name); };
  };
  struct Case {
    int column;
    Less less;
  };
  const Case cases[] = {
      {12, byCase([](const Fixture& f) { return f.lastAcs; })},
      {14, byCase([](const Fixture& f) { return f.lastAr; })},
      {13, by([](const Fixture& f) { return f.nextAcs; })},
      {16, byCase([](const Fixture& f) { return f.clientRef; })},
      {17, by([&](const Fixture& f) { return U(f.manager); })},
      {9, [](const Fixture& a, const Fixture& b) { return std::tuple(a.regNo, a.id) < std::tuple(b.regNo, b.id); }},
      {1, [&](const Fixture& a, const Fixture& b) { return std::tuple(-a.toDo, U(b.name)) < std::tuple(-b.toDo, U(a.name)); }},
      {20, by([](const Fixture& f) { return f.date3; })},
      {28, by([&](const Fixture& f) { return U(f.group); })},
      {15, by([](const Fixture& f) { return f.nextAr; })},
      {7, by([](const Fixture&) { return 0; })},
      {10, by([](const Fixture&) { return 0; })},  // not sortable: by name
  };
  for (const auto& c : cases) {
    auto expected = all;
    std::stable_sort(expected.begin(), expected.end(), c.less);
    std::vector<int32_t> ascending;
    for (auto& f : expected) ascending.push_back(f.id);
    for (bool desc : {false, true}) {
      CompanyPager p = pager(2);
      p.setOrder(tq::colist::orderForColumn(c.column), desc);
      auto want = ascending;
      if (desc) std::reverse(want.begin(), want.end());
      EXPECT_EQ(idsDown(p), want) << "column " << c.column << (desc ? " descending" : " ascending");
    }
  }
}

TEST_F(Paging, PagesForwardAndBackAcrossAThousandCompanies) {
  addCompanies(1000);
  CompanyPager p = pager(25);
  p.setOrder(tq::colist::kNameOrder, false);
  p.top();
  std::vector<std::string> seen;
  for (auto& r : p.rows()) seen.push_back(r.key.name);
  // Each page down brings the next 25 companies; the last brings the 1000th.
  while (true) {
    int read = p.pageDown();
    if (read == 0) break;
    for (size_t i = p.rows().size() - size_t(read); i < p.rows().size(); ++i) seen.push_back(p.rows()[i].key.name);
  }
  ASSERT_EQ(seen.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
  EXPECT_EQ(p.highlight(), 24);  // the highlight moved by the shortfall to the last row
  // And back up to the first page.
  std::vector<std::string> back;
  for (auto& r : p.rows()) back.push_back(r.key.name);
  while (true) {
    int read = p.pageUp();
    if (read == 0) break;
    for (int i = read - 1; i >= 0; --i) back.insert(back.begin(), p.rows()[size_t(i)].key.name);
  }
  EXPECT_EQ(back, seen);
  EXPECT_EQ(p.highlight(), 0);
  // Bottom shows the last page with its last row highlighted.
  p.bottom();
  ASSERT_EQ(p.rows().size(), 25u);
  EXPECT_EQ(p.highlighted()->key.name, seen.back());
}

TEST_F(Paging, PagingDownNearTheEndMovesTheHighlightByTheShortfall) {
  addCompanies(13);
  CompanyPager p = pager(5);
  p.setOrder(tq::colist::kNameOrder, false);
  p.top();
  p.setHighlight(1);
  EXPECT_EQ(p.pageDown(), 5);
  EXPECT_EQ(p.highlight(), 1);
  EXPECT_EQ(p.pageDown(), 3);  // three companies were left
  EXPECT_EQ(p.highlight(), 3);
  EXPECT_EQ(p.rows().size(), 5u);
}

TEST_F(Paging, LocatorFindsByTypedPrefixInNameNumberAndManagerOrders) {
  addFixture(smallFixture());
  struct Case {
    int order;
    std::string typed;
    bool descending;
    int32_t expectedId;
  };
  const Case cases[] = {
      {20, "b", false, 3},   // name, without case: Bravo
      {20, "ch", false, 5},  // Charlie
      {20, "zz", false, 4},  // nothing after: the last page, last row (Echo)
      {6, "2", false, 3},    // registration number: "200" is the first at or after "2"
      {5, "B", false, 4},    // manager Bob
      {5, "a", false, 2},    // manager Amy and amy: the first of them by name
      {1, "7", false, 3},    // last accounts: read as day 7, the first company with a date
      {20, "c", true, 3},    // descending name: the first at or before "c" is Bravo
  };
  for (const auto& c : cases) {
    CompanyPager p = pager(3);
    p.setOrder(c.order, c.descending);
    p.top();
    tq::colist::putLocator(c.order, c.typed, c.descending);
    p.locate();
    ASSERT_NE(p.highlighted(), nullptr);
    EXPECT_EQ(p.highlighted()->companyId, c.expectedId) << "order " << c.order << " typed " << c.typed;
  }
}

TEST_F(Paging, ReSortingKeepsTheHighlightedCompany) {
  addFixture(smallFixture());
  CompanyPager p = pager(2);
  p.setOrder(tq::colist::kNameOrder, false);
  p.top();
  p.lineDown();
  p.lineDown();  // alpha, Bravo, Charlie: Charlie highlighted
  ASSERT_EQ(p.highlighted()->companyId, 5);
  tq::colist::PageRow keep = *p.highlighted();
  p.setOrder(tq::colist::orderForColumn(9), false);
  p.locateRow(keep);
  EXPECT_EQ(p.highlighted()->companyId, 5);
  EXPECT_EQ(p.rows().front().companyId, 5);  // "050" is the first registration number
}

TEST_F(Paging, DuplicateRegistrationNumbersAreAllShownOnce) {
  // Two companies with number 100; paging one line at a time passes each once.
  addFixture(smallFixture());
  CompanyPager p = pager(1);
  p.setOrder(tq::colist::orderForColumn(9), false);
  EXPECT_EQ(idsDown(p), (std::vector<int32_t>{5, 2, 4, 3, 1}));
}

TEST_F(Paging, FilteredOutCompaniesAreSkipped) {
  addFixture(smallFixture());
  COM.COMPANYID = 3;
  ASSERT_EQ(COMPANY.get(COM.COMPANYIDKEY), 0);
  COM.ARCHIVE_FLAG = 1;
  ASSERT_EQ(COMPANY.put(), 0);
  CompanyPager p = pager(10);
  p.setOrder(tq::colist::kNameOrder, false);
  EXPECT_EQ(idsDown(p), (std::vector<int32_t>{2, 5, 1, 4}));
  tq::ARCH = 1;  // hidden companies included
  EXPECT_EQ(idsDown(p), (std::vector<int32_t>{2, 3, 5, 1, 4}));
}

TEST_F(Paging, ListFlagsAreReadForEachPageAndTheFilterStillSeesThem) {
  addFixture(smallFixture());
  // Bravo (3) has its authority outstanding, Echo (4) a filing action.
  for (auto [id, csq, fia] : {std::tuple{3, 1, 0}, std::tuple{4, 0, 1}}) {
    COLISTFLAGS.clear();
    CLF.COMPANYID = id;
    CLF.CONSENTRY = uint8_t(csq);
    CLF.FILINGACTION = uint8_t(fia);
    ASSERT_EQ(COLISTFLAGS.add(), 0);
  }
  CompanyPager p([] { tq::colist::CompanyFlags f; return tq::colist::CheckCompanyRow(f); },
                 [] { return tq::colist::FillCompanyRow({}, 80000); }, tq::colist::applyListFlags);
  p.setLines(2);
  p.setOrder(tq::colist::kNameOrder, false);
  // Page by page and line by line, each row shows its own company's flags.
  std::map<int32_t, std::pair<int, int>> icons;
  p.top();
  for (int guard = 0; guard < 20; ++guard) {
    for (const auto& r : p.rows()) icons[r.companyId] = {r.row.cells[1].icon, r.row.cells[2].icon};
    int before = p.highlight();
    if (p.lineDown() == 0 && p.highlight() == before) break;
  }
  ASSERT_EQ(icons.size(), 5u);
  for (auto [id, shown] : icons) {
    std::pair<int, int> want{id == 3 ? tq::colist::ICON_AUTHORITY : 0, id == 4 ? tq::colist::ICON_REMINDER : 0};
    EXPECT_EQ(shown, want) << "company " << id;
  }
  // The filter's authority criterion reads the flags itself: only Bravo passes.
  GLO::ACTIONFILTER_ANDOR = "AND";
  GLO::ACTIONFILTER_CSQ = 1;
  EXPECT_EQ(idsDown(p), (std::vector<int32_t>{3}));
}

TEST_F(Paging, ThumbTableSpreadsFromFirstToLastAndDragsThere) {
  addCompanies(200);
  CompanyPager p = pager(10);
  p.setOrder(1, false);  // last accounts dates 80001..80365
  p.top();
  p.buildThumbTable();
  ASSERT_TRUE(p.hasThumbTable());
  auto first = std::get<int64_t>(p.thumbTable()[0]), last = std::get<int64_t>(p.thumbTable()[99]);
  EXPECT_LT(first, last);
  EXPECT_EQ(p.thumbPosition(), 1);
  p.dragThumb(50);
  int64_t at = p.highlighted()->key.lastAccounts;
  EXPECT_GE(at, std::get<int64_t>(p.thumbTable()[49]));
  EXPECT_LT(at, std::get<int64_t>(p.thumbTable()[60]));
  p.dragThumb(100);
  EXPECT_EQ(p.highlight(), 9);
  // Text orders spread between the first and last names.
  p.setOrder(tq::colist::kNameOrder, false);
  p.buildThumbTable();
  EXPECT_LE(std::get<std::string>(p.thumbTable()[0]), std::get<std::string>(p.thumbTable()[50]));
  p.dragThumb(50);
  EXPECT_NE(p.highlighted(), nullptr);
  // The next A/R order has no table.
  p.setOrder(19, false);
  p.buildThumbTable();
  EXPECT_FALSE(p.hasThumbTable());
}

}  // namespace
