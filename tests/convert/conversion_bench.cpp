// Two conversion steps over a folder of TQ_BENCH_COMPANIES companies (1,000
// unless set) and three persons each, then four times as many: the company
// pass (counted by bytes) and the person check (counted by records), each run
// once headless, its ticks given as fast as a test driver gives them, and once
// in the Qt window (offscreen) on the window's own timer, in the same run.
// Counters: records a second each way, their ratio, and the changes the step
// sent to the screen for each record. The folders are removed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "convert/company_pass.h"
#include "convert/conversion_step.h"
#include "convert/data_files.h"
#include "convert/steps.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/person/person.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"
#include "runtime/ui/program.h"
#include "runtime/ui/test_driver.h"
#include "tests/convert/counting_backend.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int companies() {
  const char* v = std::getenv("TQ_BENCH_COMPANIES");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 1000;
}

void ensureQt() {
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "conversion_bench";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
  }();
  (void)app;
}

// A data folder with `count` companies and three persons each, already passed
// through both steps once, so that every timed run does the same work.
struct Folder {
  std::string path;
  explicit Folder(int count) {
    std::string tmpl = (fs::temp_directory_path() / "tq-conversion-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
    fs::create_directories(path + "/data");
    fs::create_directories(path + "/settings");
    setenv("TESSALON_SETTINGS", (path + "/settings").c_str(), 1);
    rt::setCurrentFolder(path + "/data");
    tq::convert::createMissingTables(nullptr);
    rt::TableUse companies(COMPANY), persons(PERSON);
    rt::Transaction batch({&COMPANY, &PERSON}, 30);
    for (int id = 1; id <= count; ++id) {
      COMPANY.clear();
      COM.COMPANYID = id;
      COM.NAME = "Company " + std::to_string(id) + " Limited";
      COM.REGNO = std::to_string(10000000 + id);
      COMPANY.add();
      for (int p = 0; p < 3; ++p) {
        PERSON.clear();
        PER.PERSONID = id * 3 + p;
        PER.SURNAME = "Surname " + std::to_string(id * 3 + p);
        PER.FORENAMES = "Alex";
        PERSON.add();
      }
    }
    batch.commit();
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

struct Run {
  double seconds = 0;
  long long changes = 0;
};

// Runs `step` on a procedure thread of its own.
Run headless(const std::function<void()>& step) {
  rt::ui::TestDriver d;
  auto screen = std::make_shared<convert_test::CountingBackend>(rt::ui::backend());
  rt::ui::setBackend(screen);
  Clock::time_point start = Clock::now();
  int t = rt::start([&](const rt::ThreadParameters&) { step(); });
  for (;;) {
    d.settle();
    if (rt::waitThread(t, std::chrono::milliseconds(0))) break;
    if (d.hasWindow("Processing Records")) d.tick(d.window("Processing Records"));
  }
  return {std::chrono::duration<double>(Clock::now() - start).count(), screen->changes()};
}

Run inQt(const std::function<void()>& step) {
  ensureQt();
  auto screen = std::make_shared<convert_test::CountingBackend>(rt::ui::makeQtBackend());
  rt::ui::setBackend(screen);
  Clock::time_point start = Clock::now();
  int t = rt::start([&](const rt::ThreadParameters&) { step(); });
  do QCoreApplication::processEvents(QEventLoop::AllEvents);
  while (!rt::waitThread(t, std::chrono::milliseconds(2)));
  Run run{std::chrono::duration<double>(Clock::now() - start).count(), screen->changes()};
  rt::ui::processUntilIdle();
  rt::ui::setBackend(nullptr);
  return run;
}

void measure(benchmark::State& state, const std::function<void()>& step, rt::Table& table) {
  static std::map<int, std::unique_ptr<Folder>> folders;
  const int count = static_cast<int>(state.range(0));
  auto& folder = folders[count];
  if (!folder) {
    folder = std::make_unique<Folder>(count);
    headless([] {
      tq::convert::setOldDataVersion(0);
      tq::convert::CheckCompanyRecords();
      tq::convert::TidyPersonDetails();
      tq::convert::closeRunTables();
    });
  }
  rt::setCurrentFolder(folder->path + "/data");
  auto once = [&] {
    tq::convert::setOldDataVersion(0);
    step();
    tq::convert::closeRunTables();
  };
  double records = 0;
  Run quick, window;
  for (auto _ : state) {
    {
      rt::TableUse use(table);
      records = table.records();
    }
    quick = headless(once);
    window = inQt(once);
    state.SetIterationTime(quick.seconds + window.seconds);
  }
  state.counters["records"] = records;
  state.counters["headless_per_s"] = records / quick.seconds;
  state.counters["qt_per_s"] = records / window.seconds;
  state.counters["qt_vs_headless"] = quick.seconds / window.seconds;
  state.counters["qt_changes_per_record"] = static_cast<double>(window.changes) / records;
}

void BM_CompanyPassByBytes(benchmark::State& state) { measure(state, tq::convert::CheckCompanyRecords, COMPANY); }
void BM_PersonCheckByRecords(benchmark::State& state) { measure(state, tq::convert::TidyPersonDetails, PERSON); }

BENCHMARK(BM_CompanyPassByBytes)->Arg(companies())->Arg(4 * companies())->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_PersonCheckByRecords)->Arg(companies())->Arg(4 * companies())->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
