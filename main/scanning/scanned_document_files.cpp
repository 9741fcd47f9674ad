// The scanned-document form's work on its files: the pick-up of a new scan,
// the scans, the import and the page deletion.
#include "main/scanning/scanned_document_files.h"

#include <filesystem>

#include "main/scanning/acquire_scan.h"
#include "main/scanning/delete_pdf_pages.h"
#include "runtime/core/message.h"
#include "runtime/ui/backend.h"

namespace tq::scanning {

namespace fs = std::filesystem;

namespace {

// The eight page and scan buttons. `scan` switches them all off while a scan is waiting, and
// `pickUp` switches them back on once the wait ends; `showPageButtons` then narrows them by page
// count.
const int kPageButtons[] = {SD_SCAN_MORE, SD_VIEW, SD_EMAIL, SD_DELETE_PAGE, SD_AT_FRONT,
                            SD_MORE_OPTIONS, SD_IMPORT, SD_NEW_SCAN};

void fileError(const std::string& error) {
  rt::message("There was a problem with the scanned document's files:||" + error, "File Error", rt::Icon::Exclamation);
}

void enableAll(rt::ui::Window& w, bool on) {
  for (int id : kPageButtons) w.enable(id, on);
}

}  // namespace

// While a scan is waiting nothing changes, so the buttons stay off. Delete Page needs at least two
// pages: with 1 page it stays off, and with 2 it turns on. The buttons tied to pages need at least
// one.
void showPageButtons(ScannedDocumentForm& f, rt::ui::Window& w) {
  if (f.waiting) return;
  for (int id : {SD_SCAN_MORE, SD_AT_FRONT, SD_VIEW, SD_EMAIL}) w.enable(id, f.pages >= 1);
  w.enable(SD_DELETE_PAGE, f.pages >= 2);
  for (int id : {SD_NEW_SCAN, SD_IMPORT, SD_MORE_OPTIONS}) w.enable(id, true);
}

// A scan waiting for Scan More Pages is ready once temp2 exists and `joinScans` has merged it. Any
// other waiting scan is ready once scan exists. A ready scan is rebuilt into the working copy, and
// its page count and size become the status text. A null window, as in `prepareFiles`, touches no
// controls.
void pickUp(ScannedDocumentForm& f, rt::ui::Window* w) {
  std::error_code ec;
  std::string error;
  // The append route is tested first because Scan More Pages moved the old scan to temp1, so scan
  // exists again only after `joinScans` writes it.
  if (f.waiting && fs::exists(f.files.temp2, ec) && f.append) {
    if (joinScans(f.files, f.atFrontCheck != 0, error)) {
      f.waiting = false;
      f.ready = true;
    } else {
      fileError(error);
      restoreScan(f, w);
      return;
    }
  } else if (f.waiting && fs::exists(f.files.scan, ec)) {
    f.waiting = false;
    f.ready = true;
  }
  if (f.ready) {
    f.ready = false;
    WorkingCopy copy = buildWorkingCopy(f.files, error);
    f.pages = copy.pages;
    f.scanMessage = scanMessage(copy.pages, copy.bytes);
    if (copy.pages <= 0 && !error.empty())
      rt::message("The document could not be read:||" + error, "File Error", rt::Icon::Exclamation);
  }
  if (w) {
    if (!f.waiting) enableAll(*w, true);
    showPageButtons(f, *w);
    w->display();
  }
}

// Clearing append first makes the `pickUp` below take the plain route, so a failed join cannot
// lead back into `joinScans` and loop. Without a working copy the wait ends with the old page
// count kept.
void restoreScan(ScannedDocumentForm& f, rt::ui::Window* w) {
  std::error_code ec;
  std::string error;
  f.append = false;
  if (fs::exists(f.files.working, ec) && copyOver(f.files.working, f.files.scan, error)) {
    f.waiting = true;
    f.ready = false;
    pickUp(f, w);
    return;
  }
  if (!error.empty()) fileError(error);
  f.waiting = false;
  if (w) {
    w->enable(SD_NEW_SCAN);
    w->enable(SD_IMPORT);
    w->enable(SD_MORE_OPTIONS);
    showPageButtons(f, *w);
    w->display();
  }
}

bool probe(ScannedDocumentForm& f) {
  std::string error;
  if (workingCopyWritable(f.files, error)) return true;
  rt::message("There was a problem trying to write to the file \"" + f.files.working +
                  "\".||This may be due to you having the file open in your PDF reader software.  Please close the "
                  "file in your PDF reader before continuing",
              "File Error", rt::Icon::Exclamation);
  return false;
}

// A new scan deletes scan and acquires straight into it. Scan More Pages moves scan to temp1 and
// acquires into temp2 for `pickUp` to join. temp1 and temp2 are cleared first so leftovers cannot
// pass as a finished scan. Any failed step stops before waiting starts.
void scan(ScannedDocumentForm& f, rt::ui::Window& w, bool more) {
  if (!probe(f)) return;
  std::string error;
  bool ok = removeIfThere(f.files.temp1, error) && removeIfThere(f.files.temp2, error);
  if (ok && !more) ok = removeIfThere(f.files.scan, error);
  if (ok && more) ok = moveOver(f.files.scan, f.files.temp1, error);
  if (!ok) {
    fileError(error);
    return;
  }
  f.append = more;
  f.ready = false;
  f.waiting = true;
  f.scanMessage = "*** Scanning ***";
  enableAll(w, false);
  w.display();
  // After a failed acquire, the working copy is copied back over scan, so the form returns to the
  // pages it showed before.
  if (AcquireScanToFile(f.settings, more ? f.files.temp2 : f.files.scan))
    pickUp(f, &w);
  else
    restoreScan(f, &w);
}

void importPdf(ScannedDocumentForm& f, rt::ui::Window& w) {
  rt::ui::FileRequest request;
  request.title = "Choose a File";
  request.filter = "PDF Files|*.PDF";
  std::optional<std::string> chosen = rt::ui::chooseFile(request);
  if (!chosen) return;
  std::string error;
  if (!copyOver(*chosen, f.files.scan, error)) {
    fileError(error);
    return;
  }
  f.append = false;
  f.waiting = true;
  pickUp(f, &w);
}

void deletePage(ScannedDocumentForm& f, rt::ui::Window& w) {
  DeletePDFPages(f.files.scan, f.pages);
  f.append = false;
  f.waiting = true;
  pickUp(f, &w);
}

// With no pages or no working copy this returns true and leaves the stored PDF as it is. Otherwise
// the working copy is labelled, the pdfscans folder is made, and the working copy is moved over
// the stored file. False means the caller must not write the row.
bool storeWorkingCopy(ScannedDocumentForm& f, const std::string& title, const std::string& subject,
                      const std::string& creator, const std::string& keywords) {
  std::error_code ec;
  if (f.pages <= 0 || !fs::exists(f.files.working, ec)) return true;  // nothing scanned: the stored file stays
  std::string error;
  if (labelWorkingCopy(f.files, title, subject, creator, keywords, error) &&
      (fs::create_directories(fs::path(f.stored).parent_path(), ec), moveOver(f.files.working, f.stored, error)))
    return true;
  rt::message("The scanned document could not be stored:||" + error + "||The record has not been saved.",
              "File Error", rt::Icon::Exclamation);
  return false;
}

}  // namespace tq::scanning
