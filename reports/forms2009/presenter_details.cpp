/*
 * Shows the modal "Presenter Details" prompt and hands the choice back through globals:
 * GLOBALRESPONSE ends as 1 after OK and 2 after Cancel or any other close. openInstance records
 * which thread owns the open prompt. A call from another thread only posts a gain-focus event to
 * that thread and returns with GLOBALRESPONSE 0. The event loop runs until accept returns
 * EVENT_NONE. OK and Cancel record their answer and post a close to the window, and the check box
 * shows or hides the presenter lines on the small page.
 */
#include "reports/forms2009/presenter_details.h"

#include <atomic>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "reports/office/office_controls.h"
#include "runtime/core/event.h"
#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

constexpr int PRESENTER_PROCEED = 1;
constexpr int PRESENTER_CANCEL = 2;

// The thread whose prompt is open; 0 when none.
std::atomic<int> openInstance{0};

}  // namespace

void INCLUDEPRESENTERDETAILS() {
  using namespace presenter_details;
  using namespace rt::ui;
  // Both are reset first, so an early return leaves GLOBALRESPONSE 0 rather than an earlier
  // prompt's answer.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  int answer = PRESENTER_CANCEL;
  LEFT_MARGIN = rt::Decimal(0);
  TOP_MARGIN = rt::Decimal(0);
  CANCELFLAG = "N";
  int other = openInstance.load();
  // Only a different thread is turned away; the owning thread passes this check and opens a window
  // of its own.
  if (other != 0 && other != rt::thisThread()) {
    rt::post(other, rt::Event{.code = rt::EVENT_GAINFOCUS});
    return;
  }
  openInstance = rt::thisThread();

  Window w("Presenter Details", "IncludePresenterDetails");
  w.at({0, 0, 200, 150}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  office::bindSwitch(w.add(Kind::Check, PRINT_PRESENTER, "Print Presenter's Details on the final page",
                           {8, 8, 184, 10}),
                     PRESENTER_FLAG)
      .tip("Check this box to print presenter's details on form");
  // A small form page; three of its lines mark the presenter block.
  w.add(Kind::Box, PAGE, "", {70, 24, 60, 86});
  w.add(Kind::Line, PAGE_LINE_1, "", {76, 32, 48, 0});
  w.add(Kind::Line, PAGE_LINE_2, "", {76, 40, 48, 0});
  w.add(Kind::Line, PAGE_LINE_3, "", {76, 48, 36, 0});
  w.add(Kind::Line, PAGE_LINE_4, "", {76, 56, 48, 0});
  w.add(Kind::Line, PRESENTER_1, "", {76, 84, 40, 0});
  w.add(Kind::Line, PRESENTER_2, "", {76, 90, 40, 0});
  w.add(Kind::Line, PRESENTER_3, "", {76, 96, 28, 0});
  w.add(Kind::Button, OK_BUTTON, "OK", {60, 128, 40, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {104, 128, 40, 14})
      .flags(CF_CANCEL)
      .tip("Cancel - do not proceed with report");
  // Hides the three presenter lines unless PRESENTER_FLAG is 1, the value bound to the check box.
  // It is called once after opening and again on each change of the box.
  auto showBlock = [&] {
    for (int id : {PRESENTER_1, PRESENTER_2, PRESENTER_3}) w.hide(id, PRESENTER_FLAG != 1);
  };
  w.open();
  showBlock();
  bool answered = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Whoever gains focus claims the prompt again, so later calls from other threads post to this
    // thread.
    if (e.code == rt::EVENT_GAINFOCUS) openInstance = rt::thisThread();
    // The close posted by OK or Cancel arrives with answered set, so this branch only catches
    // closes the user makes some other way and does not overwrite an answer already given.
    if (e.code == rt::EVENT_CLOSEWINDOW && !answered) {
      // Closing the window any other way is a Cancel.
      CANCELFLAG = "Y";
      answer = PRESENTER_CANCEL;
    }
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == PRINT_PRESENTER) {
      showBlock();
    } else if (e.control == OK_BUTTON) {
      CANCELFLAG = "N";
      answer = PRESENTER_PROCEED;
      answered = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CANCEL_BUTTON) {
      CANCELFLAG = "Y";
      answer = PRESENTER_CANCEL;
      answered = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // Ownership is released before the answer is published, so the next call from any thread opens
  // its own window.
  openInstance = 0;
  GLOBALRESPONSE = answer;
}

// Exposes the prompt as the procedure "INCLUDEPRESENTERDETAILS"; its thread parameters are
// ignored.
static ProcedureRegistration registerPrompt("INCLUDEPRESENTERDETAILS",
                                            [](const rt::ThreadParameters&) { INCLUDEPRESENTERDETAILS(); });

}  // namespace tq
