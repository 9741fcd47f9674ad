#pragma once
// What the share registers read beside a movement.

namespace tq::registers {

// The records of the movement in the MOVEMENTS buffer: its share class, its
// member by the member identifier and the member's person; each buffer is
// cleared when its record is missing.
void joinMovementRecords();

}  // namespace tq::registers
