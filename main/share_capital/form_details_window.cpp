/*
 * Runs each of three detail windows on the thread that started it. A start resets its globals,
 * claims its form's slot (or brings the open window forward and ends), declares and opens the
 * window, and then runs the shared event loop. The loop hands each accepted control to a per-form
 * lambda, and a lambda that returns true marks the form printed and closes the window. When the
 * start returns, FormOwnership frees the slot. The registrations at the end tie each procedure
 * name to its start function.
 */
#include "main/share_capital/form_details_window.h"

#include <atomic>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/sharetypes.h"
#include "functions/dialogs/CALPOP.h"
#include "main/common/current_company.h"
#include "main/common/standard_warning.h"
#include "main/share_capital/form_details_controls.h"
#include "main/share_capital/form_details_rules.h"
#include "reports/forms_pre2009/margins_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;

// The thread whose window of each form is open; 0 when none.
std::atomic<int> open123{0}, open391{0}, open882{0};

// One window per form: the open one comes forward (and shows the globals as
// they now stand) and this start ends; otherwise this thread owns the form.
bool claimForm(std::atomic<int>& owner) {
  int other = 0;
  // The exchange succeeds only when the slot holds 0. On failure it writes the owning thread's id
  // into `other`.
  if (owner.compare_exchange_strong(other, rt::thisThread())) return true;
  // When the owner is this same thread, nothing is posted, and the call still returns false.
  if (other != rt::thisThread()) rt::post(other, rt::Event{rt::EVENT_GAINFOCUS});
  return false;
}

// Gives up the form and lets the select-form window start another.
struct FormOwnership {
  std::atomic<int>& owner;
  // This runs on every return after a successful claim, including Screen_882's early return after
  // a read error.
  ~FormOwnership() {
    owner = 0;
    GLO::STATFORMTHREADRUNNING = 0;
  }
};

void calendar(rt::ui::Window& w, int32_t& date, int field) {
  // CALPOP edits `date` in place. The entry is then redrawn from the global and given focus.
  CALPOP(date);
  w.display(field);
  w.select(field);
}

// Runs the loop; `accepted` answers each accepted control other than Exit and
// returns true when the window is to close without writing the margins.
template <class Accepted>
void runDetailsForm(rt::ui::Window& w, bool keepsMargins, Accepted accepted) {
  using namespace share_capital;
  bool printed = false;
  for (;;) {
    // The loop ends only when accept reports EVENT_NONE, so Exit and a finished print post a close
    // instead of breaking out. A GAINFOCUS, such as the one a second start posts, redraws every
    // control from the globals.
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_GAINFOCUS) w.display();
    if (e.code != rt::EVENT_ACCEPTED) continue;
    if (e.control == FD_EXIT) {
      w.post(rt::EVENT_CLOSEWINDOW);
    } else if (accepted(e.control)) {
      printed = true;
      w.post(rt::EVENT_CLOSEWINDOW);
    }
  }
  // The margins are written only when the window closed without a print, whether through Exit or
  // any other close.
  if (keepsMargins && !printed) forms_pre2009::saveMargins();
}

// The company's share classes by description; false after a read error.
struct ClassRow {
  std::string description;
  int32_t id = 0;
};
// The records are read in description order and filtered to the current company, so `rows` comes
// out sorted by description. The read counts as good only when it stops at kRecordNotAvailable;
// any other non-zero code from next() returns false.
bool readClasses(std::vector<ClassRow>& rows) {
  const int32_t company = currentCompanyId();
  SHARETYPES.clear();
  if (SHARETYPES.set(SHA.DESCRIPTIONKEY) != 0) return false;
  int rc;
  while ((rc = SHARETYPES.next()) == 0)
    if (SHA.COMPANYID == company) rows.push_back({SHA.DESCRIPTION.clip(), SHA.SHARETYPEID});
  return rc == rt::kRecordNotAvailable;
}

void showNonCash(rt::ui::Window& w) {
  using namespace share_capital;
  // Unticking clears the percentage and the details so that the hidden fields hold no values. The
  // whole window is redrawn afterwards so that the entries show the cleared globals.
  const bool on = NON_CASH_FLAG != 0;
  if (!on) {
    NON_CASH_PERCENTAGE = rt::Decimal();
    NON_CASH_TEXT = "";
  }
  for (int id : {F882_NONCASH_GROUP, F882_PERCENT_PROMPT, F882_PERCENT, F882_DETAILS_PROMPT, F882_DETAILS_PROMPT2,
                 F882_DETAILS})
    w.hide(id, !on);
  w.display();
}

// "Produce Report": true when the form was printed and the window closes.
bool produce882(rt::ui::Window& w) {
  using namespace share_capital;
  // The To date is checked before the share type. A rejected date is blanked and given focus.
  if (needsFormSH01(TO_DATE)) {
    rt::message("You must use Form SH01 for allotments|after 30 September 2009.", "Incorrect Form version",
                rt::Icon::Exclamation);
    TO_DATE = 0;
    w.display(F882_TO);
    w.select(F882_TO);
    return false;
  }
  // SHA.DESCRIPTION is set only by the drop list's setter once the buffer has been cleared at
  // start, so an empty one means no class has been chosen.
  if (SHA.DESCRIPTION.clip().empty()) {
    rt::message("You must first enter Share Type", "Selection Criteria", rt::Icon::Exclamation);
    return false;
  }
  // Returning true closes the window as printed, so runDetailsForm does not save the margins.
  callProcedure(proc::PRINT_SCH_TO_88_2_PDF, "");
  return true;
}

}  // namespace

void Screen_123() {
  using namespace share_capital;
  GLOBALREQUEST = 0;
  GLO::CURRENCY = "£";
  // This runs before claimForm, so even a start that only brings an open window forward reads the
  // margins again.
  forms_pre2009::readMargins();
  if (!claimForm(open123)) return;
  FormOwnership owned{open123};
  rt::ui::Window w("Form 123", "Screen_123");
  declareForm123(w);
  w.open();
  // After a calendar button the lambda falls through to the OK test and returns false.
  runDetailsForm(w, true, [&](int control) {
    if (control == F123_DATE_CAL) calendar(w, F123_DATE_RES, F123_DATE);
    if (control != F123_OK) return false;
    callProcedure(proc::F123, "");
    return true;
  });
}

void Screen_391() {
  using namespace share_capital;
  GLOBALREQUEST = 0;
  if (!claimForm(open391)) return;
  FormOwnership owned{open391};
  rt::ui::Window w("Form 391 Details", "Screen_391");
  declareForm391(w);
  w.open();
  runDetailsForm(w, false, [&](int control) {
    if (control == F391_RES_CAL) calendar(w, AUDITOR_DATERES, F391_RES);
    if (control == F391_REM_CAL) calendar(w, AUDITOR_DATEREM, F391_REM);
    if (control == F391_PRINT) {
      const std::string missing = missingAuditorDates(AUDITOR_DATERES, AUDITOR_DATEREM);
      // The warning does not stop the print; form 391 is printed whatever the dates.
      if (!missing.empty()) rt::message(missing, "Warning", rt::Icon::Exclamation);
      callProcedure(proc::F391);
    }
    return false;  // the window stays open for another print
  });
}

void Screen_882() {
  using namespace share_capital;
  GLOBALREQUEST = 0;
  // From, To and SHID are reset before claimForm, so this happens on every start.
  FROM_DATE = 0;
  TO_DATE = 0;
  SHID = 0;
  forms_pre2009::readMargins();
  if (!claimForm(open882)) return;
  FormOwnership owned{open882};
  rt::TableUse classes(SHARETYPES);
  std::vector<ClassRow> rows;
  const bool read = readClasses(rows);
  // Clearing the buffer after the read leaves SHA.DESCRIPTION empty, so the drop list starts with
  // no choice and produce882 insists on one.
  SHARETYPES.clear();
  std::vector<std::string> descriptions;
  for (const ClassRow& r : rows) descriptions.push_back(r.description);
  rt::ui::Window w("Form 88(2)", "Screen_882");
  declareForm882(w, descriptions);
  // The setter takes the first row whose description matches. Text that matches no row leaves SHID
  // and SHA.DESCRIPTION unchanged.
  w.control(F882_CLASS).use([] { return SHA.DESCRIPTION.clip(); },
                            [&rows](const std::string& v) {
                              for (const ClassRow& r : rows)
                                if (r.description == v) {
                                  SHID = r.id;
                                  SHA.DESCRIPTION = r.description;
                                  return;
                                }
                            });
  w.open();
  // The window is already open when the warning shows. Returning then destroys it and frees the
  // slot.
  if (!read) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "ShareTypes");
    return;
  }
  showNonCash(w);
  runDetailsForm(w, true, [&](int control) {
    switch (control) {
      case F882_FROM:
        // The comma operator keeps both steps under the `if`: a From date is copied into To only
        // while To is empty.
        if (TO_DATE == 0) TO_DATE = FROM_DATE, w.display(F882_TO);
        return false;
      case F882_FROM_CAL: calendar(w, FROM_DATE, F882_FROM); return false;
      case F882_TO_CAL: calendar(w, TO_DATE, F882_TO); return false;
      case F882_NONCASH: showNonCash(w); return false;
      case F882_PRODUCE: return produce882(w);
      default: return false;
    }
  });
}

namespace {
// Each registration ignores the thread parameters and only calls its start function.
const ProcedureRegistration k123(proc::Screen_123, [](const rt::ThreadParameters&) { Screen_123(); });
const ProcedureRegistration k391(proc::Screen_391, [](const rt::ThreadParameters&) { Screen_391(); });
const ProcedureRegistration k882(proc::Screen_882, [](const rt::ThreadParameters&) { Screen_882(); });
}  // namespace

}  // namespace tq
