// The dialog "Report".
#include "exchange/report_created_window.h"

#include <cstdio>

#include "dictionary/globals/handover_pdf.h"
#include "functions/mail/EMAIL_PDF.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

void ReportCreated() {
  using namespace rt::ui;
  // The title is "Report: " followed by the clipped e-mail subject.
  Window w("Report: " + PDF_EMAILSUBJECT.clip(), "ReportCreated");
  w.at({0, 0, 200, 70}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, RC_TEXT, "Your report has been created", {10, 8, 180, 10});
  w.add(Kind::Button, RC_PRINT, "Print", {10, 30, 40, 14}).tip("Print the report using your default PDF viewer.");
  w.add(Kind::Button, RC_VIEW, "View", {54, 30, 40, 14})
      .tip("Open the report in your default PDF viewer where\nit can be previewed and printed.");
  w.add(Kind::Button, RC_EMAIL, "Email as PDF", {98, 30, 50, 14})
      .tip("Send the report as a PDF attachment to your default\nemail software ready for you to email.");
  w.add(Kind::Button, RC_CLOSE, "Close", {152, 30, 40, 14});
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      // Print goes to the shell's print verb for the PDF's file; View opens the file with no verb.
      case RC_PRINT: rt::shell::execute(PDF_FILENAME.clip(), rt::shell::Verb::Print); break;
      case RC_VIEW: rt::shell::execute(PDF_FILENAME.clip()); break;
      // E-mail is handed to rt::start with EMAIL_PDF; the dialog stays open and the PDF stays on
      // disk.
      case RC_EMAIL: rt::start(EMAIL_PDF); break;
      case RC_CLOSE:
        // Only "Close" throws the temporary PDF away; the close box keeps it.
        std::remove(PDF_FILENAME.clip().c_str());
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default: break;
    }
  }
}

}  // namespace tq::exchange
