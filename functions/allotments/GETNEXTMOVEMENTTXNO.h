#pragma once
// GETNEXTMOVEMENTTXNO: proposes the reference of the movement being added
// (the MOVEMENTS buffer): the next number after the highest reference of the
// same movement type in the current company.
#include <string>

namespace tq {

// Sets THISSHARETYPEID and THISTYPE from the MOVEMENTS buffer, LOOKUPFLAG
// blank and NEXT_ALL_NO to the proposal, which it also returns. The company
// is the one named by COID. The MOVEMENTS buffer and position are untouched.
std::string GETNEXTMOVEMENTTXNO();

}  // namespace tq
