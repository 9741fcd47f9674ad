// The common walk of the export processes.
#include "exchange/export_walk.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "main/process/records_process.h"
#include "runtime/core/path.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/data_folder.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

namespace {

// One row of the walk: checked, built and added (to `out` when there is one).
// A failure leaves `problem` set, which ends the run.
void takeRow(const Walk& walk, ExchangeWriter* out, std::string& problem) {
  // A wanted that returns false with `problem` empty only skips the row; with `problem` set,
  // pastEnd ends the walk.
  if (walk.wanted && !walk.wanted(problem)) return;
  // addRows replaces both building and adding, and `after` is not run for such a row.
  if (walk.addRows) {
    walk.addRows(*out, problem);
    return;
  }
  if (walk.buildChecked) {
    if (!walk.buildChecked(problem)) return;
  } else if (walk.build) {
    walk.build();
  }
  // With no writer (runWalkWithoutFile) nothing is added, but `after` still runs.
  if (out && !out->add(problem)) return;
  // The return value is not needed here; a failure shows through `problem`, which pastEnd checks
  // before the next row.
  if (walk.after) walk.after(problem);
}

bool walkRows(ExportJob& job, const Walk& walk, ExchangeWriter* out, std::string& problem) {
  rt::Table& t = *walk.source;
  rt::TableUse use(t);
  t.stream();
  // When the set fails, `started` is false and the runner reads no row.
  const bool started = (walk.fromStart ? t.set(walk.key) : t.setAt(walk.key)) == 0;
  RecordsProcess p;
  p.procedure = walk.procedure;
  p.text = walk.progressText;
  p.tableName = walk.readName;
  p.total = walk.estimate;
  p.threeDigitPercent = true;
  // A row that failed ends the run as the end of the selection does.
  p.pastEnd = [&] { return !problem.empty() || (walk.inRange && !walk.inRange()); };
  job.screen.records(p, t, started, [&] { takeRow(walk, out, problem); });
  // The code and its text are taken before flush.
  const int rc = t.errorCode();
  const std::string why = t.errorText();
  t.flush();
  // A row's own problem is reported in place of any read error.
  if (!problem.empty()) return false;
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = std::string("The ") + walk.readName + " records could not be read (" + why +
              ").||The export has stopped; the company is not marked as exported.";
    return false;
  }
  return true;
}

}  // namespace

// The file is begun before any read, so a walk with no source or no rows still leaves an emptied
// exchange file.
bool runWalk(ExportJob& job, rt::Table& target, const Walk& walk, std::string& problem) {
  ExchangeWriter out(target);
  if (!out.begin(problem)) return false;
  if (walk.source && !walkRows(job, walk, &out, problem)) return false;
  return out.end(problem);
}

bool runWalkWithoutFile(ExportJob& job, const Walk& walk, std::string& problem) {
  return !walk.source || walkRows(job, walk, nullptr, problem);
}

bool copyWhenPresent(const std::string& source, const std::string& target, std::string& problem) {
  struct stat st {};
  // lstat does not follow links, so a link or a folder counts as no file and is skipped.
  if (::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;  // no plain file: nothing to copy
  rt::WorkFile copy(target, 0600);
  if (copy.copyFrom(source) && copy.commit()) return true;
  problem = writeProblem(target, copy.errorText());
  return false;
}

std::string dataSubFolder(const char* name) {
  std::string data = rt::dataFolder();
  // When no entry matches in any case, the name is used as given.
  auto found = rt::findFileNoCase(data, name);
  return folderWithSlash(folderWithSlash(data) + (found ? *found : std::string(name)));
}

}  // namespace tq::exchange
