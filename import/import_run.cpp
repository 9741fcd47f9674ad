#include "import/import_run.h"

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
#include "functions/identifiers/FINDCOMPANY.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "import/company_update.h"
#include "import/director_import.h"
#include "import/member_import.h"
#include "import/record_fields.h"
#include "import/row_step.h"
#include "import/import_columns.h"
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

class Log {
 public:
  explicit Log(const std::string& path) : out_(path, std::ios::binary) {}
  bool ok() const { return static_cast<bool>(out_); }
  void line(const std::string& text) {
    lines.push_back(text);
    out_ << text << "\r\n";
  }
  bool finish() {
    out_.flush();
    return static_cast<bool>(out_);
  }
  std::vector<std::string> lines;

 private:
  std::ofstream out_;
};

}  // namespace

CompanyMatch findCompanyInRegister(const std::string& name, const std::string& longName, const std::string& regno,
                                   const std::string& guid) {
  CompanyMatch match;
  match.companyId = tq::FINDCOMPANY(name, longName, regno, guid, match.noSyncIn);
  return match;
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

struct CompanyOutcome {
  std::string failure;
  bool added = false, updated = false, aborted = false;
};

// A company done inside the open batch, waiting for the batch's commit.
struct PendingCompany {
  std::string name;
  std::vector<std::string> lines;
  ImportCounters found;
  bool added = false, updated = false;
  std::string failure;
};

// Companies are written in batches: one transaction for up to kBatchCompanies
// companies or kBatchSeconds, each company in a savepoint of its own, so a
// company is imported whole or not at all while the files are committed (and
// synced) once per batch instead of once per company. Log lines and counts
// follow the commit.
class Batch {
 public:
  static constexpr std::size_t kBatchCompanies = 1000;
  static constexpr int kBatchSeconds = 2;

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

}  // namespace

ImportRunResult ImportCSVs(const ImportFiles& files, const ImportRunOptions& options) {
  ImportRunResult result;
  const int32_t date = options.date ? options.date : rt::today();
  const int32_t time = options.time ? options.time : rt::clockNow();
  const int32_t balanceDate = options.balanceDate ? options.balanceDate : rt::today();
  const ImportFlags& flags = options.flags;
  const bool anyPersons = flags.directors || flags.members || flags.llpMembers;
  namespace fs = std::filesystem;
  const fs::path logFolder = fs::path(files.folder) / "LinkSetupLogs";
  std::error_code ec;
  fs::create_directories(logFolder, ec);
  result.logPath = (logFolder / logName(date, time)).string();
  Log log(result.logPath);
  if (!log.ok()) {
    result.error = "The import log " + result.logPath + " cannot be written.";
    return result;
  }
  log.line("--- IMPORTING COMPANIES ---");
  log.line("");

  // The persons rows of each company, in file order, by the exact company name.
  std::unordered_map<std::string, std::vector<const CsvRow*>> personsOf;
  if (anyPersons)
    for (const CsvRow& row : files.personRows) personsOf[rt::clip(cutChars(cell(row, 0), 160))].push_back(&row);

  ImportCounters& counters = result.counters;
  rt::TableUse useCompany(COMPANY), usePresenters(PRESENTERS), usePerson(PERSON), useDirectors(DIRECTORS),
      useMembers(MEMBERS), useMembersAlias(ALIAS_MEMBERS), useMovements(MOVEMENTS), useMovementsAlias(ALIAS_MOVEMENTS),
      useShareTypes(SHARETYPES);
  Batch batch;
  std::vector<PendingCompany> pending;
  ImportProgress progress;
  progress.companiesTotal = TagCount(kCompanyTags);
  auto show = [&] {
    if (options.progress) options.progress(progress);
  };
  auto abortNow = [&] { return options.abortRequested && options.abortRequested(); };

  for (const CsvRow& row : files.companyRows) {
    const std::string csvName = cell(row, 0);
    if (rt::clip(csvName).empty() || rt::upper(rt::clip(csvName)) == "COMPANY NAME") continue;
    const CompanyToImport* chosen = files.findCompany(cutChars(csvName, 160));
    if (!chosen || !IsTagged(kCompanyTags, chosen->companyName)) continue;
    if (abortNow()) {
      result.aborted = true;
      break;
    }
    ++progress.companiesDone;
    progress.company = rt::clip(csvName);
    progress.person.clear();
    progress.personsDone = progress.personsTotal = 0;
    show();

    if (!batch.open()) {
      pending.push_back({rt::clip(csvName), {}, {}, false, false, batch.problem()});
      batch.flush(pending, counters, log);
      continue;
    }
    rt::Savepoint part(COMPANY);
    CompanyOutcome outcome;
    std::string& failure = outcome.failure;
    std::vector<std::string> lines;
    ImportCounters found;
    if (!part.active()) {
      failure = part.status().text;
    } else if (chosen->companyId != 0) {
      COMPANY.clear();
      COM.COMPANYID = chosen->companyId;
      if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) {
        // Gone since the files were loaded: nothing is written onto another record.
        failure = "the company is no longer in the register";
      } else {
        const COMPANY_RECORD before = COM;
        applyCompanyRow(row, files.companyHeader, false, date);
        if (fixedFieldsDiffer(COMPANY, &before, &COM)) {
          COM.NOTES = cutNotes(rt::clip(COM.NOTES.view()) + "\r\n" +
                               noteStamp("Record updated automatically", date, time));
          if (COMPANY.put() != rt::kNoError) failure = COMPANY.errorText();
          else outcome.updated = true;
          lines.push_back(rt::clip(COM.NAME.view()) + " - Updated.");
        } else {
          lines.push_back(rt::clip(COM.NAME.view()) + " - Found: no update required");
        }
      }
    } else {
      COMPANY.readAhead(1);  // the last company is all it reads
      const int32_t id = tq::GETNEXTCOMPANYID();
      COMPANY.clear();
      applyCompanyRow(row, files.companyHeader, true, date);
      COM.COMPANYID = id;
      COM.TQ_GUID = rt::createGuid();
      COM.NOTES = noteStamp("Record added automatically", date, time);
      COM.IMPORTEDFROM3RDPARTY = options.importedFrom3rdParty;
      if (COMPANY.add() != rt::kNoError) failure = COMPANY.errorText();
      else outcome.added = true;
      lines.push_back(rt::clip(COM.NAME.view()) + " - Added.");
    }

    // The company's persons rows: officers, members and their balances.
    if (failure.empty() && anyPersons) {
      tq::COID = std::to_string(COM.COMPANYID);
      const std::string typeCompany = cell(row, companyColumn("TYPECOMPANY"));
      HoldingsList holdings;
      if (flags.balances && flags.members) holdings = BuildHoldings(COM.COMPANYID, balanceDate);
      progress.personsTotal = (flags.directors ? chosen->totalDirectors + chosen->totalSecretaries : 0) +
                              (flags.members || flags.llpMembers ? chosen->totalShareholders : 0);
      const auto rows = personsOf.find(rt::clip(cutChars(csvName, 160)));
      if (rows != personsOf.end()) {
        for (const CsvRow* original : rows->second) {
          if (abortNow()) {
            outcome.aborted = true;
            break;
          }
          RowStep step;
          step.row = original;
          // A blank FILEDAS is taken as "<surname> <forenames>".
          if (rt::clip(cell(*original, personColumn("FILEDAS"))).empty())
            step.filedAs = rt::clip(cell(*original, personColumn("SURNAME"))) + " " +
                           rt::clip(cell(*original, personColumn("FORENAMES")));
          step.header = &files.personHeader;
          step.companyAdded = outcome.added;
          step.silentMode = options.silentMode;
          step.importedFrom3rdParty = options.importedFrom3rdParty;
          step.date = date;
          step.time = time;
          step.balanceDate = balanceDate;
          step.counters = &found;
          step.log = &lines;
          const RowKind kind = kindOf(step.role(), typeCompany, flags);
          if (kind == RowKind::Skip) continue;
          ++progress.personsDone;
          progress.person = step.role() + ": " +
                            rt::trimLeft(rt::clip(step.cell("FORENAMES")) + " " + rt::clip(step.cell("SURNAME")));
          show();
          if (kind == RowKind::Officer) ImportDirectorRow(step);
          else ImportMemberRow(step, holdings, kind == RowKind::Member && flags.balances);
          if (!step.failure.empty()) {
            failure = step.failure;
            break;
          }
        }
      }
    }

    if (outcome.aborted) {
      // The company in hand is undone; the companies imported before it are kept.
      part.rollback();
      batch.flush(pending, counters, log);
      result.aborted = true;
      break;
    }
    if (failure.empty() && part.release() != rt::kNoError) failure = part.status().text;
    if (!failure.empty()) part.rollback();
    pending.push_back({rt::clip(csvName), std::move(lines), found, outcome.added, outcome.updated, failure});
    if (batch.due(pending.size())) batch.flush(pending, counters, log);
  }
  batch.flush(pending, counters, log);

  if (!result.aborted) {
    log.line("");
    for (const auto& t : totalsLines(counters)) log.line(t);
    if (counters.companiesFailed)
      log.line(std::to_string(counters.companiesFailed) + " companies could not be imported.");
    log.line("");
    log.line("-- END OF IMPORT LOG --");
  }
  if (!log.finish()) result.error = "The import log " + result.logPath + " could not be written completely.";
  result.log = log.lines;
  return result;
}

}  // namespace imp
