// The holdings of one member with many movements (TQ_BENCH_MOVEMENTS, 10,000
// by default, in two share classes, one in twenty an unregistered transfer):
// the first page of the holdings list and the totals pass the member form
// runs after every re-read.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "main/common/paged_list.h"
#include "main/members/holdings_rules.h"
#include "runtime/core/path.h"
#include "runtime/storage/transaction.h"

namespace {

// Times the holdings queries that the member form runs, on one data set that setUp makes once in a
// temporary folder and every benchmark shares. The number of movements comes from
// TQ_BENCH_MOVEMENTS when it parses to a number above 0, and is 10000 otherwise, so "0" or "abc"
// both give 10000. Movements are made for members 0001C1 and 0002C1 in turn and then all moved to
// 0001C1, inside one transaction that is committed at the end. Any failed add, read, put or commit
// aborts the run, so no benchmark times a part-built data set. At exit, the destructor of the
// global folder restores the current folder and removes the data.
int movementCount() {
  const char* n = std::getenv("TQ_BENCH_MOVEMENTS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}

struct Folder {
  std::string path, previous;
  ~Folder() {
    // An empty path means setUp never ran, so there is nothing to restore or remove.
    if (path.empty()) return;
    rt::setCurrentFolder(previous);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
Folder folder;

void setUp() {
  // Every benchmark calls setUp, and this flag lets only the first call build the data.
  static bool done = false;
  if (done) return;
  done = true;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-members-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  folder.previous = rt::currentFolder();
  folder.path = tmpl;
  std::filesystem::create_directory(tmpl + "/settings");
  setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
  rt::setCurrentFolder(tmpl);
  GLO::DATAPATH = tmpl;
  // These are static so the tables stay in use after setUp returns, for every benchmark run.
  static rt::TableUse movements(MOVEMENTS), classes(SHARETYPES);
  rt::Transaction t({&MOVEMENTS, &SHARETYPES}, 5);
  for (int c = 1; c <= 2; ++c) {
    SHARETYPES.clear();
    SHA.SHARETYPEID = c;
    SHA.COMPANYID = 1;
    SHA.DESCRIPTION = c == 1 ? "Ordinary" : "Preference";
    if (SHARETYPES.add() != 0) std::abort();
  }
  const int n = movementCount();
  for (int i = 1; i <= n; ++i) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = i;
    MOV.COMPANYID = 1;
    // The member measured, and as many movements of another member around it.
    MOV.MEMBE_COMPANYRID = i % 2 ? "0001C1" : "0002C1";
    // This gives class 2 when i % 3 is 2 and class 1 otherwise: i = 5 gives 1 + 2 / 2 = 2, and i =
    // 6 gives 1 + 0 = 1.
    MOV.SHARETYPEID = 1 + i % 3 / 2;
    MOV.DATE = 80000 + i;
    // One movement in twenty (i = 1, 21, 41 and so on) is an unregistered transfer of -1 share;
    // the rest are allotments of 10.
    MOV.TYPE = i % 20 == 1 ? "Transfer" : "Allotment";
    MOV.UNREGISTERED = i % 20 == 1 ? 1 : 0;
    MOV.NOSHARES = rt::Decimal(i % 20 == 1 ? -1 : 10);
    // Every seventh movement is left in Form 42 state "N".
    MOV.FORM42CONVERSIONFLAG = i % 7 ? "A" : "N";
    MOV.ALLOT_TRANSFER_NUMBER = "A" + std::to_string(i);
    if (MOVEMENTS.add() != 0) std::abort();
  }
  // Both members' movements, so the member measured has all of them.
  for (int i = 1; i <= n; ++i) {
    MOVEMENTS.clear();
    MOV.MOVEMENTID = i;
    if (MOVEMENTS.get(MOV.BYMOVEMENTID) != 0) std::abort();
    MOV.MEMBE_COMPANYRID = "0001C1";
    if (MOVEMENTS.put() != 0) std::abort();
  }
  if (t.commit() != 0) std::abort();
}

void HoldingsFirstPage(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    tq::common::PagedList<> list(
        tq::members::holdingsView("0001C1", true, 0, tq::members::HoldingsOrder::ShareDescription));
    list.setLines(15);
    list.top();
    // Fifteen rows are expected; a shorter first page is reported as an error rather than timed.
    if (list.rows().size() != 15) state.SkipWithError("short page");
  }
  state.counters["movements"] = movementCount();
}
BENCHMARK(HoldingsFirstPage)->Unit(benchmark::kMillisecond);

void HoldingsLastPage(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    tq::common::PagedList<> list(
        tq::members::holdingsView("0001C1", true, 0, tq::members::HoldingsOrder::ShareDescription));
    list.setLines(15);
    list.bottom();
  }
}
BENCHMARK(HoldingsLastPage)->Unit(benchmark::kMillisecond);

void HoldingsTotals(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    const tq::members::HoldingTotals t = tq::members::memberHoldings("0001C1", true, 0);
    // The totals must count every movement, unregistered transfers included, because setUp made
    // all of them 0001C1's.
    if (t.movements != movementCount()) state.SkipWithError("not every movement counted");
    benchmark::DoNotOptimize(t.registered);
  }
}
BENCHMARK(HoldingsTotals)->Unit(benchmark::kMillisecond);

void HoldingsTotalsAsAt(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    // Dates run from 80001, so this date falls after about half of the movements.
    const tq::members::HoldingTotals t = tq::members::memberHoldings("0001C1", false, 80000 + movementCount() / 2);
    benchmark::DoNotOptimize(t.registered);
  }
}
BENCHMARK(HoldingsTotalsAsAt)->Unit(benchmark::kMillisecond);

}  // namespace
