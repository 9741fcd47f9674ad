/*
 * Shared dialog steps for the record forms: confirming and retrying a delete, retrying a change,
 * explaining a failed insert, confirming a cancel and titling the form by its request. The delete
 * and update steps take the integrity function as a callable and call it again each time the user
 * asks to try again.
 */
#include "forms/record_form.h"

#include "runtime/core/message.h"
#include "runtime/storage/storage_error.h"

namespace tq::forms {

// Nothing is deleted unless the user presses OK; Cancel is the default button.
bool confirmAndDelete(const std::function<unsigned char()>& riDelete) {
  if (rt::message("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
                  "Confirm Delete", rt::Icon::Question, rt::BUTTON_OK | rt::BUTTON_CANCEL,
                  rt::BUTTON_CANCEL) != rt::BUTTON_OK)
    return false;
  for (;;) {
    // Any non-zero result counts as an error. Yes retries, while No or Cancel gives up and returns
    // false.
    if (riDelete() == 0) return true;
    if (rt::message("An error was experienced deleting this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL) != rt::BUTTON_YES)
      return false;
  }
}

// Result 0 counts as saved, and 2 keeps the form open without a message. Any other value asks the
// user: Yes retries, No closes the form unsaved, and any other answer keeps it open.
ChangeOutcome saveChange(const std::function<unsigned char()>& riUpdate) {
  for (;;) {
    const unsigned char r = riUpdate();
    if (r == 0) return ChangeOutcome::Saved;
    if (r == 2) return ChangeOutcome::StayOpen;
    const unsigned answer =
        rt::message("An error was experienced changing this record.  Do you want to try to save again?",
                    "Record Update Error", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL,
                    rt::BUTTON_CANCEL);
    if (answer == rt::BUTTON_NO) return ChangeOutcome::Closed;
    if (answer != rt::BUTTON_YES) return ChangeOutcome::StayOpen;
  }
}

// kDuplicateKey gets a fixed message; any other code shows the error text with its number in
// brackets.
void insertFailed(int code, const std::string& errorText) {
  if (code == rt::kDuplicateKey)
    rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                rt::Icon::Exclamation, rt::BUTTON_OK);
  else
    rt::message("An error was experienced during the update of record.  Error: " + errorText + " (" +
                    std::to_string(code) + ").",
                "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
}

// No is the default, so only an explicit Yes abandons the edit.
bool confirmCancel() {
  return rt::message("Are you sure you want to cancel?", "Update Cancelled", rt::Icon::Question,
                     rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) == rt::BUTTON_YES;
}

// Delete and any other request not listed fall back to the caller's plain title.
std::string requestTitle(int request, const std::string& plain) {
  switch (request) {
    case REQUEST_INSERT: return "Record Will Be Added";
    case REQUEST_CHANGE: return "Record Will Be Changed";
    case REQUEST_VIEW: return "View Record";
    default: return plain;
  }
}

}  // namespace tq::forms
