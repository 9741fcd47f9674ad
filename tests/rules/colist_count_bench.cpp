// COUNTCOLISTRECORDS over 10,000 companies (TQ_BENCH_RECORDS), each with
// filing-action reminders and e-filing log rows, as the Company List's recount
// runs it. The scratch folder is removed after each run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/colistflags.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "functions/company_list/COUNTCOLISTRECORDS.h"
#include "rules_fixture.h"
#include "runtime/storage/transaction.h"

namespace {

// A missing, non-numeric, zero or negative TQ_BENCH_RECORDS falls back to 10000, since atoi gives
// 0 for text it cannot read.
int companiesToCount() {
  const char* v = std::getenv("TQ_BENCH_RECORDS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 10000;
}
// Read once at start-up, so the variable must be set before the program runs.
const int kCompanies = companiesToCount();

// All rows go in one transaction. Company id gets id % 4 reminders, the first AR01 and the rest
// AP01, so company 7 has AR01, AP01, AP01. Every third company is marked to do, every fifth log
// row is a consent entry, and managers cycle through 25 names.
void fillRegister() {
  rt::TableUse companies(COMPANY), reminders(FILINGACTION), log(EF_LOG_HEADER);
  rt::Transaction txn({&COMPANY, &FILINGACTION, &EF_LOG_HEADER}, 2);
  int reminderId = 0;
  for (int id = 1; id <= kCompanies; ++id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = "Company " + std::to_string(id) + " Ltd";
    COM.REGNO = std::to_string(10000000 + id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    COM.T3 = "Manager " + std::to_string(id % 25);
    COM.TODO = id % 3 == 0;
    COMPANY.add();
    for (int r = 0; r < id % 4; ++r) {
      FILINGACTION.clear();
      FIA.FILINGACTIONID = ++reminderId;
      FIA.COMPANYREGNO = COM.REGNO;
      FIA.FORMNO = r == 0 ? "AR01" : "AP01";
      FILINGACTION.add();
    }
    EF_LOG_HEADER.clear();
    EFL.EF_LOG_HEADERID = id;
    EFL.ENVELOPENUMBER = id;
    EFL.COMPANYID = id;
    EFL.FORMNUMBER = "AR01";
    EFL.CONSENTRYACTION = id % 5 == 0;
    EF_LOG_HEADER.add();
  }
  txn.commit();
}

// The register is built before the timing loop, so only the counting is measured. Each benchmark
// builds its own scratch folder and removes it afterwards.
void countList(benchmark::State& state, const char* andOr) {
  std::string folder = makeScratchFolder();
  enterScratchFolder(folder);
  fillRegister();
  {
    rt::TableUse companies(COMPANY), flags(COLISTFLAGS), log(EF_LOG_HEADER), reminders(ALIAS_FILINGACTION);
    GLO::ACTIONFILTER_ANDOR = andOr;
    GLO::ACTIONFILTER_TODO = 1;
    GLO::ACTIONFILTER_FILINGACTION = 1;
    int32_t shown = 0;
    // shown ends as the count from the last iteration.
    for (auto _ : state) shown = tq::COUNTCOLISTRECORDS();
    state.counters["shown"] = shown;
    state.counters["companies"] = kCompanies;
  }
  std::filesystem::remove_all(folder);
}

void BM_CountAllCompanies(benchmark::State& state) { countList(state, "ALL"); }
void BM_CountFilteredCompanies(benchmark::State& state) { countList(state, "AND"); }

// Each benchmark runs exactly three timed iterations, reported in milliseconds.
BENCHMARK(BM_CountAllCompanies)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountFilteredCompanies)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
