// The dialog "Report": print and view go to the desktop shell, "Close"
// throws the temporary PDF away and the close box keeps it.
#include <filesystem>

#include "dictionary/globals/handover_pdf.h"
#include "exchange/report_created_window.h"
#include "exchange_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/shell/shell.h"
#include "runtime/ui/test_driver.h"

namespace fs = std::filesystem;
using namespace tq::exchange;

namespace {

TEST_F(ExchangeTest, ReportDialogPrintsViewsAndDeletesOnlyOnClose) {
  const std::string pdf = out() + "log.pdf";
  tq::PDF_EMAILSUBJECT = "Import Log";
  tq::PDF_FILENAME = pdf;
  rt::shell::Recorder recorder;
  rt::ui::TestDriver drv;
  // Runs the dialog twice on one PDF that is written again each time. The first pass (button
  // false) ends with the close box and the file must survive; the second ends with the Close
  // button and the file must be gone.
  for (bool button : {false, true}) {
    SCOPED_TRACE(button ? "Close" : "close box");
    write(pdf, "%PDF");
    recorder.clear();
    // ReportCreated runs on its own thread, so the driver can press its buttons while it waits;
    // waitThread later confirms that it returned.
    int t = rt::start([](const rt::ThreadParameters&) { ReportCreated(); });
    drv.settle();
    int w = drv.window("Report: Import Log");
    drv.press(w, RC_PRINT);
    drv.press(w, RC_VIEW);
    // Print and view must reach the shell recorder in that order, and only the view request is
    // checked for the PDF path.
    auto r = recorder.requests();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].verb, rt::shell::Verb::Print);
    EXPECT_EQ(r[1].verb, rt::shell::Verb::Open);
    EXPECT_EQ(r[1].target, pdf);
    if (button)
      drv.press(w, RC_CLOSE);
    else
      drv.closeWindow(w);
    EXPECT_TRUE(rt::waitThread(t));
    EXPECT_EQ(fs::exists(pdf), !button);
  }
  // Resets the globals so that later tests don't see this PDF or subject.
  tq::PDF_FILENAME = "";
  tq::PDF_EMAILSUBJECT = "";
}

}  // namespace
