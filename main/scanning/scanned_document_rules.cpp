/*
 * Names the scanned-document form's working files in the temporary folder and provides the file
 * steps on them, each giving false with error text instead of throwing. Every PDF rewrite (join,
 * working-copy build, label) is written under a side name and then moved over its target with
 * `moveOver`, so a failed write leaves the target as it was. `moveOver` renames and falls back to
 * copy and delete only across file systems.
 */
#include "main/scanning/scanned_document_rules.h"

#include <filesystem>

#include "runtime/core/path.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/core/work_file.h"

namespace tq::scanning {

namespace fs = std::filesystem;

WorkFiles::WorkFiles(const std::string& tempFolder)
    : scan(rt::joinPath(tempFolder, "scan.pdf")),
      temp1(rt::joinPath(tempFolder, "scan_temp1.pdf")),
      temp2(rt::joinPath(tempFolder, "scan_temp2.pdf")),
      working(rt::joinPath(tempFolder, "scanned_document.pdf")),
      probe(rt::joinPath(tempFolder, "scanned_document.pdfx")) {}

// Pads to at least eight digits: 123 gives pdfscans/00000123.pdf, while 123456789 is used as it
// stands.
std::string storedPdfPath(const std::string& dataFolder, int64_t documentNumber) {
  std::string n = std::to_string(documentNumber);
  if (n.size() < 8) n.insert(0, 8 - n.size(), '0');
  return rt::joinPath(rt::joinPath(dataFolder, "pdfscans"), n + ".pdf");
}

// The size is in whole kilobytes rounded down, so 3 pages of 12800 bytes give "3 pages (12k)".
// Zero or negative page counts give an empty string.
std::string scanMessage(int pages, std::uintmax_t bytes) {
  std::string size = " (" + std::to_string(bytes / 1024) + "k)";
  if (pages > 1) return std::to_string(pages) + " pages" + size;
  if (pages == 1) return "1 page" + size;
  return {};
}

// A missing file counts as removed, because std::filesystem::remove with an error code sets no
// error when there is nothing to delete.
bool removeIfThere(const std::string& path, std::string& error) {
  std::error_code ec;
  fs::remove(path, ec);
  if (!ec) return true;
  error = "Cannot delete " + path + ": " + ec.message();
  return false;
}

bool copyOver(const std::string& from, const std::string& to, std::string& error) {
  rt::WorkFile copy(to, 0644, true);
  if (copy.copyFrom(from) && copy.commit()) return true;
  error = "Cannot copy " + from + " to " + to + ": " + copy.errorText();
  return false;
}

// Only the cross-device error falls back to copy and delete. After that copy the source is
// removed, and a failed removal still gives false even though the target is already written.
bool moveOver(const std::string& from, const std::string& to, std::string& error) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) {
    error = "Cannot move " + from + " to " + to + ": " + ec.message();
    return false;
  }
  if (!copyOver(from, to, error)) return false;
  return removeIfThere(from, error);
}

// A stale probe file is cleared first so the rename has a free target. No working copy at all
// counts as writable. A failed first rename leaves the working copy under its own name.
bool workingCopyWritable(const WorkFiles& f, std::string& error) {
  std::error_code ec;
  fs::remove(f.probe, ec);
  if (!fs::exists(f.working, ec)) return true;
  fs::rename(f.working, f.probe, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  fs::rename(f.probe, f.working, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return true;
}

// With atFront, temp2's new pages lead and temp1's old pages follow; otherwise temp1 leads. The
// document information is blanked so that the labels on the stored file come only from
// `labelWorkingCopy`.
bool joinScans(const WorkFiles& f, bool atFront, std::string& error) {
  const std::string& first = atFront ? f.temp2 : f.temp1;
  const std::string& second = atFront ? f.temp1 : f.temp2;
  rt::pdf::Document joined, other;
  if (!joined.read(first)) {
    error = first + ": " + joined.lastError();
    return false;
  }
  if (!other.read(second) || !joined.insertPages(other, -1, 1, other.pageCount())) {
    error = second + ": " + (other.isOpen() ? joined.lastError() : other.lastError());
    return false;
  }
  for (const char* key : {"Author", "Title", "Subject", "Creator", "Keywords"}) joined.setInfo(key, "");
  const std::string work = f.scan + ".join";
  std::error_code ec;
  if (!joined.write(work)) {
    error = joined.lastError();
    fs::remove(work, ec);
    return false;
  }
  return moveOver(work, f.scan, error);
}

WorkingCopy buildWorkingCopy(const WorkFiles& f, std::string& error) {
  WorkingCopy out;
  rt::pdf::Document doc;
  if (!doc.read(f.scan)) {
    error = f.scan + ": " + doc.lastError();
    return out;
  }
  const std::string work = f.working + ".work";
  std::error_code ec;
  if (!doc.write(work) || !moveOver(work, f.working, error)) {
    // A failed `moveOver` has already filled error, so an empty error means the write failed and
    // the PDF's own error is used.
    if (error.empty()) error = doc.lastError();
    fs::remove(work, ec);
    return out;
  }
  out.pages = doc.pageCount();
  out.bytes = fs::file_size(f.scan, ec);
  return out;
}

bool labelWorkingCopy(const WorkFiles& f, const std::string& title, const std::string& subject,
                      const std::string& creator, const std::string& keywords, std::string& error) {
  rt::pdf::Document doc;
  if (!doc.read(f.working)) {
    error = f.working + ": " + doc.lastError();
    return false;
  }
  doc.setInfo("Title", title);
  doc.setInfo("Subject", subject);
  doc.setInfo("Creator", creator);
  doc.setInfo("Keywords", keywords);
  const std::string work = f.working + ".work";
  std::error_code ec;
  if (!doc.write(work)) {
    error = doc.lastError();
    fs::remove(work, ec);
    return false;
  }
  return moveOver(work, f.working, error);
}

}  // namespace tq::scanning
