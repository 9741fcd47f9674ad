#pragma once
// The export of one company's whole record to an exchange folder: the
// processes in their fixed order, each writing its exchange file, the PDF
// copies the options ask for, and the company's mark as exported.
#include <cstdint>
#include <functional>
#include <string>

namespace rt {
class Table;
}

namespace tq {
struct RecordsProcess;
}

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

// How a process reads its records: the "Processing Records" window of
// main/process (`tq::runRecordsProcess`, 25 records a tick) or, without a
// screen, straight through (`runRecordsStraight`). `started` is false when
// the table could not be set; `each` handles the record in the buffer.
using RecordsRunner =
    std::function<void(const RecordsProcess& p, rt::Table& table, bool started, const std::function<void()>& each)>;

void runRecordsStraight(const RecordsProcess& p, rt::Table& table, bool started, const std::function<void()>& each);

// A step that empties a sub-folder of the exchange folder, and its window.
struct FolderStep {
  const char* procedure;  // "ClearExportedReports": the window's section in tessalon.ini
  const char* title;      // "PDF Reports"
};

// What the export shows while it runs; empty members show nothing (the
// records are then read straight through).
struct ExportScreen {
  RecordsRunner records;
  // Shows `message` in the step's window, opening it first; a null message
  // closes it.
  std::function<void(const FolderStep& step, const char* message)> folderStep;
};

// Exports the company `companyId` into `folder` (the data folder is the
// current folder). The folder is checked before anything is written; the
// first failed write or read stops the export with a message naming the file,
// and only a complete export marks the company as exported.
ExportOutcome exportCompanyRecord(int32_t companyId, const std::string& folder, const ExportOptions& options,
                                  const ExportScreen& screen = {});

}  // namespace tq::exchange
