// Duplicate flagging and the first page of the people list over many persons
// (PERSONS_BENCH_COUNT, 50,000 by default): about one person in five shares
// its name with another.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/common/paged_list.h"
#include "main/persons/duplicate_flag_rules.h"
#include "main/persons/people_list_rules.h"
#include "runtime/core/path.h"
#include "runtime/storage/transaction.h"

namespace {

// A missing, zero, negative or non-numeric value falls back to 50,000, since atoi yields 0 for
// non-numeric text.
int personCount() {
  const char* n = std::getenv("PERSONS_BENCH_COUNT");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 50000;
}

// Runs once per process: it builds a temporary data folder with a settings folder, points the
// environment and the data path at it and fills PERSON; any failure aborts, since a benchmark has
// no assertion.
void setUp() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-persons-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  std::filesystem::create_directory(tmpl + "/settings");
  setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
  rt::setCurrentFolder(tmpl);
  GLO::DATAPATH = tmpl;
  // Static so the tables stay in use after this function returns, for every benchmark.
  static rt::TableUse person(PERSON), directors(DIRECTORS), members(MEMBERS), company(COMPANY);
  const int n = personCount();
  // All adds share one transaction on PERSON, committed once at the end.
  rt::Transaction t({&PERSON}, 5);
  for (int i = 1; i <= n; ++i) {
    PERSON.clear();
    PER.PERSONID = i;
    // For i = 10 the name number is 9, the same as person 9, so persons 9 and 10 share surname and
    // forenames; surnames repeat every 9,973 names, and even names get a "-x" suffix.
    const int name = i % 5 == 0 ? i - 1 : i;  // every fifth person repeats the name before it
    PER.SURNAME = "Surname" + std::to_string(name % 9973) + (name % 2 ? "" : "-x");
    PER.FORENAMES = "Forename" + std::to_string(name);
    PER.FILEDAS = PER.SURNAME.clip() + " " + PER.FORENAMES.clip();
    PER.ADDRESS1 = std::to_string(i) + " High Street";
    PER.ADDRESSTOWN = "Town" + std::to_string(i % 300);
    PER.UNIQUEREF = "UID-" + std::to_string(i);
    if (PERSON.add() != 0) std::abort();
  }
  if (t.commit() != 0) std::abort();
}

// Zeroes every mark so each timed run of the first benchmark writes them all again; the clearing
// lies outside the timed part.
void clearMarks() {
  rt::Transaction t({&PERSON}, 5);
  PERSON.clear();
  PERSON.set();
  while (PERSON.next() == 0)
    if (PER.POSSIBLEDUPLICATE) PER.POSSIBLEDUPLICATE = 0, PERSON.put();
  t.commit();
}

// Every mark to write: two persons in five end marked.
void FlagDuplicatesOverAllPersons(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    state.PauseTiming();
    clearMarks();
    state.ResumeTiming();
    benchmark::DoNotOptimize(tq::persons::flagDuplicatePersonsNow(true, "", ""));
  }
  state.SetLabel(std::to_string(personCount()) + " persons");
}
BENCHMARK(FlagDuplicatesOverAllPersons)->Unit(benchmark::kMillisecond)->Iterations(3);

// The marks already right: the walk alone.
void FlagDuplicatesOverAllPersonsAgain(benchmark::State& state) {
  setUp();
  // This untimed run sets every mark, so the timed runs find the marks already right.
  tq::persons::flagDuplicatePersonsNow(true, "", "");
  for (auto _ : state) benchmark::DoNotOptimize(tq::persons::flagDuplicatePersonsNow(true, "", ""));
}
BENCHMARK(FlagDuplicatesOverAllPersonsAgain)->Unit(benchmark::kMillisecond)->Iterations(3);

void FlagDuplicatesOfOneSurname(benchmark::State& state) {
  setUp();
  for (auto _ : state) benchmark::DoNotOptimize(tq::persons::flagDuplicatePersonsNow(false, "Surname42", ""));
}
BENCHMARK(FlagDuplicatesOfOneSurname)->Unit(benchmark::kMillisecond);

void PeopleListFirstPage(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    // Each pass builds a fresh pager of 30 lines, positioned at the top, with its thumb table
    // built.
    tq::common::PagedList<> pager(tq::persons::peopleListView({}));
    pager.setLines(30);
    pager.top();
    pager.buildThumbTable();
    benchmark::DoNotOptimize(pager.rows().size());
  }
}
BENCHMARK(PeopleListFirstPage)->Unit(benchmark::kMillisecond);

void PeopleListFirstPageOfDuplicates(benchmark::State& state) {
  setUp();
  // Marks are set first so the duplicates view has rows to show.
  tq::persons::flagDuplicatePersonsNow(true, "", "");
  tq::persons::PeopleListOptions o;
  o.showDuplicates = true;
  for (auto _ : state) {
    tq::common::PagedList<> pager(tq::persons::peopleListView(o));
    pager.setLines(30);
    pager.top();
    benchmark::DoNotOptimize(pager.rows().size());
  }
}
BENCHMARK(PeopleListFirstPageOfDuplicates)->Unit(benchmark::kMillisecond);

}  // namespace
