// Titles, texts and buttons of the standard warnings.
#include "main/common/standard_warning.h"

#include <string>

#include "main/common/saved_error.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/storage_error.h"

namespace tq {

namespace {

// Shared by WARN_UPDATE_ERROR and WARN_CHANGED_ELSEWHERE.
constexpr const char* kChangedElsewhere = "This record was changed by another station.";

}  // namespace

// Fills in a title, text, icon and buttons for each kind, then returns the button rt::message
// answers. The defaults are an exclamation icon and OK alone. An unknown kind shows nothing and
// returns 0.
int32_t STANDARDWARNING(int32_t kind, std::string_view text1, std::string_view text2) {
  const std::string a(text1), b(text2);
  std::string title, text;
  rt::Icon icon = rt::Icon::Exclamation;
  unsigned buttons = rt::BUTTON_OK, defaultButton = rt::BUTTON_OK;
  switch (kind) {
    case WARN_RESTRICTED_DELETE:
      title = "Referential Integrity Delete Error";
      text = "This record is referenced from the file " + a +
             ".  This record cannot be deleted while these references exist.";
      break;
    case WARN_UPDATE_ERROR: {
      title = "Update Operation Error";
      int32_t n = savedError().number;
      // A record-changed error, or no saved error at all, is told as a change made by another
      // station instead of as a coded error.
      if (n == rt::kRecordChanged || n == 0)
        text = kChangedElsewhere;
      else
        text = "An error (" + takeSavedErrorText() +
               ") was experienced when attempting to update a record from the file.  Probable Cause: " + a + ".";
      break;
    }
    case WARN_RETRY_CHANGE:
      title = "Record Update Error";
      text = "An error was experienced changing this record.  Do you want to try to save again?";
      // Both retry warnings offer Yes, No and Cancel, with Cancel as the default, so pressing
      // Enter does not retry.
      buttons = rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL;
      defaultButton = rt::BUTTON_CANCEL;
      break;
    case WARN_DELETE_ERROR:
      title = "Delete Operation Error";
      text = "An error (" + takeSavedErrorText() + ") was experienced when attempting to delete a record from the file " +
             a + ".";
      break;
    case WARN_RETRY_DELETE:
      title = "Record Update Error";
      text = "An error was experienced deleting this record.  Do you want to try to save again?";
      buttons = rt::BUTTON_YES | rt::BUTTON_NO | rt::BUTTON_CANCEL;
      defaultButton = rt::BUTTON_CANCEL;
      break;
    case WARN_CONFIRM_DELETE:
      title = "Confirm Delete";
      text = "You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.";
      icon = rt::Icon::Question;
      // Cancel is the default, so pressing Enter keeps the record.
      buttons = rt::BUTTON_OK | rt::BUTTON_CANCEL;
      defaultButton = rt::BUTTON_CANCEL;
      break;
    case WARN_FRAMING_ERROR:
      title = "Transaction Framing Error";
      // `a` names the transaction, in lower case first and as given after; `b` is what it is
      // framed on. Example: "Delete" and "Orders" give "...frame the delete transaction on Orders.
      // Delete transaction cancelled."
      text = "Error: (" + takeSavedErrorText() + ") attempting to frame the " + rt::lower(a) + " transaction on " + b +
             ".  " + a + " transaction cancelled.";
      break;
    case WARN_RETRIEVAL_ERROR:
      title = "Record Retrieval Error";
      text = "Error: (" + takeSavedErrorText() + ") attempting to access a record from the " + a +
             " file.  Returning to previous window.";
      break;
    case WARN_CHANGED_ELSEWHERE:
      title = "Record Was Not Updated";
      text = std::string(kChangedElsewhere) +
             " Those changes will now be displayed. Use the Ditto Button or Ctrl+' to recall your changes.";
      break;
    default:
      return 0;
  }
  // A warning reports the saved error once; the next failure saves its own.
  clearSavedError();
  return int32_t(rt::message(text, title, icon, buttons, defaultButton));
}

void tellInsertFailed(int errorCode, std::string_view errorText) {
  // A duplicate key gets its own message without a code; every other failure shows errorText as
  // given.
  if (errorCode == rt::kDuplicateKey)
    rt::message("This record cannot be added, as it would create a duplicate entry in the file", "Creates Duplicate",
                rt::Icon::Exclamation, rt::BUTTON_OK);
  else
    rt::message("An error was experienced during the update of record.  Error: " + std::string(errorText) + ".",
                "Record Insert Error", rt::Icon::Exclamation, rt::BUTTON_OK);
}

}  // namespace tq
