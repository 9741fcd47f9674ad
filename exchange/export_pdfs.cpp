// The sub-folders of PDF copies: emptied at every export, then filled with
// the scanned documents when the option asks for them.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dictionary/tables/events/document.h"
#include "exchange/exchange_files.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

namespace {

// Creates `folder` + `sub` and deletes every plain file in it. A sub-folder
// that cannot be made stops the export: the copies would have nowhere to go
// and old files of another company would stay.
bool clearSubFolder(ExportJob& job, const char* sub, const char* progress, std::string& problem) {
  if (job.progress) job.progress(progress);
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path dir = fs::path(job.folder) / sub;
  fs::create_directory(dir, ec);
  if (!fs::is_directory(dir, ec)) {
    problem = "The folder " + dir.string() + " could not be made.||The export has stopped; the company is not marked as exported.";
    return false;
  }
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    std::error_code fe;
    if (e.is_regular_file(fe) || e.is_symlink(fe)) fs::remove(e.path(), fe);
  }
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
  return clearSubFolder(job, "tslnpdf", "Looking for existing PDF reports", problem);
}

bool clearExportedScans(ExportJob& job, std::string& problem) {
  return clearSubFolder(job, "tslnscan", "Looking for existing document files", problem);
}

bool exportScannedDocuments(ExportJob& job, std::string& problem) {
  if (!clearExportedScans(job, problem)) return false;
  if (!job.options.scannedDocuments || job.compname.empty()) return true;
  if (job.progress) job.progress("Exporting Scanned Documents");
  const std::string source = dataSubFolder("pdfscans"), target = job.folder + "tslnscan/";
  rt::TableUse use(DOCUMENT);
  DOCUMENT.clear();
  DOC.CONAME = job.compname;
  int rc = DOCUMENT.setAt(DOCUMENT_RECORD::CONAMEKEY);
  if (rc == 0) rc = DOCUMENT.next();
  for (; rc == 0; rc = DOCUMENT.next()) {
    if (!sameNameIgnoringCase(DOC.CONAME.view(), job.compname)) break;
    std::string name = scanFileName(rt::Decimal(DOC.DOCUMENTNUMBER).toInt64());
    if (!copyWhenPresent(source + name, target + name, problem)) return false;
  }
  if (rc != 0 && rc != rt::kRecordNotAvailable) {
    problem = "The Document records could not be read (" + DOCUMENT.errorText() +
              ").||The export has stopped; the company is not marked as exported.";
    return false;
  }
  return true;
}

}  // namespace tq::exchange
