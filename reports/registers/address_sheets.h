#pragma once
// One A4 sheet per member or officer of the current company with the name
// and address where a DL, C5 or C4 window envelope shows it, and an optional
// text under it. The company form's Reports menu starts them on threads of
// their own; each asks for its adjustments and text first.
namespace tq {

void PRINT_MEMBER_ADDRESSSHEETS();
void PRINT_DIRECTOR_ADDRESS_SHEETS();

}  // namespace tq
