/*
 * Carries out a settings form's save. Insert mode adds the record and reports a failed add.
 * Otherwise nothing is written when the record is unchanged, and the update routine is looped
 * over, retrying when the user asks. askSaveChanges offers Yes, No and Cancel, with No as the
 * default.
 */
#include "main/preferences/single_record_form.h"

#include <string>

#include "main/common/standard_warning.h"
#include "runtime/core/message.h"

namespace tq::forms {

SaveOutcome runSave(const SaveStep& step) {
  if (step.insertMode) {
    if (step.add() == 0) return SaveOutcome::Saved;
    rt::message("An error was experienced during the update of record.  Error: " + step.addError() + ".",
                "Record Insert Error", rt::Icon::Exclamation);
    return SaveOutcome::StayOpen;
  }
  if (!step.changed()) return SaveOutcome::Unchanged;
  for (;;) {
    unsigned char rc = step.update();
    if (rc == 0) return SaveOutcome::Saved;
    if (rc == 2) return SaveOutcome::StayOpen;  // re-read: the stored values are shown
    // Any other result asks whether to retry: Yes loops, No abandons, and any other answer keeps
    // the form open.
    int32_t b = STANDARDWARNING(WARN_RETRY_CHANGE, step.label);
    if (b == rt::BUTTON_YES) continue;
    return b == rt::BUTTON_NO ? SaveOutcome::Abandoned : SaveOutcome::StayOpen;
  }
}

unsigned askSaveChanges() {
  return rt::message("Do you want to save the changes to this record?", "Update Cancelled", rt::Icon::Question,
                     rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL, rt::BUTTON_NO);
}

}  // namespace tq::forms
