/*
 * Runs a report from its view to the PDF. run reads records through nextRecord, which reports view
 * errors and applies validateRecord. It prints the records in batches of recordsPerCycle, updating
 * the progress window and polling Cancel between batches. On completion it ends the last page and
 * has the writer generate the PDF from the report's page queue. The finish lambda closes the
 * progress window and the view on every way out and shows the no-data message when nothing was
 * printed. A replaceable clock supplies the date used in footers.
 */
#include "reports/engine/report_frame.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/report/fonts.h"
#include "runtime/report/paper.h"
#include "runtime/report/report.h"
#include "runtime/report/view.h"

namespace tq {

namespace {
std::function<int32_t()>& clockSlot() {
  // Empty until setReportClock stores a function.
  static std::function<int32_t()> clock;
  return clock;
}
}  // namespace

int32_t reportToday() {
  const auto& clock = clockSlot();
  // An empty clock falls back to the platform's date.
  return clock ? clock() : rt::today();
}

void setReportClock(std::function<int32_t()> clock) { clockSlot() = std::move(clock); }

std::string footerText(bool printFooter) {
  if (!printFooter) return {};
  int32_t day = reportToday();
  char buf[32];
  // Day and month are padded to two digits and the year to four.
  std::snprintf(buf, sizeof buf, "Printed on %02d/%02d/%04d", rt::dayOf(day), rt::monthOf(day), rt::yearOf(day));
  return buf;
}

double longNameExtra(const rt::report::Report& report, const rt::report::Control& name) {
  // The control's own font wins over the report font, and a source callback wins over the stored
  // text.
  const rt::report::FontSpec& font = name.font ? *name.font : report.font;
  std::string text = name.source ? name.source() : name.text;
  double width = rt::report::toThousandths(name.w, report.unit);
  // Blank text still counts as one line. For example, 3 lines of height 180 in a box of 200 need
  // 340 more; text that fits gives 0, never a negative value.
  double lines = static_cast<double>(std::max<size_t>(1, rt::report::wrapText(font, text, width).size()));
  return std::max(0.0, lines * rt::report::lineHeight(font) - rt::report::toThousandths(name.h, report.unit));
}

namespace {

std::string errorWithCode(const std::string& text, int code) { return text + " (" + std::to_string(code) + ")"; }

int unitCode(rt::report::Unit unit) {
  switch (unit) {
    case rt::report::Unit::Thousandths: return PDFBuilderClass::UNIT_THOUSANDTHS;
    case rt::report::Unit::Millimetres: return PDFBuilderClass::UNIT_MILLIMETRES;
    case rt::report::Unit::Points: return PDFBuilderClass::UNIT_POINTS;
  }
  // A unit outside the three gives 0.
  return 0;
}

}  // namespace

// Reads the view on to the next accepted record. READ_OK, READ_END or an error.
int ReportFrame::nextRecord(int& localResponse) {
  // Records that validateRecord answers with RECORD_SKIP, or with any status other than RECORD_OK
  // and RECORD_END, are passed over and the next one is read.
  while (true) {
    int rc = view_.next();
    if (rc != rt::report::READ_OK) {
      // The end of the view is silent; any other read error is shown before the run is cancelled.
      if (rc != rt::report::READ_END)
        rt::message("Error: (" + errorWithCode(view_.primary().errorText(), rc) +
                        ") attempting to access a record from the " + view_.primary().name() +
                        " file.  Returning to previous window.",
                    "Record Retrieval Error", rt::Icon::Exclamation);
      localResponse = CANCELLED;
      return rc;
    }
    // Set before validation, so an accepted record leaves the response COMPLETED.
    localResponse = COMPLETED;
    int status = validateRecord ? validateRecord() : RECORD_OK;
    if (status == RECORD_OK) return rt::report::READ_OK;
    if (status == RECORD_END) {
      localResponse = CANCELLED;
      return rt::report::READ_END;
    }
  }
}

void noReportInformation(rt::Icon icon) {
  rt::message("There is no information for this report - nothing will be printed", "No Report Information", icon);
}

void reportNotWritten(const std::string& file, const std::string& reason) {
  rt::message("The report could not be written to the file " + file + "|(" + reason + ").||Nothing has been printed.",
              "Report Not Created", rt::Icon::Exclamation);
}

int ReportFrame::run() {
  int local = CANCELLED;
  ticks_ = 0;
  writeError_.clear();
  // A part file from an earlier run is removed first, so a failed run leaves no stale one.
  if (partFile && !outputFile.empty()) {
    std::error_code ec;
    std::filesystem::remove(outputFile, ec);
  }
  rt::report::Progress counter(recordsToProcess);
  if (progress) progress->open("Generating Report", userText, "0% Completed");
  printed_ = 0;
  auto finish = [&](int response) {
    // Shown on any exit when no record was printed, including after an open error or a cancel.
    if (noDataMessage && printed_ == 0) {
      noReportInformation(noDataIcon);
    }
    if (progress) progress->close();
    view_.close();
    return response;
  };
  auto count = [&] {
    // The window updates only when counter.add reports true; progress is counted by record size
    // when countRecordBytes is set.
    if (counter.add(countRecordBytes ? view_.primary().recordSize() : 1) && progress)
      progress->setPercent(counter.percent(), counter.text());
  };

  // First record.
  int rc = view_.open();
  if (rc != rt::report::READ_OK)
    rt::message("Error: (" + errorWithCode(view_.primary().errorText(), rc) +
                    ") attempting to open the current VIEW. Filter and Range Limits ignored.",
                "View Open Error", rt::Icon::Exclamation);
  // An open error is reported and then cancels the run; a view with no accepted record cancels it
  // too.
  if (rc != rt::report::READ_OK || nextRecord(local) != rt::report::READ_OK) return finish(CANCELLED);
  // The first record is counted here, because the loop counts only records read after printing.
  count();

  // Report and writer.
  report_.open(imageFolder);
  writer.INIT(report_, outputFile);
  writer.SETPAPER(report_.paperCode, unitCode(report_.unit), report_.paperWidth, report_.paperHeight,
                  report_.landscape ? 1 : 0);
  writer.SETCOMPRESSION(1, 1, 0, 65535, 65535, 50, 65535);
  writer.SETAUTHOR(productName);
  writer.SETTITLE(emailSubject);
  writer.SETSUBJECT(subject);
  writer.SETCREATOR(productName);
  writer.SETKEYWORDS();
  writer.ENABLELINKANALYZER(0);
  writer.SETSPECVERSION(20, 1);
  writer.SETPAGELAYOUT(0);
  writer.SETPAGEMODE(0);
  writer.SETVIEWERPREFS(partFile ? 40 : 32);
  writer.SETPREVIEW(0);

  // A long company name that wraps in the page header pushes the body down.
  if (longName) {
    double extra = longNameExtra(report_, *longName);
    // extra is in thousandths and is divided by one unit's thousandths to give the shift in report
    // units: 500 thousandths at 1000 per unit shift the body by 0.5.
    if (extra > 0) report_.shiftBody(extra / rt::report::toThousandths(1, report_.unit));
  }

  // Timer ticks: a batch of records each, Cancel seen between batches.
  bool atEnd = false;
  while (!atEnd) {
    if (progress && progress->cancelPressed()) {
      local = CANCELLED;
      break;
    }
    ++ticks_;
    // Each tick prints the current record and then reads the next, so a tick handles up to
    // recordsPerCycle records.
    for (int i = 0; i < recordsPerCycle; ++i) {
      if (printRecord) printRecord(report_);
      ++printed_;
      rc = nextRecord(local);
      if (rc != rt::report::READ_OK) {
        atEnd = true;
        // Reaching the view's end completes the run; a read error cancels it.
        local = rc == rt::report::READ_END ? COMPLETED : CANCELLED;
        break;
      }
      count();
    }
  }

  if (local == COMPLETED) {
    if (afterLast) afterLast(report_);
    report_.endPage();
    // Passing 0 for parts and files makes the whole queue one file; the status window is requested
    // only for part files.
    int generated = writer.GENERATE(report_.pageQueue(), partFile, 0, 0);
    // Print options are offered only for a written output that is not a part file.
    if (generated == 1 && !partFile && printOptions) printOptions(outputFile);
    // A generation cancelled by the user returns 0, so the response stays COMPLETED.
    if (generated == -1) {
      // The writer left no damaged file; nothing is offered.
      writeError_ = writer.lasterror;
      reportNotWritten(outputFile, writeError_);
      local = CANCELLED;
    }
  }
  // The report and the writer are closed before finish, whether the run completed or was
  // cancelled.
  report_.close();
  writer.KILL();
  return finish(local);
}

}  // namespace tq
