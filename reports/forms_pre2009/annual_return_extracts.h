#pragma once
// The annual return's member-list extracts. Each runs on the caller's thread
// with the "Processing Records" window (no Cancel) and reads COID, FROM_DATE
// and TO_DATE:
//  - EXTRACT_363 fills ARTMP with every registered movement, up to TO_DATE,
//    of each member holding a class at TO_DATE or dealing in it within the
//    period, and sets ARLONGCONAME;
//  - EXTRACT_363_MEMBERSWITHCHANGES fills ARTMP3 with the member numbers of
//    the members with movements in the period or entered in it;
//  - EXTRACT_363_CHANGES then fills ARTMP as EXTRACT_363 does for those
//    members only.
// Callers read ARTMP in ART:NAMEKEY order. A read or write failure is shown
// to the user and leaves the work table empty (never a part of the list);
// the functions then answer false. GLOBALRESPONSE: 1 when the pass ran, 2
// when there was no registered movement or it failed. The caller's COMPANY
// buffer holds the company COID again afterwards.
namespace tq {

bool EXTRACT_363();
bool EXTRACT_363_MEMBERSWITHCHANGES();
bool EXTRACT_363_CHANGES();

}  // namespace tq
