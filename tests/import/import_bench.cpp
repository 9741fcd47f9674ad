// Importing companies with their directors and members from the import CSV
// files (IMPORT_BENCH_COMPANIES, 10,000 by default, three persons each),
// beside the sqlite3 shell's ".import" of the same two files into plain
// tables, in the same run. The temporary folder is removed at the end.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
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

void writeFiles(const std::string& folder) {
  fs::create_directories(folder);
  std::ofstream companies(folder + "/" + imp::kCompanyFileName, std::ios::binary);
  std::ofstream persons(folder + "/" + imp::kPersonFileName, std::ios::binary);
  companies << header(imp::kCompanyColumns);
  persons << header(imp::kPersonColumns);
  const auto c = [](const char* f) { return imp::companyColumn(f); };
  const auto p = [](const char* f) { return imp::personColumn(f); };
  for (int i = 1; i <= companyCount(); ++i) {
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

void setUp() {
  if (!scratch.empty()) return;
  std::string tmpl = (fs::temp_directory_path() / "tq-import-bench-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) std::abort();
  scratch = tmpl;
  fs::create_directory(scratch + "/settings");
  setenv("TESSALON_SETTINGS", (scratch + "/settings").c_str(), 1);
  writeFiles(scratch + "/source");
}

void BM_ImportCsvFiles(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    state.PauseTiming();
    freshDataFolder(scratch + "/data");
    state.ResumeTiming();
    imp::ImportFiles files;
    {
      rt::TableUse register_(ALIAS_COMPANY);
      files = imp::LoadImportFiles(scratch + "/source", imp::registerFinder(), {true, true, &ALIAS_COMPANY});
    }
    imp::ImportRunOptions options;
    const imp::ImportRunResult result = imp::ImportCSVs(files, options);
    if (result.counters.companiesAdded != companyCount()) state.SkipWithError("not every company was imported");
  }
  state.counters["companies"] = companyCount();
}

// Loading the same files again once the register holds their companies, as
// an update run does: every row is looked up by its name and long name.
void BM_LoadAgainstFullRegister(benchmark::State& state) {
  setUp();
  freshDataFolder(scratch + "/data");
  {
    imp::ImportFiles files;
    {
      rt::TableUse register_(ALIAS_COMPANY);
      files = imp::LoadImportFiles(scratch + "/source", imp::registerFinder(), {true, true, &ALIAS_COMPANY});
    }
    imp::ImportRunOptions options;
    options.flags = {false, false, false, false};
    if (imp::ImportCSVs(files, options).counters.companiesAdded != companyCount())
      state.SkipWithError("the register could not be filled");
  }
  for (auto _ : state) {
    rt::TableUse register_(ALIAS_COMPANY);
    const imp::ImportFiles files =
        imp::LoadImportFiles(scratch + "/source", imp::registerFinder(), {true, true, &ALIAS_COMPANY});
    if (files.existingAvailable != companyCount()) state.SkipWithError("not every company was found");
  }
  state.counters["companies"] = companyCount();
}

// The same files through the sqlite3 shell into two plain tables.
void BM_Sqlite3ShellImport(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string db = scratch + "/shell.db";
    fs::remove(db);
    const std::string script = scratch + "/import.sql";
    std::ofstream(script) << ".mode csv\n.import '" << scratch << "/source/" << imp::kCompanyFileName
                          << "' companies\n.import '" << scratch << "/source/" << imp::kPersonFileName
                          << "' persons\n";
    const std::string command = "sqlite3 '" + db + "' < '" + script + "'";
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the sqlite3 shell did not run");
  }
  state.counters["companies"] = companyCount();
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
// key's columns.
void BM_Sqlite3ShellImportKeyed(benchmark::State& state) {
  setUp();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string db = scratch + "/keyed.db";
    fs::remove(db);
    const std::size_t cw = imp::kCompanyColumns.size(), pw = imp::kPersonColumns.size();
    int count = 0;
    std::string sql = plainTable("companies", cw) + plainTable("persons", pw) +
                      keysAsIndexes(COMPANY, "companies", imp::companyColumn, cw, count);
    for (const rt::Table* t : std::initializer_list<const rt::Table*>{&PERSON, &DIRECTORS, &MEMBERS})
      sql += keysAsIndexes(*t, "persons", imp::personColumn, pw, count);
    const std::string script = scratch + "/keyed.sql";
    std::ofstream(script) << sql << ".import --csv --skip 1 '" << scratch << "/source/" << imp::kCompanyFileName
                          << "' companies\n.import --csv --skip 1 '" << scratch << "/source/" << imp::kPersonFileName
                          << "' persons\n";
    const std::string command = "sqlite3 '" + db + "' < '" + script + "'";
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the sqlite3 shell did not run");
    state.counters["keys"] = count;
  }
  state.counters["companies"] = companyCount();
}

BENCHMARK(BM_ImportCsvFiles)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Sqlite3ShellImport)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LoadAgainstFullRegister)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_Sqlite3ShellImportKeyed)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
