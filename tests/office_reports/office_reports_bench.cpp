// The company sort extract alone, and the extract with the action report
// (every column, two-line detail, PDF written) over TQ_BENCH_COMPANIES
// companies (2,500 unless set) and four times as many: 10,000 companies make
// the action report's 990 pages. Each size has its own scratch folder,
// removed when the program ends. With TQ_BENCH_KEEP set to a folder, each
// report's PDF is copied into it, so the output of two builds can be compared.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_log/ef_log_header.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/events/reportsort.h"
#include "office_fixture.h"
#include "tests/pdf/run_program.h"
#include "reports/office/action_report.h"
#include "reports/office/office_report.h"
#include "reports/office/report_sort.h"
#include "runtime/core/date.h"
#include "runtime/core/halt.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace {

// A missing, non-numeric or non-positive value falls back to 2500, because atoi returns 0 for text
// it cannot read.
int companies() {
  const char* v = std::getenv("TQ_BENCH_COMPANIES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 2500;
}

// Keyed by company count, so each size builds its data only once across benchmarks and iterations.
std::map<int, std::string>& roots() {
  static std::map<int, std::string> r;
  return r;
}
// Its destructor runs at program exit and removes every scratch root made. Errors are ignored.
struct RemoveRoots {
  ~RemoveRoots() {
    std::error_code ec;
    for (const auto& [n, root] : roots()) std::filesystem::remove_all(root, ec);
  }
} removeRoots;
// Written by the print hook and read by the action benchmark after its run.
long pages = 0;

// The first call for a size creates its folders, installs the hooks and adds the companies. A
// later call for the same size only points the current folder, settings variable and temp folder
// back at that size's root.
void setUp(int kCompanies) {
  std::string& root = roots()[kCompanies];
  if (!root.empty()) {
    rt::setCurrentFolder(root + "/data");
    setenv("TESSALON_SETTINGS", (root + "/settings").c_str(), 1);
    GLO::TEMPFOLDER = root + "/temp";
    return;
  }
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-office-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  root = tmpl;
  for (const char* sub : {"/data", "/settings", "/temp"}) std::filesystem::create_directories(root + sub);
  setenv("TESSALON_SETTINGS", (root + "/settings").c_str(), 1);
  rt::setCurrentFolder(root + "/data");
  rt::setHaltThrows(true);
  GLO::TEMPFOLDER = root + "/temp";
  tq::office::hooks().progressWindows = false;
  // Each handed PDF is counted with qpdf, copied to TQ_BENCH_KEEP as action_<pages>.pdf if that is
  // set, and then deleted. Only the copy can throw, because it is given no error code.
  tq::office::hooks().printOptions = [](const std::string& pdf, int32_t, uint8_t) {
    std::error_code ec;
    pages = std::atol(tqtest::runProgram({"qpdf", "--show-npages", pdf}).output.c_str());
    if (const char* keep = std::getenv("TQ_BENCH_KEEP")) {
      std::filesystem::create_directories(keep);
      std::filesystem::copy_file(pdf, std::filesystem::path(keep) / ("action_" + std::to_string(pages) + ".pdf"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove(pdf, ec);
  };
  // These tables are opened once and closed so they exist in the scratch data folder before any
  // report runs.
  for (rt::Table* t : std::initializer_list<rt::Table*>{&EF_LOG_HEADER, &FILINGACTION, &MINWIZ}) {
    rt::openTable(*t, true);
    t->close();
  }
  rt::TableUse use(COMPANY);
  // All company adds share one transaction, committed after the loop.
  rt::Transaction tx({&COMPANY}, 5);
  for (int id = 1; id <= kCompanies; ++id) {
    char name[32];
    // The name comes from (id * 7919) % 100003 printed in five digits: id 1 is "Company 07919", id
    // 2 "Company 15838".
    std::snprintf(name, sizeof name, "Company %05d", (id * 7919) % 100003);
    COMPANY.clear();
    COM.COMPANYID = id;
    COM.NAME = name;
    COM.REGNO = std::to_string(10000000 + id);
    COM.TQ_GUID = "G" + std::to_string(id);
    COM.GUID_3RDPARTY = "X" + std::to_string(id);
    // Fifty client references (C0 to C49) and seven managers repeat across the companies.
    COM.CLIENTREF = "C" + std::to_string(id % 50);
    COM.T3 = "Manager " + std::to_string(id % 7);
    // Ids divisible by 5 get no last ACS date. The rest fall within 1500 days from 1 January 2020.
    // Next AR dates spread over one year, and every third id gets the note "Chase".
    COM.DATE_LAST_ACS = id % 5 ? rt::makeDate(1, 1, 2020) + id % 1500 : 0;
    COM.NEXTARDUEDATE = rt::makeDate(1, 1, 2025) + id % 365;
    COM.DCOM_NEXTAR = id % 3 ? "" : "Chase";
    if (COMPANY.add() != 0) std::abort();
  }
  tx.commit();
}

void BM_ExtractCompanySort(benchmark::State& state) {
  setUp(static_cast<int>(state.range(0)));
  rt::TableUse sort(REPORTSORT);
  // The row count is taken after the last of the three extracts.
  for (auto _ : state) tq::EXTRACTCOMPANYSORT("1");
  state.counters["rows"] = REPORTSORT.records();
}
BENCHMARK(BM_ExtractCompanySort)->Arg(companies())->Arg(4 * companies())->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExtractAndActionReport(benchmark::State& state) {
  setUp(static_cast<int>(state.range(0)));
  // Each iteration runs the extract and the report together. The page count comes from the hook's
  // last call.
  for (auto _ : state) tq::office::printActionReport(4, false, true, true);
  state.counters["pages"] = static_cast<double>(pages);
  state.counters["companies"] = static_cast<double>(state.range(0));
}
// One iteration per size, because each run writes the full PDF.
BENCHMARK(BM_ExtractAndActionReport)->Arg(companies())->Arg(4 * companies())->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
