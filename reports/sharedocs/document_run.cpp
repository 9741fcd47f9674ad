/*
 * Wraps a report run in the office frame and hands its written PDF to a replaceable print-options
 * hook, but only when the file exists on disk, before running the caller's follow-up. ListSource
 * steps through entries a document built in memory, using only a count.
 */
#include "reports/sharedocs/document_run.h"

#include <filesystem>

#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "reports/sharedocs/dividend_history.h"
#include "reports/sharedocs/form42_schedule.h"
#include "reports/sharedocs/margins.h"

namespace tq::sharedocs {

Hooks& hooks() {
  // Built on first use. Tests may replace any member, and the PDF hand-over calls printOptions
  // only when it is set.
  static Hooks h{
      [](const std::string&, const PrintOptionsCall& c) {
        PDF_PRINTOPTIONS(c.company, c.person, c.director, c.member, c.defaultNoSave, c.saveOption);
      },
      [] { reportMargins(); },
      [] { DIVI_DATES(); },
      [] { return DATERANGE_FORM42(); },
  };
  return h;
}

int ListSource::start(std::string_view) {
  index_ = 0;
  return rt::report::READ_OK;
}

int ListSource::next() {
  // With a count of 3, next succeeds three times, so index() gives 0, 1 and 2, and the fourth call
  // ends reading.
  if (index_ >= count_) return rt::report::READ_END;
  ++index_;
  return rt::report::READ_OK;
}

DocumentRun::DocumentRun(rt::report::Report& report, rt::report::View& view, std::string userText, long total,
                         PrintOptionsCall call, std::function<void()> afterPrintOptions)
    : office(report, view, std::move(userText), total, call.company), frame(office.frame) {
  frame.printOptions = [this, call, after = std::move(afterPrintOptions)](const std::string& pdf) {
    // The writer may report a PDF it could not write: only a file that exists
    // is handed over and recorded.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pdf, ec)) return;
    handedOver = true;
    if (hooks().printOptions) hooks().printOptions(pdf, call);
    if (after) after();
  };
}

int DocumentRun::run() { return office.run(); }

}  // namespace tq::sharedocs
