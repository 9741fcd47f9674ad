// UpdateCurrency: insert, change or delete one currency.
#include <string>

#include "dictionary/globals/thread_globals.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/currency.h"
#include "functions/messages/REQUIREDFIELDSMESSAGE.h"
#include "main/integrity/ri_delete.h"
#include "main/integrity/ri_update.h"
#include "main/common/standard_warning.h"
#include "main/preferences/BrowseCurrencies.h"
#include "runtime/ui/binding.h"
#include "main/common/record_compare.h"
#include "main/preferences/single_record_form.h"
#include "runtime/core/message.h"
#include "runtime/storage/storage_error.h"
#include "runtime/ui/window.h"

namespace tq {

namespace currencyform {
// Control ids of the form. They also identify the fields that get focus back after a failed save
// or a missing code.
enum : int { SHEET = 1, TAB, CODE_PROMPT, CODE, DESCRIPTION_PROMPT, DESCRIPTION, OK, CANCEL };
}

namespace {

// Field-by-field comparison of two CURRENCY records, used to decide whether the Cancel path needs
// to ask about saving.
TQ_DEFINE_SAME_RECORD(sameCurrency, CURRENCY_RECORD, TQ_CURRENCY_FIELDS)

void deleteCurrency() {
  // Nothing is deleted unless the user confirms with OK. The response then stays 2.
  if (STANDARDWARNING(WARN_CONFIRM_DELETE) != rt::BUTTON_OK) return;
  for (;;) {
    // Each failed RIDelete_Currency asks whether to retry. Any answer other than Yes gives up and
    // leaves GLOBALRESPONSE at 2.
    if (RIDelete_Currency() == 0) {
      GLOBALRESPONSE = 1;
      return;
    }
    if (STANDARDWARNING(WARN_RETRY_DELETE, "Currency") != rt::BUTTON_YES) return;
  }
}

}  // namespace

void UpdateCurrency() {
  using namespace currencyform;
  using namespace rt::ui;
  // Preset to 2 (cancelled). Only a completed insert, change or delete sets it to 1.
  GLOBALRESPONSE = 2;
  const int request = GLOBALREQUEST;
  rt::TableUse use(CURRENCY);
  // A delete never opens the window. It acts on the record the caller already loaded into CUR.
  if (request == 3) {
    deleteCurrency();
    return;
  }
  // Baseline for change detection. It is refreshed when a save keeps the form open.
  CURRENCY_RECORD copy = CUR;
  Window w(request == 1 ? "New Currency" : "Record will be Changed", "UpdateCurrency");
  w.at({0, 0, 260, 90}).flags(WF_SYSTEM_MENU | WF_CENTRED | WF_MODAL);
  w.add(Kind::Sheet, SHEET, "", {4, 4, 252, 62});
  w.add(Kind::Tab, TAB, "Tab 1").parent(SHEET);
  w.add(Kind::Prompt, CODE_PROMPT, "Currency Code:", {10, 24, 60, 10}).parent(TAB);
  // The code is limited to three characters by its picture and is required. The OK handler below
  // also rejects a blank code before saving.
  rt::ui::bind(w.add(Kind::Entry, CODE, "", {74, 24, 30, 11}).parent(TAB).picture("@s3").flags(CF_REQUIRED), CUR.CODE);
  w.add(Kind::Prompt, DESCRIPTION_PROMPT, "Description:", {10, 40, 60, 10}).parent(TAB);
  rt::ui::bind(w.add(Kind::Entry, DESCRIPTION, "", {74, 40, 176, 11}).parent(TAB).picture("@s100"), CUR.DESCRIPTION);
  w.add(Kind::Button, OK, "OK", {140, 70, 54, 14}).flags(CF_DEFAULT);
  w.add(Kind::Button, CANCEL, "Cancel", {200, 70, 54, 14}).flags(CF_CANCEL);
  w.open();

  forms::SaveStep step;
  step.insertMode = request == 1;
  step.add = [] { return CURRENCY.add(); };
  step.addError = [] { return CURRENCY.errorText(); };
  step.changed = [&copy] { return !sameCurrency(CUR, copy); };
  step.update = [] { return RIUpdate_Currency(1); };
  step.label = "Currency";
  auto save = [&]() {
    // In insert mode the record is added here directly. A duplicate key gets its own message, any
    // other error shows the storage error text, and either way focus returns to Code with the form
    // still open.
    if (step.insertMode && CURRENCY.add() != 0) {
      if (CURRENCY.errorCode() == rt::kDuplicateKey)
        rt::message("This record cannot be added, as it would create a duplicate entry in the file",
                    "Creates Duplicate", rt::Icon::Exclamation);
      else
        rt::message("An error was experienced during the update of record.  Error: " + CURRENCY.errorText() + ".",
                    "Record Insert Error", rt::Icon::Exclamation);
      w.select(CODE);
      return false;
    }
    // After a successful add in insert mode the outcome is treated as Saved without calling
    // runSave. In change mode the save goes through runSave with the step set up above.
    forms::SaveOutcome o = step.insertMode ? forms::SaveOutcome::Saved : forms::runSave(step);
    if (o == forms::SaveOutcome::Saved) GLOBALRESPONSE = 1;
    if (o == forms::SaveOutcome::StayOpen) {
      // When the save keeps the form open, the buffer becomes the new baseline, so an immediate
      // Cancel closes without asking.
      copy = CUR;
      w.display();
      return false;
    }
    return true;
  };

  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code == rt::EVENT_ACCEPTED && e.control == OK) {
      if (CUR.CODE.blank()) {
        REQUIREDFIELDSMESSAGE();
        w.select(CODE);
      } else if (save()) {
        w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
      }
    } else if ((e.code == rt::EVENT_ACCEPTED && e.control == CANCEL) ||
               (e.code == rt::EVENT_CLOSEWINDOW && e.param != 1)) {
      if (e.code == rt::EVENT_CLOSEWINDOW) w.keepOpen();
      // An unchanged record is treated as a No answer, so the window closes without a prompt.
      unsigned b = sameCurrency(CUR, copy) ? rt::BUTTON_NO : forms::askSaveChanges();
      // Cancel in the prompt, or Yes followed by a save that fails or stays open, keeps the form
      // open.
      if (b == rt::BUTTON_CANCEL || (b == rt::BUTTON_YES && !save())) continue;
      w.post(rt::EVENT_CLOSEWINDOW, 0, 1);
    }
  }
}

// Registered under a string name, unlike the other forms, which use ids from proc.
static ProcedureRegistration registerUpdateCurrency("UpdateCurrency",
                                                    [](const rt::ThreadParameters&) { UpdateCurrency(); });

}  // namespace tq
