/*
 * Asks for one page number in a small window, then rewrites the PDF without that page. The
 * document is read whole and the page is removed in memory. The result is written to a ".work"
 * file beside the original and renamed over it, so a failure at any step leaves the original file
 * as it was, and the reason goes into a message box.
 */
#include "main/scanning/delete_pdf_pages.h"

#include <filesystem>

#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/pdf/pdf_document.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq::scanning {

bool removePdfPage(const std::string& pdfFile, int32_t page, std::string& error) {
  namespace fs = std::filesystem;
  rt::pdf::Document doc;
  if (!doc.read(pdfFile)) {
    error = doc.lastError();
    return false;
  }
  // Pages count from 1. For example, 0 or 5 in a four-page file is refused before anything is
  // written.
  if (page < 1 || page > doc.pageCount()) {
    error = "The document has no page " + std::to_string(page) + ".";
    return false;
  }
  const std::string work = pdfFile + ".work";
  std::error_code ec;
  if (!doc.removePage(page) || !doc.write(work)) {
    error = doc.lastError();
    fs::remove(work, ec);
    return false;
  }
  // The original is replaced only after the whole new file has been written. On failure the
  // partial work file is removed.
  fs::rename(work, pdfFile, ec);
  if (ec) {
    error = ec.message();
    fs::remove(work, ec);
    return false;
  }
  return true;
}

void DeletePDFPages(const std::string& pdfFile, int32_t pages) {
  using namespace rt::ui;
  // The spin starts on the last page. Its range is at least 1..1, so 0 pages still gives a valid
  // control.
  int32_t page = pages;
  Window w("Delete Page in PDF", "DeletePDFPages");
  w.at({0, 0, 150, 50}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, DP_PROMPT, "Delete Page:", {8, 10, 50, 10});
  bind(w.add(Kind::Spin, DP_PAGE, "", {60, 10, 40, 11}).range(1, std::max<int32_t>(1, pages)), page);
  w.add(Kind::Button, DP_OK, "OK", {40, 30, 48, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, DP_CANCEL, "Cancel", {96, 30, 48, 14}).flags(CF_CANCEL);
  w.open();
  bool remove = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Only OK sets `remove`; Cancel and the close box leave the file untouched.
    if (e.control == DP_OK) remove = true;
    if (e.control == DP_OK || e.control == DP_CANCEL) w.post(rt::EVENT_CLOSEWINDOW);
  }
  std::string error;
  if (remove && !removePdfPage(pdfFile, page, error))
    rt::message("Page " + std::to_string(page) + " could not be deleted:||" + error +
                    "||The document has not been changed.",
                "Delete Page in PDF", rt::Icon::Exclamation);
}

}  // namespace tq::scanning
