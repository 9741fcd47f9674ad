#pragma once
// UpdateDirInterest, the window "Update the DirInterest File": one director's
// interest in the shares of a member of the same company (the shares of a
// spouse, a relative or a trust). Called on the officer form's thread with
// GLOBALREQUEST 1, 2, 3 or 6 and the row in the DIRINTEREST buffer (for a new
// row only DIRINT:DIRECTORID set); answers GLOBALRESPONSE 1 or 2. The
// automatic rows of the director's own shares are refused for change and
// delete.
namespace tq {

void UpdateDirInterest();

enum DirInterestControl : int {
  DIF_TEXT = 1, DIF_OK, DIF_CANCEL, DIF_MEMBER_GROUP, DIF_MEMBER, DIF_LOOKUP, DIF_SURNAME, DIF_FORENAMES,
  DIF_DATES_GROUP, DIF_FROM_PROMPT, DIF_FROM, DIF_FROM_CAL, DIF_TO_PROMPT, DIF_TO, DIF_TO_CAL, DIF_NARRATIVE_GROUP,
  DIF_NARRATIVE, DIF_OWN,
};

}  // namespace tq
