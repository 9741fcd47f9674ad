#pragma once
// PDFXToolsReportClass: the PDF writer of a report. Bound to a report and an
// output file, it turns the report's page queue (one page image per page)
// into the PDF, in parts of a number of pages and, on request, split into
// numbered files, then applies bookmarks, watermarks, annotations, overlay
// and protection.
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/pdf_builder_class.h"
#include "reports/engine/wmf_parser_class.h"

namespace rt::report {
class Report;
}

namespace tq {

// What shows the writer's status window ("Please Wait...", "Generating PDF",
// a progress bar, "Page i of n" and Cancel). The writer asks whether Cancel
// was pressed after each page.
class PdfStatusDisplay {
 public:
  virtual ~PdfStatusDisplay() = default;
  virtual void open(const std::string& text) = 0;
  virtual void show(int percent, const std::string& status) = 0;
  virtual bool cancelPressed() = 0;
  virtual void close() = 0;
};

class PDFXToolsReportClass : public PDFBuilderClass {
 public:
  PDFXToolsReportClass() { wpar.INIT(1); }

  WMFParserClass wpar;
  // The status window used when GENERATE is asked to show progress; none:
  // the pages are written without one.
  PdfStatusDisplay* statusDisplay = nullptr;

  void INIT(const rt::report::Report& report, std::string_view fileName, std::string_view defaultFolder = {});
  void INIT(std::string_view fileName, std::string_view defaultFolder = {}) {
    PDFBuilderClass::INIT(fileName, defaultFolder);
  }
  virtual void SETUPANNOTS(int opacity, int colour, int flags, int dashArray, int dashCount, int borderType,
                           int borderWidth) {
    annotations.INIT(opacity, colour, flags, dashArray, dashCount, borderType, borderWidth);
  }
  // Why the last GENERATE could not write its output.
  std::string lasterror;

  // 1 when the pages were processed, 0 when the queue was empty or the user
  // cancelled, -1 when a part or the output could not be written (the reason
  // in `lasterror`; the output file of that batch is removed, earlier
  // files of a split output stay).
  virtual int GENERATE(const std::vector<std::string>& pageQueue, bool showProgress, int pagesPerPart,
                       int pagesPerFile);
};

}  // namespace tq
