/*
 * Wraps an rt::pdf::Document for reading, changing and writing an existing PDF, reporting each
 * outcome through fail or succeed. INIT creates the document and READDOCUMENT loads it. Every
 * other document method refuses with "no document" until the document is open. CLOSE, which the
 * destructor also runs, drops the document and the stored passwords. PDFMergeClass collects file
 * names and joins them through a chain of managers, or copies a single file as it is.
 */
#include "reports/engine/pdf_manager_class.h"

#include <filesystem>

#include "reports/engine/pdf_lists.h"
#include "reports/engine/text_clip.h"
#include "runtime/core/work_file.h"
#include "runtime/pdf/pdf_document.h"

namespace tq {

PDFManagerClass::PDFManagerClass() = default;
PDFManagerClass::~PDFManagerClass() { CLOSE(); }

bool PDFManagerClass::hasDocument() const { return doc_ != nullptr; }

int PDFManagerClass::INIT(std::string_view fileName, bool unicodeTexts) {
  // A second INIT without CLOSE is refused, so a loaded document is not replaced.
  if (doc_) return fail("a document is already open");
  doc_ = std::make_unique<rt::pdf::Document>();
  unicode = unicodeTexts;
  filename = clipText(fileName, 519);
  return succeed();
}

int PDFManagerClass::READDOCUMENT(std::string_view fileName, std::string_view password) {
  if (!doc_) return fail("no document");
  // An empty name keeps the one given to INIT or to an earlier read.
  if (!fileName.empty()) filename = clipText(fileName, 519);
  std::string file(rtrim(filename));
  if (file.empty()) return fail("no file name");
  if (!doc_->read(file, password)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::PAGESNUMBER() {
  if (!doc_ || !doc_->isOpen()) {
    fail("no document");
    // Returns -1 directly, because a document with no pages yields 0.
    return -1;
  }
  int n = doc_->pageCount();
  if (n < 0) return fail(doc_->lastError());
  succeed();
  return n;
}

int PDFManagerClass::MERGE(PDFManagerClass& source, int position, int firstPage, int lastPage) {
  if (!doc_ || !source.doc_ || !doc_->isOpen() || !source.doc_->isOpen()) return fail("no document");
  if (!doc_->insertPages(*source.doc_, position, firstPage, lastPage)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::REMOVEPAGE(int page) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  if (!doc_->removePage(page)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::setInfo(std::string_view key, std::string_view text) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  if (!doc_->setInfo(key, clipText(text, 1023))) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::OPTIMIZE(bool, bool, bool) {
  // Streams are compressed and unused objects dropped whenever a file is written.
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  return succeed();
}

int PDFManagerClass::ENABLESECURITY(int level, std::string_view userPassword, std::string_view ownerPassword) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  if (level < 0) return fail("bad security level");
  // The level and passwords are only stored here; nothing is applied until SETENCRYPTPARAMETERS.
  securityLevel_ = level;
  user_ = std::string(userPassword);
  owner_ = std::string(ownerPassword);
  return succeed();
}

int PDFManagerClass::SETENCRYPTPARAMETERS(int permissions, int keyLength) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  // Protection uses the passwords stored by ENABLESECURITY, so that call must come first; a level
  // of 0 means it has not.
  if (securityLevel_ == 0) return fail("security is not enabled");
  if (!doc_->protect(owner_, user_, permissions, keyLength)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::SETNEWPASSWORD(std::string_view ownerPassword, std::string_view userPassword, int permissions,
                                    int keyLength) {
  // Owner and user passwords come in the opposite order to ENABLESECURITY, and the level is always
  // 1.
  if (ENABLESECURITY(1, userPassword, ownerPassword) != 0) return -1;
  return SETENCRYPTPARAMETERS(permissions, keyLength);
}

int PDFManagerClass::WRITEDOCUMENT(std::string_view fileName, int show, int, int) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  // An empty name writes to `filename`; trailing spaces are trimmed either way.
  std::string file(rtrim(fileName.empty() ? std::string_view(filename) : fileName));
  if (file.empty()) return fail("no file name");
  if (!doc_->write(file)) return fail(doc_->lastError());
  // A negative show only writes; any other value passes the written file to VIEWDOCUMENT.
  if (show < 0) return succeed();
  return VIEWDOCUMENT(show, file);
}

void PDFManagerClass::CLOSE() {
  doc_.reset();
  securityLevel_ = 0;
  owner_.clear();
  user_.clear();
  PDFObjectClass::CLOSE();
}

int PDFManagerClass::SETOUTLINES(const std::vector<BookmarkRow>& rows) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  // An empty list succeeds without touching the outlines.
  if (rows.empty()) return succeed();
  std::vector<rt::pdf::OutlineItem> items;
  // Level 0 is written as 1; other levels pass unchanged.
  for (const BookmarkRow& row : rows) items.push_back({row.title, row.level == 0 ? 1 : row.level, row.page});
  if (!doc_->setOutlines(items)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::ADDWATERMARKASTEXT(std::string_view text, std::string_view font, double size, int colour,
                                        double angle, int opacity, int placement, int page) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  rt::pdf::TextWatermark wm;
  wm.text = std::string(text);
  // A size of 0 or below falls back to 48. Opacity is a percentage, so 30 becomes 0.3.
  wm.size = size > 0 ? size : 48;
  wm.colour = static_cast<std::uint32_t>(colour);
  wm.angle = angle;
  wm.opacity = opacity / 100.0;
  // Only placement 5 sets a page, and -1 there means the last page by the current count.
  if (placement == 5) wm.page = page == -1 ? doc_->pageCount() : page;
  if (!doc_->addWatermark(wm)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::ADDPDFOVERLAY(std::string_view overlayFile, std::string_view password, int pattern, int) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  rt::pdf::Document overlay;
  // The overlay is read fresh into a local document on each call, using its trimmed name and its
  // own password.
  if (!overlay.read(std::string(rtrim(overlayFile)), password)) return fail(overlay.lastError());
  if (!doc_->addOverlay(overlay, pattern)) return fail(doc_->lastError());
  return succeed();
}

int PDFManagerClass::addAnnotation(const rt::pdf::Annotation& annotation) {
  if (!doc_ || !doc_->isOpen()) return fail("no document");
  if (!doc_->addAnnotation(annotation)) return fail(doc_->lastError());
  return succeed();
}

void PDFMergeClass::INIT() {
  fnq.clear();
  doneinit = true;
}

int PDFMergeClass::ADDPDF(std::string_view fileName) {
  std::string file(rtrim(fileName));
  std::error_code ec;
  // A file is accepted only after INIT and only if it is a regular file at this moment. Names
  // longer than 260 characters are cut.
  if (!doneinit || file.empty() || !std::filesystem::is_regular_file(file, ec)) return -1;
  fnq.push_back(file.substr(0, 260));
  return 0;
}

namespace {

// `from` copied to `to` through a work file beside it; false with the reason
// in `problem`, `to` left as it was.
bool copyFile(const std::string& from, std::string_view to, std::string& problem) {
  const std::string target(rtrim(to));
  if (target.empty()) {
    problem = "no file name";
    return false;
  }
  rt::WorkFile work(target, 0666, true);
  if (work.ok() && work.copyFrom(from) && work.commit()) return true;
  problem = "cannot write " + target + ": " + work.errorText();
  return false;
}

}  // namespace

int PDFMergeClass::WRITEPDFFILE(std::string_view outputFile) {
  lasterror.clear();
  auto failed = [this](const std::string& why) {
    lasterror = why;
    return -1;
  };
  if (!doneinit || fnq.empty()) return failed("no pages were written");
  PDFManagerClass a;
  // The first file is read even when it is alone, so a file that does not load as a PDF fails here
  // instead of being copied.
  if (a.INIT() != 0 || a.READDOCUMENT(fnq.front()) != 0) return failed(a.lasterror);
  // One file has nothing to join: it is copied as it is (once it reads as a
  // PDF), not taken whole into memory and written again.
  if (fnq.size() == 1) {
    std::string problem;
    return copyFile(fnq.front(), outputFile, problem) ? 0 : failed(problem);
  }
  for (size_t i = 1; i < fnq.size(); ++i) {
    PDFManagerClass b;
    if (b.INIT() != 0 || b.READDOCUMENT(fnq[i]) != 0) return failed(b.lasterror);
    // Later files are joined in list order. Any read or join failure returns before writing, so no
    // output file is created.
    if (a.MERGE(b, -1, 1, -1) != 0) return failed(a.lasterror);
    b.KILL();
  }
  int rc = a.WRITEDOCUMENT(outputFile, -1, 2, 1);
  // The reason is taken from the manager before KILL closes it.
  if (rc != 0) lasterror = a.lasterror;
  a.KILL();
  return rc;
}

void PDFMergeClass::KILL(bool deleteFiles) {
  if (!doneinit) return;
  if (deleteFiles) {
    std::error_code ec;
    // Deletion errors are ignored, and the list is emptied either way.
    for (const std::string& file : fnq) std::filesystem::remove(file, ec);
  }
  fnq.clear();
  doneinit = false;
}

}  // namespace tq
