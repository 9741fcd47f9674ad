/*
 * Shows the modal Form 42 date range window. It fills in default dates, builds read-only lines for
 * the presenter, manager and hidden-company selections, and binds the two date entries and three
 * option checks to globals. It then loops on events until the window closes. Calendar buttons edit
 * the matching date in place, and the way the window closes sets CANCELFLAG, GLOBALRESPONSE and
 * the return value.
 */
#include <string>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_action_filter.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "functions/dialogs/CALPOP.h"
#include "reports/office/office_controls.h"
#include "reports/sharedocs/form42_schedule.h"
#include "runtime/core/date.h"
#include "runtime/ui/window.h"

namespace tq {

uint8_t DATERANGE_FORM42() {
  using namespace form42;
  using namespace rt::ui;
  // Only a zero date is replaced, so a period that defaultPeriod already set is shown unchanged.
  windowDefaults(GLO::FORM42FROMDATE, GLO::FORM42TODATE, rt::today());
  // The summaries also stay in PRESENTER_MSG and MANAGER_MSG; clipped copies feed the read-only
  // string controls.
  PRESENTER_MSG = ALL_PRESENTERS ? std::string("For ALL presenters") : "For presenter: " + PRESENTER_SELECTED.clip();
  MANAGER_MSG = ALLMANAGERS ? std::string("For ALL managers") : "For manager: " + MANAGERREF.clip();
  std::string hidden = ARCH ? "Including \"Hidden\" Companies" : "Excluding \"Hidden\" Companies";
  std::string presenters = PRESENTER_MSG.clip(), managers = MANAGER_MSG.clip();
  Window w("Form 42 Date Range", "DateRange_Form42");
  w.at({0, 0, 199, 128}).flags(WF_MODAL | WF_SYSTEM_MENU | WF_CENTRED);
  w.add(Kind::Prompt, FROM_PROMPT, "From:", {12, 12, 22, 10});
  office::bindDate(w.add(Kind::Entry, FROM, "", {36, 12, 45, 10}).tip("Enter report Start Date"),
                   GLO::FORM42FROMDATE);
  w.add(Kind::Button, FROM_CAL, "", {84, 12, 9, 10}).icons({"~cal.ico"});
  w.add(Kind::Prompt, TO_PROMPT, "To:", {104, 12, 14, 10});
  office::bindDate(w.add(Kind::Entry, TO, "", {120, 12, 45, 10}).tip("Enter report End Date"), GLO::FORM42TODATE);
  w.add(Kind::Button, TO_CAL, "", {168, 12, 9, 10}).icons({"~cal.ico"});
  w.add(Kind::String, PRESENTERS, "", {36, 27, 147, 10}).use(presenters);
  w.add(Kind::String, MANAGERS, "", {36, 38, 147, 10}).use(managers);
  w.add(Kind::String, HIDDEN, "", {36, 50, 147, 10}).use(hidden);
  office::bindSwitch(w.add(Kind::Check, SHOW_FLAG, "Highlight unconfirmed Form 42 entries", {36, 64, 150, 10})
                         .tip("Display an asterisk next to any Form 42 entries that|were automatically created during "
                              "a recent upgrade,|but which have not yet been checked and accepted."),
                     GLO::SHOWFORM42FLAG);
  office::bindSwitch(w.add(Kind::Check, NO_SHADING, "Disable Shaded Boxes", {36, 77, 150, 10})
                         .tip("Tick this box if your printer has problems printing|text on top of shaded grey "
                              "backgrounds"),
                     GLO::DISABLESHADEDBOXES);
  office::bindSwitch(w.add(Kind::Check, DECLARATION, "Print Declaration Page(s)", {36, 90, 150, 10}),
                     GLO::INCLUDEFORM42DECLARATION);
  w.add(Kind::Button, OK_BUTTON, "OK", {53, 109, 50, 14}).flags(CF_DEFAULT).tip("Proceed with Report");
  w.add(Kind::Button, CANCEL_BUTTON, "Cancel", {109, 109, 50, 14}).flags(CF_CANCEL);
  w.open();
  // Only the OK button sets this, so closing the window any other way counts as cancel.
  bool ok = false;
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Focus starts on the from date when the window opens.
    if (e.code == rt::EVENT_OPENWINDOW) w.select(FROM);
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case FROM_CAL:
      case TO_CAL:
        // The calendar writes straight into the global. display() then redraws the bound entries,
        // and focus returns to the date just edited.
        CALPOP(e.control == FROM_CAL ? GLO::FORM42FROMDATE : GLO::FORM42TODATE);
        w.display();
        w.select(e.control == FROM_CAL ? FROM : TO);
        break;
      case OK_BUTTON:
        ok = true;
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case CANCEL_BUTTON:
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
    }
  }
  // OK yields CANCELFLAG "N", GLOBALRESPONSE 1 and a result of 0; cancel yields "Y", 2 and 1.
  CANCELFLAG = ok ? "N" : "Y";
  GLOBALRESPONSE = ok ? 1 : 2;
  return ok ? 0 : 1;
}

// Registered so the window can run by name on a thread, where its result is dropped.
static ProcedureRegistration registerForm42Dates("DATERANGE_FORM42",
                                                 [](const rt::ThreadParameters&) { DATERANGE_FORM42(); });

}  // namespace tq
