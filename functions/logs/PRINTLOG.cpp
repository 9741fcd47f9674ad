/*
 * Prints a log under a title into a PDF through LogReport, driven by a modal progress window.
 * Opening the window starts a CERT scan. Each step event the window posts to itself lays the text
 * once per CERT record, up to a thousand records a step. At the end of the table the report is
 * rendered to the temporary PDF name, and the print options are shown only when that succeeded.
 * Cancel or a read error drops the report, so nothing is generated.
 */
#include "functions/logs/PRINTLOG.h"

#include <algorithm>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/tables/work_files/cert.h"
#include "functions/logs/log_report.h"
#include "functions/logs/log_text.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "runtime/core/file_warning.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {
namespace {

constexpr int kRecordsPerStep = 1000;
// A private event code the window posts to itself to run the next step.
constexpr int kNextStep = rt::EVENT_USER + 1;

}  // namespace

void PRINTLOG(std::string_view title, std::string_view logString) {
  PDF_LONGDESCRIPTION = title;
  PDF_SETTEMPFILENAME(title);
  // The title is cut to 200 characters for the page heading, and the log to its working size.
  const std::string locTitle = rt::cut(title, 200), locLog = logText(logString);
  bool generated = false;
  {
    rt::TableUse cert(CERT);
    // At least 1, so the percentage below never divides by zero.
    long long total = std::max(1, CERT.records()), done = 0;
    using namespace rt::ui;
    std::string status, percent = "0% Completed";
    Window w("Generating Report", "PrintLog");
    w.at({0, 0, 140, 64}).flags(WF_MODAL | WF_CENTRED);
    w.add(Kind::Progress, PRINTLOG_PROGRESS, "", {10, 12, 120, 12}).range(0, 100);
    w.add(Kind::String, PRINTLOG_STATUS, "", {4, 2, 132, 10}).use(status);
    w.add(Kind::String, PRINTLOG_PERCENT, "", {4, 28, 132, 10}).use(percent);
    w.add(Kind::Button, PRINTLOG_CANCEL, "Cancel", {50, 44, 40, 14}).flags(CF_CANCEL);

    std::unique_ptr<LogReport> report;
    bool finished = false;
    // One step prints the detail for up to kRecordsPerStep records of CERT.
    auto step = [&] {
      for (int n = 0; n < kRecordsPerStep; ++n) {
        int rc = CERT.next();
        if (rc == rt::kRecordNotAvailable) {
          finished = true;
          return;
        }
        if (rc != 0) {
          rt::fileWarning(CERT.errorCode(), CERT.errorText(), "CertN3");
          report.reset();
          w.post(rt::EVENT_CLOSEWINDOW);
          return;
        }
        // The report is built on the first record only, so an empty CERT table creates no report
        // and generates no PDF.
        if (!report) report = std::make_unique<LogReport>(locTitle, locLog);
        report->printDetail();
        ++done;
      }
      // Capped at 100. For example, 2,500 done of 4,000 shows 62%.
      int shown = static_cast<int>(std::min<long long>(100, done * 100 / total));
      percent = std::to_string(shown) + "% Completed";
      w.setProgress(PRINTLOG_PROGRESS, shown);
      w.post(kNextStep);
    };

    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      if (e.code == rt::EVENT_OPENWINDOW) {
        CERT.set();
        w.post(kNextStep);
      } else if (e.code == kNextStep && !finished) {
        step();
        if (finished) {
          if (report) {
            std::string error;
            generated = report->generate(PDF_FILENAME.clip(), GLO::PRODUCTNAME.clip(), PDF_EMAILSUBJECT.clip(), error);
          }
          w.post(rt::EVENT_CLOSEWINDOW);
        }
      } else if (e.code == rt::EVENT_ACCEPTED && e.control == PRINTLOG_CANCEL) {
        report.reset();
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
  // Runs after the block has closed the window and released CERT.
  if (generated) PDF_PRINTOPTIONS(0, 0, 0, {}, 1);
}

}  // namespace tq
