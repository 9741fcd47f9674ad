// The common walk of the export processes.
#include "exchange/export_walk.h"

#include <filesystem>
#include <system_error>

#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

bool runWalk(ExportJob& job, rt::Table& target, const Walk& walk, std::string& problem) {
  if (job.progress && walk.progressText[0]) job.progress(walk.progressText);
  ExchangeWriter out(target);
  if (!out.begin(problem)) return false;
  if (walk.source) {
    rt::Table& t = *walk.source;
    rt::TableUse use(t);
    t.stream();
    int rc = walk.fromStart ? t.set(walk.key) : t.setAt(walk.key);
    if (rc == 0) rc = t.next();
    for (; rc == 0; rc = t.next()) {
      if (walk.inRange && !walk.inRange()) break;
      if (walk.wanted && !walk.wanted(problem)) {
        if (!problem.empty()) break;
        continue;
      }
      if (walk.addRows) {
        if (!walk.addRows(out, problem)) break;
        continue;
      }
      if (walk.buildChecked) {
        if (!walk.buildChecked(problem)) break;
      } else {
        walk.build();
      }
      if (!out.add(problem)) break;
      if (walk.after && !walk.after(problem)) break;
    }
    t.flush();
    if (!problem.empty()) return false;
    if (rc != 0 && rc != rt::kRecordNotAvailable) {
      problem = std::string("The ") + walk.readName + " records could not be read (" + t.errorText() +
                ").||The export has stopped; the company is not marked as exported.";
      return false;
    }
  }
  return out.end(problem);
}

bool copyWhenPresent(const std::string& source, const std::string& target, std::string& problem) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(source, ec)) return true;
  std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    problem = writeProblem(target, ec.message());
    return false;
  }
  return true;
}

std::string dataSubFolder(const char* name) {
  std::string data = rt::currentFolder();
  auto found = rt::findFileNoCase(data, name);
  return folderWithSlash(folderWithSlash(data) + (found ? *found : std::string(name)));
}

}  // namespace tq::exchange
