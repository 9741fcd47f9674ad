#pragma once
// The standard warnings of the main program: one numbered kind per situation,
// each a modal message box with its own title, text, buttons and icon. Kinds
// that show an error take it from the saved error (saved_error.h) and clear it.
#include <cstdint>
#include <string_view>

namespace tq {

enum WarningKind : int32_t {
  WARN_RESTRICTED_DELETE = 13,   // text1: label of the referencing table
  WARN_UPDATE_ERROR = 15,        // text1: label of the table
  WARN_RETRY_CHANGE = 16,        // Yes / No / Cancel
  WARN_DELETE_ERROR = 17,        // text1: label of the table
  WARN_RETRY_DELETE = 18,        // Yes / No / Cancel
  WARN_CONFIRM_DELETE = 32,      // OK / Cancel
  WARN_FRAMING_ERROR = 34,       // text1: operation ("Delete", "Update"), text2: label
  WARN_RETRIEVAL_ERROR = 35,     // text1: label of the table
  WARN_CHANGED_ELSEWHERE = 38,
};

// Shows the warning of `kind` and returns the button pressed (rt::Button).
int32_t STANDARDWARNING(int32_t kind, std::string_view text1 = {}, std::string_view text2 = {});

// After a failed add (or the first write of a record a form added when it
// opened): "Creates Duplicate" when the record would duplicate a unique key,
// else "Record Insert Error" with the storage error's text.
void tellInsertFailed(int errorCode, std::string_view errorText);

}  // namespace tq
