// The full combined register of one company with many members, ten movements
// each: every part run in order on one thread, as the driver runs them. Two
// sizes in one run, TQ_BENCH_MEMBERS (2,000 unless set: 20,000 movements) and
// four times as many, so the growth shows as the ratio of the two; each size
// has its own scratch folder, removed when it ends. With TQ_BENCH_KEEP set to
// a folder, the part files of each size are copied into it first, so the
// output of two builds can be compared.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/person/person.h"
#include "registers_fixture.h"
#include "reports/registers/register_run.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace {

int members() {
  const char* v = std::getenv("TQ_BENCH_MEMBERS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : 2000;
}

class Fixture : public RegistersTest {
 public:
  void TestBody() override {}
  void up() { SetUp(); }
  void down() { TearDown(); }
};

void BM_FullRegister(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Fixture f;
  f.up();
  addCertRecord();
  addCompany(kCompany, "BENCH PLC", [] { COM.TYPECOMPANY = "Public Limited"; });
  addShareType(1, "Ordinary");
  addShareType(2, "Preference");
  {
    rt::TableUse persons(PERSON), members(MEMBERS), movements(MOVEMENTS);
    rt::Transaction batch({&PERSON, &MEMBERS, &MOVEMENTS}, 30);
    for (int p = 1; p <= count; ++p) {
      addPerson(p, "Mr", "Member", "Number " + std::to_string(p));
      addMember(p, "F" + std::to_string(p), p);
      for (int m = 0; m < 10; ++m)
        addMovement(p, 1 + m % 2, RegistersTest::day(1 + m, 1, 2020), 100 + m, "T" + std::to_string(p * 10 + m));
    }
    batch.commit();
  }
  tq::M_FLAG = 1;
  tq::FLAG = 1;
  size_t files = 0;
  std::vector<std::string> written;
  for (auto _ : state) written = tq::registers::runRegisterParts("Public Limited", 0).files;
  files = written.size();
  if (const char* keep = std::getenv("TQ_BENCH_KEEP")) {
    std::filesystem::path to = std::filesystem::path(keep) / std::to_string(count);
    std::filesystem::create_directories(to);
    for (const std::string& file : written)
      std::filesystem::copy_file(file, to / std::filesystem::path(file).filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
  state.counters["part_files"] = static_cast<double>(files);
  state.counters["movements"] = count * 10.0;
  state.counters["movements_per_s"] = benchmark::Counter(count * 10.0, benchmark::Counter::kIsRate);
  f.down();
}
BENCHMARK(BM_FullRegister)->Arg(members())->Arg(4 * members())->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
