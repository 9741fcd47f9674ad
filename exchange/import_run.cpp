// The import driver: the folder read and checked, the identifiers counted on
// from the highest held, the processes run in their order inside one
// transaction, and the files put in place after the commit.
#include "exchange/import_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/events/minutes.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/layouts/ozl_export.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/debentures.h"
#include "dictionary/tables/member/divi_waivers.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/mortgages.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "exchange/field_values.h"
#include "exchange/import_job.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/transaction.h"

namespace tq::exchange {

namespace {

// Shared by every counted write of ImportJob; failImportWriteAt sets the target and resets the
// count.
int failWriteAt = 0;  // the test hook's write to fail
int writesDone = 0;

// Returns false exactly once, on the Nth counted write: the count keeps rising after that, so
// later writes pass. With failWriteAt at 0 it is always true.
bool countWrite() { return !(failWriteAt > 0 && ++writesDone == failWriteAt); }

std::string failure(const char* what, const rt::Table& t) {
  return std::string("The ") + what + " records could not be written (" + t.errorText() + ").";
}

// The name must be a field of t's declaration; the value comes from t's current record buffer and
// is narrowed to 32 bits.
int32_t wholeField(const rt::Table& t, const char* name) {
  const rt::FieldDecl& f = t.decl().fields[size_t(t.decl().fieldIndex(name))];
  return int32_t(wholeAt(f, static_cast<const char*>(t.recordBuffer()) + f.offset));
}

void setWholeField(rt::Table& t, const char* name, int32_t v) {
  const rt::FieldDecl& f = t.decl().fields[size_t(t.decl().fieldIndex(name))];
  setWhole(f, static_cast<char*>(t.recordBuffer()) + f.offset, v);
}

// The next identifier of a table: one more than the last of its key.
bool nextIdOf(rt::Table& t, int key, const char* field, int32_t& next, std::string& problem) {
  // setEnd and then previous land on the last record in key order; if its identifier is 41, next
  // becomes 42.
  t.clear();
  int rc = t.setEnd(key);
  if (rc == 0) rc = t.previous();
  if (rc == 0) {
    next = wholeField(t, field) + 1;
    return true;
  }
  // An empty table, or no record before the end, starts the count at 1.
  if (rc == rt::kRecordNotAvailable || rc == rt::kRecordNotFound) {
    next = 1;
    return true;
  }
  problem = "The " + t.label() + " records could not be read (" + t.errorText() + ").";
  return false;
}

std::string textField(const rt::Table& t, const char* name) {
  const rt::FieldDecl& f = t.decl().fields[size_t(t.decl().fieldIndex(name))];
  std::string v(f.access.getText(static_cast<const char*>(t.recordBuffer()) + f.offset));
  while (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

void setTextField(rt::Table& t, const char* name, const std::string& v) {
  const rt::FieldDecl& f = t.decl().fields[size_t(t.decl().fieldIndex(name))];
  f.access.setText(static_cast<char*>(t.recordBuffer()) + f.offset, v);
}

// Deletes the rows of `t` that `key` (its first part `field`) finds for the
// value set by `prime` and `matches` keeps; `each` sees every row before it
// goes (its own dependants). Collected first, deleted afterwards.
bool deleteRows(ImportJob& job, rt::Table& t, int key, const std::function<void()>& prime,
                const std::function<bool()>& matches, const std::function<bool()>& each = nullptr) {
  // Record numbers are gathered first, and the rows are deleted only after the key walk ends.
  std::vector<int64_t> found;
  t.clear();
  prime();
  int rc = t.setAt(key);
  while (rc == 0 && (rc = t.next()) == 0 && matches()) found.push_back(t.recordNumber());
  // kRecordNotAvailable is the normal end of the walk; any other error fails the job.
  if (rc != 0 && rc != rt::kRecordNotAvailable)
    return job.fail("The " + t.label() + " records could not be read (" + t.errorText() + ").");
  for (int64_t rn : found) {
    // Skips a row that an earlier callback already removed from this same table.
    if (t.getRecordNumber(rn) != 0) continue;  // gone with an earlier dependant
    if (each && !each()) return false;
    // Loads the row again, because each may have deleted it or moved t's current record, and erase
    // removes whatever record t holds.
    if (t.getRecordNumber(rn) != 0) continue;
    if (!job.erase(t)) return false;
  }
  return true;
}

// Primes the key with id and keeps the rows whose field equals id.
bool deleteWhere(ImportJob& job, rt::Table& t, int key, const char* field, int32_t id,
                 const std::function<bool()>& each = nullptr) {
  return deleteRows(
      job, t, key, [&] { setWholeField(t, field, id); }, [&] { return wholeField(t, field) == id; }, each);
}

// Text links; a blank value links nothing.
bool deleteWhereText(ImportJob& job, rt::Table& t, int key, const char* field, const std::string& value) {
  // A blank link value deletes nothing, so rows with empty links elsewhere are never swept up.
  if (value.empty()) return true;
  // Values match without regard to case, after trailing spaces are trimmed from the stored text.
  return deleteRows(
      job, t, key, [&] { setTextField(t, field, value); },
      [&] { return rt::equalNoCase(textField(t, field), value); });
}

// The replaced company with every row that hangs from it, as the company's
// cascade delete removes them.
bool removeCompany(ImportJob& job, int32_t id) {
  // The company row is read first because its REGNO is needed to remove the filing actions linked
  // by registration number.
  COMPANY.clear();
  COM.COMPANYID = id;
  if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0)
    return job.fail("The company to be replaced could not be read (" + COMPANY.errorText() + ").");
  const std::string regno = textField(COMPANY, "REGNO");
  // Runs for each director row while DIRECTORS holds it; it removes that director's interests and
  // the filing actions tied to its unique reference.
  auto officer = [&job] {
    const int32_t d = DIR.DIRECTORID;
    const std::string ref = textField(DIRECTORS, "UNIQUEREF");
    return deleteWhere(job, DIRINTEREST, DIRINTEREST_RECORD::DIRECTORIDKEY, "DIRECTORID", d) &&
           deleteWhereText(job, FILINGACTION, FILINGACTION_RECORD::BYDIRECTORUNIQUEREF, "DIRECTORUNIQUEREF", ref);
  };
  // Runs for each member row; the member's link text keys certificates, interests, waivers and
  // movements, and its unique reference keys filing actions.
  auto member = [&job] {
    const std::string link = textField(MEMBERS, "MEMBER_COMPANYID"), ref = textField(MEMBERS, "UNIQUEREF");
    return deleteWhereText(job, CERTLOG, CERTLOG_RECORD::MEMBERKEY, "MEMCOID", link) &&
           deleteWhereText(job, DIRINTEREST, DIRINTEREST_RECORD::MEMBERCOMPANYIDKEY, "MEMBER_COMPANYID", link) &&
           deleteWhereText(job, DIVI_WAIVERS, DIVI_WAIVERS_RECORD::MEMBER_COIDKEY, "MEMBER_CO_ID", link) &&
           deleteWhereText(job, FILINGACTION, FILINGACTION_RECORD::BYMEMBERUNIQUEREF, "MEMBERUNIQUEREF", ref) &&
           deleteWhereText(job, MOVEMENTS, MOVEMENTS_RECORD::MEMBERCOMPANYIDKEY, "MEMBE_COMPANYRID", link);
  };
  // Runs for each dividend row and removes the waivers of that dividend's identifier.
  auto dividend = [&job] {
    return deleteWhere(job, DIVI_WAIVERS, DIVI_WAIVERS_RECORD::DIVIIDKEY, "DIVIID", DIV.DIVIID);
  };
  // Dependants go through the callbacks before their parent rows, and the company row goes last;
  // the && chain stops at the first failure, leaving job.problem set.
  return deleteWhere(job, DIRECTORS, DIRECTORS_RECORD::COMPANYIDKEY, "COMPANYID", id, officer) &&
         deleteWhere(job, MEMBERS, MEMBERS_RECORD::COMPANYIDKEY, "COMPANYID", id, member) &&
         deleteWhere(job, DIVIDENDS, DIVIDENDS_RECORD::COIDKEY, "COID", id, dividend) &&
         deleteWhere(job, SHARETYPES, SHARETYPES_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhere(job, MOVEMENTS, MOVEMENTS_RECORD::COMPANYTRANSFERKEY, "COMPANYID", id) &&
         deleteWhere(job, REGISTERS, REGISTERS_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhere(job, EVENTS, EVENTS_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhere(job, CERTLOG, CERTLOG_RECORD::COMPANYCERTNOKEY, "COID", id) &&
         deleteWhere(job, MINUTES, MINUTES_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhere(job, MORTGAGES, MORTGAGES_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhere(job, DEBENTURES, DEBENTURES_RECORD::COMPANYIDKEY, "COMPANYID", id) &&
         deleteWhereText(job, FILINGACTION, FILINGACTION_RECORD::BYCOMPANYREGNO, "COMPANYREGNO", regno) &&
         deleteWhere(job, COMPANY, COMPANY_RECORD::COMPANYIDKEY, "COMPANYID", id);
}

// Runs after any company removal inside the same transaction, so an erased highest identifier can
// be handed out again.
bool setNextImportIds(ImportJob& job) {
  std::string p;
  bool ok = nextIdOf(COMPANY, COMPANY_RECORD::COMPANYIDKEY, "COMPANYID", job.coid, p) &&
            nextIdOf(SHARETYPES, SHARETYPES_RECORD::SHARETYOEIDKEY, "SHARETYPEID", job.nextShareTypeId, p) &&
            nextIdOf(DIRECTORS, DIRECTORS_RECORD::DIRECTORIDKEY, "DIRECTORID", job.nextDirectorId, p) &&
            nextIdOf(MORTGAGES, MORTGAGES_RECORD::IDKEY, "ID", job.nextMortgageId, p) &&
            nextIdOf(DEBENTURES, DEBENTURES_RECORD::IDKEY, "ID", job.nextDebentureId, p) &&
            nextIdOf(PRESENTERS, PRESENTERS_RECORD::IDKEY, "ID", job.nextPresenterId, p) &&
            nextIdOf(MINUTES, MINUTES_RECORD::IDKEY, "ID", job.nextMinuteId, p) &&
            nextIdOf(DIVIDENDS, DIVIDENDS_RECORD::DIVIIDKEY, "DIVIID", job.nextDividendId, p) &&
            nextIdOf(MOVEMENTS, MOVEMENTS_RECORD::BYMOVEMENTID, "MOVEMENTID", job.nextMovementId, p);
  // On failure p holds the first unread table's text, and fail returns false.
  return ok || job.fail(p);
}

bool runProcesses(ImportJob& job) {
  // The processes run in this order; the first that returns false stops the rest, and job.problem
  // says why.
  for (auto process : {importCompanyRow, importRegisterLocations, importMemberRows, importShareTypes,
                       importDirectors, importOwnShares, importEventsLog, importMinutes, importMortgages,
                       importDebentures, importFilingActions, importScannedDocuments,
                       importCheckOtherDirectorships, importForm42Data})
    if (!process(job)) return false;
  return true;
}

}  // namespace

void failImportWriteAt(int n) {
  failWriteAt = n;
  writesDone = 0;
}

// Keeps only the first problem, so later failures that follow from it do not hide the cause. It
// always returns false, which lets callers write `return cond || fail(...)`.
bool ImportJob::fail(const std::string& what) {
  if (problem.empty()) problem = what;
  return false;
}

// The test hook is checked before the real write, and a hooked failure writes nothing; a non-zero
// result from add fails with the table's error text.
bool ImportJob::add(rt::Table& t) {
  if (!countWrite()) return fail("The " + t.label() + " records could not be written (a test failure).");
  return t.add() == 0 || fail(failure(t.label().c_str(), t));
}

bool ImportJob::put(rt::Table& t) {
  if (!countWrite()) return fail("The " + t.label() + " records could not be written (a test failure).");
  return t.put() == 0 || fail(failure(t.label().c_str(), t));
}

bool ImportJob::erase(rt::Table& t) {
  if (!countWrite()) return fail("The " + t.label() + " records could not be written (a test failure).");
  return t.deleteRecord() == 0 || fail(failure(t.label().c_str(), t));
}

// The log is cut at kImportLogLimit (10000) characters, which may fall mid-line; later notes add
// nothing.
void ImportJob::note(const std::string& line) {
  log += line;
  if (log.size() > kImportLogLimit) log.resize(kImportLogLimit);
}

// Keeps the text up to and including the last 'C' and puts coid after it: with coid 42, "12C7 "
// gives "12C42" and "7" gives "42". Only an upper-case 'C' counts.
std::string memberCompanyId(const std::string& text, int32_t coid) {
  std::string t = text;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  size_t c = t.rfind('C');
  if (c == std::string::npos) return std::to_string(coid);
  return t.substr(0, c + 1) + std::to_string(coid);
}

StagedFiles::StagedFiles() = default;
StagedFiles::~StagedFiles() = default;

// lstat refuses symbolic links and anything that is not a regular file. The copy goes into a
// WorkFile with mode 0644 and is held in staged_ until commit.
bool StagedFiles::stage(const std::string& source, const std::string& target, std::string& problem) {
  struct stat st {};
  if (::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    problem = "The file " + source + " cannot be read as a plain file.";
    return false;
  }
  auto work = std::make_unique<rt::WorkFile>(target, 0644);
  if (!work->copyFrom(source)) {
    problem = "The file " + target + " could not be written (" + work->errorText() + ").";
    return false;
  }
  staged_.push_back(std::move(work));
  return true;
}

bool StagedFiles::commit(std::string& problem) {
  bool ok = true;
  // The files of erased rows go first: a new row may take an erased number.
  for (const auto& r : removals_) ::unlink(r.c_str());
  removals_.clear();
  // Keeps going after a failure so that every other file is still put in place; only the first
  // failure is reported.
  for (auto& work : staged_)
    if (!work->commit() && ok) {
      ok = false;
      problem = "The file " + work->target() + " could not be put in place (" + work->errorText() + ").";
    }
  staged_.clear();
  return ok;
}

// Read and check the folder, open every table, then remove any replaced company, set the
// identifiers and run the processes inside one transaction, and put the staged files in place only
// after the commit.
ImportOutcome importCompanyRecord(const ImportRequest& request, ImportProgress progress) {
  ImportOutcome outcome;
  ImportJob job(request);
  job.progress = progress;
  // readImportFolder fills outcome.problem itself; only the closing note is added here.
  if (!readImportFolder(request.folder, job.folder, outcome.problem)) {
    outcome.problem += "||Nothing has been imported.";
    return outcome;
  }
  if (!checkImportFolder(job)) {
    outcome.problem = job.problem + "||Nothing has been imported.";
    return outcome;
  }
  // Each table the import touches is taken for the whole function; the loop below stops with a
  // problem at the first one that is not open.
  rt::TableUse company(COMPANY), presenters(PRESENTERS), registers(REGISTERS), members(MEMBERS), person(PERSON),
      sharetypes(SHARETYPES), movements(MOVEMENTS), dividends(DIVIDENDS), waivers(DIVI_WAIVERS),
      directors(DIRECTORS), others(OTHERDIRECTORSHIPS), interests(DIRINTEREST), events(EVENTS), certlog(CERTLOG),
      minutes(MINUTES), mortgages(MORTGAGES), debentures(DEBENTURES), filing(FILINGACTION), documents(DOCUMENT),
      doctypes(DOCTYPE), link(OZL_EXPORT);
  for (rt::Table* t : std::initializer_list<rt::Table*>{&COMPANY, &PRESENTERS, &REGISTERS, &MEMBERS, &PERSON, &SHARETYPES, &MOVEMENTS, &DIVIDENDS,
                       &DIVI_WAIVERS, &DIRECTORS, &OTHERDIRECTORSHIPS, &DIRINTEREST, &EVENTS, &CERTLOG, &MINUTES,
                       &MORTGAGES, &DEBENTURES, &FILINGACTION, &DOCUMENT, &DOCTYPE, &OZL_EXPORT})
    if (!t->isOpen()) {
      outcome.problem = "The " + t->label() + " file could not be opened (" + t->errorText() +
                        ").||Nothing has been imported.";
      return outcome;
    }
  {
    rt::Transaction tx({&COMPANY, &PERSON}, 30);
    // If the transaction cannot start, nothing has been changed yet.
    if (!tx.active()) {
      outcome.problem = "The data files are in use (" + tx.status().text + ").||Nothing has been imported.";
      return outcome;
    }
    // A replaceCompanyId of 0 skips the removal; otherwise the removal comes before the identifier
    // count.
    bool ok = (request.replaceCompanyId == 0 || removeCompany(job, request.replaceCompanyId)) &&
              setNextImportIds(job) && runProcesses(job);
    // A failed process or a failed commit both roll back. The message is job.problem, or the
    // transaction's status text when no process failed.
    if (!ok || tx.commit() != 0) {
      tx.rollback();
      outcome.problem = (job.problem.empty() ? "The import could not be saved (" + tx.status().text + ")."
                                             : job.problem) +
                        "||Nothing has been imported: the data is as it was.";
      return outcome;  // the staged files go with the job
    }
  }
  std::string fileProblem;
  // A file failure comes after the commit and does not undo the rows: done is still set, and
  // problem says which file failed.
  if (!job.files.commit(fileProblem)) outcome.problem = fileProblem;
  outcome.done = true;
  // The new company's identifier is the one setNextImportIds gave to job.coid.
  outcome.companyId = job.coid;
  outcome.log = job.log;
  return outcome;
}

}  // namespace tq::exchange
