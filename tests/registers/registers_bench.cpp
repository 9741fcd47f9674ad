// The register of members of one company with 2,000 members and 20,000
// movements, written as its part file.
#include <benchmark/benchmark.h>

#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/company.h"
#include "registers_fixture.h"
#include "reports/registers/reg_members.h"

namespace {

class Fixture : public RegistersTest {
 public:
  void TestBody() override {}
  void up() { SetUp(); }
  void down() { TearDown(); }
};

void BM_RegisterOfMembers(benchmark::State& state) {
  Fixture f;
  f.up();
  addCompany(kCompany, "BENCH PLC", [] { COM.TYPECOMPANY = "Public Limited"; });
  addShareType(1, "Ordinary");
  addShareType(2, "Preference");
  for (int p = 1; p <= 2000; ++p) {
    addPerson(p, "Mr", "Member", "Number " + std::to_string(p));
    addMember(p, "F" + std::to_string(p), p);
    for (int m = 0; m < 10; ++m)
      addMovement(p, 1 + m % 2, RegistersTest::day(1 + m, 1, 2020), 100 + m, "T" + std::to_string(p * 10 + m));
  }
  tq::M_FLAG = 1;
  for (auto _ : state) tq::PRINT_REG_MEMBERS(0);
  f.down();
}
BENCHMARK(BM_RegisterOfMembers)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
