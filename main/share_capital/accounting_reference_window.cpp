// Screen_AA01: the two dates, the provision, the company record and the form.
#include "main/share_capital/accounting_reference_window.h"

#include <atomic>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "functions/dialogs/CALPOP.h"
#include "main/share_capital/accounting_reference_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/event.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/binding.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using namespace rt::ui;

// Thread id of the thread now showing the window, or zero when none is open; it keeps the window
// to one per process.
std::atomic<int> accountingReferenceOwner{0};

// Control ids start at 1; the radio buttons AR_NA to AR_C4 are children of the AR_REASON option
// group.
enum { AR_OLD_PROMPT = 1, AR_OLD, AR_OLD_CAL, AR_NEW_PROMPT, AR_NEW, AR_NEW_CAL, AR_UPDATE, AR_REASON, AR_NA, AR_C1,
       AR_C2, AR_C3, AR_C4, AR_OK, AR_CANCEL };

void declareAccountingReference(Window& w, int& update) {
  w.at({0, 0, 360, 170}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Prompt, AR_OLD_PROMPT, "The accounting reference period ending:", {8, 10, 150, 10});
  bindPicture(w.add(Kind::Entry, AR_OLD, "", {160, 9, 56, 11}).tip("Enter the date of next period end"), ACCREFDATE,
              "@d06b");
  w.add(Kind::Button, AR_OLD_CAL, "", {218, 8, 14, 13}).icons({"~cal.ico"});
  w.add(Kind::Prompt, AR_NEW_PROMPT, "is shortened/extended so as to end on:", {8, 26, 150, 10});
  bindPicture(w.add(Kind::Entry, AR_NEW, "", {160, 25, 56, 11}).tip("Enter the new period end date"), ACCREFNEWDATE,
              "@d06b");
  w.add(Kind::Button, AR_NEW_CAL, "", {218, 24, 14, 13}).icons({"~cal.ico"});
  bind(w.add(Kind::Check, AR_UPDATE, "Update Company record with new dates", {8, 42, 200, 10}), update);
  bind(w.add(Kind::Option, AR_REASON, "If extending more than once in five years, list provision relying on:",
             {8, 56, 344, 88}),
       ACCREFREASON);
  const std::tuple<int, const char*, const char*> reasons[] = {
      {AR_NA, "N/A", "NA"},
      {AR_C1, "The company/LLP is in administration", "c1"},
      {AR_C2, "You have the specific approval of the Secretary of State (please enclose a copy)", "c2"},
      {AR_C3, "You are extending the accounting ref. period to align with parent or subsidiary", "c3"},
      {AR_C4, "The form is being submitted by an overseas company", "c4"}};
  // Radios are stacked 14 units apart from y 68 inside the group that starts at 56. Each carries
  // its stored value, so choosing one puts "NA" or "c1" to "c4" into ACCREFREASON.
  int y = 68;
  for (auto [id, caption, value] : reasons) {
    w.add(Kind::Radio, id, caption, {14, y, 330, 10}).parent(AR_REASON).value(value);
    y += 14;
  }
  w.add(Kind::Button, AR_OK, "OK", {246, 150, 50, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, AR_CANCEL, "Cancel", {300, 150, 50, 14}).flags(CF_CANCEL);
}

void produce(bool llp, int update) {
  using namespace share_capital;
  // A missing old date is reported before a missing new date, so only one message is shown; either
  // sets CANCELFLAG.
  if (ACCREFDATE == 0) {
    rt::message("An accounting reference period must be inserted", "Accounting Reference Date");
    CANCELFLAG = "Y";
  } else if (ACCREFNEWDATE == 0) {
    rt::message("A new accounting reference period must be inserted", "Accounting Reference Date");
    CANCELFLAG = "Y";
  }
  // With both dates set, CANCELFLAG is cleared, and the company buffer is changed only while the
  // check box bound to `update` is ticked.
  if (ACCREFDATE && ACCREFNEWDATE) {
    CANCELFLAG = "";
    if (update) {
      COM.NEXTACSTODATE = ACCREFNEWDATE;
      COM.N1 = 0;
      COM.YEAR_END_MONTH = monthName(ACCREFNEWDATE);
      // The day of the month is converted to whatever type the YEAR_END_DAY field has.
      COM.YEAR_END_DAY = decltype(COM.YEAR_END_DAY)(rt::dayOf(ACCREFNEWDATE));
    }
  }
  // ACCREFREASON is overwritten with the form's provision, so an LLP's "c2" reaches the form as
  // "3b" and "NA" reaches it blank.
  ACCREFREASON = provisionFor(ACCREFREASON.clip(), llp);
  // The form is chosen from today's date and the e-filing mode at the moment OK is pressed, and
  // its procedure is started.
  switch (referenceForm(llp, rt::today(), GLO::XML_MODE)) {
    case ReferenceForm::AA01: startProcedure(proc::FORM_AA01, "", {}, {}, 25000); break;
    case ReferenceForm::LLAA01: startProcedure(proc::FORM_LLAA01, "", {}, {}, 25000); break;
    case ReferenceForm::F225: startProcedure(proc::F225, {}, {}, {}, 25000); break;
    case ReferenceForm::LLP225: startProcedure(proc::LLP225, {}, {}, {}, 25000); break;
  }
}

}  // namespace

void Screen_AA01() {
  GLOBALREQUEST = 0;
  // The provision starts at "NA", so the N/A radio is the one selected when the window opens.
  ACCREFREASON = "NA";
  CANCELFLAG = "";
  int expected = 0;
  // When another thread already holds the window, `expected` receives that thread's id. That
  // thread is sent a gain-focus event, and this call returns without opening a second window.
  if (!accountingReferenceOwner.compare_exchange_strong(expected, rt::thisThread())) {
    rt::Event focus;
    focus.code = rt::EVENT_GAINFOCUS;
    rt::post(expected, focus);
    return;
  }
  rt::TableUse company(COMPANY);
  // The company type is read from the COMPANY buffer that is open for the window's lifetime; only
  // "LLP", after clipping, selects the LLP forms and provisions.
  const bool llp = COM.TYPECOMPANY.clip() == "LLP";
  // Starts at 1, so the check box opens ticked and the company record is updated unless the user
  // clears it.
  int update = 1;
  Window w("Change of Accounting Reference Date", "Screen_AA01");
  declareAccountingReference(w, update);
  w.open();
  // An LLP is not offered the overseas-company provision c4.
  if (llp) w.hide(AR_C4);
  for (;;) {
    // This is checked again before each event, so a date picked from a calendar or typed in
    // enables or disables OK on the next pass.
    w.enable(AR_OK, ACCREFDATE != 0 && ACCREFNEWDATE != 0);
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    // Only accepted controls are dispatched; other events loop back without a redisplay.
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case AR_OLD_CAL: CALPOP(ACCREFDATE); break;
      case AR_NEW_CAL: CALPOP(ACCREFNEWDATE); break;
      case AR_OK:
        produce(llp, update);
        // Producing comes first, then the window closes; the loop ends when accept returns
        // EVENT_NONE.
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      case AR_CANCEL:
        CANCELFLAG = "Y";
        w.post(rt::EVENT_CLOSEWINDOW);
        break;
      default: break;
    }
    w.display();
  }
  // Ownership is released only after the loop ends, so a later call can open the window again.
  accountingReferenceOwner = 0;
}

namespace {
// Registers Screen_AA01 as the procedure proc::Screen_AA01, which ignores its thread parameters.
ProcedureRegistration accountingReferenceRegistration(proc::Screen_AA01, [](const rt::ThreadParameters&) { Screen_AA01(); });
}  // namespace

}  // namespace tq
