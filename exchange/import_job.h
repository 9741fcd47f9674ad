#pragma once
// Private to the import: the state one import shares between its processes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exchange/import_folder.h"
#include "exchange/import_rows.h"
#include "exchange/import_run.h"

namespace rt {
class Table;
}

namespace rt {
class WorkFile;
}

namespace tq::exchange {

// Files written under work names in their target folders while the import
// runs; put in place by rename only after the commit, removed otherwise.
class StagedFiles {
 public:
  StagedFiles();
  ~StagedFiles();  // what was staged and not committed is removed
  // Copies `source` (a plain file, links refused) to a work file beside `target`.
  bool stage(const std::string& source, const std::string& target, std::string& problem);
  // A file to delete once the import is committed.
  void removeAfter(const std::string& path) { removals_.push_back(path); }
  // Renames every staged file into place and deletes the removals.
  bool commit(std::string& problem);

 private:
  std::vector<std::unique_ptr<rt::WorkFile>> staged_;
  std::vector<std::string> removals_;
};

struct ImportJob {
  const ImportRequest& request;
  ImportFolder folder;
  ImportProgress progress = nullptr;
  int32_t coid = 0;
  std::string compname;
  std::string log;
  StagedFiles files;
  // Next identifiers.
  int32_t nextShareTypeId = 1, nextDirectorId = 1, nextMortgageId = 1, nextDebentureId = 1, nextPresenterId = 1,
          nextMinuteId = 1, nextDividendId = 1, nextMovementId = 1;
  // Exchange identifiers of officers to their new ones (directors only).
  std::map<int32_t, int32_t> directorIds;
  // The first failure; every later step is skipped once it is set.
  std::string problem;

  explicit ImportJob(const ImportRequest& r) : request(r) {}
  bool failed() const { return !problem.empty(); }
  // Adds or writes the table's record; a failure sets `problem`.
  bool add(rt::Table& t);
  bool put(rt::Table& t);
  bool erase(rt::Table& t);
  bool fail(const std::string& what);
  void note(const std::string& line);  // appends to the import log, kept to its limit
  const std::vector<ImportFolder::Row>& rows(const char* file) const { return folder.rows(file); }
  void step(const char* text) const {
    if (progress) progress(text);
  }
};

// The member-company identifier (folio, "C", company) with its company part
// replaced: the text up to and including the last "C", since a folio may hold
// a "C" of its own ("AC7C12"); the whole new identifier when the text holds none.
std::string memberCompanyId(const std::string& text, int32_t coid);

// The processes, in the order the driver runs them.
bool importCompanyRow(ImportJob& job);
bool importRegisterLocations(ImportJob& job);
bool importMemberRows(ImportJob& job);
bool importShareTypes(ImportJob& job);
bool importDirectors(ImportJob& job);
bool importEventsLog(ImportJob& job);
bool importMinutes(ImportJob& job);
bool importMortgages(ImportJob& job);
bool importDebentures(ImportJob& job);
bool importFilingActions(ImportJob& job);
bool importScannedDocuments(ImportJob& job);
bool importOwnShares(ImportJob& job);
bool importCheckOtherDirectorships(ImportJob& job);
bool importForm42Data(ImportJob& job);

// Checks the exchange rows of every process before the transaction: the
// text forms of dates and numbers and the file names they carry.
bool checkImportFolder(ImportJob& job);

}  // namespace tq::exchange

namespace tq::exchange {

// The column rules of each exchange file, shared by the check and the processes.
namespace rules {
const ImportRules& company();
const ImportRules& registers();
const ImportRules& members();
const ImportRules& memberPerson();
const ImportRules& directors();
const ImportRules& directorPerson();
const ImportRules& otherDirectorships();
const ImportRules& directorsInterests();
const ImportRules& shareTypes();
const ImportRules& movements();
const ImportRules& dividends();
const ImportRules& waivers();
const ImportRules& events();
const ImportRules& certificateLog();
const ImportRules& minutes();
const ImportRules& mortgages();
const ImportRules& debentures();
const ImportRules& filingActions();
const ImportRules& documents();
}  // namespace rules

// Adds a change row for the export link (type and reference) once.
bool addChangeRow(ImportJob& job, const char* type, const std::string& ref);

}  // namespace tq::exchange
