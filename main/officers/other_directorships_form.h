#pragma once
// UpdateOtherDirectorships, the window "Other Directorships": a directorship
// a person holds in a company the system does not keep. Called on the
// opener's thread with GLOBALREQUEST 1, 2, 3 or 6 and the row in the
// OTHERDIRECTORSHIPS buffer (for a new row, the person in the PERSON buffer);
// answers GLOBALRESPONSE 1 or 2. A company the system keeps is refused: it
// shows as an internal directorship of its own.
namespace tq {

void UpdateOtherDirectorships();

enum OtherDirectorshipControl : int {
  ODF_SHEET = 1, ODF_TAB, ODF_BOX, ODF_TEXT, ODF_NAME_PROMPT, ODF_NAME, ODF_NUMBER_PROMPT, ODF_NUMBER,
  ODF_COMMENTS_PROMPT, ODF_COMMENTS, ODF_FROM_PROMPT, ODF_FROM, ODF_FROM_CAL, ODF_TO_PROMPT, ODF_TO, ODF_TO_CAL,
  ODF_SAVE, ODF_CANCEL,
};

}  // namespace tq
