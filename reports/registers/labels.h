#pragma once
// The current company's address labels (A4 sheets of 18, 3 across and 6
// down) of its officers and of its members, and the members' details list.
// The company form's Reports menu starts them on threads of their own.
namespace tq {

// One label per appointment; the adjustments of LABEL_MARGINS_DIR first.
void PRINT_DIRECTORS_LABELS();
// One label per member, with the folio reference when PRINT_FOLIO is 1; the
// adjustments and folio option of LABEL_MARGINS first.
void PRINT_MEMBERS_LABELS();
// "Members' Details": a block per member, four to a page.
void PRINT_MEMBER_ADDRESSES();

}  // namespace tq
