// The one-company cross-check of directors' interests in their own shares
// among many companies (TQ_BENCH_OFFICER_COMPANIES, 2,000 by default, each with
// three officers who are also members): it reads only the company's officers,
// their interest rows and its members, so its time does not grow with the
// number of companies.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "main/officers/dir_interest_sync.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace {

int companyCount() {
  const char* n = std::getenv("TQ_BENCH_OFFICER_COMPANIES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 2000;
}

// The scratch folder, removed when the program ends.
struct Folder {
  std::string path, previous;
  ~Folder() {
    if (path.empty()) return;
    rt::setCurrentFolder(previous);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
Folder folder;

void setUp() {
  if (!folder.path.empty()) return;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-officers-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  folder.previous = rt::currentFolder();
  folder.path = tmpl;
  std::filesystem::create_directory(tmpl + "/settings");
  setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
  rt::setCurrentFolder(tmpl);
  GLO::DATAPATH = tmpl;
  rt::TableUse d(DIRECTORS), m(MEMBERS), i(DIRINTEREST);
  rt::Transaction t({&DIRECTORS, &MEMBERS}, 5);
  int id = 0;
  for (int c = 1; c <= companyCount(); ++c)
    for (int k = 0; k < 3; ++k) {
      ++id;
      DIRECTORS.clear();
      DIR.DIRECTORID = id;
      DIR.COMPANYID = c;
      DIR.PERSONID = id;
      DIR.DIRECTORFLAG = "Director";
      DIR.FILEDAS = "Officer " + std::to_string(id);
      DIR.DATE_APPOINTED = rt::makeDate(1, 1, 2010);
      if (DIRECTORS.add() != 0) std::abort();
      MEMBERS.clear();
      MEM.COMPANYID = c;
      MEM.PERSONID = id;
      MEM.MEMBERID = std::to_string(k + 1);
      MEM.MEMBER_COMPANYID = std::to_string(k + 1) + "-" + std::to_string(c);
      MEM.FILEDAS = "Member " + std::to_string(id);
      MEM.DATE_ENTERED = rt::makeDate(1, 1, 2011);
      if (MEMBERS.add() != 0) std::abort();
    }
  if (t.commit() != 0) std::abort();
}

void BM_CheckDirIntOwnSharesOfOneCompany(benchmark::State& state) {
  setUp();
  tq::COID = std::to_string(companyCount() / 2);
  for (auto _ : state) tq::CheckDirIntOwnShares();
}
BENCHMARK(BM_CheckDirIntOwnSharesOfOneCompany)->Unit(benchmark::kMillisecond);

}  // namespace
