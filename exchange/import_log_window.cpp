// The Import Log window and its report.
#include "exchange/import_log_window.h"

#include "dictionary/globals/handover_pdf.h"
#include "exchange/report_created_window.h"
#include "functions/logs/log_report.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/ui/window.h"

namespace tq::exchange {

namespace {

const char* const kLogText =
    "The following changes were made to existing companies.  You should check that these changes are correct.";

}  // namespace

bool PrintImportLog(const std::string& log) {
  // The temporary PDF name must be set first, because `PDF_FILENAME` below is read from it.
  PDF_SETTEMPFILENAME("Import Log");
  std::string head = "Printed " + rt::format(rt::today(), "@d6") +
                     "\nThe following changes were made to existing companies.\nYou should check that these "
                     "changes are correct.\n\n";
  std::string text = log;
  // Every CR LF in the log becomes LF; each search restarts from the start of the text.
  for (size_t at; (at = text.find("\r\n")) != std::string::npos;) text.replace(at, 2, "\n");
  LogReport report("Import Log", head + text);
  std::string error;
  // Generation runs only when the detail prints, and the report is closed whether or not either
  // step worked.
  bool ok = report.printDetail() && report.generate(PDF_FILENAME.clip(), "Data Exchange Module", "Import Log", error);
  report.close();
  if (!ok) {
    rt::message("The Import Log could not be written (" + error + ").", "Import Log", rt::Icon::Exclamation);
    return false;
  }
  // On success the created report is announced; on failure a message is shown and false is
  // returned.
  ReportCreated();
  return true;
}

void ShowOtherDirLog(const std::string& log) {
  // An empty log, or one holding only spaces, CR and LF, shows no window.
  if (log.find_first_not_of(" \r\n") == std::string::npos) return;
  using namespace rt::ui;
  std::string shown = log;
  Window w("Import Log", "ShowOtherDirLog");
  w.at({0, 0, 320, 220}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_RESIZABLE);
  w.add(Kind::Image, IL_IMAGE, "~exclamation.ico", {8, 8, 16, 16});
  w.add(Kind::Prompt, IL_TEXT, kLogText, {30, 8, 282, 20});
  w.add(Kind::Text, IL_LOG, "", {8, 32, 304, 156})
      .flags(CF_READONLY)
      .tip("exception log created when importing OtherDirectorships")
      .anchor(ANCHOR_LEFT | ANCHOR_TOP | ANCHOR_RIGHT | ANCHOR_BOTTOM)
      .use(shown);
  w.add(Kind::Button, IL_PRINT, "Print...", {8, 196, 60, 16}).anchor(ANCHOR_LEFT | ANCHOR_BOTTOM);
  w.add(Kind::Button, IL_CLOSE, "Close", {252, 196, 60, 16})
      .tip("Accept operation")
      .flags(CF_CANCEL)
      .anchor(ANCHOR_RIGHT | ANCHOR_BOTTOM);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // The loop ends only when accept returns no event; the Close button posts a close event and
    // the loop runs until that happens.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == IL_PRINT) {
      // Printing uses the original log, and the window is redrawn after the print.
      PrintImportLog(log);
      w.display();
    } else if (e.control == IL_CLOSE) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

}  // namespace tq::exchange
