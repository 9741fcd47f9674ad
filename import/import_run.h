#pragma once
// The import run: applies the chosen companies of the loaded import files to
// the register and writes the import log in the source folder's
// "LinkSetupLogs". Each company is written in one transaction, and its log
// line follows the commit: a company whose write fails is rolled back, logged
// as not imported, and the run goes on with the next.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "import/import_files.h"

namespace imp {

struct ImportFlags {
  bool directors = true;
  bool members = true;
  bool llpMembers = true;
  bool balances = false;
};

struct ImportCounters {
  int32_t companiesAdded = 0, companiesUpdated = 0, companiesFailed = 0;
  int32_t personsAdded = 0, personsUpdated = 0;
  int32_t directorsAdded = 0, directorsUpdated = 0, secretariesAdded = 0, secretariesUpdated = 0;
  int32_t membersAdded = 0, membersUpdated = 0;
  int32_t llpMembersAdded = 0, llpDesignatedAdded = 0, llpMembersUpdated = 0, llpDesignatedUpdated = 0;
  int32_t shareTypesAdded = 0, shareTransactionsAdded = 0;
  ImportCounters& operator+=(const ImportCounters& o);
};

// What the progress window shows while the run works.
struct ImportProgress {
  std::string company;  // the company's name
  int companiesDone = 0, companiesTotal = 0;
  std::string person;  // "<role>: <forenames> <surname>", blank between companies
  int personsDone = 0, personsTotal = 0;
};

struct ImportRunOptions {
  ImportFlags flags;
  uint8_t importedFrom3rdParty = 0;  // marks the records a full synchronisation adds
  int32_t date = 0;                  // of the note stamps and the log's name; 0: now
  int32_t time = 0;
  bool silentMode = true;      // off: persons topped up are marked to be sent out again
  int32_t balanceDate = 0;     // of the posted balances; 0: today
  std::function<void(const ImportProgress&)> progress;
  // Asked before each company and person row; true ends the run at once (the
  // log keeps its lines and gets no totals; what was committed stays).
  std::function<bool()> abortRequested;
};

struct ImportRunResult {
  ImportCounters counters;
  std::string logPath;  // the log is written there as the run goes, not kept
  std::string error;    // the log could not be written
  bool aborted = false;
};

// The lines of an import log written by ImportCSVs.
std::vector<std::string> readImportLog(const std::string& path);

// Imports the companies of `files` that are ticked in the tag store.
ImportRunResult ImportCSVs(const ImportFiles& files, const ImportRunOptions& options);

// "<lead> on dd/mm/yyyy at h:mm:ss during sync/import."
std::string noteStamp(const std::string& lead, int32_t date, int32_t time);

// The fourteen totals lines of the log and the closing message.
std::vector<std::string> totalsLines(const ImportCounters& c);

}  // namespace imp
