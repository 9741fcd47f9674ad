/*
 * Shows a modal window asking for a report date range and runs its event loop until the window
 * closes. The two entries are bound to DIVIDATE_FROM and DIVIDATE_TO, which get defaults first.
 * The calendar buttons open CALPOP on the matching global. OK and Cancel record the choice in
 * CANCELFLAG and post a close.
 */
#include <string>

#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "functions/dialogs/CALPOP.h"
#include "reports/office/office_controls.h"
#include "reports/sharedocs/dividend_history.h"
#include "runtime/core/date.h"
#include "runtime/ui/window.h"

namespace tq {

void DIVI_DATES() {
  using namespace divi_dates;
  using namespace rt::ui;
  // This runs before the entries are bound, so the window opens with both dates already filled.
  defaults(DIVIDATE_FROM, DIVIDATE_TO, rt::today());
  Window w("Report Date Range", "Divi_Dates");
  w.at({0, 0, 172, 51}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  office::bindDate(w.add(Kind::Entry, FROM, "", {26, 9, 45, 10}).tip("Enter report Start Date"), DIVIDATE_FROM);
  w.add(Kind::Button, FROM_CAL, "", {74, 9, 9, 10}).icons({"~cal.ico"});
  w.add(Kind::Prompt, FROM_PROMPT, "From:", {5, 9, 20, 10});
  office::bindDate(w.add(Kind::Entry, TO, "", {111, 9, 45, 10}).tip("Enter report End Date"), DIVIDATE_TO);
  w.add(Kind::Button, TO_CAL, "", {159, 9, 9, 10}).icons({"~cal.ico"});
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {117, 33, 50, 14}).flags(CF_CANCEL);
  w.add(Kind::Prompt, TO_PROMPT, "To:", {97, 9, 12, 10});
  w.add(Kind::Button, OK_BUTTON, "OK", {65, 33, 50, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE from accept() ends the loop once the posted close has taken effect.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_OPENWINDOW) w.select(FROM);
    // Only accepted events act on controls; every other event is ignored here.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case FROM_CAL:
      case TO_CAL:
        // CALPOP writes straight into the global, not through the window.
        CALPOP(e.control == FROM_CAL ? DIVIDATE_FROM : DIVIDATE_TO);
        // Redisplays so the bound entry shows the date CALPOP chose, then puts focus back on the
        // entry that belongs to the button pressed.
        w.display();
        w.select(e.control == FROM_CAL ? FROM : TO);
        break;
      case OK_BUTTON:
        CANCELFLAG = "N";
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case CANCEL_BUTTON:
        CANCELFLAG = "Y";
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
}

// Registers the window so it can be started by name; the thread parameters are not used.
static ProcedureRegistration registerDiviDates("DIVI_DATES", [](const rt::ThreadParameters&) { DIVI_DATES(); });

}  // namespace tq
