#pragma once
// The export of one company's whole record to an exchange folder: the
// processes in their fixed order, each writing its exchange file, the PDF
// copies the options ask for, and the company's mark as exported.
#include <cstdint>
#include <string>

namespace tq::exchange {

struct ExportOptions {
  bool memArtsAndCertificate = false;  // "memarts.pdf" and "certinc.pdf"
  bool pdfReports = false;             // the events' PDFs into "tslnpdf"
  bool scannedDocuments = false;       // document rows and their files into "tslnscan"
};

struct ExportOutcome {
  bool complete = false;
  std::string problem;  // why the export stopped; empty when complete
  int documents = 0;    // document rows written
};

// Progress of the run: the process's text ("Exporting Members"), called as
// each process starts.
using ExportProgress = void (*)(const char* text);

// Exports the company `companyId` into `folder` (the data folder is the
// current folder). The folder is checked before anything is written; the
// first failed write or read stops the export with a message naming the file,
// and only a complete export marks the company as exported.
ExportOutcome exportCompanyRecord(int32_t companyId, const std::string& folder, const ExportOptions& options,
                                  ExportProgress progress = nullptr);

}  // namespace tq::exchange
