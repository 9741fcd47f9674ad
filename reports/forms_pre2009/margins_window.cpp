/*
 * Shows the modal margin windows that run before older forms print. MARGINS and F190_WINDOW share
 * one sequence: take and clear GLOBALREQUEST, clear GLOBALRESPONSE, read the margins, and give way
 * to another thread's open window of the same kind. They then build the controls, run the event
 * loop in runWindow, and report through answer. A per-kind atomic slot holds the thread that owns
 * the open window. The margin entries bind directly to TOP_MARGIN and LEFT_MARGIN, so what is
 * typed is clamped and saved on close.
 */
#include "reports/forms_pre2009/margins_window.h"

#include <atomic>
#include <functional>
#include <string>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "reports/forms_pre2009/margins_controls.h"
#include "reports/forms_pre2009/margins_rules.h"
#include "runtime/core/event.h"
#include "runtime/core/text_value.h"
#include "runtime/core/thread.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using forms_pre2009::marginFrom;
using forms_pre2009::marginText;

// The two GLOBALRESPONSE values that answer sets.
constexpr int MARGINS_PROCEED = 1;
constexpr int MARGINS_CANCEL = 2;

// The thread whose window is open; 0 when none.
std::atomic<int> openMargins{0};
// The same ownership slot, kept for the form 190 window.
std::atomic<int> openForm190{0};

// Another thread's window is open: it comes forward and this call returns.
bool broughtForward(std::atomic<int>& slot) {
  const int other = slot.load();
  // Returns false when no window is open or this thread owns it, so the caller goes on to open its
  // own window.
  if (other == 0 || other == rt::thisThread()) return false;
  // Asks the owning thread to bring its window to the front.
  rt::post(other, rt::Event{.code = rt::EVENT_GAINFOCUS});
  return true;
}

void marginEntries(rt::ui::Window& w, int x, int y) {
  using namespace margins;
  using namespace rt::ui;
  // Lays out one row at `top`: a prompt, an entry and an "(inches)" label. The entry reads and
  // writes `margin` by reference, shown via marginText and parsed via marginFrom, so typing "3"
  // stores 2.
  auto entry = [&](int prompt, int id, int inches, const char* caption, const char* tip, rt::Dec<5, 2>& margin,
                   int top) {
    w.add(Kind::Prompt, prompt, caption, {x, top, 50, 10});
    w.add(Kind::Entry, id, "", {x + 52, top, 36, 11})
        .picture("@n-6.2")
        .tip(tip)
        .use([&margin] { return marginText(margin.value()); },
             [&margin](const std::string& v) { margin = marginFrom(v); });
    w.add(Kind::String, inches, "(inches)", {x + 92, top, 30, 10});
  };
  entry(TOP_PROMPT, TOP_MARGIN_ENTRY, TOP_INCHES, "Top Margin:",
        "Enter adjustment required to the Top margin (+ or -) in inches", TOP_MARGIN, y);
  // The left-margin row sits 16 units below the top-margin row.
  entry(LEFT_PROMPT, LEFT_MARGIN_ENTRY, LEFT_INCHES, "Left Margin:",
        "Enter adjustment required to the Left margin (+ or -) in inches", LEFT_MARGIN, y + 16);
}

void presenterCheck(rt::ui::Window& w, int x, int y) {
  using namespace margins;
  using namespace rt::ui;
  // bind ties the check box to PRESENTER_FLAG.
  bind(w.add(Kind::Check, PRINT_PRESENTER, "Print Presenter's Details", {x, y, 120, 10}), PRESENTER_FLAG)
      .tip("Check this box to print presenter's details on form");
}

// Runs the window until it closes; `ok` tells whether OK closed it. The
// margins are saved however it closes.
bool runWindow(rt::ui::Window& w, std::atomic<int>& slot, const std::function<void(const rt::Event&)>& accepted) {
  using namespace margins;
  using namespace rt::ui;
  bool ok = false;
  for (;;) {
    // An EVENT_NONE from accept ends the loop.
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Regaining focus reclaims the slot for this thread.
    if (e.code == rt::EVENT_GAINFOCUS) slot = rt::thisThread();
    // Only accepted control events go further.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == OK_BUTTON) {
      ok = true;
      // Only OK sets `ok`, so Cancel and any other way of closing leave it false.
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (e.control == CANCEL_BUTTON) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (accepted) {
      accepted(e);
    }
  }
  // Runs on every exit from the loop, whatever closed the window; the result of the write is not
  // checked.
  forms_pre2009::saveMargins();
  // Frees the slot so that the next call opens a new window.
  slot = 0;
  return ok;
}

void answer(bool ok, int request) {
  CANCELFLAG = ok ? "N" : "Y";
  // OK with request 4 gives CANCELFLAG "N" but response 2. OK otherwise gives 1. Any other close
  // gives "Y" and 2.
  GLOBALRESPONSE = ok && request != 4 ? MARGINS_PROCEED : MARGINS_CANCEL;
}

}  // namespace

void MARGINS() {
  using namespace margins;
  using namespace rt::ui;
  // The request is taken and cleared before any early return.
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  forms_pre2009::readMargins();
  // Set before the forward check, so a call that only brings another window forward leaves "N".
  CANCELFLAG = "N";
  if (broughtForward(openMargins)) return;
  // The slot is claimed before the window is built.
  openMargins = rt::thisThread();

  Window w("Form Margin Adjustment", "Margins");
  w.at({0, 0, 250, 136}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::String, INSTRUCTION, "Enter below the adjustments required in order to make the report align:",
        {8, 6, 234, 10});
  // A small page with the form on it; three short lines at its foot stand for the presenter's details.
  w.add(Kind::Box, PAGE, "", {176, 22, 56, 76});
  w.add(Kind::Box, PAGE_FORM, "", {182, 28, 44, 50});
  w.add(Kind::Line, PRESENTER_1, "", {186, 84, 30, 0});
  w.add(Kind::Line, PRESENTER_2, "", {186, 88, 30, 0});
  w.add(Kind::Line, PRESENTER_3, "", {186, 92, 20, 0});
  marginEntries(w, 8, 28);
  presenterCheck(w, 8, 66);
  w.add(Kind::Button, OK_BUTTON, "OK", {150, 114, 44, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {198, 114, 44, 14})
      .flags(CF_CANCEL)
      .tip("Cancel - do not proceed with report");
  auto showLines = [&] {
    // The three preview lines are hidden unless PRESENTER_FLAG equals 1.
    for (int id : {PRESENTER_1, PRESENTER_2, PRESENTER_3}) w.hide(id, PRESENTER_FLAG != 1);
  };
  w.open();
  // Runs after open so the preview starts out matching the flag.
  showLines();
  const bool ok = runWindow(w, openMargins, [&](const rt::Event& e) {
    // Toggling the check box redraws the preview.
    if (e.control == PRINT_PRESENTER) showLines();
  });
  answer(ok, request);
}

void F190_WINDOW(std::string_view title) {
  using namespace margins;
  using namespace rt::ui;
  const int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;
  forms_pre2009::readMargins();
  if (broughtForward(openForm190)) return;
  openForm190 = rt::thisThread();

  // A blank or all-space title falls back to "Form 190".
  const std::string caption = rt::clip(title).empty() ? std::string("Form 190") : rt::clip(title);
  Window w(caption, "F190_Window");
  w.at({0, 0, 250, 214}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Group, MARGIN_GROUP, "Margin Adjustment", {4, 4, 242, 84});
  w.add(Kind::String, INSTRUCTION, "Enter below the adjustments required in order", {10, 14, 230, 10});
  w.add(Kind::String, INSTRUCTION_2, "to make the report align:", {10, 24, 230, 10});
  marginEntries(w, 10, 38);
  presenterCheck(w, 10, 72);
  // The group shows SINGLEFLAG only when it is 0 or 1, otherwise nothing. The chosen radio's
  // value, "0" or "1", is parsed back as a whole number.
  w.add(Kind::Option, REGISTERS_GROUP, "Number of Registers", {4, 92, 242, 24}).use(
      [] { return SINGLEFLAG == 0 || SINGLEFLAG == 1 ? std::to_string(SINGLEFLAG) : std::string(); },
      [](const std::string& v) { SINGLEFLAG = static_cast<uint8_t>(rt::ui::wholeNumberOf(v)); });
  w.add(Kind::Radio, SINGLE_REGISTER, "Single Register", {10, 102, 100, 10}).parent(REGISTERS_GROUP).value("0");
  w.add(Kind::Radio, MULTIPLE_REGISTERS, "Multiple Registers", {120, 102, 100, 10})
      .parent(REGISTERS_GROUP)
      .value("1");
  bind(w.add(Kind::Check, DUPLICATE, "In Duplicate Form", {10, 122, 120, 10}), DUPLICATEFLAG);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Brief description of class of debentures:", {10, 136, 230, 10});
  bind(w.add(Kind::Text, DESCRIPTION, "", {10, 148, 232, 40}), TEMPTEXT);
  w.add(Kind::Button, OK_BUTTON, "OK", {150, 194, 44, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Exit", {198, 194, 44, 14})
      .flags(CF_CANCEL)
      .tip("Cancel - do not proceed with report");
  w.open();
  // No extra handler is passed, so only OK and Exit act.
  const bool ok = runWindow(w, openForm190, {});
  answer(ok, request);
}

namespace {
// Registered by name. F190_WINDOW takes its title from the first thread parameter.
ProcedureRegistration registerMargins("MARGINS", [](const rt::ThreadParameters&) { MARGINS(); });
ProcedureRegistration registerForm190("F190_WINDOW", [](const rt::ThreadParameters& p) { F190_WINDOW(p.p1); });
}  // namespace

}  // namespace tq
