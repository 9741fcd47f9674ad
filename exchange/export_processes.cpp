// The export processes in the order the exchange folder is written.
#include "exchange/export_processes.h"

#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"

namespace tq::exchange {

namespace {

// The registers whose processes are still to come leave their file empty.
bool emptyFile(ExportJob& job, rt::Table& table, std::string& problem) { return runWalk(job, table, Walk{}, problem); }

}  // namespace

bool runExportProcesses(ExportJob& job, std::string& problem) {
  using Step = bool (*)(ExportJob&, std::string&);
  static const Step steps[] = {
      exportCompany,
      exportPresenters,
      exportRegisterLocations,
      exportMembers,
      clearExportedReports,
      exportEvents,
      exportCertificateLog,
      exportShareTypes,
      exportShareMovements,
      exportDividends,
      [](ExportJob& j, std::string& p) { return emptyFile(j, XDIRECTORS, p); },
      [](ExportJob& j, std::string& p) { return emptyFile(j, XOTHERDIRECTORSHIPS, p); },
      [](ExportJob& j, std::string& p) { return emptyFile(j, XDIRINTEREST, p); },
      exportMinutes,
      exportMortgages,
      exportDebentures,
      exportFilingActions,
      exportDocuments,
      exportDocumentTypes,
      exportScannedDocuments,
  };
  for (Step s : steps)
    if (!s(job, problem)) return false;
  return true;
}

}  // namespace tq::exchange
