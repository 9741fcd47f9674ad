// The export processes in the order the exchange folder is written.
#include "exchange/export_processes.h"

#include "exchange/export_steps.h"
#include "exchange/export_walk.h"

namespace tq::exchange {

// Calls each step in the array's order with the same job and `problem`; the first step that
// returns false ends the run with its message in `problem`, and no later step runs.
bool runExportProcesses(ExportJob& job, std::string& problem) {
  using Step = bool (*)(ExportJob&, std::string&);
  // The order of this array is the order the exchange files are written; clearExportedReports
  // comes before exportEvents, so "tslnpdf" is created and emptied before the events copy their
  // PDFs into it.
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
      exportDirectors,
      exportOtherDirectorships,
      exportDirectorsInterests,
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
