#pragma once
// The frame every report procedure runs in: a progress window ("Generating
// Report", "% Completed", Cancel), a view read record by record in batches
// per timer tick, the bands printed into page images, the PDF written by the
// report writer with the options every report passes, and the hand-over to
// the print options (or a part file left for the caller to join).
#include <cstdint>
#include <functional>
#include <string>

#include "reports/engine/pdf_xtools_report_class.h"
#include "runtime/core/message.h"

namespace rt::report {
class Report;
class View;
struct Control;
}  // namespace rt::report

namespace tq {

// What shows the progress window of a report run; bound to a window by the
// screen side, recorded by tests.
class ReportProgressDisplay {
 public:
  virtual ~ReportProgressDisplay() = default;
  virtual void open(const std::string& title, const std::string& userText, const std::string& percentText) = 0;
  virtual void setPercent(int percent, const std::string& percentText) = 0;
  // Polled before each batch: true once Cancel was pressed.
  virtual bool cancelPressed() = 0;
  virtual void close() = 0;
};

// "Today" of the reports (footers, cut-offs): the platform's date unless a
// clock was set (tests set a fixed day; an empty function restores the platform's).
int32_t reportToday();
void setReportClock(std::function<int32_t()> clock);

// "Printed on " and today's date as day/month/four-digit year when
// `printFooter` is set, else blank.
std::string footerText(bool printFooter);

// Thousandths of an inch that a header's long name needs beyond its one-line
// box: its line count times its line height, less the box's height.
double longNameExtra(const rt::report::Report& report, const rt::report::Control& name);

// The message every report with a no-data flag shows when it printed nothing:
// "No Report Information", and no PDF is made. The office reports show it
// with the exclamation icon, the registers and share documents with the
// information icon.
void noReportInformation(rt::Icon icon = rt::Icon::Exclamation);

// The message of a report whose PDF could not be written: the file and the
// reason ("Report Not Created").
void reportNotWritten(const std::string& file, const std::string& reason);

class ReportFrame {
 public:
  static constexpr int COMPLETED = 1;
  static constexpr int CANCELLED = 2;
  // Record validation results.
  static constexpr int RECORD_OK = 0;
  static constexpr int RECORD_END = 1;
  static constexpr int RECORD_SKIP = 2;

  ReportFrame(rt::report::Report& report, rt::report::View& view) : report_(report), view_(view) {}

  // Set by the report procedure before run().
  std::string outputFile;            // PDF_FILENAME
  bool partFile = false;             // a fixed part file: deleted first, no print options
  std::string userText;              // the progress window's line naming the report
  long recordsToProcess = 500;       // progress estimate
  int recordsPerCycle = 25;
  bool countRecordBytes = false;     // progress counts record sizes (the one-row table)
  std::string productName;           // author and creator of the PDF
  std::string emailSubject;          // title of the PDF
  std::string subject;               // subject of the PDF (blank for most)
  std::string imageFolder;           // where page images go (temporary folder when blank)
  ReportProgressDisplay* progress = nullptr;
  // Reports that keep a no-data flag: when no record was printed, the
  // "No Report Information" message (nothing will be printed).
  bool noDataMessage = false;
  rt::Icon noDataIcon = rt::Icon::Exclamation;
  std::function<int()> validateRecord;                          // RECORD_OK when none
  std::function<void(rt::report::Report&)> printRecord;         // prints the bands of one record
  std::function<void(const std::string& pdf)> printOptions;     // print-options reports
  // Prints the bands that close a completed run (report totals), after the last record.
  std::function<void(rt::report::Report&)> afterLast;
  // The page header's long company name, one line high in the layout: before
  // the first detail the body moves down (and shortens) by the height its
  // extra lines need.
  const rt::report::Control* longName = nullptr;

  // Runs the report; COMPLETED or CANCELLED (the value for GLOBALRESPONSE).
  int run();

  int ticks() const { return ticks_; }
  // Records handed to printRecord in the last run.
  long printed() const { return printed_; }
  // Why the last run's PDF could not be written; blank when it was, or when
  // nothing was to be written.
  const std::string& writeError() const { return writeError_; }
  PDFXToolsReportClass writer;

 private:
  int nextRecord(int& localResponse);
  rt::report::Report& report_;
  rt::report::View& view_;
  int ticks_ = 0;
  long printed_ = 0;
  std::string writeError_;
};

}  // namespace tq
