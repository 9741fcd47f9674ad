#pragma once
// What the share documents share: the hand-over of a written PDF to the print
// options with the arguments each document passes, the set-up windows a
// document asks before it starts (replaceable, so that tests answer them),
// a record source over entries a document prepared in memory, and the report
// run itself.
#include <cstdint>
#include <functional>
#include <string>

#include "reports/office/office_report.h"
#include "runtime/report/view.h"

namespace rt::report {
class Report;
}

namespace tq::sharedocs {

// The arguments of the print options (PDF_PRINTOPTIONS).
struct PrintOptionsCall {
  int32_t company = 0;
  int32_t person = 0;
  int32_t director = 0;
  std::string member;
  uint8_t defaultNoSave = 0;
  uint8_t saveOption = 0;  // 1: keeping the PDF and its events-log entry forced on
};

struct Hooks {
  // Shows the print options for the written PDF; leaves GLO:SAVECERTLOG.
  std::function<void(const std::string& pdf, const PrintOptionsCall& call)> printOptions;
  // The margin window of the stock transfer form.
  std::function<void()> margins;
  // The date window of the dividend histories (DIVI_DATES).
  std::function<void()> dividendDates;
  // The date window of the Form 42 schedule (DATERANGE_FORM42): 1 cancelled.
  std::function<uint8_t()> form42Dates;
};
Hooks& hooks();

// A source over `count` entries prepared by the document; index() is the
// entry just read (0 for the first).
class ListSource : public rt::report::RecordSource {
 public:
  ListSource(std::string name, const size_t& count) : name_(std::move(name)), count_(count) {}
  std::string name() const override { return name_; }
  int start(std::string_view) override;
  int next() override;
  size_t index() const { return index_ - 1; }

 private:
  std::string name_;
  const size_t& count_;
  size_t index_ = 0;
};

// An ordinary report run of a share document: the office frame (progress
// window, product name, e-mail subject, PDF_FILENAME) whose written PDF goes to
// the print options with `call`; `afterPrintOptions` runs once they returned.
struct DocumentRun {
  DocumentRun(rt::report::Report& report, rt::report::View& view, std::string userText, long total,
              PrintOptionsCall call, std::function<void()> afterPrintOptions = {});
  office::OfficeFrame office;
  ReportFrame& frame;
  // COMPLETED or CANCELLED, also left in GLOBALRESPONSE.
  int run();
  // True once the PDF was written and handed over.
  bool handedOver = false;
};

}  // namespace tq::sharedocs
