#pragma once
// The processes of the export, one per exchange file (each false with
// `problem` when it had to stop).
#include <string>

namespace tq::exchange {

struct ExportJob;

bool exportCompany(ExportJob& job, std::string& problem);
bool exportPresenters(ExportJob& job, std::string& problem);
bool exportRegisterLocations(ExportJob& job, std::string& problem);
bool exportMembers(ExportJob& job, std::string& problem);
bool exportCertificateLog(ExportJob& job, std::string& problem);
bool exportShareTypes(ExportJob& job, std::string& problem);
bool exportShareMovements(ExportJob& job, std::string& problem);
// "dividend.exp" and "diviwaiv.exp", each dividend's waivers before it.
bool exportDividends(ExportJob& job, std::string& problem);
bool exportDirectors(ExportJob& job, std::string& problem);
bool exportOtherDirectorships(ExportJob& job, std::string& problem);
bool exportDirectorsInterests(ExportJob& job, std::string& problem);
bool exportEvents(ExportJob& job, std::string& problem);
bool exportMinutes(ExportJob& job, std::string& problem);
bool exportMortgages(ExportJob& job, std::string& problem);
bool exportDebentures(ExportJob& job, std::string& problem);
bool exportFilingActions(ExportJob& job, std::string& problem);
bool exportDocuments(ExportJob& job, std::string& problem);
bool exportDocumentTypes(ExportJob& job, std::string& problem);
// The sub-folders "tslnpdf" and "tslnscan", created and emptied.
bool clearExportedReports(ExportJob& job, std::string& problem);
bool clearExportedScans(ExportJob& job, std::string& problem);
bool exportScannedDocuments(ExportJob& job, std::string& problem);

}  // namespace tq::exchange
