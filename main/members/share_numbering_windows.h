#pragma once
// The two windows "Previous Share Allotments and Transfers" of the share
// transaction form. Find_next_share_number lists the movements of share
// class THISSHARETYPEID in company COID and proposes the distinctive numbers
// of THISNOSHARES new shares after the highest last number: "Accept No's"
// leaves them in THIS_FROM and THIS_TO, "Cancel" leaves 0 and 0.
// Find_next_reference_number lists the company's movements of type THISTYPE
// and shows the reference that would follow the highest in NEXT_ALL_NO; it
// puts the caller's MOVEMENTS, SHARETYPES and MEMBERS buffers back.
namespace tq {

void Find_next_share_number();
void Find_next_reference_number();

enum ShareNumberingControl : int {
  SN_HEADING = 1, SN_LIST, SN_NOTE, SN_COUNT_PROMPT, SN_COUNT, SN_FROM_PROMPT, SN_FROM, SN_TO_PROMPT, SN_TO,
  SN_NEXT_PROMPT, SN_NEXT, SN_ACCEPT, SN_CANCEL, SN_CLOSE,
};

}  // namespace tq
