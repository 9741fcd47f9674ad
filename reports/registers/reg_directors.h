#pragma once
// PRINTREGDIRECTORS: section 4 of the combined register, the register of
// directors and secretaries: a page per appointment of the period with the
// officer's particulars, a director's other directorships of the last five
// years (through the workstation's SORT file) and the appointment's notes.
#include <cstdint>

namespace tq {

// `residential` non-zero: each block also shows the officer's residential address.
void PRINTREGDIRECTORS(uint8_t residential = 0);

}  // namespace tq
