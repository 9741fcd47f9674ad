// The sub-folders of PDF copies: emptied at every export, then filled with
// the scanned documents when the option asks for them.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "dictionary/tables/events/document.h"
#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "runtime/core/path.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

// A sub-folder of PDF copies and the window of its emptying.
struct SubFolder {
  const char* name;  // "tslnpdf"
  FolderStep step;
  const char* looking;
  const char* deleting;
};

const SubFolder kReports{"tslnpdf", {"ClearExportedReports", "PDF Reports"}, "Looking for existing PDF reports",
                         "Deleting previous exported PDF reports"};
const SubFolder kScans{"tslnscan", {"ClearExportedScans", "Scanned Documents"}, "Looking for existing document files",
                       "Deleting previous exported document files"};

// Makes the sub-folder of the export's work folder, saying in its window
// whether the exchange folder holds copies of an earlier export: those go
// when the finished export takes their place. A sub-folder that cannot be
// made stops the export: the copies would have nowhere to go.
bool clearSubFolder(ExportJob& job, const SubFolder& sub, std::string& problem) {
  auto show = [&](const char* message) {
    if (job.screen.folderStep) job.screen.folderStep(sub.step, message);
  };
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path dir = fs::path(job.folder) / sub.name;
  fs::create_directory(dir, ec);
  if (!fs::is_directory(fs::symlink_status(dir, ec))) {
    problem = "The folder " + dir.string() + " could not be made.||The export has stopped; the company is not marked as exported.";
    return false;
  }
  show(sub.looking);
  bool earlier = false;
  if (auto there = rt::findFileNoCase(job.target, sub.name)) {
    const fs::path old = fs::path(job.target) / *there;
    // Only what is really there is looked at: a link is never followed.
    if (fs::is_directory(fs::symlink_status(old, ec)))
      for (const auto& e : fs::directory_iterator(old, ec)) earlier = earlier || !e.is_directory(ec);
  }
  if (earlier) show(sub.deleting);
  show(nullptr);
  return true;
}

}  // namespace

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
  while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool plainFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string scanFileName(int64_t documentNumber) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%08" PRId64 ".pdf", documentNumber);
  return buf;
}

bool clearExportedReports(ExportJob& job, std::string& problem) {
  return clearSubFolder(job, kReports, problem);
}

bool clearExportedScans(ExportJob& job, std::string& problem) {
  return clearSubFolder(job, kScans, problem);
}

bool exportScannedDocuments(ExportJob& job, std::string& problem) {
  if (!clearExportedScans(job, problem)) return false;
  if (!job.options.scannedDocuments || job.compname.empty()) return true;
  const std::string source = dataSubFolder("pdfscans"), target = job.folder + "tslnscan/";
  Walk w;
  w.source = &DOCUMENT;
  w.key = DOCUMENT_RECORD::CONAMEKEY;
  w.readName = "Document";
  w.progressText = "Exporting Scanned Documents";
  w.procedure = "ExportScannedDocuments";
  w.estimate = job.documents;  // the rows the documents export wrote
  DOCUMENT.clear();
  DOC.CONAME = job.compname;
  const std::string company = job.compname;
  w.inRange = [company] { return sameNameIgnoringCase(DOC.CONAME.view(), company); };
  w.after = [source, target](std::string& problem) {
    std::string name = scanFileName(rt::Decimal(DOC.DOCUMENTNUMBER).toInt64());
    return copyWhenPresent(source + name, target + name, problem);
  };
  return runWalkWithoutFile(job, w, problem);
}

}  // namespace tq::exchange
