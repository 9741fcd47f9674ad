/*
 * Shows the modal "Report Date Range" window over the FROM_DATE and TO_DATE globals.
 * GLOBALRESPONSE is set to cancelled first, so the defaults-only return and any ending without OK
 * report a cancel. The event loop handles the calendar buttons. OK and Cancel only post a close,
 * and the loop ends when accept returns EVENT_NONE. Only then are CANCELFLAG and GLOBALRESPONSE
 * set.
 */
#include "reports/office/date_range.h"

#include <string>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "functions/dialogs/CALPOP.h"
#include "reports/office/date_range_rules.h"
#include "reports/office/office_controls.h"
#include "runtime/core/date.h"
#include "runtime/ui/window.h"

namespace tq {

void DATERANGE(std::string_view heading, uint8_t defaultsOnly, uint8_t startFixed, uint8_t endFixed) {
  using namespace date_range;
  using namespace rt::ui;
  constexpr int kCompleted = 1, kCancelled = 2;
  // Set before the defaults-only return, which therefore leaves GLOBALRESPONSE at 2 without
  // touching CANCELFLAG.
  GLOBALRESPONSE = kCancelled;
  office::dateRangeDefaults(FROM_DATE, TO_DATE, rt::today());
  if (defaultsOnly) return;

  std::string head(heading);
  Window w("Report Date Range", "DateRange");
  w.at({0, 0, 200, 96}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED).icon("F_cal.ico");
  w.add(Kind::Prompt, HEADING, "", {6, 4, 188, 20}).use(head);
  w.add(Kind::Prompt, FROM_PROMPT, "From:", {20, 32, 30, 10});
  office::bindDate(w.add(Kind::Entry, FROM, "", {56, 31, 60, 11}).tip("Enter report Start Date"), FROM_DATE);
  w.add(Kind::Button, FROM_CAL, "", {120, 30, 14, 13}).icons({"~cal.ico"});
  w.add(Kind::Prompt, TO_PROMPT, "To:", {20, 50, 30, 10});
  office::bindDate(w.add(Kind::Entry, TO, "", {56, 49, 60, 11}).tip("Enter report End Date"), TO_DATE);
  w.add(Kind::Button, TO_CAL, "", {120, 48, 14, 13}).icons({"~cal.ico"});
  w.add(Kind::Button, OK_BUTTON, "OK", {80, 74, 50, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {136, 74, 50, 14}).flags(CF_CANCEL);
  // A fixed start or end disables its prompt, entry and calendar button together.
  for (int id : {FROM_PROMPT, FROM, FROM_CAL})
    if (startFixed) w.disable(id);
  for (int id : {TO_PROMPT, TO, TO_CAL})
    if (endFixed) w.disable(id);
  w.open();
  bool confirmed = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // When the window opens, focus goes to the start date.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(FROM);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case FROM_CAL:
      case TO_CAL:
        // CALPOP edits the chosen date global. display then refreshes the entries, and focus
        // returns to the matching entry.
        CALPOP(e.control == FROM_CAL ? FROM_DATE : TO_DATE);
        w.display();
        w.select(e.control == FROM_CAL ? FROM : TO);
        break;
      case OK_BUTTON:
        confirmed = true;
        // Closing is posted, not done here. The loop goes on until accept returns EVENT_NONE.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case CANCEL_BUTTON:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // The close box and Escape count as Cancel.
  CANCELFLAG = confirmed ? "N" : "Y";
  GLOBALRESPONSE = confirmed ? kCompleted : kCancelled;
}

// p1 is the heading, and p2 and p3 switch on the defaults-only and fixed-start flags when they are
// "1". No parameter sets the fixed end, so it keeps its default of 0.
static ProcedureRegistration registerDateRange("DATERANGE", [](const rt::ThreadParameters& p) {
  DATERANGE(p.p1, static_cast<uint8_t>(p.p2 == "1"), static_cast<uint8_t>(p.p3 == "1"));
});

}  // namespace tq
