#pragma once
// ACTUALOCCUPATION: the occupation of the officer in the DIRECTORS buffer:
// its own override when set, else the default of the person in the PERSON buffer.
#include <string>

namespace tq {

std::string ACTUALOCCUPATION();

}  // namespace tq
