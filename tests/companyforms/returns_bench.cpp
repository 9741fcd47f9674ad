// The recalculation of an annual return AR01 and its form body for a company
// with TQ_BENCH_AR01_HOLDINGS shareholdings (5,000 by default), one allotment
// each: the officer pass, the share-capital extracts, the statement of
// capital, the checks and the body. With three-line addresses a holding
// takes about 1,000 characters of the body, so from about 2,480 holdings the
// body passes the 2,500,000-character limit and is refused, never sent cut;
// the counters tell the body's length (the limit itself once refused) and
// whether it was refused.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/efiling_work/efile_363a_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_dir_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap1_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap3_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_scap4_csv.h"
#include "dictionary/tables/efiling_work/efile_363a_sec_csv.h"
#include "dictionary/tables/efiling_work/efile_company_csv.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypecapital.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/member/stc_currencies.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "main/companyforms/ar01_body.h"
#include "main/companyforms/ar01_recalc.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace {

// A missing, zero, negative or non-numeric value falls back to 5000; for example "abc" parses to 0
// and gives 5000.
int holdings() {
  const char* n = std::getenv("TQ_BENCH_AR01_HOLDINGS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 5000;
}

// Holds the temporary data folder and the folder that was current before it. The destructor runs
// at program exit, puts the old current folder back and deletes the tree, ignoring any removal
// error.
struct Folder {
  std::string path, previous;
  ~Folder() {
    // An empty path means setUp never ran, so there is nothing to restore.
    if (path.empty()) return;
    rt::setCurrentFolder(previous);
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
Folder folder;

// Builds the data once per process; later calls return at once, so every benchmark iteration reads
// the same tables.
void setUp() {
  if (!folder.path.empty()) return;
  std::string tmpl = (std::filesystem::temp_directory_path() / "tq-ar01-bench-XXXXXX").string();
  // mkdtemp writes the generated name over the XXXXXX in tmpl's own buffer, so tmpl then holds the
  // created path. The run aborts if no folder could be made.
  if (!mkdtemp(tmpl.data())) std::abort();
  folder.previous = rt::currentFolder();
  folder.path = tmpl;
  for (const char* sub : {"/settings", "/temp/efile", "/temp/annualreturn", "/temp/Reports"})
    std::filesystem::create_directories(tmpl + sub);
  // Points the settings lookup at the new folder before any table is opened.
  setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
  rt::setCurrentFolder(tmpl);
  GLO::DATAPATH = tmpl;
  GLO::TEMPFOLDER = tmpl + "/temp";
  tq::setTemporaryFileNames(tmpl + "/temp");
  // Keeps the tables open for the rest of setUp. Every failed add aborts, because a benchmark has
  // no assertion to report the failure.
  rt::TableUse c(COMPANY), pr(PRESENTERS), p(PERSON), m(MEMBERS), mv(MOVEMENTS), s(SHARETYPES);
  COMPANY.clear();
  COM.COMPANYID = 7;
  COM.NAME = "Bench plc";
  COM.REGNO = "01234567";
  COM.SICODE = "7415";
  COM.PRESENTER_ID = 1;
  if (COMPANY.add() != 0) std::abort();
  PRESENTERS.clear();
  PRE.ID = 1;
  PRE.NAME = "Presenter";
  if (PRESENTERS.add() != 0) std::abort();
  SHARETYPES.clear();
  SHA.SHARETYPEID = 10;
  SHA.COMPANYID = 7;
  SHA.DESCRIPTION = "Ordinary";
  SHA.S_1 = "1";
  SHA.VOTINGRIGHTS = "One vote";
  if (SHARETYPES.add() != 0) std::abort();
  // Each holding's person, member and movement rows are added inside one transaction, which is
  // committed once at the end.
  rt::Transaction t({&PERSON, &MEMBERS, &MOVEMENTS}, 5);
  // Holding i links its three rows by id and folio; for i = 12 the member and the movement share
  // the key "12C7", so each member has exactly one allotment of 100 shares.
  for (int i = 1; i <= holdings(); ++i) {
    const std::string folio = std::to_string(i);
    PERSON.clear();
    PER.PERSONID = i;
    PER.SURNAME = "Holder " + folio;
    PER.FORENAMES = "Ann";
    PER.ADDRESS1 = folio + " High St";
    PER.ADDRESSTOWN = "Leeds";
    PER.ADDRESSPOSTCODE = "LS1 1AA";
    if (PERSON.add() != 0) std::abort();
    MEMBERS.clear();
    MEM.COMPANYID = 7;
    MEM.PERSONID = i;
    MEM.MEMBERID = folio;
    MEM.MEMBER_COMPANYID = folio + "C7";
    MEM.FILEDAS = PER.SURNAME.view();
    MEM.DATE_ENTERED = rt::makeDate(1, 1, 2010);
    if (MEMBERS.add() != 0) std::abort();
    MOVEMENTS.clear();
    MOV.MOVEMENTID = i;
    MOV.COMPANYID = 7;
    MOV.SHARETYPEID = 10;
    MOV.MEMBE_COMPANYRID = folio + "C7";
    MOV.DATE = rt::makeDate(1, 1, 2010);
    MOV.TYPE = "Allotment";
    MOV.ALLOT_TRANSFER_NUMBER = folio;
    MOV.NOSHARES = rt::Decimal(100);
    MOV.PAYABLE_PER_SHARE = rt::Decimal(1);
    MOV.PAYABLE_TOTAL = rt::Decimal(100);
    MOV.AMOUNT_CREDITED = rt::Decimal(100);
    if (MOVEMENTS.add() != 0) std::abort();
  }
  if (t.commit() != 0) std::abort();
}

// Runs the recalculation and then the form body. The recalculation fills the work tables that the
// body reads.
void BM_Ar01RecalculationAndBody(benchmark::State& state) {
  setUp();
  using namespace tq;
  COID = "7";
  // The movements window starts the day after the same date a year before the return date.
  ARDATE = rt::makeDate(1, 6, 2024);
  MOVEMENTS_FROM = rt::makeDate(2, 6, 2023);
  ARDATENEXT = 0;
  // Replaces the interactive prompts, so the recalculation runs without a user: the unfiled choice
  // is always 3, and a recent filing never stops it.
  companyforms::ar01Hooks().unfiledChoice = [](const std::string&, bool) { return uint8_t(3); };
  companyforms::ar01Hooks().continueAfterRecentFiling = [](bool) { return true; };
  // Held open across all iterations, so opening the tables is not timed.
  rt::TableUse cap(SHARETYPECAPITAL), cur(STC_CURRENCIES), work(EFILE_COMPANY_CSV), ret(EFILE_363A_CSV),
      dirs(EFILE_363A_DIR_CSV), secs(EFILE_363A_SEC_CSV), s1(EFILE_363A_SCAP1_CSV), s3(EFILE_363A_SCAP3_CSV),
      s4(EFILE_363A_SCAP4_CSV), company(COMPANY), presenters(PRESENTERS);
  size_t length = 0;
  bool cut = false;
  for (auto _ : state) {
    // A fresh state for each iteration, so one pass cannot feed the next.
    companyforms::Ar01State s;
    if (!companyforms::ar01Recalculate(s)) std::abort();
    // Loads a row of the return work table into its buffer before the body is built from it.
    EFILE_363A_CSV.set();
    EFILE_363A_CSV.next();
    EFILE_COMPANY_CSV.clear();
    companyforms::BodyInput in;
    const std::string body = companyforms::ar01Body(in);
    length = body.size();
    // cutOff reports whether the body was refused as too long.
    cut = in.cutOff;
    benchmark::DoNotOptimize(body);
  }
  // Taken from the last iteration; every iteration uses the same data.
  state.counters["holdings"] = double(EF363A_NOMEMBERS);
  state.counters["body_chars"] = double(length);
  state.counters["refused_as_too_long"] = cut ? 1 : 0;
}
// Fixed at three iterations, because one pass over thousands of holdings takes long.
BENCHMARK(BM_Ar01RecalculationAndBody)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
