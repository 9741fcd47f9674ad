// The Company List over 100,000 companies: opening the list, changing the
// sort order, paging down and a locator jump, each a page of 30 rows through
// the list's page (filter test, list flags and row filling included), beside
// the same page read straight from the engine on the same file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>
#include <string>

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

constexpr int kCompanies = 100000;
constexpr int kLines = 30;

std::string folder;

tq::colist::CompanyPager makePager() {
  tq::colist::CompanyPager p([] { tq::colist::CompanyFlags f; return tq::colist::CheckCompanyRow(f); },
                             [] {
                               tq::colist::CompanyFlags f;
                               CLF.COMPANYID = COM.COMPANYID;
                               if (COLISTFLAGS.get(CLF.BYCOMPANYID) == 0) f = {CLF.CONSENTRY, CLF.FILINGACTION};
                               return tq::colist::FillCompanyRow(f, rt::today());
                             });
  p.setLines(kLines);
  return p;
}

void setUp() {
  if (!folder.empty()) return;
  folder = makeColistFolder();
  enterColistFolder(folder);
  static rt::TableUse company(COMPANY), flags(COLISTFLAGS), log(EF_LOG_HEADER), fia(ALIAS_FILINGACTION);
  addCompanies(kCompanies);
}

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

sqlite3* directDb() {
  static sqlite3* db = nullptr;
  if (!db) {
    sqlite3_open_v2((folder + "/data/COMPANY.TPS").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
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
  if (sqlite3_prepare_v2(directDb(), sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(directDb()));
  return st;
}

std::string randomPrefix(std::mt19937& rng) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "company %03d", int(rng() % 1000));
  return buf;
}

void BM_Open_List(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    auto p = makePager();
    p.setOrder(tq::colist::kNameOrder, false);
    if (p.top() != kLines) state.SkipWithError("short page");
  }
}

void BM_Open_Direct(benchmark::State& state) {
  setUp();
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
    state.PauseTiming();
    p.setOrder(tq::colist::kNameOrder, false);
    tq::colist::putLocator(tq::colist::kNameOrder, randomPrefix(rng), false);
    p.locate();
    tq::colist::PageRow keep = *p.highlighted();
    state.ResumeTiming();
    p.setOrder(1, false);  // "Last A/cs To", keeping the company
    p.locateRow(keep);
    if (int(p.rows().size()) != kLines) state.SkipWithError("short page");
  }
}

void BM_Resort_Direct(benchmark::State& state) {
  setUp();
  std::mt19937 rng(3);
  auto* st = prepare(
      "SELECT rowid, _v, * FROM records WHERE (DATE_LAST_ACS, NAME) >= (?, ?) ORDER BY DATE_LAST_ACS, NAME, rowid LIMIT 30");
  for (auto _ : state) {
    sqlite3_bind_int(st, 1, 80000 + int(rng() % 300));
    sqlite3_bind_text(st, 2, "Company 5", -1, SQLITE_TRANSIENT);
    if (readPage(st) != kLines) state.SkipWithError("short page");
  }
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
  for (int i = 0; i < sqlite3_column_count(st); ++i)
    if (std::string(sqlite3_column_name(st, i)) == "NAME") nameColumn = i;
  std::string last;
  for (auto _ : state) {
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
    sqlite3_bind_text(st, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
    if (readPage(st) != kLines) state.SkipWithError("short page");
  }
  sqlite3_finalize(st);
}

}  // namespace

BENCHMARK(BM_Open_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Open_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resort_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Resort_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDown_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDown_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Locate_List)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Locate_Direct)->Unit(benchmark::kMicrosecond);
