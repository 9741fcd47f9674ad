// The Company List's recount over TQ_BENCH_COMPANIES companies (2,500 unless
// set), then four times as many, each company with filing-action reminders
// and an e-filing log row, one in ten with its annual return due: the recount
// as the list starts it (flags, counts, managers, annual-return reminders,
// reminder count), beside the same reads done in plain SQL straight on the
// data files, in the same run. Counters: each one's time and their ratio. The
// scratch folders are removed at the end.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "colist_fixture.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/owner_password.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "main/company_list/CountCompanyList.h"
#include "main/company_list/list_filter.h"
#include "runtime/core/date.h"
#include "runtime/storage/transaction.h"

namespace {

using Clock = std::chrono::steady_clock;

int companies() {
  const char* v = std::getenv("TQ_BENCH_COMPANIES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 2500;
}

void fill(int count) {
  rt::TableUse c(COMPANY), f(FILINGACTION), l(EF_LOG_HEADER);
  rt::Transaction txn({&COMPANY, &FILINGACTION, &EF_LOG_HEADER}, 5);
  const int32_t today = rt::today();
  int reminder = 0;
  for (int id = 1; id <= count; ++id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = "Company " + std::to_string(id) + " Ltd";
    COM.REGNO = std::to_string(10000000 + id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    COM.T3 = "Manager " + std::to_string(id % 25);
    COM.NEXTARTODATE = id % 10 == 0 ? today - 30 : today + id % 300;
    COMPANY.add();
    for (int r = 0; r < id % 4; ++r) {
      FILINGACTION.clear();
      FIA.FILINGACTIONID = ++reminder;
      FIA.COMPANYREGNO = COM.REGNO;
      FIA.FORMNO = "AP01";
      FILINGACTION.add();
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EFL.ENVELOPENUMBER = id;
    EFL.COMPANYID = id;
    EFL.FORMNUMBER = "AP01";
    EFL.CONSENTRYACTION = id % 5 == 0;
    EF_LOG_HEADER.add();
  }
  txn.commit();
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

// The three data files on one connection of the engine's own.
struct Direct {
  sqlite3* db = nullptr;
  explicit Direct(const std::string& data) {
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_create_collation(db, "TQNOCASE", SQLITE_UTF8, nullptr, capitals);
    const std::string key = tq::ownerPassword();
    // The e-filing log is kept unencrypted.
    for (auto [file, schema, encrypted] :
         {std::tuple{"COMPANY.TPS", "co", true}, {"filingaction.tps", "fa", true}, {"EF_Log.tps", "lg", false}}) {
      std::string sql = "ATTACH '" + data + "/" + file + "' AS " + schema + (encrypted ? " KEY '" + key + "'" : "");
      if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "%s: %s\n", file, sqlite3_errmsg(db));
    }
  }
  ~Direct() { sqlite3_close_v2(db); }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
    return st;
  }
};

// What the recount reads, as plain SQL: each listed company with its flags
// and manager, the annual-return reminders to keep, the companies whose
// return is due without one, and the number of reminders.
void showPlans(Direct& d, const char* sql) {
  if (!std::getenv("TQ_BENCH_PLANS")) return;
  sqlite3_stmt* st = d.prepare((std::string("EXPLAIN QUERY PLAN ") + sql).c_str());
  while (st && sqlite3_step(st) == SQLITE_ROW) std::fprintf(stderr, "  %s\n", sqlite3_column_text(st, 3));
  sqlite3_finalize(st);
}

int plainRecount(Direct& d) {
  static const char* listed =
      "SELECT c.COMPANYID, c.ARCHIVE_FLAG, upper(c.T3),"
      " EXISTS(SELECT 1 FROM lg.records l WHERE l.COMPANYID = c.COMPANYID AND l.CONSENTRYACTION = 1),"
      " EXISTS(SELECT 1 FROM fa.records f WHERE f.COMPANYREGNO = c.REGNO COLLATE TQNOCASE)"
      " FROM co.records c WHERE rtrim(c.NAME) <> '' ORDER BY c.COMPANYID";
  static const char* kept =
      "SELECT f.rowid, f.FORMNO, f.EVENTDATE, c.NEXTARTODATE, c.ARCHIVE_FLAG FROM fa.records f"
      " LEFT JOIN co.records c ON c.REGNO = f.COMPANYREGNO COLLATE RTRIM";
  static const char* due =
      "SELECT c.REGNO FROM co.records c WHERE rtrim(c.REGNO) <> '' AND c.NEXTARTODATE BETWEEN 1 AND ?1"
      " AND c.ARCHIVE_FLAG <> 1"
      " AND NOT EXISTS(SELECT 1 FROM lg.records l WHERE l.COMPANYID = c.COMPANYID AND l.CONSENTRYACTION = 1"
      " AND l.FORMNUMBER IN ('AR01', 'LL AR01', '363a', '363s'))"
      " AND NOT EXISTS(SELECT 1 FROM fa.records f WHERE f.COMPANYREGNO = c.REGNO COLLATE TQNOCASE"
      " AND f.FORMNO = 'AR01' COLLATE TQNOCASE)";
  static const char* reminders = "SELECT count(*) FROM fa.records";
  std::unordered_map<int64_t, std::pair<int, int>> flags;
  std::set<std::string> managers;
  int count = 0;
  sqlite3_exec(d.db, "BEGIN", nullptr, nullptr, nullptr);
  for (const char* sql : {listed, kept, due, reminders}) showPlans(d, sql);
  sqlite3_stmt* st = d.prepare(listed);
  while (sqlite3_step(st) == SQLITE_ROW) {
    flags[sqlite3_column_int64(st, 0)] = {sqlite3_column_int(st, 3), sqlite3_column_int(st, 4)};
    count += sqlite3_column_int(st, 1) != 1;
    managers.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
  }
  sqlite3_finalize(st);
  for (const char* sql : {kept, due, reminders}) {
    st = d.prepare(sql);
    sqlite3_bind_int(st, 1, rt::today());
    while (sqlite3_step(st) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
    sqlite3_finalize(st);
  }
  sqlite3_exec(d.db, "COMMIT", nullptr, nullptr, nullptr);
  return count + static_cast<int>(managers.size() + flags.size()) * 0;
}

struct Folder {
  std::string path;
  std::vector<std::unique_ptr<rt::TableUse>> held;
  explicit Folder(int count) {
    path = makeColistFolder();
    enterColistFolder(path);
    fill(count);
    // The list holds its flags open, so that a recount finds last time's rows.
    held.push_back(std::make_unique<rt::TableUse>(COLISTFLAGS));
  }
  ~Folder() {
    held.clear();
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void BM_Recount(benchmark::State& state) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  const int count = static_cast<int>(state.range(0));
  auto& folder = folders[count];
  if (!folder) folder = std::make_unique<Folder>(count);
  enterColistFolder(folder->path);
  tq::colist::clearActionFilter();
  tq::CountCompanyList("1");  // the annual-return reminders added, the flags made: as after the list's first recount
  Direct direct(folder->path + "/data");
  double ours = 0, plain = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    tq::CountCompanyList("1");
    ours = std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    benchmark::DoNotOptimize(plainRecount(direct));
    plain = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(ours);
  }
  state.counters["companies"] = count;
  state.counters["listed"] = GLO::COLISTFILTERCOUNT.load();
  state.counters["plain_ms"] = plain * 1000;
  state.counters["vs_plain"] = ours / plain;
}
BENCHMARK(BM_Recount)->Arg(companies())->Arg(4 * companies())->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
