#pragma once
// The scanned-document form's file work (see scanned_document_window.h).
#include <string>

#include "main/scanning/scanned_document_controls.h"

namespace tq::scanning {

// Takes a new scan over into the working copy and shows its pages.
void pickUp(ScannedDocumentForm& f, rt::ui::Window* w);
// After a failed scan: the working copy becomes the scan again.
void restoreScan(ScannedDocumentForm& f, rt::ui::Window* w);
void showPageButtons(ScannedDocumentForm& f, rt::ui::Window& w);
// "New Scan" (more = false) and "Scan More Pages".
void scan(ScannedDocumentForm& f, rt::ui::Window& w, bool more);
void importPdf(ScannedDocumentForm& f, rt::ui::Window& w);
void deletePage(ScannedDocumentForm& f, rt::ui::Window& w);
// Labels the working copy and moves it over the stored PDF; false (told) when it cannot.
bool storeWorkingCopy(ScannedDocumentForm& f, const std::string& title, const std::string& subject,
                      const std::string& creator, const std::string& keywords);

}  // namespace tq::scanning
