// Importing companies with their directors and members from the import CSV
// files (IMPORT_BENCH_COMPANIES, 2,500 by default, three persons each, then
// four times as many), beside the sqlite3 shell's ".import" of the same two
// files into plain tables and into tables keyed as the data files are, in the
// same run. Counters: the time of each, the ratios to the shell (also in
// processor time, which other work on the machine disturbs less than the
// clock), and the memory the import took above what the process held before
// it (peak resident size). The temporary folder is removed at the end.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/import_run.h"
#include "import/register_finder.h"
#include "runtime/core/path.h"
#include "runtime/storage/table_decl.h"

namespace {

namespace fs = std::filesystem;

int companyCount() {
  const char* n = std::getenv("IMPORT_BENCH_COMPANIES");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 2500;
}

template <std::size_t N>
std::string header(const std::array<imp::ImportColumn, N>& columns) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) text += (i ? "," : "") + std::string(columns[i].heading);
  return text + "\r\n";
}

std::string row(std::initializer_list<std::pair<std::size_t, std::string>> cells, std::size_t width) {
  std::vector<std::string> out(width);
  for (const auto& [i, v] : cells) out[i] = v;
  std::string text;
  for (std::size_t i = 0; i < width; ++i) text += (i ? "," : "") + out[i];
  return text + "\r\n";
}

std::string scratch;

// The benchmark's temporary folder, removed when the program ends.
struct RemoveScratch {
  ~RemoveScratch() {
    std::error_code ec;
    if (!scratch.empty()) fs::remove_all(scratch, ec);
  }
} removeScratch;

void writeFiles(const std::string& folder, int count) {
  fs::create_directories(folder);
  std::ofstream companies(folder + "/" + imp::kCompanyFileName, std::ios::binary);
  std::ofstream persons(folder + "/" + imp::kPersonFileName, std::ios::binary);
  companies << header(imp::kCompanyColumns);
  persons << header(imp::kPersonColumns);
  const auto c = [](const char* f) { return imp::companyColumn(f); };
  const auto p = [](const char* f) { return imp::personColumn(f); };
  for (int i = 1; i <= count; ++i) {
    const std::string name = "Company " + std::to_string(i) + " Limited";
    companies << row({{c("NAME"), name}, {c("CORRESPADDRESS"), name + " of Leeds"},
                      {c("REGNO"), std::to_string(10000000 + i)},
                      {c("ADD1"), std::to_string(i) + " High Street"}, {c("ADD3"), "Leeds"},
                      {c("ADD5"), "LS1 1AA"}, {c("TYPECOMPANY"), "Private"}},
                     90);
    for (const char* role : {"Director", "Company Secretary", "Member"}) {
      persons << row({{p("COMPANYNAME"), name}, {p("SURNAME"), std::string(role).substr(0, 3) + std::to_string(i)},
                      {p("FORENAMES"), "Alex"}, {p("DATE_BIRTH"), "01/02/1970"},
                      {p("ADDRESS1"), std::to_string(i) + " Low Road"}, {p("DIRECTORSECRETARY"), role},
                      {p("MEMBERFOLIO"), std::string(role) == "Member" ? "F1" : ""}},
                     103);
    }
  }
}

void freshDataFolder(const std::string& folder) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  rt::setCurrentFolder(folder);
}

// The source folder of `count` companies, written once.
std::string source(int count) {
  if (scratch.empty()) {
    std::string tmpl = (fs::temp_directory_path() / "tq-import-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    scratch = tmpl;
    fs::create_directory(scratch + "/settings");
    setenv("TESSALON_SETTINGS", (scratch + "/settings").c_str(), 1);
  }
  const std::string folder = scratch + "/source-" + std::to_string(count);
  if (!fs::exists(folder)) writeFiles(folder, count);
  return folder;
}

// Resident kilobytes: the peak since the last reset, or now.
long statusKb(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::char_traits<char>::length(field));
  return 0;
}

double seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Processor seconds (user and system) of this process, or of its finished children.
double processorSeconds(int who) {
  rusage use{};
  getrusage(who, &use);
  auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return s(use.ru_utime) + s(use.ru_stime);
}

// The processor time `work` took in this process and in the programs it ran;
// steadier than the time on the clock on a machine others share.
double processorSeconds(const std::function<void()>& work) {
  const double self = processorSeconds(RUSAGE_SELF), children = processorSeconds(RUSAGE_CHILDREN);
  work();
  return processorSeconds(RUSAGE_SELF) - self + processorSeconds(RUSAGE_CHILDREN) - children;
}

// Loads the folder and imports every company into a fresh data folder; the
// peak memory above the start, in MiB.
double importFolder(const std::string& from, int count, bool& complete) {
  freshDataFolder(scratch + "/data");
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const long before = statusKb("VmRSS:");
  imp::ImportFiles files;
  {
    rt::TableUse register_(ALIAS_COMPANY);
    files = imp::LoadImportFiles(from, imp::registerFinder(), {true, true, &ALIAS_COMPANY});
  }
  imp::ImportRunOptions options;
  complete = imp::ImportCSVs(files, options).counters.companiesAdded == count;
  return static_cast<double>(statusKb("VmHWM:") - before) / 1024.0;
}

// The same files through the sqlite3 shell into two plain tables.
bool shellImport(const std::string& from) {
  const std::string db = scratch + "/shell.db";
  fs::remove(db);
  const std::string script = scratch + "/import.sql";
  std::ofstream(script) << ".mode csv\n.import '" << from << "/" << imp::kCompanyFileName << "' companies\n.import '"
                        << from << "/" << imp::kPersonFileName << "' persons\n";
  return std::system(("sqlite3 '" + db + "' < '" + script + "'").c_str()) == 0;
}

// The keys of `table` as indexes of the shell's table `csv`, on the columns
// of the same fields (components the file has no column for are left out).
template <class ColumnOf>
std::string keysAsIndexes(const rt::Table& table, const std::string& csv, ColumnOf columnOf, std::size_t width,
                          int& count) {
  std::string sql;
  for (const rt::KeyDecl& key : table.decl().keys) {
    std::string columns;
    for (const rt::KeyComponent& c : key.components) {
      const std::size_t column = columnOf(table.decl().fields[std::size_t(c.field)].name);
      if (column >= width) continue;
      columns += (columns.empty() ? "c" : ", c") + std::to_string(column) + (key.nocase() ? " COLLATE NOCASE" : "");
    }
    if (!columns.empty()) sql += "CREATE INDEX k" + std::to_string(++count) + " ON " + csv + "(" + columns + ");\n";
  }
  return sql;
}

std::string plainTable(const std::string& name, std::size_t width) {
  std::string sql = "CREATE TABLE " + name + "(";
  for (std::size_t i = 0; i < width; ++i) sql += (i ? ", c" : "c") + std::to_string(i);
  return sql + ");\n";
}

// The same files through the sqlite3 shell into tables keyed as the data
// files are: the companies table has the company keys, the persons table
// those of persons, appointments and members, wherever the file has the
// key's columns. The number of keys in `keys`.
bool shellImportKeyed(const std::string& from, int& keys) {
  const std::string db = scratch + "/keyed.db";
  fs::remove(db);
  const std::size_t cw = imp::kCompanyColumns.size(), pw = imp::kPersonColumns.size();
  keys = 0;
  std::string sql = plainTable("companies", cw) + plainTable("persons", pw) +
                    keysAsIndexes(COMPANY, "companies", imp::companyColumn, cw, keys);
  for (const rt::Table* t : std::initializer_list<const rt::Table*>{&PERSON, &DIRECTORS, &MEMBERS})
    sql += keysAsIndexes(*t, "persons", imp::personColumn, pw, keys);
  const std::string script = scratch + "/keyed.sql";
  std::ofstream(script) << sql << ".import --csv --skip 1 '" << from << "/" << imp::kCompanyFileName
                        << "' companies\n.import --csv --skip 1 '" << from << "/" << imp::kPersonFileName
                        << "' persons\n";
  return std::system(("sqlite3 '" + db + "' < '" + script + "'").c_str()) == 0;
}

// The import beside the shell, plain and keyed, in turns; the best of
// IMPORT_BENCH_ROUNDS (1 unless set) of each.
void BM_ImportBesideShell(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string from = source(count);
  const char* r = std::getenv("IMPORT_BENCH_ROUNDS");
  const int rounds = r && std::atoi(r) > 0 ? std::atoi(r) : 1;
  double ours = 0, plain = 0, keyed = 0, peak = 0, oursCpu = 0, keyedCpu = 0;
  int keys = 0;
  for (auto _ : state) {
    for (int round = 0; round < rounds; ++round) {
      bool complete = false;
      double mib = 0;
      double o = 0, k = 0;
      const double oc = processorSeconds([&] { o = seconds([&] { mib = importFolder(from, count, complete); }); });
      if (!complete) state.SkipWithError("not every company was imported");
      bool shellRan = true;
      const double p = seconds([&] { shellRan = shellImport(from); });
      const double kc =
          processorSeconds([&] { k = seconds([&] { shellRan = shellImportKeyed(from, keys) && shellRan; }); });
      if (!shellRan) state.SkipWithError("the sqlite3 shell did not run");
      ours = round ? std::min(ours, o) : o;
      plain = round ? std::min(plain, p) : p;
      keyed = round ? std::min(keyed, k) : k;
      oursCpu = round ? std::min(oursCpu, oc) : oc;
      keyedCpu = round ? std::min(keyedCpu, kc) : kc;
      peak = std::max(peak, mib);
    }
    state.SetIterationTime(ours);
  }
  state.counters["companies"] = count;
  state.counters["shell_s"] = plain;
  state.counters["keyed_shell_s"] = keyed;
  state.counters["vs_shell"] = ours / plain;
  state.counters["vs_keyed_shell"] = ours / keyed;
  state.counters["cpu_vs_keyed_shell"] = oursCpu / keyedCpu;  // processor time, user and system
  state.counters["keys"] = keys;
  state.counters["peak_mib"] = peak;
}

// Loading the same files again once the register holds their companies, as
// an update run does: every row is looked up by its name and long name.
void BM_LoadAgainstFullRegister(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string from = source(count);
  bool complete = false;
  importFolder(from, count, complete);
  if (!complete) state.SkipWithError("the register could not be filled");
  for (auto _ : state) {
    rt::TableUse register_(ALIAS_COMPANY);
    const imp::ImportFiles files = imp::LoadImportFiles(from, imp::registerFinder(), {true, true, &ALIAS_COMPANY});
    if (files.existingAvailable != count) state.SkipWithError("not every company was found");
  }
  state.counters["companies"] = count;
}

BENCHMARK(BM_ImportBesideShell)->Arg(companyCount())->Arg(4 * companyCount())->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_LoadAgainstFullRegister)->Arg(companyCount())->Arg(4 * companyCount())->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
