// The order of the export processes and the company's mark as exported.
#include "exchange/export_run.h"

#include "dictionary/tables/company.h"
#include "exchange/exchange_files.h"
#include "exchange/exchange_manifest.h"
#include "exchange/export_place.h"
#include "exchange/export_processes.h"
#include "main/process/records_process.h"
#include "runtime/core/work_folder.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"

namespace tq::exchange {

void runRecordsStraight(const RecordsProcess& p, rt::Table& table, bool started, const std::function<void()>& each) {
  if (!started) return;
  while (table.next() == 0 && !(p.pastEnd && p.pastEnd())) each();
}

namespace {

// The exchange tables point at the chosen folder again when the export ends,
// however it ends, not at the work folder that is gone.
struct FolderNames {
  std::string target;
  ~FolderNames() { setExchangeFolder(target); }
};

}  // namespace

ExportOutcome exportCompanyRecord(int32_t companyId, const std::string& folder, const ExportOptions& options,
                                  const ExportScreen& screen) {
  ExportOutcome out;
  if (!folderWritable(folder, out.problem)) return out;
  ExportJob job;
  job.target = folderWithSlash(folder);
  // The files are written into a work folder of their own and put in place
  // only when whole.
  rt::WorkFolder::removeStale(job.target, kExportWorkLead);
  rt::WorkFolder work(job.target, kExportWorkLead);
  if (!work.ok()) {
    out.problem = "The folder " + folder + " cannot be written to.||Choose another folder.";
    return out;
  }
  FolderNames names{job.target};
  job.folder = folderWithSlash(work.path());
  job.options = options;
  job.screen = screen;
  if (!job.screen.records) job.screen.records = runRecordsStraight;
  {
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = companyId;
    if (companyId != 0 && COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) == 0) {
      job.coid = COM.COMPANYID;
      job.compname = COM.NAME.clip();
      job.regno = COM.REGNO.clip();
    }
  }
  setExchangeFolder(job.folder);
  if (!runExportProcesses(job, out.problem)) return out;
  if (!writeManifest(job.folder, out.problem) || !placeExport(job.folder, job.target, out.problem)) return out;
  out.documents = job.documents;
  if (job.coid != 0) {
    // The mark goes on only now, so an export cut short leaves the company
    // as it was.
    rt::TableUse use(COMPANY);
    COMPANY.clear();
    COM.COMPANYID = job.coid;
    if (COMPANY.get(COMPANY_RECORD::COMPANYIDKEY) != 0) {
      out.problem = "The company could not be read again to mark it as exported (" + COMPANY.errorText() + ").";
      return out;
    }
    COM.EXPORTED = 1;
    if (COMPANY.put() != 0) {
      out.problem = "The company could not be marked as exported (" + COMPANY.errorText() + ").";
      return out;
    }
  }
  out.complete = true;
  return out;
}

}  // namespace tq::exchange
