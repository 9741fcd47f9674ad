/*
 * Asks for a year-end month in a drop list bound to YR_MONTH, which is shared with the action
 * filter. On Produce Report it closes the window and calls the PRINT_COMPANIESBYYEAREND procedure.
 * A blank YR_MONTH is first set to the "** Blank Year End **" choice so that the drop list shows a
 * matching entry.
 */
#include "main/preferences/SelectYearEnd.h"

#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/services/procedures.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace yearend {
enum : int { PROMPT = 1, MONTH, PRODUCE, CLOSE };
}

namespace {
constexpr const char* kBlankYearEnd = "** Blank Year End **";
}  // namespace

void SelectYearEnd() {
  using namespace yearend;
  using namespace rt::ui;
  // Without this, a blank value would match none of the drop list's choices.
  if (YR_MONTH.blank()) YR_MONTH = kBlankYearEnd;
  Window w("Select Year End", "SelectYearEnd");
  w.at({0, 0, 180, 60}).flags(WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, PROMPT, "Select Year-end Month:", {8, 10, 80, 10});
  rt::ui::bind(w.add(Kind::DropList, MONTH, "", {90, 10, 82, 11})
                  .choices({kBlankYearEnd, "January", "February", "March", "April", "May", "June", "July", "August",
                            "September", "October", "November", "December"}),
              YR_MONTH);
  w.add(Kind::Button, PRODUCE, "Produce Report", {40, 36, 70, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CLOSE, "Close", {116, 36, 56, 14}).flags(CF_CANCEL);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Losing focus closes the window just as Close does, so the form never stays open behind
    // another window.
    if (e.code == rt::EVENT_LOSEFOCUS) w.post(rt::EVENT_CLOSEWINDOW);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == PRODUCE) {
      // The close is posted before the report procedure is called. The call itself runs from
      // inside this event loop.
      w.post(rt::EVENT_CLOSEWINDOW);
      callProcedure(proc::PRINT_COMPANIESBYYEAREND);
    } else if (e.control == CLOSE) {
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
}

static ProcedureRegistration registerSelectYearEnd(proc::SelectYearEnd,
                                                   [](const rt::ThreadParameters&) { SelectYearEnd(); });

}  // namespace tq
