#pragma once
// What the office reports share: a record source over a table for the report
// view, the progress window, the "No Report Information" message, and the
// hand-over of a written PDF to the print options (replaceable, so that a
// test can take the PDF instead of a window).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "reports/engine/report_frame.h"
#include "runtime/report/view.h"

namespace rt {
class Table;
class ReadTogether;
}

namespace tq::office {

// How the office reports hand over and show progress. The defaults show the
// print options and progress windows; tests replace them.
struct Hooks {
  // Called with the written PDF (PDF_FILENAME), the company ID (0 for reports
  // over all companies) and the default-no-save switch.
  std::function<void(const std::string& pdf, int32_t companyId, uint8_t defaultNoSave)> printOptions;
  // False: reports and extracts run without progress windows.
  bool progressWindows = true;
};
Hooks& hooks();

// A table read in the order of one key (-1: storage order) as the primary
// record source of a report view.
class TableSource : public rt::report::RecordSource {
 public:
  TableSource(rt::Table& table, int key, std::string displayName);
  std::string name() const override { return name_; }
  int start(std::string_view) override;
  int next() override;
  std::string errorText() const override;
  // Reads backwards (from the end of the key) when set before start().
  bool backwards = false;
  // The data file whose connection the view's shared reads go through (a
  // table in memory has none): the table read, unless set.
  rt::Table* readsOf = nullptr;
  void beginReads() override;
  void endReads() override;
  ~TableSource() override;

 private:
  rt::Table& table_;
  std::unique_ptr<rt::ReadTogether> together_;
  int key_;
  std::string name_;
};

// The "Progress..." window of a report or extract run: title, user text,
// percent text, and a Cancel button (hidden for extracts). Null when the
// hooks switch progress windows off.
std::unique_ptr<ReportProgressDisplay> progressWindow(bool cancelShown = true);

// A report frame with the values every office report passes: product name,
// e-mail subject and output file from the PDF hand-over, progress window and
// the print-options hook. `companyId` and `defaultNoSave` go to the print options.
struct OfficeFrame {
  OfficeFrame(rt::report::Report& report, rt::report::View& view, std::string userText, long total,
              int32_t companyId = 0, uint8_t defaultNoSave = 0);
  ReportFrame frame;
  std::unique_ptr<ReportProgressDisplay> progress;
  // Runs the frame; COMPLETED or CANCELLED, also left in GLOBALRESPONSE. The
  // data folder is made the current folder again afterwards.
  int run();
};

}  // namespace tq::office
