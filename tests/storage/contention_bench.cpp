// Three processes adding to one table at once: how many adds each writer
// makes in the time, and how many fail. A plain add waits its turn, so the
// failures should be 0 and the writers' shares close to equal.
//   TQ_CONTENTION_SECONDS  how long the writers run (default 60)
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace {

constexpr int kWriters = 3;

std::string childProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "storage_child").string();
}

void BM_ThreeWritersAdd(benchmark::State& state) {
  const char* env = std::getenv("TQ_CONTENTION_SECONDS");
  std::string seconds = env && *env ? env : "60";
  auto folder = std::filesystem::temp_directory_path() / ("tq-contention-" + std::to_string(getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    rt::setCurrentFolder(folder.string());
    COMPANY.create();
    std::vector<FILE*> pipes;
    for (int w = 1; w <= kWriters; ++w) {
      std::string command = "cd '" + folder.string() + "' && '" + childProgram() + "' addfor " + seconds + " " +
                            std::to_string(w);
      pipes.push_back(popen(command.c_str(), "r"));
    }
    std::vector<double> adds;
    double failures = 0;
    int lastFailure = 0;
    for (FILE* p : pipes) {
      int a = 0, f = 0, code = 0;
      if (!p || std::fscanf(p, "%d %d %d", &a, &f, &code) != 3) state.SkipWithError("a writer did not report");
      if (p) pclose(p);
      adds.push_back(a);
      failures += f;
      if (code) lastFailure = code;
    }
    double total = 0;
    for (double a : adds) total += a;
    state.counters["adds_total"] = total;
    state.counters["adds_min_writer"] = *std::min_element(adds.begin(), adds.end());
    state.counters["adds_max_writer"] = *std::max_element(adds.begin(), adds.end());
    state.counters["failures"] = failures;
    state.counters["failure_code"] = lastFailure;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace

BENCHMARK(BM_ThreeWritersAdd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
