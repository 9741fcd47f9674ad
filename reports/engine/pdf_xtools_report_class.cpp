/*
 * Turns a queue of page image files into PDF output. GENERATE builds a Generation and loops over
 * its batches. startBatch takes the next slice of the queue: all of it, or pagesPerFile pages when
 * the output is split into numbered files. page renders each image into a part document, which is
 * written to a temporary PDF every pagesPerPart pages. endBatch passes the markers that wpar
 * collected to the bookmark, annotation and watermark queues, then joins the parts into the
 * output. Only the first failure reason is kept in problem_, and a batch that failed leaves no
 * output file.
 */
#include "reports/engine/pdf_xtools_report_class.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "reports/engine/file_path_class.h"
#include "reports/engine/pdf_manager_class.h"
#include "reports/engine/pdf_object_class.h"
#include "runtime/core/guid.h"
#include "runtime/core/message.h"
#include "runtime/report/page_image.h"
#include "runtime/report/report.h"

namespace tq {

namespace {

// A new file name in the temporary folder: prefix "pdf", extension ".pdf".
std::string temporaryPdf() {
  // Errors from finding the temporary folder are swallowed into ec.
  std::error_code ec;
  std::string guid = rt::createGuid();
  // The name is built from three slices of a freshly created GUID string, so each call gives a
  // different file.
  std::string name = "pdf" + guid.substr(1, 8) + guid.substr(10, 4) + guid.substr(15, 4) + ".pdf";
  return (std::filesystem::temp_directory_path(ec) / name).string();
}

// One run of GENERATE: the batches of one output file each.
class Generation {
 public:
  Generation(PDFXToolsReportClass& writer, const std::vector<std::string>& queue, int pagesPerPart,
             int pagesPerFile)
      : w_(writer), queue_(queue) {
    // Negative counts are treated as 0, meaning one part per batch and no splitting.
    pagesPerPart_ = std::max(0, pagesPerPart);
    pagesPerFile_ = std::max(0, pagesPerFile);
    // Without splitting, the whole queue is one batch.
    batchSize_ = pagesPerFile_ > 0 ? pagesPerFile_ : static_cast<int>(queue.size());
    output_.SPLITPATH(w_.filename);
    baseName_ = output_.name;
    if (pagesPerFile_ > 0) {
      split_ = true;
      // Ceiling division, then a digit count: 250 pages at 25 per file give 10 files and 2 digits,
      // so names end "_01" to "_10", while 4 files give 1 digit. GENERATE never builds a run for
      // an empty queue, so files is at least 1.
      int files = (static_cast<int>(queue.size()) + pagesPerFile_ - 1) / pagesPerFile_;
      digits_ = static_cast<int>(std::log10(static_cast<double>(files))) + 1;
      // With split output, no viewer is opened at the end of GENERATE.
      w_.dorun = false;
    }
  }

  // Takes the next batch; false when none is left.
  bool startBatch() {
    // Parts and the marker parser are reset before the emptiness check, even on the final call
    // that returns false.
    parts_.INIT();
    w_.wpar.INIT(1);
    // Both ends are clamped to the queue size, so once everything is taken the slice is empty; the
    // last batch may be shorter than batchSize_.
    batch_.assign(queue_.begin() + std::min(taken_, queue_.size()),
                  queue_.begin() + std::min(taken_ + static_cast<size_t>(batchSize_), queue_.size()));
    taken_ += batch_.size();
    if (batch_.empty()) return false;
    // perPart_ never exceeds the batch: 10 per part on a 4-page batch gives 4.
    perPart_ = std::min(pagesPerPart_, static_cast<int>(batch_.size()));
    if (split_) {
      ++fileNo_;
      char number[16];
      // The file number is zero-padded to digits_ places, so 3 with 2 digits gives "03".
      std::snprintf(number, sizeof number, "%0*d", digits_, fileNo_);
      output_.SETFILE(baseName_ + "_" + number);
    }
    return true;
  }

  int batchPages() const { return static_cast<int>(batch_.size()); }
  const std::string& outputName() const { return output_.name; }

  // Renders page i (from 1) of the batch into the current part.
  void page(int i) {
    // A part starts at page 1 and after each full part: with perPart_ 3, parts start at pages 1, 4
    // and 7. perPart_ 1 needs its own test because i % 1 is never 1, and with 0 only page 1 starts
    // a part.
    if (i == 1 || perPart_ == 1 || (perPart_ > 1 && i % perPart_ == 1)) startPart();
    const std::string& file = batch_[i - 1];
    double width = 0, height = 0;
    int landscape = 0;
    // A set paper size wins over the image's own size and brings the report's orientation with it.
    if (w_.papercode != 0 && w_.paperwidth > 0 && w_.paperheight > 0) {
      width = w_.paperwidth;
      height = w_.paperheight;
      landscape = w_.orientation;
    } else if (auto size = rt::report::PageImage::readSize(file)) {
      // The image size is scaled by 72 per 1000: 8500 by 11000 gives 612 by 792 points.
      width = size->first * 72.0 / 1000.0;
      height = size->second * 72.0 / 1000.0;
    }
    // Markers are bound to the page's number within the output file.
    w_.wpar.PARSEWMFPAGE(file, i, 0, 0, height, width);
    // A page whose size is unknown, or whose image fails to load, adds no page, but its markers
    // were already parsed above.
    if (width > 0 && height > 0 && part_.READIMAGEFILE(file) == 0) {
      for (int image = 1; image <= part_.imagecount; ++image) {
        // Each image gets its own page with zero margins and fills it from the corner at 0, 0.
        part_.STARTPAGE(landscape, 0, 0, height, width);
        if (landscape)
          part_.ADDIMAGETOPAGE(image, width, height, 0, 0);
        else
          part_.ADDIMAGETOPAGE(image, height, width, 0, 0);
        part_.ENDPAGE();
      }
    }
    // A part ends at the batch's last page and after every perPart_ pages; with 0 the whole batch
    // is one part.
    if (i == batchPages() || (perPart_ > 0 && i % perPart_ == 0)) endPart();
  }

  // Joins the parts into the output file and applies the post-processing.
  // False when a part or the output could not be written: the reason is in
  // `problem()` and no output file is left, so nothing damaged is offered.
  bool endBatch() {
    // Entry types 1, 2 and 3 update bookmarks, annotations and watermarks with the page number
    // within this file; other types are ignored.
    for (int i = 1; i <= w_.wpar.GETENTRYCOUNT(); ++i) {
      int type = 0, page = 0, user = 0;
      double x = 0, y = 0;
      std::string text;
      w_.wpar.GETENTRY(i, type, page, text, user, y, x);
      if (type == 1) w_.bookmarks.UPDATEBOOKMARK(user, page, text);
      if (type == 2) w_.annotations.UPDATEANNOTATION(user, page, x, y);
      if (type == 3) w_.watermarks.UPDATEWATERMARK(user, page);
    }
    std::string out = output_.MERGEPATH();
    // A batch whose part writing already failed skips the join.
    if (problem_.empty()) join(out);
    // The parts are released whether or not the join ran.
    parts_.KILL(true);
    std::error_code ec;
    if (!problem_.empty()) {
      // On failure the output, possibly partial, is removed before false is returned.
      std::filesystem::remove(out, ec);
      return false;
    }
    // Only a written output joins the list of generated files.
    w_.genfilenamelist.push_back(out);
    return true;
  }

  const std::string& problem() const { return problem_; }

  // Leaves the current batch without writing its output.
  void abandonBatch() {
    // The part in progress is dropped along with the parts already written.
    part_.KILL();
    parts_.KILL(true);
  }

 private:
  void startPart() {
    // Any earlier part is killed first; the new one then gets the writer's document information
    // and options.
    part_.KILL();
    part_.INIT();
    part_.SETAUTHOR(w_.author);
    part_.SETCREATOR(w_.creator);
    part_.SETSUBJECT(w_.subject);
    part_.SETTITLE(w_.title);
    part_.SETKEYWORDS(w_.keywords);
    // Compression settings are passed only when the writer asked for compression.
    if (w_.vbcompress != 0)
      part_.SETCOMPRESSION(w_.vbcompress, w_.vbtext, w_.vbascii, w_.vmono, w_.vindexed, w_.vjpgqual, w_.vcolor);
    part_.ENABLELINKANALYZER(w_.vbenablelink);
    part_.SETSPECVERSION(w_.vversion, w_.vbcompat);
    part_.SETPAGELAYOUT(w_.vlayout);
    part_.SETPAGEMODE(w_.vpagemode);
    part_.SETVIEWERPREFS(w_.vviewerprefs);
    if (w_.doembeddedfonts) {
      part_.SETEMBEDFONTS(w_.doembedallow, w_.doembedforce);
      if (w_.doemptyembedlist) part_.EMPTYNEVEREMBEDLIST();
      for (const auto& font : w_.embedfontq) part_.ADDEMBEDFONT(font.name, font.kind);
    }
  }

  void endPart() {
    std::string file = temporaryPdf();
    if (problem_.empty()) {
      // After the first failure, later parts are not written, but each one is still killed; a
      // failed write removes its temporary file.
      if (part_.WRITEDOCUMENT(file, 0) == 0) {
        parts_.ADDPDF(file);
      } else {
        failed(part_.lasterror);
        std::error_code ec;
        std::filesystem::remove(file, ec);
      }
    }
    part_.KILL();
  }

  // The parts joined into `out`, post-processed when anything asks for it.
  void join(const std::string& out) {
    // Post-processing is needed for encryption, an overlay, or any queued bookmark, watermark or
    // annotation; otherwise the parts are written straight to the output.
    bool post = w_.doencrypt || w_.dooverlay || w_.bookmarks.BMQRECORDS() > 0 ||
                w_.watermarks.GETRECCOUNT() > 0 || w_.annotations.GETANNOTQRECORDS() > 0;
    if (!post) {
      if (parts_.WRITEPDFFILE(out) != 0) failed(parts_.lasterror);
      return;
    }
    // The parts are first joined into a temporary file, which the manager reads, edits and writes
    // to the output; that temporary file is removed at the end in every case.
    std::string joined = temporaryPdf();
    PDFManagerClass manager;
    if (parts_.WRITEPDFFILE(joined) != 0) {
      failed(parts_.lasterror);
    } else if (manager.INIT() != 0 || manager.READDOCUMENT(joined) != 0) {
      failed(manager.lasterror);
    } else {
      w_.bookmarks.ADDBOOKMARKSTOPDF(manager);
      w_.watermarks.ADDWATERMARKSTOPDF(manager);
      w_.annotations.ADDANNOTATIONSTOPDF(manager);
      if (w_.dooverlay) manager.ADDPDFOVERLAY(w_.pdfolverlayfile, w_.pdfolverlaypw, w_.ovlpattern, w_.ovlalignment);
      // A key length of 0 or below falls back to 128.
      if (w_.doencrypt &&
          manager.SETNEWPASSWORD(w_.ownerpassword, w_.userpassword, w_.permissions,
                                 w_.keylength > 0 ? w_.keylength : 128) != 0)
        failed(manager.lasterror);  // never an unprotected copy in place of a protected one
      else if (manager.WRITEDOCUMENT(out, -1, 2, 1) != 0)
        failed(manager.lasterror);
    }
    manager.KILL();
    std::error_code ec;
    std::filesystem::remove(joined, ec);
  }

  void failed(const std::string& why) {
    // Only the first reason is kept, and an empty one is replaced, so problem() is never blank
    // after a failure.
    if (problem_.empty()) problem_ = why.empty() ? std::string("the PDF library gave no reason") : why;
  }

  PDFXToolsReportClass& w_;
  const std::vector<std::string>& queue_;
  int pagesPerPart_ = 0, pagesPerFile_ = 0, batchSize_ = 0, perPart_ = 0;
  bool split_ = false;
  int digits_ = 1, fileNo_ = 0;
  size_t taken_ = 0;
  std::vector<std::string> batch_;
  FilePathClass output_;
  std::string baseName_;
  PDFMergeClass parts_;
  PDFToolboxClass part_;
  std::string problem_;
};

}  // namespace

// Once doneinit is set, a further INIT changes nothing.
void PDFXToolsReportClass::INIT(const rt::report::Report& report, std::string_view fileName,
                                std::string_view defaultFolder) {
  if (doneinit) return;
  orientation = report.landscape ? 1 : 0;
  PDFBuilderClass::INIT(fileName, defaultFolder);
}

int PDFXToolsReportClass::GENERATE(const std::vector<std::string>& pageQueue, bool showProgress, int pagesPerPart,
                                   int pagesPerFile) {
  lasterror.clear();
  // An empty queue returns 0 and writes nothing.
  if (pageQueue.empty()) return 0;
  Generation run(*this, pageQueue, pagesPerPart, pagesPerFile);
  // Progress is shown only when it is asked for and a display is attached.
  PdfStatusDisplay* display = showProgress ? statusDisplay : nullptr;
  while (run.startBatch()) {
    const int n = run.batchPages();
    if (display) display->open("Generating PDF: " + run.outputName());
    for (int i = 1; i <= n; ++i) {
      run.page(i);
      if (!display) continue;
      // The percentage is an integer: page 1 of 3 shows 33.
      display->show(i * 100 / n, "Page " + std::to_string(i) + " of " + std::to_string(n));
      if (display->cancelPressed() &&
          rt::message("Do you wish to Cancel the PDF Generation?", "Cancel PDF?", rt::Icon::Exclamation,
                      rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) == rt::BUTTON_YES) {
        // Cancelling drops the current batch and returns 0; files from earlier batches stay
        // written and listed.
        run.abandonBatch();
        display->close();
        return 0;
      }
    }
    const bool written = run.endBatch();
    if (display) display->close();
    // The first failed batch stops the run, and later batches are not attempted.
    if (!written) {
      lasterror = run.problem();
      return -1;
    }
  }
  // Only the last generated file is opened, and only when dorun is still set.
  if (dorun && !genfilenamelist.empty()) {
    PDFToolboxClass viewer;
    viewer.VIEWDOCUMENT(1, genfilenamelist.back(), runappname);
  }
  return 1;
}

}  // namespace tq
