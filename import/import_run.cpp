#include "import/import_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>

#include "dictionary/globals/handover_current.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "import/company_update.h"
#include "import/director_import.h"
#include "import/member_import.h"
#include "import/record_fields.h"
#include "import/row_step.h"
#include "import/import_columns.h"
#include "import/next_ids.h"
#include "import/tag_store.h"
#include "runtime/core/date.h"
#include "runtime/core/guid.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/transaction.h"

namespace imp {

namespace {

std::string twoDigits(int n) {
  char t[8];
  std::snprintf(t, sizeof t, "%02d", n);
  return t;
}

std::string logName(int32_t date, int32_t time) {
  return "ImportLog_" + twoDigits(rt::dayOf(date)) + "-" + twoDigits(rt::monthOf(date)) + "-" +
         std::to_string(rt::yearOf(date)) + "_" + twoDigits(rt::hourOf(time)) + "-" + twoDigits(rt::minuteOf(time)) +
         "-" + twoDigits(rt::secondOf(time)) + ".txt";
}

std::string cutNotes(const std::string& s) { return cutChars(s, 4000); }

// The log, written to its file as the run goes: nothing of it is kept, so
// the run's memory does not grow with the companies and persons it logs.
class Log {
 public:
  // A new file of this run, made here: never a file someone placed under its
  // name in the shared folder, nor a link.
  explicit Log(const std::string& path) {
    int fd = -1;
    // What is there already (a log of a run in the same second) is replaced.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
      fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      if (fd < 0 && (errno != EEXIST || ::unlink(path.c_str()) != 0)) break;
    }
    if (fd >= 0 && !(out_ = ::fdopen(fd, "wb"))) ::close(fd);
  }
  ~Log() {
    if (out_) std::fclose(out_);
  }
  Log(const Log&) = delete;
  Log& operator=(const Log&) = delete;
  bool ok() const { return out_ != nullptr; }
  void line(const std::string& text) {
    if (!out_) return;
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fwrite("\r\n", 1, 2, out_);
  }
  bool finish() { return out_ && std::fflush(out_) == 0 && !std::ferror(out_); }

 private:
  std::FILE* out_ = nullptr;
};

}  // namespace

std::vector<std::string> readImportLog(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string noteStamp(const std::string& lead, int32_t date, int32_t time) {
  return lead + " on " + twoDigits(rt::dayOf(date)) + "/" + twoDigits(rt::monthOf(date)) + "/" +
         std::to_string(rt::yearOf(date)) + " at " + std::to_string(rt::hourOf(time)) + ":" +
         twoDigits(rt::minuteOf(time)) + ":" + twoDigits(rt::secondOf(time)) + " during sync/import.";
}

std::vector<std::string> totalsLines(const ImportCounters& c) {
  auto n = [](int32_t v) { return std::to_string(v); };
  return {
      n(c.companiesAdded) + " companies have been added.",
      n(c.companiesUpdated) + " companies have been updated.",
      n(c.personsAdded) + " person records have been added.",
      n(c.personsUpdated) + " person records have been updated.",
      n(c.directorsAdded) + " directors have been added.",
      n(c.directorsUpdated) + " directors have been updated.",
      n(c.secretariesAdded) + " secretaries have been added.",
      n(c.secretariesUpdated) + " secretaries have been updated.",
      n(c.membersAdded) + " members have been added.",
      n(c.membersUpdated) + " members have been updated.",
      n(c.llpMembersAdded) + " LLP members have been added (including " + n(c.llpDesignatedAdded) +
          " designated members).",
      n(c.llpMembersUpdated) + " LLP members have been updated (including " + n(c.llpDesignatedUpdated) +
          " designated members).",
      n(c.shareTypesAdded) + " share types have been added.",
      n(c.shareTransactionsAdded) + " share transactions have been updated.",
  };
}

ImportCounters& ImportCounters::operator+=(const ImportCounters& o) {
  companiesAdded += o.companiesAdded;
  companiesUpdated += o.companiesUpdated;
  companiesFailed += o.companiesFailed;
  personsAdded += o.personsAdded;
  personsUpdated += o.personsUpdated;
  directorsAdded += o.directorsAdded;
  directorsUpdated += o.directorsUpdated;
  secretariesAdded += o.secretariesAdded;
  secretariesUpdated += o.secretariesUpdated;
  membersAdded += o.membersAdded;
  membersUpdated += o.membersUpdated;
  llpMembersAdded += o.llpMembersAdded;
  llpDesignatedAdded += o.llpDesignatedAdded;
  llpMembersUpdated += o.llpMembersUpdated;
  llpDesignatedUpdated += o.llpDesignatedUpdated;
  shareTypesAdded += o.shareTypesAdded;
  shareTransactionsAdded += o.shareTransactionsAdded;
  return *this;
}

namespace {

enum class RowKind { Skip, Officer, Member, LlpMember };

RowKind kindOf(const std::string& role, const std::string& typeCompany, const ImportFlags& flags) {
  const bool llp = rt::clip(typeCompany) == "LLP";
  if ((role == "Director" || role == "Company Secretary") && flags.directors) return RowKind::Officer;
  if (role == "Member" && flags.members && !llp) return RowKind::Member;
  if ((role == "Member" || role == "Designated Member") && flags.llpMembers && llp) return RowKind::LlpMember;
  return RowKind::Skip;
}

// A company written inside the open batch, waiting for the batch's commit.
struct PendingCompany {
  std::string name;
  std::vector<std::string> lines;
  ImportCounters found;
  bool added = false, updated = false;
  std::string failure;
};

// Companies are written in batches: one transaction for up to kBatchCompanies
// companies or kBatchSeconds, so the files are committed (and synced) once per
// batch instead of once per company. Log lines and counts follow the commit.
class Batch {
 public:
  static constexpr std::size_t kBatchCompanies = 5000;
  static constexpr int kBatchSeconds = 2;

  bool isOpen() const { return tx_ != nullptr; }
  bool open() {
    if (tx_) return true;
    tx_ = std::make_unique<rt::Transaction>(
        std::initializer_list<rt::Table*>{&COMPANY, &PERSON, &DIRECTORS, &MEMBERS, &MOVEMENTS, &SHARETYPES}, 2);
    started_ = std::chrono::steady_clock::now();
    if (tx_->active()) return true;
    problem_ = tx_->status().text;
    tx_.reset();
    return false;
  }
  // Undoes everything the batch wrote.
  void rollback() { tx_.reset(); }
  const std::string& problem() const { return problem_; }
  bool due(std::size_t companies) const {
    return companies >= kBatchCompanies ||
           std::chrono::steady_clock::now() - started_ >= std::chrono::seconds(kBatchSeconds);
  }
  template <class Log>
  void flush(std::vector<PendingCompany>& pending, ImportCounters& counters, Log& log) {
    std::string failure;
    if (tx_ && tx_->commit() != rt::kNoError) failure = tx_->status().text;
    tx_.reset();
    for (PendingCompany& p : pending) {
      const std::string& why = p.failure.empty() ? failure : p.failure;
      if (!why.empty()) {
        ++counters.companiesFailed;
        log.line(p.name + " - Not imported: " + why + ". Nothing of this company was changed.");
        continue;
      }
      if (p.added) ++counters.companiesAdded;
      if (p.updated) ++counters.companiesUpdated;
      counters += p.found;
      for (const auto& l : p.lines) log.line(l);
    }
    pending.clear();
  }

 private:
  std::unique_ptr<rt::Transaction> tx_;
  std::chrono::steady_clock::time_point started_;
  std::string problem_;
};

// A chosen company of the company file, with its row (kept while its batch is open).
struct CompanyJob {
  CsvRow row;
  const CompanyToImport* chosen = nullptr;
};

// A company of which nothing was written, and why.
PendingCompany notImported(const CompanyJob& job, std::string why) {
  PendingCompany out;
  out.name = rt::clip(cell(job.row, 0));
  out.failure = std::move(why);
  return out;
}

// What every company of the run shares.
struct Run {
  const ImportFiles& files;
  const ImportRunOptions& options;
  int32_t date, time, balanceDate;
  bool anyPersons;
  ImportRows persons;  // the persons file, read again row by row
  ImportProgress progress;
  NextIds ids;

  void show() const {
    if (options.progress) options.progress(progress);
  }
  bool abortNow() const { return options.abortRequested && options.abortRequested(); }
};

// Writes one company with its persons rows into the open batch. `watched`:
// the progress is shown and the user may abort (a company written again after
// a rollback is neither). `aborted` tells that the company was left half
// written, for the caller to undo.
PendingCompany writeCompany(const CompanyJob& job, Run& run, bool watched, bool& aborted) {
  const CsvRow& row = job.row;
  const CompanyToImport* chosen = job.chosen;
  const ImportFlags& flags = run.options.flags;
  const std::string csvName(cell(row, 0));
  PendingCompany out;
  out.name = rt::clip(csvName);
  std::string& failure = out.failure;
  std::vector<std::string>& lines = out.lines;
  if (chosen->companyId != 0) {
    COMPANY.clear();
    COM.COMPANYID = chosen->companyId;
    if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) {
      // Gone since the files were loaded: nothing is written onto another record.
      failure = "the company is no longer in the register";
      return out;
    }
    const COMPANY_RECORD before = COM;
    applyCompanyRow(row, run.files.companyHeader, false, run.date);
    if (fixedFieldsDiffer(COMPANY, &before, &COM)) {
      COM.NOTES = cutNotes(rt::clip(COM.NOTES.view()) + "\r\n" +
                           noteStamp("Record updated automatically", run.date, run.time));
      if (COMPANY.put() != rt::kNoError) failure = COMPANY.errorText();
      else out.updated = true;
      lines.push_back(rt::clip(COM.NAME.view()) + " - Updated.");
    } else {
      lines.push_back(rt::clip(COM.NAME.view()) + " - Found: no update required");
    }
  } else {
    const int32_t id = run.ids.take(COMPANY, [] {
      COMPANY.readAhead(1);  // the last company is all it reads
      return tq::GETNEXTCOMPANYID();
    });
    COMPANY.clear();
    applyCompanyRow(row, run.files.companyHeader, true, run.date);
    COM.COMPANYID = id;
    COM.TQ_GUID = rt::createGuid();
    COM.NOTES = noteStamp("Record added automatically", run.date, run.time);
    COM.IMPORTEDFROM3RDPARTY = run.options.importedFrom3rdParty;
    if (COMPANY.add() != rt::kNoError) failure = COMPANY.errorText();
    else out.added = true;
    lines.push_back(rt::clip(COM.NAME.view()) + " - Added.");
  }
  if (!failure.empty() || !run.anyPersons) return out;

  // The company's persons rows: officers, members and their balances.
  tq::COID = std::to_string(COM.COMPANYID);
  const std::string typeCompany(cell(row, companyColumn("TYPECOMPANY")));
  HoldingsList holdings;
  if (flags.balances && flags.members) holdings = BuildHoldings(COM.COMPANYID, run.balanceDate);
  ImportProgress& progress = run.progress;
  if (watched)
    progress.personsTotal = (flags.directors ? chosen->totalDirectors + chosen->totalSecretaries : 0) +
                            (flags.members || flags.llpMembers ? chosen->totalShareholders : 0);
  // The rows whose company name is this row's exactly (the list groups names
  // that differ only in case).
  const std::string exactName = rt::clip(cutChars(csvName, 160));
  CsvRow personRow;
  const CsvRow* original = &personRow;
  // The company's rows, run after run: each run is read on from where it starts.
  uint32_t runIndex = chosen->firstRun, leftInRun = 0;
  for (uint32_t n = 0; n < chosen->personRows; ++n) {
    bool read = false;
    if (leftInRun == 0 && runIndex < chosen->firstRun + chosen->runCount) {
      const ImportFiles::PersonRun& personRun = run.files.personRuns[runIndex++];
      leftInRun = personRun.rows;
      read = run.persons.readAt(personRun.place(), personRow);
    } else if (leftInRun > 0) {
      read = run.persons.next(personRow);
    }
    if (!read) {
      failure = run.persons.error().empty() ? "the persons file ended early" : run.persons.error();
      break;
    }
    --leftInRun;
    if (rt::clip(cutChars(cell(personRow, 0), 160)) != exactName) continue;
    if (watched && run.abortNow()) {
      aborted = true;
      return out;
    }
    RowStep step;
    step.row = original;
    // A blank FILEDAS is taken as "<surname> <forenames>".
    if (rt::clip(cell(*original, personColumn("FILEDAS"))).empty())
      step.filedAs = rt::clip(cell(*original, personColumn("SURNAME"))) + " " +
                     rt::clip(cell(*original, personColumn("FORENAMES")));
    step.header = &run.files.personHeader;
    step.companyAdded = out.added;
    step.silentMode = run.options.silentMode;
    step.importedFrom3rdParty = run.options.importedFrom3rdParty;
    step.date = run.date;
    step.time = run.time;
    step.balanceDate = run.balanceDate;
    step.counters = &out.found;
    step.log = &lines;
    step.ids = &run.ids;
    const RowKind kind = kindOf(step.role(), typeCompany, flags);
    if (kind == RowKind::Skip) continue;
    if (watched) {
      ++progress.personsDone;
      progress.person = step.role() + ": " +
                        rt::trimLeft(rt::clip(step.cell("FORENAMES")) + " " + rt::clip(step.cell("SURNAME")));
      run.show();
    }
    if (kind == RowKind::Officer) ImportDirectorRow(step);
    else ImportMemberRow(step, holdings, kind == RowKind::Member && flags.balances);
    if (!step.failure.empty()) {
      failure = step.failure;
      break;
    }
  }
  return out;
}

// Writes one company in a savepoint of its own: a company that fails is
// undone alone and the batch goes on.
PendingCompany writeCompanyApart(const CompanyJob& job, Run& run, bool watched, bool& aborted) {
  rt::Savepoint part(COMPANY);
  if (!part.active()) return notImported(job, part.status().text);
  PendingCompany out = writeCompany(job, run, watched, aborted);
  if (!aborted && out.failure.empty() && part.release() != rt::kNoError) out.failure = part.status().text;
  if (aborted || !out.failure.empty()) {
    part.rollback();
    run.ids.forget();
  }
  return out;
}

}  // namespace

ImportRunResult ImportCSVs(const ImportFiles& files, const ImportRunOptions& options) {
  ImportRunResult result;
  // The rows are read from the files again: only files as they were loaded.
  result.error = files.changedSinceLoaded();
  if (!result.error.empty()) {
    result.error += " Nothing was imported; choose the folder again.";
    return result;
  }
  Run run{.files = files,
          .options = options,
          .date = options.date ? options.date : rt::today(),
          .time = options.time ? options.time : rt::clockNow(),
          .balanceDate = options.balanceDate ? options.balanceDate : rt::today(),
          .anyPersons = options.flags.directors || options.flags.members || options.flags.llpMembers,
          .persons = ImportRows(files, ImportRows::Persons)};
  namespace fs = std::filesystem;
  const fs::path logFolder = fs::path(files.folder) / "LinkSetupLogs";
  std::error_code ec;
  fs::create_directories(logFolder, ec);
  result.logPath = (logFolder / logName(run.date, run.time)).string();
  Log log(result.logPath);
  if (!log.ok()) {
    result.error = "The import log " + result.logPath + " cannot be written.";
    return result;
  }
  log.line("--- IMPORTING COMPANIES ---");
  log.line("");

  ImportCounters& counters = result.counters;
  rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS), usePerson(PERSON), useDirectors(DIRECTORS),
      useMembers(MEMBERS), useMembersAlias(ALIAS_MEMBERS), useMovements(MOVEMENTS), useMovementsAlias(ALIAS_MOVEMENTS),
      useShareTypes(SHARETYPES);
  ImportProgress& progress = run.progress;
  progress.companiesTotal = TagCount(kCompanyTags);

  // A batch is written straight on, without a savepoint for each company,
  // which would copy every page a company touches. When a company fails, or
  // the user aborts in the middle of one, the whole batch is undone and its
  // companies are written again, each in a savepoint of its own ("apart"), as
  // is the rest of that batch: what failed is then undone alone.
  Batch batch;
  std::vector<PendingCompany> pending;
  std::vector<CompanyJob> inBatch;  // the companies the open batch has written
  bool apart = false;
  // Undoes the batch and writes its companies again, each apart; false when
  // no batch could be begun again (the companies are then failed).
  auto writeAgain = [&] {
    batch.rollback();
    run.ids.forget();
    pending.clear();
    apart = true;
    if (!batch.open()) {
      for (const CompanyJob& job : inBatch) pending.push_back(notImported(job, batch.problem()));
      return false;
    }
    for (const CompanyJob& job : inBatch) {
      bool unused = false;
      pending.push_back(writeCompanyApart(job, run, false, unused));
    }
    return true;
  };

  ImportRows companyRows(files, ImportRows::Companies);
  CsvRow row;
  while (companyRows.next(row)) {
    const std::string csvName(cell(row, 0));
    if (rt::clip(csvName).empty() || rt::upper(rt::clip(csvName)) == "COMPANY NAME") continue;
    const CompanyToImport* chosen = files.findCompany(cutChars(csvName, 160));
    if (!chosen || !IsTagged(kCompanyTags, chosen->companyName())) continue;
    if (run.abortNow()) {
      result.aborted = true;
      break;
    }
    ++progress.companiesDone;
    progress.company = rt::clip(csvName);
    progress.person.clear();
    progress.personsDone = progress.personsTotal = 0;
    run.show();

    CompanyJob job{row, chosen};
    if (!batch.isOpen()) {
      inBatch.clear();
      apart = false;
      run.ids.forget();
      if (!batch.open()) {
        pending.push_back(notImported(job, batch.problem()));
        batch.flush(pending, counters, log);
        continue;
      }
    }
    bool aborted = false;
    PendingCompany done = apart ? writeCompanyApart(job, run, true, aborted) : writeCompany(job, run, true, aborted);
    if (aborted) {
      // The company in hand is undone; the companies imported before it are kept.
      if (!apart) writeAgain();
      batch.flush(pending, counters, log);
      result.aborted = true;
      break;
    }
    if (!apart && !done.failure.empty()) {
      bool unused = false;
      done = writeAgain() ? writeCompanyApart(job, run, false, unused) : notImported(job, batch.problem());
    }
    inBatch.push_back(std::move(job));
    pending.push_back(std::move(done));
    if (batch.due(pending.size())) batch.flush(pending, counters, log);
  }
  batch.flush(pending, counters, log);
  if (!companyRows.error().empty()) result.error = companyRows.error();  // changed while it was read

  if (!result.aborted) {
    log.line("");
    for (const auto& t : totalsLines(counters)) log.line(t);
    if (counters.companiesFailed)
      log.line(std::to_string(counters.companiesFailed) + " companies could not be imported.");
    log.line("");
    log.line("-- END OF IMPORT LOG --");
  }
  if (!log.finish()) result.error = "The import log " + result.logPath + " could not be written completely.";
  return result;
}

}  // namespace imp
