/*
 * Drives the unattended full synchronisation with the other software: running its export program,
 * polling until the company file is free, recording the synchronisation in sync.ini and removing
 * import files. RunFullSync loads both import files and ticks every company not excluded. It marks
 * the sync as required before importing and records the date and time only after the injected
 * runner reports no error, abort or failed company. The wait takes its time and pause from a
 * WaitClock.
 */
#include "import/full_sync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "dictionary/tables/company.h"
#include "import/choose_companies_rules.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/register_finder.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/shell/shell.h"

namespace imp {

namespace fs = std::filesystem;

namespace {

// Pads 0 to 9 with a leading zero: 7 gives "07", 12 gives "12".
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string syncIni(const std::string& dataFolder) { return rt::addSlash(dataFolder) + "sync.ini"; }

// Only the name's end is upper-cased, so `tail` must already be in upper case.
bool endsWithNoCase(const std::string& name, const std::string& tail) {
  return name.size() >= tail.size() && rt::upper(name.substr(name.size() - tail.size())) == tail;
}

}  // namespace

WaitClock systemClock() {
  WaitClock c;
  c.hundredths = [] {
    const int32_t t = rt::clockNow();  // hundredths since midnight, plus one
    return static_cast<int64_t>(t);
  };
  c.pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  return c;
}

// The lock is exclusive and non-blocking, so it succeeds only when no one else holds a flock on
// the file; a file that cannot be opened for reading and writing, a missing one included, counts
// as not free.
bool fileFreeForUs(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);  // closing releases the lock at once
  return free;
}

// The time-out is in hundredths: 30 seconds allows the clock to advance 3000 past `noted`, with
// the file tried about once a second.
bool waitForCompanyFile(const std::string& path, int timeoutSeconds, const WaitClock& clock) {
  int64_t noted = clock.hundredths();
  for (;;) {
    const int64_t now = clock.hundredths();
    if (now > noted + 100LL * timeoutSeconds) return false;
    if (now < noted) noted = now;  // midnight passed
    if (fileFreeForUs(path)) return true;
    clock.pause(1000);
  }
}

OutsideProgram RunOutsideProgram(const std::string& program, const std::string& source, int timeoutSeconds,
                                 const WaitClock& clock) {
  std::error_code ec;
  // NotFound covers a blank path, a path that is not a regular file, and a negative result from
  // the shell run.
  if (rt::clip(program).empty() || !fs::is_regular_file(program, ec)) return OutsideProgram::NotFound;
  if (rt::shell::run(program, {rt::addSlash(source)}, true) < 0) return OutsideProgram::NotFound;
  const std::string companyFile = rt::addSlash(source) + kCompanyFileName;
  return waitForCompanyFile(companyFile, timeoutSeconds, clock) ? OutsideProgram::Ready
                                                                : OutsideProgram::NoCompanyFile;
}

void DeleteSyncInFiles(const std::string& syncInFolder) {
  std::error_code ec;
  std::vector<fs::path> files;
  // With the error_code forms, an unreadable folder or an error while iterating ends the loop
  // quietly.
  for (fs::directory_iterator it(syncInFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!endsWithNoCase(name, ".CSV")) continue;
    if (endsWithNoCase(name, "_COM.CSV") || endsWithNoCase(name, "_PER.CSV")) files.push_back(it->path());
  }
  // Sorted so the files are removed in path order.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) fs::remove(f, ec);  // failures are not reported
}

void StartFullSync(const std::string& dataFolder) {
  const std::string ini = syncIni(dataFolder);
  // Written before any import, so a run that stops early leaves the sync marked as required with
  // no last date or time.
  rt::putIni("3rdParty", "FullSyncRequiredByVARDO", "Y", ini);
  rt::putIni("3rdParty", "DateLastFullSync", "", ini);
  rt::putIni("3rdParty", "TimeLastFullSync", "", ini);
}

void EndFullSync(const std::string& dataFolder, int32_t date, int32_t time) {
  const std::string ini = syncIni(dataFolder);
  rt::putIni("3rdParty", "FullSyncRequiredByVARDO", "N", ini);
  // The day and month get two digits and the year is written unpadded, as dd/mm/yyyy; the time
  // below is hh:mm:ss.
  rt::putIni("3rdParty", "DateLastFullSync",
             twoDigits(rt::dayOf(date)) + "/" + twoDigits(rt::monthOf(date)) + "/" + std::to_string(rt::yearOf(date)),
             ini);
  rt::putIni("3rdParty", "TimeLastFullSync",
             twoDigits(rt::hourOf(time)) + ":" + twoDigits(rt::minuteOf(time)) + ":" + twoDigits(rt::secondOf(time)),
             ini);
}

// Errors are ignored; a file already missing is not a problem.
void RemoveImportFiles(const std::string& source) {
  std::error_code ec;
  fs::remove(fs::path(source) / kCompanyFileName, ec);
  fs::remove(fs::path(source) / kPersonFileName, ec);
}

FullSyncResult RunFullSync(const ImportOptions& options, const std::string& dataFolder, const ImportRunner& runner) {
  FullSyncResult result;
  LoadOptions load;
  load.silentMode = true;
  load.checkHeaders = false;
  // With a finder table set, LoadImportFiles opens its batched reads on ALIAS_COMPANY.
  load.finderTable = &ALIAS_COMPANY;
  ImportFiles files;
  {
    // The scope closes the register again as soon as the files are loaded.
    rt::TableUse register_(ALIAS_COMPANY);  // opened once for all the look-ups
    files = LoadImportFiles(options.source, registerFinder(), load);
  }
  // Both a missing company file and a read error in either file leave filesRead false.
  result.filesRead = files.companyFileFound && files.readError.empty();
  if (!files.companyFileFound) result.problem = "The company file of " + options.source + " cannot be read.";
  else result.problem = files.readError;
  // Every company not excluded, those only the persons file names included.
  tickCompanies(files, TickAction::None, {});
  tickCompanies(files, TickAction::All, {});
  // Runs whether or not the files were read, so sync.ini always shows the sync as required here.
  StartFullSync(dataFolder);
  if (!result.filesRead) return result;  // stays "required": nothing was synchronised

  ImportRunOptions run;
  run.flags = {true, true, true, options.importBalances};
  run.balanceDate = options.balanceDate;
  run.importedFrom3rdParty = 1;
  run.silentMode = true;
  result.run = runner(files, run);
  // Any error, abort or failed company leaves sync.ini as "required" and keeps the import files
  // for another attempt.
  if (!result.run.error.empty() || result.run.aborted || result.run.counters.companiesFailed) return result;
  EndFullSync(dataFolder, rt::today(), rt::clockNow());
  RemoveImportFiles(options.source);
  result.completed = true;
  return result;
}

}  // namespace imp
