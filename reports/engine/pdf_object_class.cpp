/*
 * Wraps a page composer behind an error-code interface: each operation returns 0 or -1 through
 * succeed or fail, which also store the code in lasterrorcode and the reason in lasterror. A
 * document is built in this order: INIT, then the optional information and option setters, then
 * SETPAGEPARAMS and STARTPAGE for each page, READIMAGEFILE and ADDIMAGETOPAGE to fill it, and
 * finally WRITEDOCUMENT. CLOSE drops the composer and the loaded images. VIEWDOCUMENT opens a
 * written file through one process-wide shell callback, which a mutex guards.
 */
#include "reports/engine/pdf_object_class.h"

#include <mutex>

#include "reports/engine/text_clip.h"
#include "runtime/pdf/page_composer.h"
#include "runtime/report/page_image.h"

namespace tq {

namespace {

// Guards the single shell callback, which setShellOpen may replace while VIEWDOCUMENT reads it.
std::mutex shellMutex;
// A function-local static, so the callback is built on first use and shared by every instance; it
// stays empty until setShellOpen binds it.
PDFObjectClass::ShellOpen& shellOpen() {
  static PDFObjectClass::ShellOpen open;
  return open;
}

}  // namespace

void PDFObjectClass::setShellOpen(ShellOpen open) {
  std::lock_guard<std::mutex> lock(shellMutex);
  shellOpen() = std::move(open);
}

// Only the code is reset; the text of the last failure stays in lasterror.
void PDFObjectClass::CLOSE() { lasterrorcode = 0; }

int PDFObjectClass::succeed() {
  lasterrorcode = 0;
  lasterror.clear();
  return 0;
}

int PDFObjectClass::fail(std::string reason) {
  lasterrorcode = -1;
  lasterror = std::move(reason);
  return -1;
}

int PDFObjectClass::VIEWDOCUMENT(int show, std::string_view fileName, std::string_view program) {
  if (show < 0) return succeed();
  // A blank argument falls back to the name stored by INIT; a given name is clipped to 519 by
  // clipText.
  std::string file = fileName.empty() ? filename : clipText(fileName, 519);
  if (rtrim(file).empty()) return fail("no file name");
  ShellOpen open;
  {
    std::lock_guard<std::mutex> lock(shellMutex);
    // The callback is copied under the lock and called outside it, so a slow open does not hold
    // the mutex.
    open = shellOpen();
  }
  if (!open) return fail("no shell to open the file");
  int result = open(file, std::string(rtrim(program)), show);
  // A shell result of 33 succeeds; 32 or below fails.
  return result > 32 ? succeed() : fail("the file could not be opened");
}

PDFToolboxClass::PDFToolboxClass() = default;
PDFToolboxClass::~PDFToolboxClass() { CLOSE(); }

bool PDFToolboxClass::hasDocument() const { return doc_ != nullptr; }

int PDFToolboxClass::needDocument() { return doc_ ? succeed() : fail("no document"); }

int PDFToolboxClass::INIT(std::string_view fileName) {
  // A second INIT without CLOSE keeps the open document and fails.
  if (doc_) return fail("a document is already open");
  doc_ = std::make_unique<rt::pdf::PageComposer>();
  filename = clipText(fileName, 519);
  images_.clear();
  imagecount = 0;
  pageStarted_ = false;
  return succeed();
}

void PDFToolboxClass::CLOSE() {
  images_.clear();
  doc_.reset();
  pageStarted_ = false;
  PDFObjectClass::CLOSE();
}

int PDFToolboxClass::SETINFOFIELD(int index, std::string_view text) {
  if (!doc_) return fail("no document");
  std::string value = clipText(text, 1023);
  rt::pdf::DocumentInfo& info = doc_->info;
  // Indexes 0 to 4 pick title, subject, author, keywords and creator; any other index fails
  // without changing the information.
  switch (index) {
    case 0: info.title = value; break;
    case 1: info.subject = value; break;
    case 2: info.author = value; break;
    case 3: info.keywords = value; break;
    case 4: info.creator = value; break;
    default: return fail("unknown information field");
  }
  return succeed();
}

int PDFToolboxClass::SETCOMPRESSION(int use, int, int, int, int, int, int) {
  if (use == 0) return succeed();
  return needDocument();  // the drawing library always compresses
}

int PDFToolboxClass::SETEMBEDFONTS(int allow, int force) {
  // The switches are checked before the document, so a bad value fails even when no document is
  // open.
  if ((allow != 0 && allow != 1) || (force != 0 && force != 1)) return fail("embedding switches must be 0 or 1");
  return needDocument();  // fonts are always embedded
}

int PDFToolboxClass::ADDEMBEDFONT(std::string_view fontName, int kind) {
  if (rtrim(fontName).empty() || (kind != 1 && kind != 2)) return fail("font name and kind needed");
  return needDocument();
}

int PDFToolboxClass::SETPAGEPARAMS(int landscape, double tbMargin, double lrMargin, double height, double width) {
  if ((landscape != 0 && landscape != 1) || width <= 0 || height <= 0 || tbMargin < 0 || lrMargin < 0)
    return fail("bad page parameters");
  // Width and height are stored as given; landscape swaps them only when STARTPAGE adds the page.
  pageorientation = landscape == 1;
  pagetbmargin = tbMargin;
  pagelrmargin = lrMargin;
  pageheight = height;
  pagewidth = width;
  pageinit = true;
  return succeed();
}

int PDFToolboxClass::STARTPAGE(int landscape, double tbMargin, double lrMargin, double height, double width) {
  // SETPAGEPARAMS has already recorded the reason, so the failure is passed on as it is.
  if (SETPAGEPARAMS(landscape, tbMargin, lrMargin, height, width) != 0) return -1;
  return STARTPAGE();
}

int PDFToolboxClass::STARTPAGE() {
  if (!doc_ || !pageinit) return fail("no document or no page parameters");
  // For example, width 612 and height 792 in landscape add a page 792 wide and 612 high.
  if (pageorientation)
    doc_->addPage(pageheight, pagewidth);
  else
    doc_->addPage(pagewidth, pageheight);
  // The page count is the 1-based number of the new page; ADDIMAGETOPAGE needs it above 0 before
  // placing anything.
  lastpageid = doc_->pageCount();
  pageStarted_ = true;
  return succeed();
}

int PDFToolboxClass::ENDPAGE() {
  if (!doc_ || !pageinit) return fail("no document or no page parameters");
  // Only the flag is cleared; the composer keeps the page.
  pageStarted_ = false;
  return succeed();
}

int PDFToolboxClass::READIMAGEFILE(std::string_view fileName) {
  // The previous images are dropped before any check, so a failed load leaves imagecount at 0.
  images_.clear();
  imagecount = 0;
  if (!doc_) return fail("no document");
  auto page = rt::report::PageImage::load(std::string(rtrim(fileName)));
  if (!page) return fail("not a page image: " + std::string(fileName));
  images_.push_back(std::make_unique<rt::report::PageImage>(std::move(*page)));
  imagecount = 1;
  return succeed();
}

int PDFToolboxClass::GETIMAGEPOINTER(int index) const {
  // The handle of an image is its own 1-based index; anything outside 1 to imagecount gives -1.
  return index >= 1 && index <= imagecount ? index : -1;
}

int PDFToolboxClass::ADDIMAGETOPAGE(int index, double height, double width, double y, double x) {
  if (!doc_ || lastpageid == 0 || x < 0 || y < 0 || index < 1 || index > imagecount)
    return fail("no page, bad position or no such image");
  // The composer measures from the page's top edge; positions from the bottom
  // edge are turned over.
  double pageH = pageorientation ? pagewidth : pageheight;
  // With wincompaty off, y counts from the bottom: page height 792, y 100 and image height 200
  // give a top of 492.
  double top = wincompaty ? y : pageH - y - height;
  // Image indexes are 1-based, hence index - 1.
  if (!doc_->place(*images_[index - 1], x, top, width, height)) return fail("no page");
  return succeed();
}

int PDFToolboxClass::WRITEDOCUMENT(std::string_view fileName, int saveFlags, int viewMode) {
  std::string file = fileName.empty() ? filename : clipText(fileName, 519);
  if (rtrim(file).empty()) return fail("no file name");
  if (!doc_) return fail("no document");
  std::string error;
  // The composer's own error text becomes the failure reason.
  if (!doc_->write(std::string(rtrim(file)), &error)) return fail(error);
  return succeed();
}

double PDFToolboxClass::GETPRINTWIDTH() const {
  if (!pageinit) return -1;
  // In landscape the printable width comes from the stored height less twice the top-bottom
  // margin: height 792 and margin 36 give 720.
  return pageorientation ? pageheight - 2 * pagetbmargin : pagewidth - 2 * pagelrmargin;
}

double PDFToolboxClass::GETPRINTHEIGHT() const {
  if (!pageinit) return -1;
  return pageorientation ? pagewidth - 2 * pagelrmargin : pageheight - 2 * pagetbmargin;
}

}  // namespace tq
