#pragma once
// EXTRACTPOSTCODE: finds a United Kingdom postcode at the end of free address
// text (outward code, one blank, inward code) and cuts it out.
#include <string>

namespace tq {

// The postcode found ("LS1 4DY"), blank when none; `address` loses it.
std::string EXTRACTPOSTCODE(std::string& address);

}  // namespace tq
