// The Company List over many companies (TQ_BENCH_COMPANIES, 10,000 unless
// set): opening the list, changing the sort order, paging down and a locator
// jump, each a page of 30 rows through the list's page (filter test, list
// flags and row filling included), beside the same page read straight from
// the engine on the same file. The scratch folder is removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "colist_fixture.h"
#include "dictionary/owner_password.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "main/company_list/company_pager.h"
#include "main/company_list/company_row.h"
#include "main/company_list/list_filter.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"

namespace {

// The page size for both the list and the direct queries; every "short page" check compares
// against it.
constexpr int kLines = 30;

// Read once: an unset, non-numeric or under-1000 value falls back to 10000, so "500" gives 10000
// and "20000" gives 20000.
int companies() {
  static int n = [] {
    const char* v = std::getenv("TQ_BENCH_COMPANIES");
    int k = v ? std::atoi(v) : 0;
    return k >= 1000 ? k : 10000;
  }();
  return n;
}

// The raw handle that directDb opens on first use and Folder's destructor closes.
sqlite3* direct = nullptr;

// The scratch folder with the companies, its tables held open; removed when
// the program ends.
struct Folder {
  std::string path;
  std::vector<std::unique_ptr<rt::TableUse>> held;
  // The tables are held before addCompanies runs, so its adds go through tables that are already
  // open.
  Folder() {
    path = makeColistFolder();
    enterColistFolder(path);
    for (rt::Table* t : std::initializer_list<rt::Table*>{&COMPANY, &COLISTFLAGS, &EF_LOG_HEADER, &ALIAS_FILINGACTION})
      held.push_back(std::make_unique<rt::TableUse>(*t));
    addCompanies(companies());
  }
  // Held tables are released and the direct handle closed before the folder is removed; as a
  // function-local static, this runs when the program ends.
  ~Folder() {
    held.clear();
    if (direct) sqlite3_close_v2(direct);
    direct = nullptr;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

// The static Folder is built on the first call, from whichever benchmark runs first, and every
// later benchmark shares the same companies.
const std::string& setUp() {
  static Folder folder;
  return folder.path;
}

// The page as the Company List reads it: the filter, the row, the page's flags.
tq::colist::CompanyPager makePager() {
  // The pager takes three callables: the filter check with fresh flags for each row, the row
  // filler dated today, and applyListFlags for the page.
  tq::colist::CompanyPager p([] { tq::colist::CompanyFlags f; return tq::colist::CheckCompanyRow(f); },
                             [] { return tq::colist::FillCompanyRow({}, rt::today()); }, tq::colist::applyListFlags);
  p.setLines(kLines);
  return p;
}

// The TQNOCASE collation: trailing spaces are dropped and bytes compared by toupper, so "Acme  "
// equals "ACME"; when one name is a prefix of the other, the shorter sorts first, so "AB" comes
// before "abc".
int capitals(void*, int na, const void* a, int nb, const void* b) {
  auto* pa = static_cast<const unsigned char*>(a);
  auto* pb = static_cast<const unsigned char*>(b);
  while (na && pa[na - 1] == ' ') --na;
  while (nb && pb[nb - 1] == ' ') --nb;
  for (int i = 0; i < std::min(na, nb); ++i) {
    int ca = std::toupper(pa[i]), cb = std::toupper(pb[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return na == nb ? 0 : (na < nb ? -1 : 1);
}

// Opens COMPANY.TPS read-only once, keys it with the owner password and registers TQNOCASE, so the
// direct queries can order names the same way.
sqlite3* directDb() {
  sqlite3*& db = direct;
  if (!db) {
    sqlite3_open_v2((setUp() + "/data/COMPANY.TPS").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string key = tq::ownerPassword();
    sqlite3_key(db, key.data(), int(key.size()));
    sqlite3_busy_timeout(db, 10000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);  // as the tables do: no recompiling per bound value
    sqlite3_exec(db, "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
    sqlite3_create_collation(db, "TQNOCASE", SQLITE_UTF8, nullptr, capitals);
  }
  return db;
}

// Reads every column of each row of the page.
int readPage(sqlite3_stmt* st) {
  // Each column is fetched and folded into a sum kept by DoNotOptimize, so reading the values is
  // timed; the reset leaves the statement ready, with its bindings, for the next iteration.
  int rows = 0;
  while (sqlite3_step(st) == SQLITE_ROW) {
    int64_t sum = 0;
    for (int i = 0, n = sqlite3_column_count(st); i < n; ++i) {
      if (sqlite3_column_type(st, i) == SQLITE_TEXT)
        sum += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), size_t(sqlite3_column_bytes(st, i))).size();
      else
        sum += sqlite3_column_int64(st, i);
    }
    benchmark::DoNotOptimize(sum);
    ++rows;
  }
  sqlite3_reset(st);
  return rows;
}

sqlite3_stmt* prepare(const char* sql) {
  sqlite3_stmt* st = nullptr;
  // On failure the error is printed and a null statement returned.
  if (sqlite3_prepare_v2(directDb(), sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(directDb()));
  return st;
}

std::string randomPrefix(std::mt19937& rng) {
  char buf[32];
  // Prefixes that leave a page after them at any size.
  std::snprintf(buf, sizeof buf, "company %03d", int(rng() % 980));
  return buf;
}

void BM_Open_List(benchmark::State& state) {
  setUp();
  // A fresh pager is built in every iteration, so its construction is timed along with the first
  // page.
  for (auto _ : state) {
    auto p = makePager();
    p.setOrder(tq::colist::kNameOrder, false);
    if (p.top() != kLines) state.SkipWithError("short page");
  }
}

void BM_Open_Direct(benchmark::State& state) {
  setUp();
  // rowid breaks ties between equal names, so the page stays the same from run to run.
  auto* st = prepare("SELECT rowid, _v, * FROM records ORDER BY NAME COLLATE TQNOCASE, rowid LIMIT 30");
  for (auto _ : state)
    if (readPage(st) != kLines) state.SkipWithError("short page");
  sqlite3_finalize(st);
}

void BM_Resort_List(benchmark::State& state) {
  setUp();
  std::mt19937 rng(3);
  auto p = makePager();
  for (auto _ : state) {
    // Positioning on a random company is left out of the timing; only the change of order and the
    // relocation are measured.
    state.PauseTiming();
    p.setOrder(tq::colist::kNameOrder, false);
    tq::colist::putLocator(tq::colist::kNameOrder, randomPrefix(rng), false);
    p.locate();
    // The row is copied before setOrder runs, and locateRow later finds the same company in the
    // new order.
    tq::colist::PageRow keep = *p.highlighted();
    state.ResumeTiming();
    p.setOrder(1, false);  // "Last A/cs To", keeping the company
    p.locateRow(keep);
    if (int(p.rows().size()) != kLines) state.SkipWithError("short page");
  }
}

// The same company found again by its record number, then the page from its
// values of the last-accounts key, read through that key's index.
void BM_Resort_Direct(benchmark::State& state) {
  setUp();
  std::mt19937 rng(3);
  auto* find = prepare("SELECT DATE_LAST_ACS, NAME FROM records WHERE rowid = ?");
  const char* page =
      "SELECT rowid, _v, * FROM records WHERE (DATE_LAST_ACS, NAME COLLATE RTRIM) >= (?, ?)"
      " ORDER BY DATE_LAST_ACS, NAME COLLATE RTRIM, rowid LIMIT 30";
  // EXPLAIN QUERY PLAN puts its detail text in column 3; if no step uses an index, the benchmark
  // is skipped, since it would measure a full scan.
  auto* plan = prepare((std::string("EXPLAIN QUERY PLAN ") + page).c_str());
  std::string detail;
  while (sqlite3_step(plan) == SQLITE_ROW) detail += reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
  sqlite3_finalize(plan);
  if (detail.find("USING INDEX") == std::string::npos) state.SkipWithError(("no index seek: " + detail).c_str());
  auto* st = prepare(page);
  for (auto _ : state) {
    // Picks a record number from 1 to companies() for the company to start from.
    sqlite3_bind_int64(find, 1, 1 + int64_t(rng() % uint32_t(companies())));
    if (sqlite3_step(find) != SQLITE_ROW) state.SkipWithError("no company");
    // sqlite3_bind_value copies the value, so resetting find right after is allowed; the row-value
    // comparison then starts the page at that company's date and name.
    sqlite3_bind_value(st, 1, sqlite3_column_value(find, 0));
    sqlite3_bind_value(st, 2, sqlite3_column_value(find, 1));
    sqlite3_reset(find);
    if (readPage(st) < 1) state.SkipWithError("empty page");
  }
  sqlite3_finalize(find);
  sqlite3_finalize(st);
}

void BM_PageDown_List(benchmark::State& state) {
  setUp();
  auto p = makePager();
  p.setOrder(tq::colist::kNameOrder, false);
  p.top();
  for (auto _ : state)
    if (p.pageDown() != kLines) p.top();
}

void BM_PageDown_Direct(benchmark::State& state) {
  setUp();
  auto* st = prepare(
      "SELECT rowid, _v, * FROM records WHERE NAME COLLATE TQNOCASE > ? ORDER BY NAME COLLATE TQNOCASE, rowid LIMIT 30");
  int nameColumn = 0;
  // The column index is looked up by name, since "*" puts NAME at a place set by the table.
  for (int i = 0; i < sqlite3_column_count(st); ++i)
    if (std::string(sqlite3_column_name(st, i)) == "NAME") nameColumn = i;
  std::string last;
  for (auto _ : state) {
    // The first iteration binds an empty string, so the page starts from the first name;
    // SQLITE_TRANSIENT makes SQLite copy the text, because last changes while the loop runs.
    sqlite3_bind_text(st, 1, last.c_str(), -1, SQLITE_TRANSIENT);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      int64_t sum = 0;
      for (int i = 0, c = sqlite3_column_count(st); i < c; ++i) {
        if (sqlite3_column_type(st, i) == SQLITE_TEXT)
          sum += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), size_t(sqlite3_column_bytes(st, i))).size();
        else
          sum += sqlite3_column_int64(st, i);
      }
      benchmark::DoNotOptimize(sum);
      // The last name of the page becomes the key that the next page starts after.
      last = reinterpret_cast<const char*>(sqlite3_column_text(st, nameColumn));
      ++n;
    }
    sqlite3_reset(st);
    if (n < kLines) last.clear();  // back to the top, as the list does
  }
  sqlite3_finalize(st);
}

void BM_Locate_List(benchmark::State& state) {
  setUp();
  std::mt19937 rng(5);
  auto p = makePager();
  p.setOrder(tq::colist::kNameOrder, false);
  for (auto _ : state) {
    tq::colist::putLocator(tq::colist::kNameOrder, randomPrefix(rng), false);
    p.locate();
    if (int(p.rows().size()) != kLines) state.SkipWithError("short page");
  }
}

void BM_Locate_Direct(benchmark::State& state) {
  setUp();
  std::mt19937 rng(5);
  auto* st = prepare(
      "SELECT rowid, _v, * FROM records WHERE NAME COLLATE TQNOCASE >= ? ORDER BY NAME COLLATE TQNOCASE, rowid LIMIT 30");
  for (auto _ : state) {
    std::string prefix = randomPrefix(rng);
    // ">=" makes the page start at the first name not below the prefix, as a locator jump does.
    sqlite3_bind_text(st, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
    if (readPage(st) != kLines) state.SkipWithError("short page");
  }
  sqlite3_finalize(st);
}

}  // namespace

// Every benchmark reports in microseconds, so each list figure can be read beside its direct
// figure.
BENCHMARK(BM_Open_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resort_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resort_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDown_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDown_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Locate_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Locate_Direct)->Unit(benchmark::kMicrosecond);
