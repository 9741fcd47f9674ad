#include "import/import_run.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/identifiers/FINDCOMPANY.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "import/company_update.h"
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

ImportRunResult ImportCSVs(const ImportFiles& files, const ImportRunOptions& options) {
  ImportRunResult result;
  const int32_t date = options.date ? options.date : rt::today();
  const int32_t time = options.time ? options.time : rt::clockNow();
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

  ImportCounters& counters = result.counters;
  rt::TableUse useCompany(COMPANY);
  rt::TableUse usePresenters(PRESENTERS);
  for (const CsvRow& row : files.companyRows) {
    const std::string csvName = cell(row, 0);
    if (rt::clip(csvName).empty() || rt::upper(rt::clip(csvName)) == "COMPANY NAME") continue;
    const CompanyToImport* chosen = files.findCompany(cutChars(csvName, 160));
    if (!chosen || !IsTagged(kCompanyTags, chosen->companyName)) continue;

    rt::Transaction tx({&COMPANY}, 2);
    std::string failure;
    std::string line;
    bool added = false, updated = false;
    if (!tx.active()) {
      failure = tx.status().text;
    } else if (chosen->companyId != 0) {
      COMPANY.clear();
      COM.COMPANYID = chosen->companyId;
      if (COMPANY.get(COM.COMPANYIDKEY) != rt::kNoError) {
        // Gone since the files were loaded: nothing is written onto another record.
        failure = "the company is no longer in the register";
      } else {
        const COMPANY_RECORD before = COM;
        applyCompanyRow(row, files.companyHeader, false, date);
        if (companyFieldsDiffer(&before, &COM)) {
          COM.NOTES = cutNotes(rt::clip(COM.NOTES.view()) + "\r\n" +
                               noteStamp("Record updated automatically", date, time));
          if (COMPANY.put() != rt::kNoError) failure = COMPANY.errorText();
          else updated = true;
          line = rt::clip(COM.NAME.view()) + " - Updated.";
        } else {
          line = rt::clip(COM.NAME.view()) + " - Found: no update required";
        }
      }
    } else {
      const int32_t id = tq::GETNEXTCOMPANYID();
      COMPANY.clear();
      applyCompanyRow(row, files.companyHeader, true, date);
      COM.COMPANYID = id;
      COM.TQ_GUID = rt::createGuid();
      COM.NOTES = noteStamp("Record added automatically", date, time);
      COM.IMPORTEDFROM3RDPARTY = options.importedFrom3rdParty;
      if (COMPANY.add() != rt::kNoError) failure = COMPANY.errorText();
      else added = true;
      line = rt::clip(COM.NAME.view()) + " - Added.";
    }
    if (failure.empty() && tx.active() && tx.commit() != rt::kNoError) failure = tx.status().text;
    if (!failure.empty()) {
      if (tx.active()) tx.rollback();
      ++counters.companiesFailed;
      log.line(rt::clip(csvName) + " - Not imported: " + failure + ". Nothing of this company was changed.");
      continue;
    }
    if (added) ++counters.companiesAdded;
    if (updated) ++counters.companiesUpdated;
    log.line(line);
  }

  log.line("");
  for (const auto& t : totalsLines(counters)) log.line(t);
  if (counters.companiesFailed)
    log.line(std::to_string(counters.companiesFailed) + " companies could not be imported.");
  log.line("");
  log.line("-- END OF IMPORT LOG --");
  if (!log.finish()) result.error = "The import log " + result.logPath + " could not be written completely.";
  result.log = log.lines;
  return result;
}

}  // namespace imp
