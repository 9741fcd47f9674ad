#pragma once
// Section 5 of the combined register, the directors' interests in shares as
// at TO_DATE: DIRECTORINTERESTBALANCES fills the workstation's DIRINTTMP work
// file with the movements that count towards each current director's
// interests (and notes-only rows); PRINT_DIR_INT_BALS prints it by director,
// class and member with totals.
#include <cstdint>
#include <string>

namespace tq {

void DIRECTORINTERESTBALANCES();
void PRINT_DIR_INT_BALS();

namespace registers {
// "(from -> to)", a line break and the nature, cut at 50 characters.
std::string interestNarrative(int32_t from, int32_t to, const std::string& nature);
// The interest covers `at`: started on or before it, open or ending on or after it.
bool interestCovers(int32_t from, int32_t to, int32_t at);
}  // namespace registers

}  // namespace tq
