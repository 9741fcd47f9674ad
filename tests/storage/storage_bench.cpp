// COMPANY with all its keys: each operation through the table interface beside
// the same operation written directly against the engine on a file of the same
// form (same columns, indexes and cipher).
//
// TQ_BENCH_RECORDS sets the records of the file the reads work on (10,000
// unless set); TQ_BENCH_ADDS the sizes of the bulk adds, each into a new file
// ("10000" unless set, "10000,100000,1000000" for the growth); the direct side adds in transactions of
// TQ_BENCH_BATCH records. Every file lives in a temporary folder that is
// removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace {

int envNumber(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && std::atoi(v) > 0 ? std::atoi(v) : fallback;
}

const int kRecords = envNumber("TQ_BENCH_RECORDS", 10000);
// Records the direct side adds in one transaction (TQ_BENCH_BATCH): the
// batch of the tables' bulk work.
const int kBatch = envNumber("TQ_BENCH_BATCH", 20000);
// The page cache of the direct side's bulk adds: what the tables take for bulk work.
constexpr int kBulkCacheKiB = 512 * 1024;

// The benchmark's temporary folder, removed when the program ends.
struct Scratch {
  std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("tq-bench-" + std::to_string(getpid()));
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }
};
Scratch scratch;

std::string ours, direct;  // data folders
std::vector<int> order;    // name number of each company id

std::string nameOf(int id) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "Company %06d", order[size_t(id - 1)]);
  return buf;
}

void fill(int id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = nameOf(id);
  COM.TQ_GUID = "G" + std::to_string(id);
  COM.GUID_3RDPARTY = "X" + std::to_string(id);
  COM.REGNO = std::to_string(10000000 + id);
  COM.T3 = "Manager " + std::to_string(id % 7);
  COM.ADD1 = "1 High Street";
  COM.DATE1 = 80000 + id % 365;
}

void shuffleNames(int records) {
  if (int(order.size()) >= records) return;
  order.resize(size_t(records));
  std::iota(order.begin(), order.end(), 1);
  std::shuffle(order.begin(), order.end(), std::mt19937(42));
}

// Two empty files of COMPANY's form in new folders under the scratch folder:
// `ours` opened as COMPANY, `direct` for the engine alone.
void newFiles(const std::string& name) {
  COMPANY.close();
  ours = (scratch.base / (name + "-ours")).string();
  direct = (scratch.base / (name + "-direct")).string();
  std::filesystem::create_directories(ours);
  std::filesystem::create_directories(direct);
  rt::setCurrentFolder(direct);
  COMPANY.create();
  rt::setCurrentFolder(ours);
  rt::openTable(COMPANY, true);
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

sqlite3* directDb(bool reopen = false) {
  static sqlite3* db = nullptr;
  if (reopen && db) {
    sqlite3_close(db);
    db = nullptr;
  }
  if (!db) {
    sqlite3_open((direct + "/COMPANY.TPS").c_str(), &db);
    sqlite3_key(db, "517", 3);
    sqlite3_busy_timeout(db, 10000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);  // as the tables do: no recompiling per bound value
    sqlite3_exec(db, "PRAGMA cache_size = -8192", nullptr, nullptr, nullptr);
    sqlite3_create_collation(db, "TQNOCASE", SQLITE_UTF8, nullptr, capitals);
  }
  return db;
}

// Reads every column of the current row, as the table interface does.
int64_t readRow(sqlite3_stmt* st) {
  int64_t sum = 0;
  int n = sqlite3_column_count(st);
  for (int i = 0; i < n; ++i) {
    if (sqlite3_column_type(st, i) == SQLITE_TEXT) {
      std::string s(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), size_t(sqlite3_column_bytes(st, i)));
      sum += int64_t(s.size());
    } else {
      sum += sqlite3_column_int64(st, i);
    }
  }
  return sum;
}

// Adds `records` companies to a new file as bulk work does: streaming, each
// add outside a transaction, the storage layer committing them in batches.
void addCompanies(benchmark::State& state, int records) {
  COMPANY.stream();
  for (int id = 1; id <= records; ++id) {
    fill(id);
    if (COMPANY.add()) state.SkipWithError(COMPANY.errorText().c_str());
  }
  COMPANY.flush();
  if (COMPANY.errorCode()) state.SkipWithError(COMPANY.errorText().c_str());
}

void addDirect(benchmark::State& state, sqlite3* db, int records);

// The file the reads work on: kRecords companies on both sides.
void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  shuffleNames(kRecords);
  newFiles("reads");
}

void BM_Add_Table(benchmark::State& state) {
  int records = int(state.range(0));
  shuffleNames(records);
  for (auto _ : state) {
    state.PauseTiming();
    newFiles("add" + std::to_string(records));
    state.ResumeTiming();
    addCompanies(state, records);
  }
  COMPANY.close();
  state.SetItemsProcessed(records);
}

void BM_Add_Direct(benchmark::State& state) {
  int records = int(state.range(0));
  shuffleNames(records);
  for (auto _ : state) {
    state.PauseTiming();
    newFiles("add" + std::to_string(records));
    sqlite3* db = directDb(true);
    sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(kBulkCacheKiB)).c_str(), nullptr, nullptr, nullptr);
    state.ResumeTiming();
    addDirect(state, db, records);
    state.PauseTiming();
    directDb(true);
    state.ResumeTiming();
  }
  COMPANY.close();
  state.SetItemsProcessed(records);
}

void addDirect(benchmark::State& state, sqlite3* db, int records) {
  // The same columns in the same order as the table interface writes them.
  std::string sql = "INSERT INTO records(";
  std::string values;
  const auto& fields = COMPANY.decl().fields;
  for (size_t i = 0; i < fields.size(); ++i) {
    sql += (i ? ", \"" : "\"") + fields[i].name + "\"";
    values += i ? ", ?" : "?";
  }
  sql += ") VALUES(" + values + ")";
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  auto text = [&](int i, const std::string& s) { sqlite3_bind_text(st, i, s.data(), int(s.size()), SQLITE_TRANSIENT); };
  {
    for (int id = 1; id <= records; id += kBatch) {
      sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
      for (int i = id; i < std::min(id + kBatch, records + 1); ++i) {
        for (size_t f = 0; f < fields.size(); ++f) {
          if (fields[f].kind == rt::FieldKind::Text || fields[f].kind == rt::FieldKind::Memo) text(int(f) + 1, "");
          else sqlite3_bind_int(st, int(f) + 1, 0);
        }
        sqlite3_bind_int(st, 1, i);
        text(6, nameOf(i));
        text(2, "G" + std::to_string(i));
        text(3, "X" + std::to_string(i));
        text(7, std::to_string(10000000 + i));
        text(54, "Manager " + std::to_string(i % 7));
        text(11, "1 High Street");
        sqlite3_bind_int(st, 59, 80000 + i % 365);
        if (sqlite3_step(st) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(st);
      }
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
  }
  sqlite3_finalize(st);
}

// Fills the files the reads work on, once.
void BM_Fill(benchmark::State& state) {
  for (auto _ : state) {
    setUp();
    addCompanies(state, kRecords);
    sqlite3* db = directDb(true);
    sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(kBulkCacheKiB)).c_str(), nullptr, nullptr, nullptr);
    addDirect(state, db, kRecords);
    directDb(true);
  }
  state.SetItemsProcessed(2 * kRecords);
}

void BM_GetByUniqueKey_Table(benchmark::State& state) {
  std::mt19937 rng(7);
  for (auto _ : state) {
    COMPANY.clear();
    COM.COMPANYID = int(rng() % kRecords) + 1;
    if (COMPANY.get(COM.COMPANYIDKEY)) state.SkipWithError("not found");
  }
}

void BM_GetByUniqueKey_Direct(benchmark::State& state) {
  sqlite3* db = directDb();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT rowid, _v, * FROM records WHERE COMPANYID = ? LIMIT 1", -1, &st, nullptr);
  std::mt19937 rng(7);
  for (auto _ : state) {
    sqlite3_bind_int(st, 1, int(rng() % kRecords) + 1);
    if (sqlite3_step(st) != SQLITE_ROW) state.SkipWithError("not found");
    benchmark::DoNotOptimize(readRow(st));
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

// A page of 20 along the name key from a name looked up.
void pageOf20(benchmark::State& state, bool together) {
  std::mt19937 rng(9);
  for (auto _ : state) {
    std::optional<rt::ReadTogether> read;
    if (together) read.emplace(COMPANY);
    COMPANY.clear();
    char buf[32];
    std::snprintf(buf, sizeof buf, "company %06d", int(rng() % (kRecords - 40)) + 1);
    COM.NAME = buf;
    COMPANY.setAt(COM.NAMEKEY);
    for (int i = 0; i < 20; ++i)
      if (COMPANY.next()) state.SkipWithError("short page");
  }
}

void BM_PageOf20_Table(benchmark::State& state) { pageOf20(state, false); }
// As the paged lists read a page: in one read transaction.
void BM_PageOf20_Together(benchmark::State& state) { pageOf20(state, true); }

void BM_PageOf20_Direct(benchmark::State& state) {
  sqlite3* db = directDb();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT rowid, _v, * FROM records WHERE NAME COLLATE TQNOCASE >= ? ORDER BY NAME COLLATE TQNOCASE, rowid LIMIT 20",
                     -1, &st, nullptr);
  std::mt19937 rng(9);
  for (auto _ : state) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "company %06d", int(rng() % (kRecords - 40)) + 1);
    sqlite3_bind_text(st, 1, buf, -1, SQLITE_TRANSIENT);
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(readRow(st));
      ++n;
    }
    if (n != 20) state.SkipWithError("short page");
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
}

void BM_FullWalk_Table(benchmark::State& state) {
  for (auto _ : state) {
    COMPANY.set(COM.NAMEKEY);
    int n = 0;
    while (COMPANY.next() == 0) ++n;
    if (n != kRecords) state.SkipWithError("walk incomplete");
  }
  state.SetItemsProcessed(state.iterations() * kRecords);
}

void BM_FullWalk_Direct(benchmark::State& state) {
  sqlite3* db = directDb();
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT rowid, _v, * FROM records ORDER BY NAME COLLATE TQNOCASE, rowid", -1, &st, nullptr);
  for (auto _ : state) {
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
      benchmark::DoNotOptimize(readRow(st));
      ++n;
    }
    sqlite3_reset(st);
    if (n != kRecords) state.SkipWithError("walk incomplete");
  }
  sqlite3_finalize(st);
  state.SetItemsProcessed(state.iterations() * kRecords);
}

// The sizes of the bulk adds.
void addSizes(benchmark::internal::Benchmark* b) {
  const char* v = std::getenv("TQ_BENCH_ADDS");
  std::string sizes = v && *v ? v : "10000";
  for (size_t at = 0; at < sizes.size();) {
    size_t comma = sizes.find(',', at);
    if (comma == std::string::npos) comma = sizes.size();
    if (int n = std::atoi(sizes.substr(at, comma - at).c_str()); n > 0) b->Arg(n);
    at = comma + 1;
  }
}

// The reads first, on their own file; the bulk adds last, each into a new file.
BENCHMARK(BM_Fill)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetByUniqueKey_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetByUniqueKey_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOf20_Table)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOf20_Together)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOf20_Direct)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullWalk_Table)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullWalk_Direct)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add_Table)->Apply(addSizes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Add_Direct)->Apply(addSizes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
