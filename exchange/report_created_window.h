#pragma once
// The dialog "Report" shown when a report of the program has been written to
// a temporary PDF (PDF_FILENAME, titled by PDF_EMAILSUBJECT): print it, view
// it, e-mail it; "Close" deletes the PDF. Runs on the caller's thread.
namespace tq::exchange {

enum ReportCreatedControl {
  RC_TEXT = 1,
  RC_PRINT,
  RC_VIEW,
  RC_EMAIL,
  RC_CLOSE,
};

void ReportCreated();

}  // namespace tq::exchange
