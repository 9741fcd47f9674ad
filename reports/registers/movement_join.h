#pragma once
// What the share registers read beside a movement.
#include <functional>

namespace tq::registers {

// A join for a view over MOVEMENTS: the records of the movement in the
// buffer, its share class, its member by the member identifier and the
// member's person; each buffer is cleared when its record is missing. A
// record the join read last for the same key, and which its buffer still
// holds, is not read again (the share registers read many movements of one
// class, and of one member, in a row). Each view takes a join of its own.
std::function<void()> movementJoin();

}  // namespace tq::registers
