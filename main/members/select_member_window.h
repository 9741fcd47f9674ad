#pragma once
// SelectMember: the window "Select a Member", a pick list of the members of
// company COID as at M_TEMPDATE (or all with M_FLAG), leaving out the member
// whose folio is TEMP_MEMBERID. One window at a time in the process: a
// second call brings the open one forward and answers 0. Answers
// GLOBALRESPONSE 1 with the member in the MEMBERS and PERSON buffers, 2 when
// cancelled or when there was no member to choose.
namespace tq {

void SelectMember();

enum SelectMemberControl : int {
  SM_LIST = 1, SM_OK, SM_CANCEL, SM_DATE_PROMPT, SM_DATE, SM_CALENDAR, SM_ALL, SM_NOTE,
};

}  // namespace tq
